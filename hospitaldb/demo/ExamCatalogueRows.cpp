/*
 * Builds the examination lists the request windows show, along with their priced catalogues. New
 * examinations are priced into each department's BUILD_FILE catalogue, and every catalogue is then
 * copied into its STATION list. The everyday laboratory, x-ray and ultrasound examinations are
 * flagged common, and the laboratory profiles and other departments are added. A fixed table of
 * ListPlan entries ties each list to its department code, list table, catalogue and column names,
 * and planOf, tableOf and pricedCatalogueOf all walk that table. generateExamCatalogues sets the
 * order of the steps, and ExamCatalogueBuilder writes or clears single list rows in the same
 * column shapes.
 */
#include "hospitaldb/demo/ExamCatalogueRows.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "platform/db/Connection.h"

#include <array>
#include <optional>

namespace caretide::hospitaldb {

namespace {

// One entry of the table every lookup here walks. pricedCatalogueOf matches department, tableOf
// returns table, and catalogue with the two column names builds both the direct insert and the
// copy into the list.
struct ListPlan {
    ExamList list;
    const char *department;    // the revenue department the examinations are requested and billed under
    const char *table;         // STATION
    const char *catalogue;     // BUILD_FILE, priced
    const char *codeColumn;
    const char *nameColumn;
    std::optional<Catalogue> written; // how ChartBuilder writes the priced catalogue; none: written here
};

// Ten entries. Entry order only matters to planOf, whose fallback is the first entry, Laboratory.
// Audiometry and Neurology have no Catalogue, so their new examinations are inserted by
// writePricedExam itself.
const std::array lists = {
    ListPlan{ExamList::Laboratory, "LB", "STATION..LaboratoryExams", "BUILD_FILE..tbCoLabExam", "LabexamID", "Description", Catalogue::Laboratory},
    ListPlan{ExamList::Xray, "XR", "STATION..XrayExams", "BUILD_FILE..tbCoXrayExam", "XrayExamID", "XrayExam", Catalogue::Xray},
    ListPlan{ExamList::Ultrasound, "US", "STATION..UltraExams", "BUILD_FILE..tbCoUltraExam", "UltraExamID", "UltraExam", Catalogue::Ultrasound},
    ListPlan{ExamList::Rehabilitation, "PT", "STATION..PTExams", "BUILD_FILE..tbCoPTExam", "PTExamID", "PTExam", Catalogue::Rehabilitation},
    ListPlan{ExamList::CT, "CT", "STATION..CTExams", "BUILD_FILE..tbCoCTExam", "CTExamID", "CTExam", Catalogue::CT},
    ListPlan{ExamList::Pulmonary, "PA", "STATION..RTSExams", "BUILD_FILE..tbCoRTSExam", "RTSExamID", "RTSExam", Catalogue::Pulmonary},
    ListPlan{ExamList::Audiometry, "AU", "STATION..AudioExams", "BUILD_FILE..tbCoAudioExam", "AudioExamID", "AudioExam", std::nullopt},
    ListPlan{ExamList::HeartStation, "HS", "STATION..HSExams", "BUILD_FILE..tbCoHSExam", "HSExamID", "HSExam", Catalogue::HeartStation},
    ListPlan{ExamList::Nuclear, "NU", "STATION..NuclearExams", "BUILD_FILE..tbCoNucExam", "NucExamID", "NucExam", Catalogue::Nuclear},
    ListPlan{ExamList::Neurology, "NE", "STATION..NeuroExams", "BUILD_FILE..tbCoNeuroExam", "NeuroExamID", "NeuroExam", std::nullopt},
};

// Linear search. A list with no entry gets the laboratory plan, so its table and catalogue are the
// laboratory's.
const ListPlan &planOf(ExamList list)
{
    for (const ListPlan &plan : lists)
        if (plan.list == list)
            return plan;
    return lists.front();
}

// Only these three lists get a Common column in the inserts of deriveList and item, and only they
// are passed to markCommon.
bool hasCommon(ExamList list)
{
    return list == ExamList::Laboratory || list == ExamList::Xray || list == ExamList::Ultrasound;
}

// Examinations added to the departments' catalogues so that every list holds codes of one to six
// characters, the laboratory sections of none, two and three, and one examination no longer offered.
struct NewExam {
    ExamList list;
    const char *code;
    const char *name;
    // Passed to ratesFrom to make the priced rates. Section defaults to none and status to A. L009
    // is the one row with I.
    double base;
    const char *section = "";
    const char *status = "A";
};

// The same code text recurs across lists: 105 is a laboratory, x-ray and ultrasound code. Those
// rows stay apart because each list writes to its own catalogue and its own table. The send-out
// examination's empty section leaves it under no laboratory section.
const std::array newExams = {
    NewExam{ExamList::Laboratory, "7", "ERYTHROCYTE SEDIMENTATION RATE (ESR)", 150, "HE"},
    NewExam{ExamList::Laboratory, "12", "RETICULOCYTE COUNT", 250, "HE"},
    NewExam{ExamList::Laboratory, "31", "ANTI-NUCLEAR ANTIBODY (ANA)", 1400, "IMM"},
    NewExam{ExamList::Laboratory, "32", "RHEUMATOID FACTOR", 550, "IMM"},
    NewExam{ExamList::Laboratory, "410", "SERUM DIGOXIN LEVEL", 1600, "TDM"},
    NewExam{ExamList::Laboratory, "411", "SERUM PHENYTOIN LEVEL", 1600, "TDM"},
    NewExam{ExamList::Laboratory, "8", "SEND-OUT: CHROMOSOME ANALYSIS (KARYOTYPING)", 9500, ""},
    NewExam{ExamList::Laboratory, "105", "ELECTROLYTES PANEL (NA, K, ICA, MG)", 1300, "BC"},
    NewExam{ExamList::Laboratory, "P10", "CHEMISTRY PANEL (FBS, BUN, CREA, URIC ACID)", 650, "BC"},
    NewExam{ExamList::Laboratory, "LFT1", "LIVER FUNCTION PANEL (SGPT, SGOT, TPAG)", 900, "BC"},
    NewExam{ExamList::Laboratory, "DIAB5", "DIABETIC PANEL (FBS, HBA1C)", 900, "BC"},
    NewExam{ExamList::Laboratory, "CARD06", "CARDIAC ENZYMES (TROPONIN I, CK-MB)", 2500, "BC"},
    NewExam{ExamList::Laboratory, "PRE01", "PRE-OPERATIVE PANEL (CBC, PT, BLOOD TYPING)", 800, "HE"},
    NewExam{ExamList::Laboratory, "L009", "BLEEDING TIME (DUKE METHOD)", 100, "HE", "I"},
    NewExam{ExamList::Xray, "9", "RIBS, BILATERAL OBLIQUE", 550},
    NewExam{ExamList::Xray, "57", "FACIAL BONES (WATERS VIEW)", 500},
    NewExam{ExamList::Xray, "105", "MANDIBLE PA AND OBLIQUE", 500},
    NewExam{ExamList::Xray, "XS017", "THORACIC SPINE AP AND LATERAL", 600},
    NewExam{ExamList::Xray, "XR0018", "SCOLIOSIS SERIES (FULL SPINE)", 1500},
    NewExam{ExamList::Ultrasound, "3", "SCROTAL ULTRASOUND", 1500},
    NewExam{ExamList::Ultrasound, "48", "NECK ULTRASOUND", 1600},
    NewExam{ExamList::Ultrasound, "105", "PROSTATE ULTRASOUND (TRANSABDOMINAL)", 1400},
    NewExam{ExamList::Ultrasound, "U0010", "CAROTID DOPPLER ULTRASOUND", 3500},
    NewExam{ExamList::Rehabilitation, "6", "OCCUPATIONAL THERAPY SESSION", 600},
    NewExam{ExamList::Rehabilitation, "17", "GAIT TRAINING", 500},
    NewExam{ExamList::Rehabilitation, "PT008", "CERVICAL TRACTION", 450},
    NewExam{ExamList::Rehabilitation, "210", "LUMBAR TRACTION", 450},
    NewExam{ExamList::CT, "8", "PARANASAL SINUSES CT SCAN", 5500},
    NewExam{ExamList::CT, "19", "CT ANGIOGRAPHY, CEREBRAL", 15000},
    NewExam{ExamList::CT, "CT009", "CT-GUIDED BIOPSY", 18000},
    NewExam{ExamList::CT, "305", "CT UROGRAPHY", 9500},
    NewExam{ExamList::Pulmonary, "5", "PEAK FLOW MEASUREMENT", 200},
    NewExam{ExamList::Pulmonary, "66", "CHEST PERCUSSION AND POSTURAL DRAINAGE", 450},
    NewExam{ExamList::Pulmonary, "RT007", "SIX-MINUTE WALK TEST", 900},
    NewExam{ExamList::Pulmonary, "120", "SPUTUM INDUCTION", 350},
    NewExam{ExamList::Audiometry, "1", "PURE TONE AUDIOMETRY", 1200},
    NewExam{ExamList::Audiometry, "22", "SPEECH AUDIOMETRY", 1000},
    NewExam{ExamList::Audiometry, "303", "TYMPANOMETRY", 800},
    NewExam{ExamList::Audiometry, "A004", "OTOACOUSTIC EMISSIONS (NEWBORN SCREEN)", 900},
    NewExam{ExamList::Audiometry, "A0005", "BRAINSTEM EVOKED RESPONSE AUDIOMETRY", 4500},
    NewExam{ExamList::HeartStation, "6", "ECG RHYTHM STRIP", 200},
    NewExam{ExamList::HeartStation, "77", "DOBUTAMINE STRESS ECHOCARDIOGRAPHY", 8500},
    NewExam{ExamList::HeartStation, "HS008", "TRANSESOPHAGEAL ECHOCARDIOGRAPHY", 9500},
    NewExam{ExamList::HeartStation, "140", "TILT TABLE TEST", 6000},
    NewExam{ExamList::Nuclear, "4", "GASTRIC EMPTYING SCAN", 7500},
    NewExam{ExamList::Nuclear, "205", "MYOCARDIAL PERFUSION SCAN", 18000},
    NewExam{ExamList::Nuclear, "NM006", "RADIOACTIVE IODINE UPTAKE", 5000},
    NewExam{ExamList::Nuclear, "44", "HEPATOBILIARY SCAN (HIDA)", 8500},
    NewExam{ExamList::Neurology, "1", "ELECTROENCEPHALOGRAM (EEG), ROUTINE", 3500},
    NewExam{ExamList::Neurology, "22", "SLEEP-DEPRIVED EEG", 4500},
    NewExam{ExamList::Neurology, "303", "NERVE CONDUCTION VELOCITY", 4000},
    NewExam{ExamList::Neurology, "E004", "ELECTROMYOGRAPHY (EMG)", 4500},
    NewExam{ExamList::Neurology, "NE005", "VISUAL EVOKED POTENTIALS", 5000},
    NewExam{ExamList::Neurology, "NE0006", "EEG, INTENSIVE CARE MONITORING (24 HOURS)", 15000},
};

struct NewSection {
    const char *id;
    const char *name;
};
// Written before the examinations, so the IMM and TDM codes carried by the new laboratory rows
// already exist in tbCoLabSection.
const std::array newSections = {NewSection{"IMM", "IMMUNOLOGY"}, NewSection{"TDM", "THERAPEUTIC DRUG MONITORING"}};

// The examinations on the main window's lists: what a ward orders every day.
const std::array commonLaboratory = {"L001", "L002", "L004", "L010", "L011", "L013", "L014", "L015", "L016", "L017",
                                     "L018", "L019", "L020", "L024", "L027", "L030", "L031", "L040", "L044", "L050",
                                     "L060", "L061", "7",    "12",   "31",   "410",  "8",    "105",  "P10",  "LFT1",
                                     "DIAB5", "CARD06", "PRE01"};
// These lists mix codes from catalogues written elsewhere (X001 and on) with the new examinations
// above. markCommon's UPDATE touches no row for a code the list does not hold.
const std::array commonXray = {"X001", "X002", "X003", "X004", "X005", "X007", "X008", "X009", "X010", "9", "57", "105", "XS017", "XR0018"};
const std::array commonUltrasound = {"U001", "U002", "U003", "U004", "U005", "U008", "3", "48", "105", "U0010"};

// Each member's position in the blank-separated text becomes its SortOrder, starting at 1. For P10
// that gives L010 1, L015 2, L014 3, L016 4.
struct ProfilePlan {
    const char *profile;
    const char *members; // codes separated by blanks, in the laboratory's order
};
// Two profiles share the fasting blood sugar.
const std::array profiles = {
    ProfilePlan{"105", "L019 L020 L021 L022"}, ProfilePlan{"P10", "L010 L015 L014 L016"},
    ProfilePlan{"LFT1", "L017 L018 L023"},     ProfilePlan{"DIAB5", "L010 L012"},
    ProfilePlan{"CARD06", "L024 L025"},        ProfilePlan{"PRE01", "L001 L004 L060"},
};

struct OtherDepartmentPlan {
    const char *name;
    const char *department;
};
// Item names paired with the revenue ID they are billed under. MR, WC, EC, HC and HD have no
// ListPlan, so pricedCatalogueOf sends those to the other-revenue catalogue.
const std::array otherDepartments = {
    OtherDepartmentPlan{"Physical Therapy / Rehabilitation", "PT"}, OtherDepartmentPlan{"CT-Scan", "CT"},
    OtherDepartmentPlan{"Nuclear Medicine", "NU"},                  OtherDepartmentPlan{"Neurology", "NE"},
    OtherDepartmentPlan{"Heart Station", "HS"},                     OtherDepartmentPlan{"Audiometry", "AU"},
    OtherDepartmentPlan{"Pulmonary", "PA"},                         OtherDepartmentPlan{"Magnetic Resonance Imaging", "MR"},
    OtherDepartmentPlan{"Centre for Women (Mammography)", "WC"},    OtherDepartmentPlan{"Eye Care Center", "EC"},
    OtherDepartmentPlan{"Ear Care Center", "HC"},                        OtherDepartmentPlan{"Hemodialysis", "HD"},
};

// With a Catalogue in the plan, ChartBuilder writes the row with section, a 1 and the status.
// Otherwise the row goes straight into the plan's catalogue, with its own code and name column
// names substituted into the statement.
void writePricedExam(db::Connection &connection, const NewExam &exam)
{
    const ListPlan &plan = planOf(exam.list);
    const Rates rates = ratesFrom(exam.base);
    if (plan.written) {
        ChartBuilder(connection).catalogueItem(*plan.written, {QLatin1String(exam.code), QLatin1String(exam.name), rates,
                                                               QLatin1String(exam.section), 1, QLatin1String(exam.status)});
        return;
    }
    QVariantList values{QLatin1String(exam.code), QLatin1String(exam.name)};
    // The statement has eight rate placeholders between name and status. The bound list must
    // therefore run code, name, each rate in RateA to RateH order, then status: eleven values in
    // all.
    for (double rate : rates)
        values << rate;
    values << QLatin1String(exam.status);
    connection.execute(QStringLiteral("INSERT INTO %1 (%2, %3, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(QLatin1String(plan.catalogue), QLatin1String(plan.codeColumn), QLatin1String(plan.nameColumn)),
                       values);
}

// Copies a department's catalogue into its list, every examination off the main window's list at first.
void deriveList(db::Connection &connection, const ListPlan &plan)
{
    // INSERT ... SELECT copies every row of the catalogue. It therefore has to run after
    // writePricedExam, or the new examinations would be missing from the lists.
    const QString table = QLatin1String(plan.table);
    const QString source = QLatin1String(plan.catalogue);
    const QString code = QLatin1String(plan.codeColumn);
    const QString name = QLatin1String(plan.nameColumn);
    // The laboratory list also takes LabSectionID into sectioncode. A Null catalogue status
    // becomes A in every list. Common starts at N and is turned to Y afterwards by markCommon.
    if (plan.list == ExamList::Laboratory)
        connection.execute(QStringLiteral("INSERT INTO %1 (Code, Description, sectioncode, Status, Common) "
                                          "SELECT %2, %3, LabSectionID, ISNULL(Status, 'A'), 'N' FROM %4")
                               .arg(table, code, name, source));
    else if (hasCommon(plan.list))
        connection.execute(QStringLiteral("INSERT INTO %1 (Code, Description, Status, Common) SELECT %2, %3, ISNULL(Status, 'A'), 'N' FROM %4")
                               .arg(table, code, name, source));
    else
        connection.execute(QStringLiteral("INSERT INTO %1 (Code, Description, Status) SELECT %2, %3, ISNULL(Status, 'A') FROM %4")
                               .arg(table, code, name, source));
}

// Runs one parameterised UPDATE per code against the list's own table. A code matching no row
// changes nothing.
template <typename Codes>
void markCommon(db::Connection &connection, ExamList list, const Codes &codes)
{
    const QString sql = QStringLiteral("UPDATE %1 SET Common = 'Y' WHERE Code = ?").arg(ExamCatalogueBuilder::tableOf(list));
    for (const char *code : codes)
        connection.execute(sql, {QLatin1String(code)});
}

} // namespace

// Returns the catalogue, code column and name column a department's examinations are priced from.
// For example, RTS becomes PA, which gives tbCoRTSExam with RTSExamID and RTSExam. Any code no
// plan carries, such as MR, gets tbCoOtherRevenue.
PricedCatalogue pricedCatalogueOf(const QString &department)
{
    // Billing knows pulmonary as RTS.
    const QString requested = department == QLatin1String("RTS") ? QStringLiteral("PA") : department;
    for (const ListPlan &plan : lists)
        if (requested == QLatin1String(plan.department))
            return {QLatin1String(plan.catalogue), QLatin1String(plan.codeColumn), QLatin1String(plan.nameColumn)};
    return {QStringLiteral("BUILD_FILE..tbCoOtherRevenue"), QStringLiteral("OtherRevenueID"), QStringLiteral("OtherRevenue")};
}

// Uses planOf, so a list without an entry yields the laboratory table.
QString ExamCatalogueBuilder::tableOf(ExamList list)
{
    return QLatin1String(planOf(list).table);
}

// Writes one list row in the column shape deriveList uses for that list. section is bound only for
// the laboratory, and common only for laboratory, x-ray and ultrasound. Other lists drop both.
void ExamCatalogueBuilder::item(ExamList list, const QVariant &code, const QVariant &description, const QVariant &status,
                                const QVariant &common, const QVariant &section)
{
    const QString table = tableOf(list);
    if (list == ExamList::Laboratory)
        m_connection.execute(QStringLiteral("INSERT INTO %1 (Code, Description, sectioncode, Status, Common) VALUES (?, ?, ?, ?, ?)").arg(table),
                             {code, description, section, status, common});
    else if (hasCommon(list))
        m_connection.execute(QStringLiteral("INSERT INTO %1 (Code, Description, Status, Common) VALUES (?, ?, ?, ?)").arg(table),
                             {code, description, status, common});
    else
        m_connection.execute(QStringLiteral("INSERT INTO %1 (Code, Description, Status) VALUES (?, ?, ?)").arg(table),
                             {code, description, status});
}

// One row per call, with no check for an existing name.
void ExamCatalogueBuilder::otherDepartment(const QVariant &itemName, const QVariant &revenueId)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..OtherExams (ItemName, RevenueID) VALUES (?, ?)"), {itemName, revenueId});
}

// order is stored as SortOrder. generateExamCatalogues passes positions counted from 1.
void ExamCatalogueBuilder::profileMember(const QString &profileId, const QString &examId, int order)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabProfile (ProfileID, LabExamID, SortOrder) VALUES (?, ?, ?)"),
                         {profileId, examId, order});
}

// Empties the STATION list table only; the priced BUILD_FILE catalogue is left as it is.
void ExamCatalogueBuilder::clear(ExamList list)
{
    m_connection.execute(QStringLiteral("DELETE FROM %1").arg(tableOf(list)));
}

// Removes every other-department row, including the ones generateExamCatalogues wrote.
void ExamCatalogueBuilder::clearOtherDepartments()
{
    m_connection.execute(QStringLiteral("DELETE FROM STATION..OtherExams"));
}

// The Scale parameter is unnamed, so every scale gets the same catalogues. The steps run in
// dependency order: sections before the examinations that cite them, priced rows before their copy
// into the lists, and the copy before the common flags.
void generateExamCatalogues(db::Connection &connection, Scale)
{
    for (const NewSection &s : newSections)
        connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabSection (SectionID, SectionName) VALUES (?, ?)"),
                           {QLatin1String(s.id), QLatin1String(s.name)});
    for (const NewExam &exam : newExams)
        writePricedExam(connection, exam);
    for (const ListPlan &plan : lists)
        deriveList(connection, plan);
    // The common flags can only follow deriveList, because the list rows they update exist only
    // once copied.
    markCommon(connection, ExamList::Laboratory, commonLaboratory);
    markCommon(connection, ExamList::Xray, commonXray);
    markCommon(connection, ExamList::Ultrasound, commonUltrasound);

    ExamCatalogueBuilder build(connection);
    // Splitting on a single blank keeps the members in the written order, which becomes their
    // SortOrder.
    for (const ProfilePlan &p : profiles) {
        const QStringList members = QString::fromLatin1(p.members).split(u' ');
        for (int i = 0; i < members.size(); ++i)
            build.profileMember(QLatin1String(p.profile), members[i], i + 1);
    }
    // Written last. These rows depend on no catalogue or list written above.
    for (const OtherDepartmentPlan &d : otherDepartments)
        build.otherDepartment(QLatin1String(d.name), QLatin1String(d.department));
}

} // namespace caretide::hospitaldb
