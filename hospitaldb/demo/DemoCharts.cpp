#include "hospitaldb/demo/DemoCharts.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoAges.h"
#include "hospitaldb/demo/DemoInventory.h"
#include "hospitaldb/demo/DemoRandom.h"
#include "hospitaldb/demo/DemoStaff.h"
#include "hospitaldb/demo/ExamCatalogueRows.h"
#include "hospitaldb/demo/NursingRecordsRows.h"
#include "hospitaldb/demo/ProfileRows.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <algorithm>
#include <QSet>
#include <array>
#include <functional>
#include <tuple>
#include <vector>

namespace caretide::hospitaldb {

namespace {

// ---- Catalogues: what a Philippine general hospital lists, with a base price in pesos ----

struct Item {
    const char *id;
    const char *name;
    double base;
    const char *section = "";
    int maxQty = 1;
};

const std::array laboratory = {
    Item{"L001", "COMPLETE BLOOD COUNT (CBC)", 250, "HE"},     Item{"L002", "PLATELET COUNT", 150, "HE"},
    Item{"L003", "HEMOGLOBIN AND HEMATOCRIT", 120, "HE"},       Item{"L004", "PROTHROMBIN TIME", 450, "HE"},
    Item{"L005", "ACTIVATED PARTIAL THROMBOPLASTIN TIME", 480, "HE"}, Item{"L006", "CLOTTING AND BLEEDING TIME", 120, "HE"},
    Item{"L010", "FASTING BLOOD SUGAR", 150, "BC"},             Item{"L011", "RANDOM BLOOD SUGAR", 150, "BC"},
    Item{"L012", "GLYCOSYLATED HEMOGLOBIN (HBA1C)", 850, "BC"}, Item{"L013", "LIPID PROFILE", 900, "BC"},
    Item{"L014", "CREATININE", 200, "BC"},                      Item{"L015", "BLOOD UREA NITROGEN", 200, "BC"},
    Item{"L016", "URIC ACID", 200, "BC"},                       Item{"L017", "SGPT / ALT", 250, "BC"},
    Item{"L018", "SGOT / AST", 250, "BC"},                      Item{"L019", "SODIUM", 300, "BC"},
    Item{"L020", "POTASSIUM", 300, "BC"},                       Item{"L021", "IONIZED CALCIUM", 450, "BC"},
    Item{"L022", "MAGNESIUM", 450, "BC"},                       Item{"L023", "TOTAL PROTEIN, ALBUMIN, GLOBULIN", 500, "BC"},
    Item{"L024", "TROPONIN I", 1800, "BC"},                     Item{"L025", "CK-MB", 900, "BC"},
    Item{"L026", "SERUM AMYLASE", 650, "BC"},                   Item{"L027", "CAPILLARY BLOOD GLUCOSE", 90, "BC", 8},
    Item{"L030", "URINALYSIS", 100, "CM"},                      Item{"L031", "FECALYSIS", 100, "CM"},
    Item{"L032", "PREGNANCY TEST (URINE)", 200, "CM"},          Item{"L033", "OCCULT BLOOD", 180, "CM"},
    Item{"L040", "HBSAG SCREENING", 350, "SE"},                 Item{"L041", "DENGUE NS1 ANTIGEN", 1200, "SE"},
    Item{"L042", "DENGUE IGG / IGM", 1100, "SE"},               Item{"L043", "TYPHIDOT", 950, "SE"},
    Item{"L044", "C-REACTIVE PROTEIN", 650, "SE"},              Item{"L045", "LEPTOSPIRA IGM", 1300, "SE"},
    Item{"L050", "BLOOD CULTURE AND SENSITIVITY", 1500, "MB", 2}, Item{"L051", "URINE CULTURE AND SENSITIVITY", 950, "MB"},
    Item{"L052", "SPUTUM GRAM STAIN, CULTURE AND SENSITIVITY", 1100, "MB"}, Item{"L053", "AFB SMEAR", 300, "MB", 3},
    Item{"L060", "BLOOD TYPING", 150, "BB"},                    Item{"L061", "CROSSMATCHING", 500, "BB", 4},
    Item{"L070", "HISTOPATHOLOGY, SMALL SPECIMEN", 1500, "HP"}, Item{"L071", "PAP SMEAR", 450, "HP"},
    Item{"L080", "HIV SCREENING", 500, "VI"},                   Item{"L081", "ANTI-HCV", 900, "VI"},
};

const std::array xray = {
    Item{"X001", "CHEST PA", 350},          Item{"X002", "CHEST AP (PORTABLE)", 600},  Item{"X003", "CHEST PA AND LATERAL", 550},
    Item{"X004", "ABDOMEN SUPINE AND UPRIGHT", 650}, Item{"X005", "KUB", 400},        Item{"X006", "SKULL AP AND LATERAL", 550},
    Item{"X007", "CERVICAL SPINE AP AND LATERAL", 600}, Item{"X008", "LUMBOSACRAL SPINE AP AND LATERAL", 650},
    Item{"X009", "PELVIS AP", 450},         Item{"X010", "KNEE AP AND LATERAL", 500},  Item{"X011", "HAND AP AND OBLIQUE", 450},
    Item{"X012", "FOOT AP AND OBLIQUE", 450}, Item{"X013", "SHOULDER AP", 450},       Item{"X014", "PARANASAL SINUSES", 550},
    Item{"X015", "BABYGRAM", 500, "", 2},
};

const std::array ultrasound = {
    Item{"U001", "WHOLE ABDOMEN ULTRASOUND", 2200}, Item{"U002", "HEPATOBILIARY TREE ULTRASOUND", 1500},
    Item{"U003", "KUB ULTRASOUND", 1500},           Item{"U004", "PELVIC ULTRASOUND", 1200},
    Item{"U005", "TRANSVAGINAL ULTRASOUND", 1400},  Item{"U006", "THYROID ULTRASOUND", 1500},
    Item{"U007", "BREAST ULTRASOUND", 1800},        Item{"U008", "OBSTETRIC ULTRASOUND WITH BPS", 1600},
    Item{"U009", "CRANIAL ULTRASOUND (NEONATAL)", 1500},
};

const std::array ct = {
    Item{"C001", "CRANIAL CT SCAN, PLAIN", 4500},        Item{"C002", "CRANIAL CT SCAN, WITH CONTRAST", 7500},
    Item{"C003", "CHEST CT SCAN, PLAIN", 6500},          Item{"C004", "WHOLE ABDOMEN CT SCAN, TRIPLE PHASE", 14000},
    Item{"C005", "CT STONOGRAM", 6000},                  Item{"C006", "CERVICAL SPINE CT SCAN", 6500},
    Item{"C007", "LUMBOSACRAL SPINE CT SCAN", 6500},
};

const std::array heartStation = {
    Item{"H001", "ECG, 12 LEADS", 350},           Item{"H002", "2D ECHO WITH DOPPLER", 3500},
    Item{"H003", "TREADMILL STRESS TEST", 3000},   Item{"H004", "24-HOUR HOLTER MONITORING", 4500},
    Item{"H005", "AMBULATORY BLOOD PRESSURE MONITORING", 3000},
};

const std::array nuclear = {
    Item{"N001", "THYROID SCAN", 4500}, Item{"N002", "WHOLE BODY BONE SCAN", 9500}, Item{"N003", "RENAL SCAN (DTPA)", 8000},
};

const std::array rehabilitation = {
    Item{"P001", "PHYSICAL THERAPY EVALUATION", 600}, Item{"P002", "THERAPEUTIC ULTRASOUND", 450, "", 10},
    Item{"P003", "HOT MOIST PACK", 250, "", 10},       Item{"P004", "TENS", 400, "", 10},
    Item{"P005", "CHEST PHYSIOTHERAPY", 500, "", 10},
};

const std::array pulmonary = {
    Item{"R001", "NEBULIZATION", 250, "", 12},  Item{"R002", "SPIROMETRY (PULMONARY FUNCTION TEST)", 1800},
    Item{"R003", "ARTERIAL BLOOD GAS", 1500, "", 4}, Item{"R004", "INCENTIVE SPIROMETRY INSTRUCTION", 300},
};

const std::array services = {
    Item{"OR001", "APPENDECTOMY", 25000, "OR"},          Item{"OR002", "LAPAROSCOPIC CHOLECYSTECTOMY", 65000, "OR"},
    Item{"OR003", "CESAREAN SECTION", 35000, "OR"},      Item{"OR004", "HERNIORRHAPHY, INGUINAL", 22000, "OR"},
    Item{"OR005", "TOTAL ABDOMINAL HYSTERECTOMY", 45000, "OR"}, Item{"OR006", "DILATATION AND CURETTAGE", 12000, "OR"},
    Item{"OR007", "EXPLORATORY LAPAROTOMY", 40000, "OR"}, Item{"OR008", "THYROIDECTOMY", 48000, "OR"},
    Item{"OR009", "MODIFIED RADICAL MASTECTOMY", 55000, "OR"}, Item{"OR010", "TONSILLECTOMY", 18000, "OR"},
    Item{"HC001", "EAR IRRIGATION", 450, "HC"},          Item{"HC002", "EAR CLEANING UNDER MICROSCOPE", 650, "HC"},
    Item{"HC003", "PURE TONE AUDIOMETRY", 1200, "HC"},
    Item{"EC001", "VISUAL ACUITY TEST", 200, "EC"},      Item{"EC002", "TONOMETRY", 450, "EC"},
    Item{"EC003", "FUNDOSCOPY", 500, "EC"},
    Item{"NS001", "IV INSERTION", 350, "NS"},            Item{"NS002", "NASOGASTRIC TUBE INSERTION", 450, "NS"},
    Item{"NS003", "FOLEY CATHETER INSERTION", 450, "NS"}, Item{"NS004", "WOUND DRESSING", 300, "NS", 10},
    Item{"NS005", "BLOOD TRANSFUSION MONITORING", 500, "NS", 4}, Item{"NS006", "OROPHARYNGEAL SUCTIONING", 200, "NS", 10},
    Item{"MR001", "MRI BRAIN, PLAIN", 12000, "MR"},      Item{"MR002", "MRI LUMBOSACRAL SPINE", 13500, "MR"},
    Item{"WC001", "MAMMOGRAPHY, BILATERAL", 2500, "WC"}, Item{"HD001", "HEMODIALYSIS SESSION", 4500, "HD"},
    Item{"OX001", "OXYGEN, LARGE TANK (PER PSI)", 5, "OX"}, Item{"OX002", "OXYGEN, PORTABLE TANK (PER PSI)", 5, "OX"},
    Item{"OX003", "OXYGEN, PER HOUR", 150, "OX"},
};

// The operating room's charge master: procedures on the body's parts, by side, size and anaesthesia.
const std::array orProcedures = {"EXCISION OF MASS", "INCISION AND DRAINAGE", "DEBRIDEMENT", "WOUND REPAIR, SIMPLE",
                                 "WOUND REPAIR, COMPLEX", "SKIN GRAFT", "BIOPSY", "REMOVAL OF FOREIGN BODY",
                                 "RELEASE OF CONTRACTURE", "TENDON REPAIR", "NERVE REPAIR", "OPEN REDUCTION AND INTERNAL FIXATION",
                                 "CLOSED REDUCTION", "REMOVAL OF IMPLANT", "AMPUTATION"};
const std::array orSites = {"SCALP", "FACE", "NECK", "CHEST WALL", "BACK", "ABDOMINAL WALL", "AXILLA", "ARM", "ELBOW",
                            "FOREARM", "WRIST", "HAND", "FINGER", "THIGH", "KNEE", "LEG", "ANKLE", "FOOT", "TOE", "BUTTOCK",
                            "GROIN"};
const std::array orSides = {"LEFT", "RIGHT", "BILATERAL"};
const std::array orSizes = {"UP TO 2 CM", "2 TO 5 CM", "OVER 5 CM"};
const std::array orAnaesthesia = {"LOCAL", "GENERAL"};

struct Icd {
    const char *code;
    const char *description;
    bool philhealth;
};

const std::array icdCodes = {
    Icd{"A01.0", "Typhoid fever", true},                         Icd{"A09", "Infectious gastroenteritis and colitis", true},
    Icd{"A15.0", "Tuberculosis of lung", true},                   Icd{"A27.9", "Leptospirosis, unspecified", true},
    Icd{"A41.9", "Sepsis, unspecified organism", true},           Icd{"A90", "Dengue fever", true},
    Icd{"A91", "Dengue haemorrhagic fever", true},                Icd{"B18.1", "Chronic viral hepatitis B", true},
    Icd{"B54", "Unspecified malaria", true},                      Icd{"C18.9", "Malignant neoplasm of colon, unspecified", true},
    Icd{"C34.9", "Malignant neoplasm of bronchus or lung, unspecified", true},
    Icd{"C50.9", "Malignant neoplasm of breast, unspecified", true}, Icd{"D64.9", "Anaemia, unspecified", true},
    Icd{"E05.9", "Thyrotoxicosis, unspecified", true},            Icd{"E11.9", "Type 2 diabetes mellitus without complications", true},
    Icd{"E86", "Volume depletion", true},                          Icd{"E87.1", "Hypo-osmolality and hyponatraemia", true},
    Icd{"F32.9", "Depressive episode, unspecified", false},        Icd{"G40.9", "Epilepsy, unspecified", true},
    Icd{"H10.9", "Conjunctivitis, unspecified", false},            Icd{"H66.9", "Otitis media, unspecified", false},
    Icd{"I10", "Essential (primary) hypertension", true},         Icd{"I21.9", "Acute myocardial infarction, unspecified", true},
    Icd{"I48", "Atrial fibrillation and flutter", true},          Icd{"I50.0", "Congestive heart failure", true},
    Icd{"I61.9", "Intracerebral haemorrhage, unspecified", true}, Icd{"I63.9", "Cerebral infarction, unspecified", true},
    Icd{"J06.9", "Acute upper respiratory infection, unspecified", false}, Icd{"J15.9", "Bacterial pneumonia, unspecified", true},
    Icd{"J18.9", "Pneumonia, unspecified", true},                 Icd{"J20.9", "Acute bronchitis, unspecified", false},
    Icd{"J44.1", "Chronic obstructive pulmonary disease with acute exacerbation", true},
    Icd{"J45.9", "Asthma, unspecified", true},                    Icd{"J96.0", "Acute respiratory failure", true},
    Icd{"K29.7", "Gastritis, unspecified", false},                Icd{"K35.8", "Acute appendicitis, other and unspecified", true},
    Icd{"K40.9", "Unilateral or unspecified inguinal hernia", true}, Icd{"K74.6", "Other and unspecified cirrhosis of liver", true},
    Icd{"K80.2", "Calculus of gallbladder without cholecystitis", true}, Icd{"K92.2", "Gastrointestinal haemorrhage, unspecified", true},
    Icd{"L03.1", "Cellulitis of other parts of limb", true},      Icd{"M17.9", "Gonarthrosis, unspecified", false},
    Icd{"M54.5", "Low back pain", false},                         Icd{"N17.9", "Acute renal failure, unspecified", true},
    Icd{"N18.5", "Chronic kidney disease, stage 5", true},        Icd{"N20.0", "Calculus of kidney", true},
    Icd{"N39.0", "Urinary tract infection, site not specified", true}, Icd{"O03.9", "Spontaneous abortion, complete", true},
    Icd{"O14.1", "Severe pre-eclampsia", true},                   Icd{"O20.0", "Threatened abortion", true},
    Icd{"O80", "Single spontaneous delivery", true},              Icd{"O82", "Single delivery by caesarean section", true},
    Icd{"P07.3", "Other preterm infants", true},                  Icd{"P22.0", "Respiratory distress syndrome of newborn", true},
    Icd{"P59.9", "Neonatal jaundice, unspecified", true},         Icd{"R10.4", "Other and unspecified abdominal pain", false},
    Icd{"R50.9", "Fever, unspecified", false},                    Icd{"R56.0", "Febrile convulsions", true},
    Icd{"S06.0", "Concussion", true},                             Icd{"S72.0", "Fracture of neck of femur", true},
    Icd{"T14.9", "Injury, unspecified", false},                   Icd{"U07.1", "COVID-19, virus identified", true},
    Icd{"Z38.0", "Singleton, born in hospital", false},
};

const std::array complaints = {"Fever for 3 days", "Chest pain", "Difficulty of breathing", "Abdominal pain",
                               "Vomiting and loose bowel movement", "Headache and dizziness", "Cough for 2 weeks",
                               "Body weakness", "Labor pains", "Fall, pain on the hip", "Seizure", "Yellowish skin"};

// ---- Who has which: diagnoses and complaints that fit the patient's age, sex and ward ----

// The patient of one stay, as the chart's diagnoses and measurements must fit them.
struct Person {
    int days;    // the age at admission
    bool female;
    QString ward; // the station without its building ("NICU"), empty for an out-patient

    int years() const { return days / 365; }
};

// Diagnoses of one kind of patient only; any other fits anyone but the newborn and the mother.
const std::array newbornCodes = {"P07.3", "P22.0", "P59.9", "Z38.0"};
const std::array motherCodes = {"O03.9", "O14.1", "O20.0", "O80", "O82"};
const std::array adultCodes = {"B18.1", "C18.9", "C34.9", "E05.9", "E11.9", "F32.9", "I10",   "I21.9", "I48",   "I50.0", "I61.9",
                               "I63.9", "J44.1", "K74.6", "K80.2", "K92.2", "M17.9", "M54.5", "N18.5", "N20.0", "S72.0"};

template <typename List>
bool listed(const List &codes, const char *code)
{
    return std::any_of(codes.begin(), codes.end(), [&](const char *c) { return qstrcmp(c, code) == 0; });
}

// What the special units admit for: the newborn's conditions (and sepsis), the mother's (and anaemia or a
// urinary infection), the heart's, the cancers (and anaemia).
const std::array nicuCodes = {"P07.3", "P22.0", "P59.9", "Z38.0", "A41.9"};
const std::array obgynCodes = {"O03.9", "O14.1", "O20.0", "O80", "O82", "N39.0", "D64.9"};
const std::array ccuCodes = {"I10", "I21.9", "I48", "I50.0"};
const std::array oncoCodes = {"C18.9", "C34.9", "C50.9", "D64.9"};

bool fits(const Icd &icd, const Person &p)
{
    if (p.ward == QLatin1String("NICU"))
        return listed(nicuCodes, icd.code);
    if (p.ward == QLatin1String("OBGYN"))
        return listed(obgynCodes, icd.code);
    if (p.ward == QLatin1String("CCU"))
        return listed(ccuCodes, icd.code);
    if (p.ward == QLatin1String("ONCO") && !listed(oncoCodes, icd.code))
        return false;
    if (listed(newbornCodes, icd.code) || listed(motherCodes, icd.code))
        return false;
    if (qstrcmp(icd.code, "C50.9") == 0)
        return p.female && p.years() >= 25;
    if (qstrcmp(icd.code, "R56.0") == 0) // febrile convulsions: from six months to five years
        return p.days >= 180 && p.years() < 6;
    return !listed(adultCodes, icd.code) || p.years() >= 18;
}

bool fits(const char *complaint, const Person &p)
{
    const QLatin1String c(complaint);
    const auto oneOf = [&](std::initializer_list<const char *> these) {
        return std::any_of(these.begin(), these.end(), [&](const char *t) { return c == QLatin1String(t); });
    };
    if (p.ward == QLatin1String("NICU"))
        return oneOf({"Difficulty of breathing", "Yellowish skin", "Seizure"});
    if (p.ward == QLatin1String("OBGYN"))
        return oneOf({"Labor pains", "Abdominal pain", "Headache and dizziness", "Body weakness", "Fever for 3 days"});
    if (c == QLatin1String("Labor pains"))
        return false;
    if (c == QLatin1String("Chest pain") || c == QLatin1String("Fall, pain on the hip"))
        return p.years() >= 18;
    return true;
}

// Examinations of one kind of patient: a woman's (those of pregnancy of a woman of childbearing age),
// and a baby's; any other fits anyone.
const std::array womenExams = {"L071", "U005"};
const std::array pregnancyExams = {"L032", "U008"};
const std::array babyExams = {"X015", "U009"};

bool fits(const Item &exam, const Person &p)
{
    if (listed(womenExams, exam.id))
        return p.female && p.years() >= 15;
    if (listed(pregnancyExams, exam.id))
        return p.female && p.years() >= 15 && p.years() < 50;
    if (listed(babyExams, exam.id))
        return p.days < 365;
    return true;
}

// The drawn examination when it fits the patient, else the next one of its list that does: no further
// draw, so that the rest of the hospital stays as it was drawn.
template <typename List>
const Item &fittingExam(const List &list, const Item &drawn, const Person &p)
{
    const size_t first = static_cast<size_t>(&drawn - list.data());
    for (size_t i = 0; i < list.size(); ++i)
        if (const Item &exam = list[(first + i) % list.size()]; fits(exam, p))
            return exam;
    return drawn;
}

template <typename List, typename Item>
std::vector<const Item *> fitting(const List &list, const Person &p)
{
    std::vector<const Item *> fit;
    for (const Item &i : list)
        if (fits(i, p))
            fit.push_back(&i);
    return fit;
}

// A height in cm and a weight in kg for the age and sex, the two draws (each from 0 to 1) placing the
// patient among those of that age: small babies in tenths of a kilogram.
std::pair<QString, QString> measurements(const Person &p, double tall, double heavy)
{
    const double years = p.days / 365.0;
    double height, weight;
    if (years >= 15) {
        const double shortest = p.female ? 145 : 155, tallest = p.female ? 170 : 183;
        height = shortest + tall * (tallest - shortest);
        const double bmi = 17.5 + heavy * (years < 18 ? 8 : 16.5);
        weight = bmi * height * height / 10000;
    } else {
        // The median child of that age, give or take: 50 cm and 3.3 kg at birth, 75 cm and 10 kg at one,
        // 87 cm and 12 kg at two, then some 6 cm and 2.5 to 3 kg a year.
        const double medianHeight = years < 1 ? 50 + 25 * years : years < 2 ? 75 + 12 * (years - 1) : 87 + 6.2 * (years - 2);
        const double medianWeight = years < 1 ? 3.3 + 6.7 * years : years < 2 ? 10 + 2 * (years - 1) : 12 + 2.4 * (years - 2) + 0.12 * (years - 2) * (years - 2);
        height = medianHeight * (0.94 + 0.12 * tall);
        weight = medianWeight * (0.8 + 0.4 * heavy);
    }
    return {QString::number(qRound(height)), weight < 10 ? QString::number(weight, 'f', 1) : QString::number(qRound(weight))};
}

const std::array memberships = {"MEMBER", "MEMBER", "DEPENDENT", "SENIOR CITIZEN", "INDIGENT", "OFW"};

// The health maintenance companies that carry patients: made up, as every name of the demo is.
const std::array companies = {
    std::pair{"HMO01", "Tanglaw Health Plans, Inc."}, std::pair{"HMO02", "Silangan Wellness Plans"},
    std::pair{"HMO03", "Habagat Health Systems"},     std::pair{"HMO04", "Mayumi HealthGuard"},
    std::pair{"HMO05", "Lakandula Care Corporation"}, std::pair{"HMO06", "Dalisay Medical Plans"},
};

const std::array firstNames = {"Jose", "Maria", "Antonio", "Rosario", "Pedro", "Luz", "Ramon", "Teresita", "Eduardo", "Gloria"};
const std::array lastNames = {"Santos", "Reyes", "Cruz", "Garcia", "Mendoza", "Torres", "Flores", "Ramos", "Aquino", "Castro"};

template <typename List>
void writeCatalogue(ChartBuilder &build, Catalogue catalogue, const List &items)
{
    for (const Item &i : items)
        build.catalogueItem(catalogue, {QLatin1String(i.id), QLatin1String(i.name), ratesFrom(i.base),
                                        QLatin1String(i.section), i.maxQty});
}

void catalogues(ChartBuilder &build, int operatingRoomServices)
{
    writeCatalogue(build, Catalogue::Laboratory, laboratory);
    writeCatalogue(build, Catalogue::Xray, xray);
    writeCatalogue(build, Catalogue::Ultrasound, ultrasound);
    writeCatalogue(build, Catalogue::CT, ct);
    writeCatalogue(build, Catalogue::HeartStation, heartStation);
    writeCatalogue(build, Catalogue::Nuclear, nuclear);
    writeCatalogue(build, Catalogue::Rehabilitation, rehabilitation);
    writeCatalogue(build, Catalogue::Pulmonary, pulmonary);
    writeCatalogue(build, Catalogue::OtherRevenue, services);
    int count = 10; // the named operations above
    for (const char *procedure : orProcedures)
        for (const char *site : orSites)
            for (const char *side : orSides)
                for (const char *size : orSizes)
                    for (const char *anaesthesia : orAnaesthesia) {
                        if (count >= operatingRoomServices)
                            return;
                        ++count;
                        const double base = 3000 + 1500 * (count % 11);
                        build.catalogueItem(Catalogue::OtherRevenue,
                                            {QStringLiteral("OR%1").arg(count, 4, 10, QLatin1Char('0')),
                                             QStringLiteral("%1, %2, %3 (%4), %5 ANESTHESIA")
                                                 .arg(QLatin1String(procedure), QLatin1String(site), QLatin1String(side),
                                                      QLatin1String(size), QLatin1String(anaesthesia)),
                                             ratesFrom(base), QStringLiteral("OR")});
                    }
}

void codeListsAndRooms(ChartBuilder &build)
{
    build.standardCodeLists();
    for (const auto &[id, name] : companies)
        build.company(QLatin1String(id), QLatin1String(name));
    for (const Icd &i : icdCodes)
        build.icd(QLatin1String(i.code), QLatin1String(i.description), i.philhealth);
    // Each room's accommodation follows its rate class.
    const std::array byClass = {std::pair{"A", "W"}, std::pair{"B", "SP"}, std::pair{"C", "P"}, std::pair{"D", "ICU"},
                                std::pair{"E", "S"}};
    for (const auto &[roomClass, accomodation] : byClass)
        build.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET AccomodationID = ? WHERE RoomClassID = ?"),
                                   {QLatin1String(accomodation), QLatin1String(roomClass)});
}

// Examinations and requests that were written without prices or descriptions get them, so that every
// item the code search offers has a price and every request a name.
void completeRows(ChartBuilder &build)
{
    const Rates rates = ratesFrom(300);
    QVariantList values;
    for (double rate : rates)
        values << rate;
    build.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET RateA = ?, RateB = ?, RateC = ?, RateD = ?, "
                                              "RateE = ?, RateF = ?, RateG = ?, RateH = ? WHERE RateA IS NULL"),
                               values);
    build.connection().execute(QStringLiteral(
        "UPDATE STATION..tbNurseCommunicationFile SET Description = (SELECT E.Description FROM BUILD_FILE..tbCoLabExam E "
        "WHERE E.LabexamID = tbNurseCommunicationFile.ItemID) WHERE Description IS NULL AND RevenueID = 'LB'"));
    build.connection().execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET Quantity = 1 WHERE Quantity IS NULL"));
}

// ---- The test hospital: every row known by name ----

void testCharts(ChartBuilder &build)
{
    codeListsAndRooms(build);
    catalogues(build, 14); // the ten named operations and four from the charge master
    completeRows(build);

    build.patientDetails(QStringLiteral("1000001"), {QStringLiteral("FIL"), QStringLiteral("RC"), QStringLiteral("O+"),
                                                     QStringLiteral("Dela Cruz, Ana Santos"), QStringLiteral("Dela Cruz, Jose"),
                                                     QStringLiteral("Santos, Maria"), QString()});
    build.patientDetails(QStringLiteral("1000004"), {QStringLiteral("CHI"), QStringLiteral("BUD"), QStringLiteral("AB-"), QString(),
                                                     QString(), QString(), QStringLiteral("HMO02")});
    build.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET CivilStatus = 'M', HouseStreet = '12 Mabini St.', "
                                              "Barangay = 'San Roque', BirthPlace = 'Manila' WHERE HospNum = '1000001'"));
    build.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AccountNum = 'HMO01' WHERE IDNum = '260004'"));
    build.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-01-10 06:00:00.000' "
                                              "WHERE IDNum = '260003'"));
    build.howAdmitted(QStringLiteral("260001"), QStringLiteral("ER"));
    build.howAdmitted(QStringLiteral("260005B"), QStringLiteral("OPD"));

    build.history(QStringLiteral("260001"), {QStringLiteral("ACUTE MYOCARDIAL INFARCTION"), QStringLiteral("Chest pain"),
                                             QStringLiteral("ACS, rule out STEMI"), QString(), QStringLiteral("170"),
                                             QStringLiteral("68"), QString()});
    build.history(QStringLiteral("260002"), {QStringLiteral("PNEUMONIA"), QString(), QString(), QString(), QString(), QString(), QString()});
    build.history(QStringLiteral("250090"), {QStringLiteral("DENGUE FEVER"), QStringLiteral("Fever for 3 days"), QString(),
                                             QStringLiteral("DENGUE HAEMORRHAGIC FEVER"), QString(), QString(), QString()});
    build.history(QStringLiteral("260005B"), {QString(), QStringLiteral("Cough for 2 weeks"), QString(), QString(), QString(),
                                              QString(), QStringLiteral("J20.9")});

    // Diets, PhilHealth and the kind of admission: 260002 has none of them.
    build.admissionDiet(QStringLiteral("260001"), QStringLiteral("DM"));
    build.membership(QStringLiteral("260001"), QStringLiteral("MEMBER"), 1);
    build.admissionDiet(QStringLiteral("260004"), QStringLiteral("REG"));
    build.membership(QStringLiteral("260004"), QVariant(), 3);
    build.masterPhilhealth(QStringLiteral("1000005"), QStringLiteral("1"));

    // 260001's account: three days in the ICU, a medicine and the cardiologist; the departments charge its
    // examinations with the requests below.
    for (int day = 0; day < 3; ++day)
        build.dailyBill({QStringLiteral("RB%1").arg(day + 1), QStringLiteral("260001"), QStringLiteral("RB"), QStringLiteral("ICU-01"),
                         QStringLiteral("ROOM AND BOARD, ICU-01"), 1, 6000, QDateTime(QDate(2026, 1, 6 + day), QTime(23, 59)),
                         QString(), QStringLiteral("2001")});
    build.dailyBill({QStringLiteral("PH0001"), QStringLiteral("260001"), QStringLiteral("PH"), QStringLiteral("M0001"),
                     QStringLiteral("ASPIRIN 80 MG TABLET"), 7, 21, QDateTime(QDate(2026, 1, 9), QTime(5, 0)), QString(),
                     QStringLiteral("2001")});
    build.dailyBill({QStringLiteral("PF0001"), QStringLiteral("260001"), QStringLiteral("MD"), QString(),
                     QStringLiteral("Professional fee, cardiology"), 1, 5000, QDateTime(QDate(2026, 1, 9), QTime(12, 0)),
                     QStringLiteral("D0002"), QStringLiteral("2001")});

    // 260002 pays the laboratory in cash (no clearance recorded) and the x-ray too.
    build.okey(QStringLiteral("260002"), QStringLiteral("OkeyLab"), QVariant());
    build.okey(QStringLiteral("260002"), QStringLiteral("OkeyXray"), false);

    const QDate day(2026, 1, 9);
    const auto at = [&](int hour) { return QDateTime(day, QTime(hour, 0)); };
    RequestRow r;
    r.idNum = QStringLiteral("260001");
    r.hospNum = QStringLiteral("1000001");
    r.user = QStringLiteral("1002");
    r.station = QStringLiteral("ICU");
    r.doctor = QStringLiteral("D0002");
    const QString rateClass = build.rateClassOf(r.idNum);
    const auto request = [&](const char *dept, const char *item, int hour, const char *status, std::optional<int> processedHour,
                             std::optional<int> resultHour, const QString &slip = QString()) {
        RequestRow x = r;
        x.department = QLatin1String(dept);
        x.itemId = QLatin1String(item);
        x.requested = at(hour);
        x.status = QLatin1String(status);
        if (processedHour) {
            x.processed = at(*processedHour);
            x.processedBy = QStringLiteral("2001");
        }
        if (resultHour) {
            x.resulted = at(*resultHour);
            x.resultBy = QStringLiteral("2001");
        }
        return build.departmentRequest(x, rateClass, true, slip);
    };
    request("LB", "L001", 8, "", std::nullopt, std::nullopt);                            // 1: pending
    request("XR", "X001", 9, "X", 10, std::nullopt);                                       // 2: processed
    const QString echo = request("US", "U001", 7, "X", 8, 11);                             // 3: with result
    request("LB", "L024", 6, "R", std::nullopt, std::nullopt);                             // 4: revoked
    const QString trop = request("LB", "L025", 5, "X", 6, 9, QStringLiteral("CS0001"));    // 5: with result
    RequestRow med = r;
    med.department = QStringLiteral("PH");
    med.itemId = QStringLiteral("M0001");
    med.description = QStringLiteral("ASPIRIN 80 MG TABLET");
    med.dosage = QStringLiteral("OD");
    med.quantity = 7;
    med.amount = 21;
    med.requested = at(4);
    med.status = QStringLiteral("X");
    med.processed = at(5);
    build.request(med);                                                                            // 6: medicine issued

    build.radiologyResult(Radiology::Ultrasound, {echo, QStringLiteral("260001"), QStringLiteral("U001"), at(8),
                                                  at(11), QStringLiteral("D0001"), QStringLiteral("Normal whole abdomen.")});
    build.radiologyResult(Radiology::Xray, {QStringLiteral("X250090"), QStringLiteral("250090"), QStringLiteral("X001"),
                                            QDateTime(QDate(2025, 12, 2), QTime(9, 0)), QDateTime(QDate(2025, 12, 2), QTime(13, 0)),
                                            QStringLiteral("D0003"), QStringLiteral("No active infiltrates.")});
    build.labResult({trop, QStringLiteral("260001"), QStringLiteral("L025"), at(9), QStringLiteral("CS0001"),
                     QStringLiteral("35 U/L"), QStringLiteral("0-24 U/L")});

    const auto vitals = [&](int hour, const char *bp, const char *temp) {
        build.vitalSigns({QStringLiteral("260001"), at(hour), QLatin1String(bp), QLatin1String(temp), QStringLiteral("88"),
                          QStringLiteral("20"), QStringLiteral("97"), QStringLiteral("1002"), std::nullopt,
                          QStringLiteral("Every 4 hours"), QStringLiteral("4")});
    };
    vitals(6, "130/80", "37.2");
    vitals(10, "120/80", "36.8");
    vitals(14, "110/70", "36.5");
}

// ---- Demo and bench hospitals ----

// Walks a table in slices by its key, so that ten years of a hospital never sit in memory at once. The
// statement selects the key first, takes the last key seen and the slice's size as its two values, and
// is ordered by the key.
void inSlices(db::Connection &connection, const QString &select, const std::function<void(const db::Recordset::Row &)> &each)
{
    constexpr int SliceRows = 5000;
    QString last;
    for (;;) {
        const db::Recordset slice = connection.execute(select, {last, SliceRows});
        for (const auto &row : slice.rows())
            each(row);
        if (slice.recordCount() < SliceRows)
            return;
        last = slice.rows().back().value(0).toString();
    }
}

class ChartGenerator {
public:
    ChartGenerator(ChartBuilder &build, Scale scale)
        : m_build(build), m_random(0xCA2E71DE + static_cast<int>(scale)), m_nursing(build.connection(), scale),
          m_medicines(pharmacyMedicines(build.connection())), m_readers(build.connection())
    {
    }

    void run()
    {
        codeListsAndRooms(m_build);
        catalogues(m_build, DemoOperatingRoomServices);
        completeRows(m_build);
        patients();
        charts();
    }

private:
    db::Connection &cn() { return m_build.connection(); }

    void patients()
    {
        const std::array bloodTypes = {"O+", "O+", "O+", "A+", "A+", "B+", "B+", "AB+", "O-", "A-"};
        const std::array religions = {"RC", "RC", "RC", "RC", "RC", "RC", "INC", "ISL", "PRO", "AGL", "BAP", "SDA"};
        inSlices(cn(), QStringLiteral("SELECT HospNum, CivilStatus FROM PATIENT_DATA..tbMaster WHERE HospNum > ? ORDER BY HospNum LIMIT ?"),
                 [&](const db::Recordset::Row &row) {
            const QString hospNum = row.value(0).toString();
            const QString surname = QLatin1String(m_random.pick(lastNames));
            PatientDetailsRow d;
            d.nationality = m_random.chance(96) ? QStringLiteral("FIL") : QStringLiteral("CHI");
            d.religion = QLatin1String(m_random.pick(religions));
            d.bloodType = m_random.chance(80) ? QLatin1String(m_random.pick(bloodTypes)) : QString();
            if (row.value(1).toString() == QLatin1String("M"))
                d.spouse = QStringLiteral("%1, %2").arg(QLatin1String(m_random.pick(lastNames)), QLatin1String(m_random.pick(firstNames)));
            d.father = QStringLiteral("%1, %2").arg(surname, QLatin1String(m_random.pick(firstNames)));
            d.mother = QStringLiteral("%1, %2").arg(QLatin1String(m_random.pick(lastNames)), QLatin1String(m_random.pick(firstNames)));
            m_build.patientDetails(hospNum, d);
        });
    }

    struct Stay {
        QString idNum, hospNum;
        QDateTime admitted;
        QDateTime until; // the discharge, or now while the patient is still here
        bool confined;   // in a bed now
        bool outPatient;
        QString room, doctor, station, rateClass;
        QDate born;
        bool female = false;
    };

    // Every admission's chart, from the first day of the hospital's history to today, in admission
    // number order.
    void charts()
    {
        // How patients came in, from the admission number, so the same scale always gives the same hospital.
        cn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET HowAdmittedID = CASE "
                                    "WHEN IDNum LIKE '%B' THEN 'OPD' WHEN IDNum LIKE '%3' OR IDNum LIKE '%7' THEN 'DA' "
                                    "WHEN IDNum LIKE '%9' THEN 'OPD' ELSE 'ER' END"));
        const QDateTime now(demoToday(), QTime(7, 0));
        inSlices(cn(),
                 QStringLiteral("SELECT P.IDNum, P.HospNum, P.AdmDate, P.DischargeDate, P.RoomID, P.AttendingDr1, R.StationID, "
                                "M.BirthDate, M.Sex, %1 "
                                "FROM PATIENT_DATA..tbPatient P LEFT OUTER JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                                "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                                "WHERE P.IDNum > ? ORDER BY P.IDNum LIMIT ?")
                     .arg(ChartBuilder::rateClassColumn()),
                 [&](const db::Recordset::Row &row) {
            Stay s;
            s.idNum = row.value(0).toString();
            s.hospNum = row.value(1).toString();
            s.admitted = row.value(2).toDateTime();
            s.room = row.value(4).toString();
            s.doctor = row.value(5).toString();
            s.station = row.value(6).toString();
            s.born = row.value(7).toDate();
            s.female = row.value(8).toString() == QLatin1String("F");
            s.rateClass = row.value(9).toString();
            s.outPatient = s.room.isEmpty();
            s.confined = row.value(3).isNull() && !s.outPatient;
            s.until = row.value(3).isNull() ? now : row.value(3).toDateTime();
            chart(s);
        });
    }

    // Everything a chart holds for one stay, at the same density at every scale, so that the chart
    // tables grow with the admissions: history and account, laboratory and radiology requests with their
    // results, medicines, vital signs; for a patient still here also the header's rows and the bill. A new
    // kind of chart row is written here, from the stay's period.
    void chart(const Stay &s)
    {
        history(s);
        account(s);
        if (s.outPatient)
            return;
        if (s.confined) {
            header(s);
            if (m_random.chance(3))
                cn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = ?"), {s.until, s.idNum});
        }
        for (int i = m_random.between(1, s.confined ? 4 : 2); i > 0; --i)
            labExamination(s, during(s));
        if (m_random.chance(s.confined ? 60 : 30))
            radiology(s, during(s));
        for (int i = m_random.between(1, s.confined ? 3 : 2); i > 0; --i)
            medicine(s, during(s));
        if (s.confined) {
            bill(s, s.until);
            // A patient still here gets the bedside records of his last days: readings, notes, marker.
            m_nursing.stay({s.idNum, s.station, s.admitted, s.until, true, s.born});
        } else {
            vitalSigns(s);
        }
    }

    // A child is covered as a dependant; only the old are senior citizens.
    static QString membershipOf(const char *drawn, const Stay &s)
    {
        const int years = ageInYears(s.born, s.admitted.date());
        const QLatin1String membership(drawn);
        if (years < 21)
            return QStringLiteral("DEPENDENT");
        if (membership == QLatin1String("SENIOR CITIZEN") && years < 60)
            return QStringLiteral("MEMBER");
        return membership;
    }

    // What a confined patient's chart header shows besides the admission: the diet, the blood type and
    // the PhilHealth membership; now and then a room transfer that the station has still to confirm.
    void header(const Stay &s)
    {
        static const std::array diets = {"REG", "REG", "REG", "SOFT", "CL", "LSLF", "DM", "NPO", "RENAL"};
        static const std::array bloodTypes = {"O+", "O+", "A+", "B+", "AB+", "O-"};
        m_build.admissionDiet(s.idNum, QLatin1String(m_random.pick(diets)));
        m_build.membership(s.idNum, m_random.chance(70) ? QVariant(membershipOf(m_random.pick(memberships), s)) : QVariant(),
                           m_random.chance(85) ? 1 : m_random.between(2, 3));
        cn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET BloodType = ? WHERE HospNum = ? AND BloodType IS NULL"),
                     {QLatin1String(m_random.pick(bloodTypes)), s.hospNum});
        if (m_random.chance(4)) {
            const db::Recordset other = cn().execute(
                QStringLiteral("SELECT RoomID FROM BUILD_FILE..tbCoRoom WHERE StationID = ? AND RoomID <> ? ORDER BY RoomID"),
                {s.station, s.room});
            if (!other.isEmpty())
                m_build.roomTransferNotice({s.idNum, s.hospNum, other.at(m_random.between(0, other.recordCount() - 1), 0).toString(),
                                            s.room, s.admitted.addSecs(3600), QStringLiteral("2001"), QString()});
        }
    }

    // The charges on a confined patient's account besides what the departments charged with their requests
    // (ChartBuilder) and the medicines and supplies, which reach it from the stock card (hospitaldb/triggers):
    // the days of room and board and the attending doctor's fee.
    void bill(const Stay &s, const QDateTime &now)
    {
        const double rate = cn().execute(QStringLiteral("SELECT RoomRate FROM BUILD_FILE..tbCoRoom WHERE RoomID = ?"), {s.room})
                                .value(0)
                                .toDouble();
        int n = 0;
        const auto ref = [&](const char *prefix) { return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(s.idNum.right(6) + QString::number(++n)); };
        for (QDateTime day = s.admitted; day < now; day = day.addDays(1))
            m_build.dailyBill({ref("RB"), s.idNum, QStringLiteral("RB"), s.room, QStringLiteral("ROOM AND BOARD, ") + s.room, 1,
                               rate, day, QString(), QStringLiteral("2001")});
        if (!s.doctor.isEmpty())
            m_build.dailyBill({ref("PF"), s.idNum, QStringLiteral("MD"), QString(), QStringLiteral("Professional fee, attending physician"),
                               1, 1500.0 * m_random.between(1, 6), now.addSecs(-3600), s.doctor, QStringLiteral("2001")});
    }

    // A moment of the stay.
    QDateTime during(const Stay &s)
    {
        const qint64 stayed = std::max<qint64>(3600, s.admitted.secsTo(s.until));
        return s.admitted.addSecs(m_random.between(0, static_cast<int>(std::min<qint64>(stayed, 2000000000))));
    }

    static Person personOf(const Stay &s)
    {
        return {static_cast<int>(s.born.daysTo(s.admitted.date())), s.female, s.station.section(u'-', -1)};
    }

    void history(const Stay &s)
    {
        const Person person = personOf(s);
        const std::vector<const Icd *> diagnoses = fitting<decltype(icdCodes), Icd>(icdCodes, person);
        const Icd &admitting = *m_random.pick(diagnoses);
        HistoryRow h;
        h.admittingDiagnosis = s.outPatient ? QString() : QString::fromLatin1(admitting.description).toUpper();
        h.chiefComplaint = m_random.chance(93) ? QLatin1String(*m_random.pick(fitting<decltype(complaints), const char *>(complaints, person)))
                                               : QString();
        h.impression = s.outPatient ? QString() : h.admittingDiagnosis;
        if (!s.confined && !s.outPatient)
            h.finalDiagnosis = m_random.chance(80) ? h.admittingDiagnosis : QString::fromLatin1(m_random.pick(diagnoses)->description).toUpper();
        const double tall = m_random.between(0, 100) / 100.0;
        std::tie(h.height, h.weight) = measurements(person, tall, m_random.between(0, 100) / 100.0);
        if (s.outPatient)
            h.diagnosis1 = QLatin1String(admitting.code);
        if (!s.outPatient && !s.confined && m_random.chance(4))
            h.admittingDiagnosis.clear(); // left for the station to complete
        m_build.history(s.idNum, h);
    }

    // Who pays, and which departments still want cash.
    void account(const Stay &s)
    {
        if (s.idNum.endsWith(u'B') && !m_philhealthKnown.contains(s.hospNum)) {
            m_philhealthKnown.insert(s.hospNum);
            if (m_random.chance(80))
                m_build.masterPhilhealth(s.hospNum, m_random.chance(55) ? QStringLiteral("1") : QStringLiteral("0"));
        }
        if (m_random.chance(15))
            cn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AccountNum = ? WHERE IDNum = ?"),
                         {QLatin1String(m_random.pick(companies).first), s.idNum});
        static const std::array flags = {"OkeyLab", "OkeyXray", "OkeyUltra", "OkeyCT", "OkeyHS", "OkeyNU",
                                         "OkeyPT",  "OkeyRTS",  "OkeyAU",    "OkeyCS", "OkeyPH"};
        if (s.outPatient ? m_random.chance(50) : m_random.chance(10)) {
            const int cash = m_random.between(1, 3);
            for (int i = 0; i < cash; ++i)
                m_build.okey(s.idNum, QLatin1String(m_random.pick(flags)), m_random.chance(50) ? QVariant() : QVariant(false));
        }
    }

    RequestRow requestOf(const Stay &s, const char *department, const Item &item, const QDateTime &when)
    {
        return requestOf(s, department, QLatin1String(item.id), QLatin1String(item.name), item.base, QLatin1String(item.section), when);
    }

    RequestRow requestOf(const Stay &s, const char *department, const QString &itemId, const QString &name, double price,
                         const QString &section, const QDateTime &when)
    {
        RequestRow r;
        // The generator numbers its requests itself rather than asking the table for the last number.
        r.requestNum = QStringLiteral("NS%1").arg(++m_requests, 8, 10, QLatin1Char('0'));
        r.idNum = s.idNum;
        r.hospNum = s.hospNum;
        r.department = QLatin1String(department);
        r.itemId = itemId;
        r.description = name;
        r.amount = price;
        r.section = section;
        r.requested = when;
        r.doctor = s.doctor;
        r.user = QStringLiteral("1001");
        r.station = s.station;
        return r;
    }

    // A stay that has ended has no request still pending: the program discharges no one with a request
    // pending, so what its department had not taken up the station cancelled before the patient left.
    static void settledAtDischarge(RequestRow &r, const Stay &s)
    {
        if (s.confined || !r.status.isEmpty())
            return;
        r.status = QStringLiteral("R");
        r.revoked = std::min(r.requested.addSecs(600), s.until);
        r.revokedBy = QStringLiteral("1001");
    }

    // A laboratory examination: pending, processed, or with its result; only a patient still here has
    // one still pending.
    void labExamination(const Stay &s, const QDateTime &when)
    {
        const Item &exam = fittingExam(laboratory, m_random.pick(laboratory), personOf(s));
        RequestRow r = requestOf(s, "LB", exam, when);
        const int state = m_random.between(s.confined ? 0 : 1, 2); // pending, processed, resulted
        if (state > 0 && r.requested.addSecs(3600) < s.until) {
            r.status = QStringLiteral("X");
            r.processed = r.requested.addSecs(1800);
            r.processedBy = QStringLiteral("2001");
            if (state == 2) {
                r.resulted = r.requested.addSecs(3 * 3600);
                r.resultBy = QStringLiteral("2001");
            }
        }
        settledAtDischarge(r, s);
        const QString number = m_build.departmentRequest(r, s.rateClass, s.confined);
        if (r.resulted)
            m_build.labResult({number, s.idNum, r.itemId, r.resulted, QStringLiteral("LB") + number.mid(2),
                               QStringLiteral("Within normal limits"), QString()});
    }

    void radiology(const Stay &s, const QDateTime &when)
    {
        const int which = m_random.between(0, 2);
        const Person person = personOf(s);
        const Item &exam = which == 0   ? fittingExam(xray, m_random.pick(xray), person)
                           : which == 1 ? fittingExam(ultrasound, m_random.pick(ultrasound), person)
                                        : fittingExam(ct, m_random.pick(ct), person);
        RequestRow r = requestOf(s, which == 0 ? "XR" : which == 1 ? "US" : "CT", exam, when);
        const bool done = r.requested.addSecs(6 * 3600) < s.until;
        if (done) {
            r.status = QStringLiteral("X");
            r.processed = r.requested.addSecs(3600);
            r.processedBy = QStringLiteral("2001");
            r.resulted = r.requested.addSecs(5 * 3600);
            r.resultBy = QStringLiteral("2001");
        }
        settledAtDischarge(r, s);
        const QString number = m_build.departmentRequest(r, s.rateClass, s.confined);
        if (done) {
            const std::array findings = {"No significant findings.", "Findings consistent with the clinical impression.",
                                         "Suggest correlation with laboratory results.", "Minimal changes; follow-up advised."};
            m_build.radiologyResult(which == 0 ? Radiology::Xray : which == 1 ? Radiology::Ultrasound : Radiology::CT,
                                    {number, s.idNum, r.itemId, *r.processed, r.resulted, m_readers.next(),
                                     QLatin1String(m_random.pick(findings))});
        }
    }

    // A medicine of the pharmacy's catalogue at its price. What the pharmacy issued to a patient still
    // here was written with its stock card, bill and medicine line (DemoInventory), so only his requests
    // still waiting come from here.
    void medicine(const Stay &s, const QDateTime &when)
    {
        static const std::array dosages = {"OD", "BID", "TID", "Q8", "PRN"};
        const PharmacyMedicine &medicine = m_random.pick(m_medicines);
        RequestRow r = requestOf(s, "PH", medicine.id, medicine.name, medicine.price, QString(), when);
        r.dosage = QLatin1String(m_random.pick(dosages));
        r.quantity = m_random.between(1, 10);
        r.amount *= r.quantity;
        if (r.requested.addSecs(1800) < s.until) {
            r.status = QStringLiteral("X");
            r.processed = r.requested.addSecs(1200);
            r.processedBy = QStringLiteral("2001");
        }
        settledAtDischarge(r, s);
        if (!s.confined || !r.processed)
            m_build.request(r);
    }

    // The readings of the stay's last three days: every four hours for a patient still here, every
    // shift for one who has gone home.
    void vitalSigns(const Stay &s)
    {
        const int everyHours = s.confined ? 4 : 8;
        const int days = s.confined ? 3 : 1;
        for (QDateTime t = std::max(s.admitted, s.until.addDays(-days)); t <= s.until; t = t.addSecs(everyHours * 3600)) {
            const int systolic = m_random.between(100, 150);
            const int pulsePressure = m_random.between(30, 50);
            const int degrees = m_random.between(36, 38);
            const QString temperature = QStringLiteral("%1.%2").arg(degrees).arg(m_random.between(0, 9));
            const int pulse = m_random.between(60, 110);
            const Vitals v = vitalsAt(static_cast<int>(s.born.daysTo(t.date())), {systolic, pulsePressure, pulse, m_random.between(14, 26)});
            m_build.vitalSigns({s.idNum, t, v.bloodPressure, temperature, v.pulse, v.breaths, QString::number(m_random.between(92, 100)),
                                QStringLiteral("1001"), std::nullopt, {}, {}});
        }
    }

    ChartBuilder &m_build;
    DemoRandom m_random;
    int m_requests = 0;
    NursingRecordsGenerator m_nursing;
    QSet<QString> m_philhealthKnown;
    const std::vector<PharmacyMedicine> m_medicines;
    ReadingList m_readers;
};

} // namespace

void generateDemoCharts(db::Connection &connection, Scale scale)
{
    ChartBuilder build(connection);
    if (scale == Scale::Test)
        testCharts(build);
    else
        ChartGenerator(build, scale).run();
    generateExamCatalogues(connection, scale);
    generateProfiles(connection, scale);
}

DemoChartValues longestDemoChartValues()
{
    const auto longer = [](const char *a, const char *b) { return qstrlen(a) < qstrlen(b); };
    std::vector<const Icd *> byLength;
    for (const Icd &i : icdCodes)
        byLength.push_back(&i);
    std::stable_sort(byLength.begin(), byLength.end(), [&](const Icd *a, const Icd *b) { return longer(b->description, a->description); });
    DemoChartValues v;
    v.diagnosis = QString::fromLatin1(byLength.front()->description).toUpper();
    for (size_t i = 0; i < 3; ++i)
        v.diagnosisCodes << QLatin1String(byLength[i]->code);
    v.complaint = QLatin1String(*std::max_element(complaints.begin(), complaints.end(), longer));
    v.membership = QLatin1String(*std::max_element(memberships.begin(), memberships.end(), longer));
    return v;
}

std::vector<ConfinedPlace> confinedByStation(db::Connection &connection)
{
    const db::Recordset confined = connection.execute(QStringLiteral(
        "SELECT R.StationID, P.IDNum, P.HospNum FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
        "WHERE P.DischargeDate IS NULL ORDER BY R.StationID, P.RoomID, P.IDNum"));
    std::vector<ConfinedPlace> patients;
    patients.reserve(confined.recordCount());
    for (int r = 0; r < confined.recordCount(); ++r) {
        ConfinedPlace patient{confined.at(r, 0).toString(), confined.at(r, 1).toString(), confined.at(r, 2).toString(), 0};
        if (!patients.empty() && patients.back().station == patient.station)
            patient.place = patients.back().place + 1;
        patients.push_back(patient);
    }
    return patients;
}

} // namespace caretide::hospitaldb
