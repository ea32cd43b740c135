/*
 * Writes the inventory side of the demo hospital: stock locations, classes, revenue departments
 * and counters, then either a few fixed test items or a full formulary of medicines, fluids,
 * supplies and gases with their stock. InventoryBuilder turns each row into one INSERT on the
 * shared connection. Formulary writes the catalogue and keeps the active medicines and every
 * supply size; ConfinedPatientsIssues then charges the patients still confined, writing requests,
 * stock card lines, returns and given doses. Both draw from seeded DemoRandom streams, so the
 * order of the random calls fixes everything generated after them.
 */
#include "hospitaldb/demo/DemoInventory.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/AdministeredMedsRows.h"
#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoRandom.h"
#include "hospitaldb/demo/DemoStaff.h"
#include "hospitaldb/demo/RowValues.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace caretide::hospitaldb {

// Each builder method runs one INSERT with bound parameters on the connection it holds; none of
// them reads anything back, so rows reach the database in the order the calls are made.
void InventoryBuilder::location(const QString &id, const QString &name, const QString &inventoryType)
{
    // The inventory type is a one-letter code; standardSetUp gives "P" to the pharmacy and "C" to
    // both central supply and medical gases.
    m_connection.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType) VALUES (?, ?, ?)"),
                         {id, name, inventoryType});
}

void InventoryBuilder::classification(const QString &id, const QString &name)
{
    m_connection.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvClassification (ClassificationID, Classification) VALUES (?, ?)"),
                         {id, name});
}

void InventoryBuilder::generic(const QString &id, const QString &name, const QString &classification)
{
    m_connection.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvGeneric (GenericID, GenericName, ClassificationID) VALUES (?, ?, ?)"),
                         {id, name, textOrNull(classification)});
}

void InventoryBuilder::item(const InventoryItemRow &row)
{
    // Supplies and gases pass an empty generic here, as do the test items NEBUFLO and ASPIRIN;
    // pharmacyMedicines later keeps only rows whose GenericID is not NULL.
    m_connection.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, DrugName, Description, GenericID, ClassificationID, "
                                        "SellingPriceIn, SellingPriceOut, AverageCost, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {row.id, row.name, textOrNull(row.description), textOrNull(row.generic), textOrNull(row.classification),
                          row.priceIn, row.priceOut, row.averageCost, row.status});
}

void InventoryBuilder::stock(const QString &locationId, const QString &itemId, double onHand)
{
    m_connection.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, StockOnHand) VALUES (?, ?, ?)"),
                         {locationId, itemId, onHand});
}

void InventoryBuilder::stockCardLine(const StockCardRow &row)
{
    // Trans type 2 marks a line coming back to the stock location; such a line gets "C" in
    // Reversal, every other line an empty string.
    const bool returned = row.transType == 2;
    // Several columns repeat a field: RevenueID and SummaryCode both take revenueId, UserID and
    // Encoder both take userId, and Billed is always 1. InOut is "O" when the IDNum ends in B and
    // "I" otherwise, so an IDNum such as 123B gives "O".
    m_connection.execute(
        QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, Amount, UserID, "
                       "LocationID, Remarks, RoomID, Billed, RevenueID, SummaryCode, Reversal, InOut, TransType, CreditMemoNum, Encoder, RequestNum) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {row.hospNum, row.idNum, row.itemId, row.when, row.refNum, row.quantity, row.amount, row.userId, row.locationId,
         textOrNull(row.remarks), row.roomId, row.revenueId, row.revenueId, returned ? QStringLiteral("C") : QString(),
         row.idNum.endsWith(u'B') ? QStringLiteral("O") : QStringLiteral("I"), row.transType, row.creditMemo, row.userId,
         textOrNull(row.requestNum)});
}

void InventoryBuilder::counter(const QString &counterId, int nextNumber)
{
    // A counter row holds the next number of one slip series; AdjustmentSlip starts at 501, and
    // CreditMemo is written either by the test items at 1001 or, at other scales, after the issues
    // at the first number they left unused.
    m_connection.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvChargeSlip (CounterID, NextNumber) VALUES (?, ?)"),
                         {counterId, nextNumber});
}

void InventoryBuilder::revenueCode(const QString &id, const QString &name, const QString &locationId)
{
    // Ispackage is always 0; the departments with no stock location pass an empty location ID
    // here.
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, Ispackage) "
                                        "VALUES (?, ?, ?, 0)"),
                         {id, name, textOrNull(locationId)});
}

namespace {

// Stock location IDs, used as the tbInvLocation keys and as the LocationID of stock rows, stock
// card lines and the PH, CS and OX revenue codes.
constexpr const char *Pharmacy = "20";
constexpr const char *CentralSupply = "21";
constexpr const char *MedicalGases = "22";

// The stock locations, the classes, the revenue departments and the counters every scale has.
void standardSetUp(InventoryBuilder &build)
{
    build.location(QLatin1String(Pharmacy), QStringLiteral("Pharmacy"), QStringLiteral("P"));
    build.location(QLatin1String(CentralSupply), QStringLiteral("Central Supply"), QStringLiteral("C"));
    build.location(QLatin1String(MedicalGases), QStringLiteral("Medical Gases"), QStringLiteral("C"));

    // Each pair is a class ID and its name; generics and items refer to the one-letter ID, for
    // example "S" for supplies and "O" for gases.
    const std::array<std::array<const char *, 2>, 14> classes = {{
        {"A", "ANTI-INFECTIVES"},           {"N", "ANALGESICS AND ANTIPYRETICS"}, {"C", "CARDIOVASCULAR"},
        {"G", "GASTROINTESTINAL"},          {"R", "RESPIRATORY"},                {"E", "ENDOCRINE AND METABOLIC"},
        {"B", "NEUROLOGIC AND PSYCHIATRIC"}, {"H", "BLOOD AND ANTICOAGULANTS"},   {"V", "VITAMINS AND MINERALS"},
        {"K", "ANESTHETICS AND MUSCLE RELAXANTS"}, {"D", "DERMATOLOGIC AND TOPICAL"}, {"I", "IV FLUIDS AND ELECTROLYTES"},
        {"S", "MEDICAL SUPPLIES"},          {"O", "MEDICAL GASES"},
    }};
    for (const auto &c : classes)
        build.classification(QLatin1String(c[0]), QLatin1String(c[1]));

    // Each triple is a revenue ID, its name and a stock location; only pharmacy, central supply
    // and oxygen name one, the other 21 pass an empty string. PH and CS are the revenue IDs the
    // issue lines charge to.
    const std::array<std::array<const char *, 3>, 24> departments = {{
        {"PH", "PHARMACY", Pharmacy},           {"CS", "CENTRAL SUPPLY", CentralSupply}, {"OX", "OXYGEN", MedicalGases},
        {"LB", "LABORATORY", ""},               {"XR", "X-RAY", ""},                    {"US", "ULTRASOUND", ""},
        {"CT", "CT SCAN", ""},                  {"MR", "MRI", ""},                      {"HS", "HEART STATION", ""},
        {"PT", "PHYSICAL THERAPY", ""},         {"RTS", "PULMONARY", ""},               {"NU", "NUCLEAR MEDICINE", ""},
        {"AU", "AUDIOMETRY", ""},               {"OR", "OPERATING ROOM", ""},           {"DR", "DELIVERY ROOM", ""},
        {"MD", "DOCTOR'S FEE", ""},             {"AN", "ANESTHESIA FEE", ""},           {"NS", "NURSING SERVICES", ""},
        {"EC", "EYE CARE", ""},                 {"HC", "EAR CARE", ""},                 {"HD", "HEMODIALYSIS", ""},
        {"WC", "WOMEN'S CENTER", ""},           {"RB", "ROOM AND BOARD", ""},           {"NE", "NEUROLOGY", ""},
    }};
    for (const auto &d : departments)
        build.revenueCode(QLatin1String(d[0]), QLatin1String(d[1]), QLatin1String(d[2]));

    // AdjustmentSlip starts at 501 at every scale, the test one included.
    build.counter(QStringLiteral("AdjustmentSlip"), 501);
}

// ---- The test hospital's few items, each there for a case ----

void testInventory(InventoryBuilder &build)
{
    // The test hospital writes the CreditMemo counter here because it makes no issues; the other
    // scales write it after their returns.
    build.counter(QStringLiteral("CreditMemo"), 1001);
    build.generic(QStringLiteral("G0001"), QStringLiteral("PARACETAMOL"), QStringLiteral("N"));
    build.generic(QStringLiteral("G0002"), QStringLiteral("AMOXICILLIN"), QStringLiteral("A"));
    build.generic(QStringLiteral("G0003"), QStringLiteral("CEFUROXIME"), QStringLiteral("A"));
    build.generic(QStringLiteral("G0004"), QStringLiteral("LACTATED RINGER'S SOLUTION"), QStringLiteral("I"));
    build.generic(QStringLiteral("G0005"), QStringLiteral("AMLODIPINE"), QStringLiteral("C")); // no item of it is carried

    // Turns C strings into an InventoryItemRow; status defaults to "A", and only CEFURIN passes
    // "I".
    const auto item = [&](const char *id, const char *name, const char *description, const char *generic, const char *cls,
                          double in, double out, double cost, const char *status = "A") {
        build.item({QLatin1String(id), QLatin1String(name), QLatin1String(description), QLatin1String(generic),
                    QLatin1String(cls), in, out, cost, QLatin1String(status)});
    };
    // Each item, with the stock rows below, sets up one case: an item with a zero stock row, an
    // inactive one, one in two locations, items with no generic, and a code with a letter.
    item("100001", "FEBRINIL", "500MG TABLET", "G0001", "N", 5.50, 5.00, 2.75);
    item("100002", "PYREXIN", "250MG/5ML SYRUP 60ML", "G0001", "N", 85.00, 80.00, 52.00);   // none in stock
    item("100003", "AMOXIRAM", "500MG CAPSULE", "G0002", "A", 12.00, 11.00, 6.50);
    item("100004", "CEFURIN", "750MG VIAL", "G0003", "A", 450.00, 430.00, 310.00, "I");     // inactive
    item("100005", "LACTARINE", "1 LITER BOTTLE", "G0004", "I", 120.00, 115.00, 70.00);    // pharmacy and central supply
    item("100009", "NEBUFLO", "2.5MG/2.5ML NEBULE", "", "R", 38.00, 36.00, 21.00);         // carried nowhere
    item("100010A", "FEBRINIL FORTE", "650MG TABLET", "G0001", "N", 7.25, 7.00, 3.60);     // a code with a letter
    item("M0001", "ASPIRIN", "80 MG TABLET", "", "N", 3.00, 3.00, 1.20);                  // issued to 260001, carried nowhere now
    item("200001", "SYRINGE 3CC", "WITH NEEDLE G23 X 1", "", "S", 8.50, 8.00, 4.00);
    item("200002", "IV CANNULA", "G22", "", "S", 95.00, 90.00, 45.00);
    item("OX001", "OXYGEN, LARGE TANK", "PER PSI", "", "O", 5.00, 5.00, 2.20);

    // A stock row with zero on hand, as for PYREXIN, still counts as carried, since
    // pharmacyMedicines checks only that the row exists; NEBUFLO and ASPIRIN get no row at all.
    build.stock(QLatin1String(Pharmacy), QStringLiteral("100001"), 500);
    build.stock(QLatin1String(Pharmacy), QStringLiteral("100002"), 0);
    build.stock(QLatin1String(Pharmacy), QStringLiteral("100003"), 200);
    build.stock(QLatin1String(Pharmacy), QStringLiteral("100004"), 10);
    build.stock(QLatin1String(Pharmacy), QStringLiteral("100005"), 40);
    build.stock(QLatin1String(Pharmacy), QStringLiteral("100010A"), 120);
    // LACTARINE has two stock rows, 40 in the pharmacy and 15 in central supply.
    build.stock(QLatin1String(CentralSupply), QStringLiteral("100005"), 15);
    build.stock(QLatin1String(CentralSupply), QStringLiteral("200001"), 1000);
    build.stock(QLatin1String(CentralSupply), QStringLiteral("200002"), 50);
    build.stock(QLatin1String(MedicalGases), QStringLiteral("OX001"), 20000);
}

// ---- The demo hospital's catalogue ----

struct Presentation {
    // Strength and dosage form; a null form ends the generic's list early.
    const char *form;
    double price; // the unit price of the first brand
};

// One generic with up to three brands and up to three forms; unused slots stay null and
// Formulary::medicines stops at the first null. Every brand is sold in every form, so b brands and
// f forms give b times f items.
struct GenericSpec {
    const char *id;
    const char *name;
    const char *cls;
    std::array<const char *, 3> brands;
    std::array<Presentation, 3> forms;
};

// Brand names are made up; an entry "(NAME)" is the generic sold under a maker's label.
const GenericSpec generics[] = {
    {"G0001", "PARACETAMOL", "N", {"FEBRINIL", "PYREXIN", "(MEDIVA)"},
     {{{"500MG TABLET", 4.50}, {"250MG/5ML SYRUP 60ML", 78}, {"300MG/2ML AMPULE", 65}}}},
    {"G0002", "IBUPROFEN", "N", {"IBUFEN", "DOLORIN"}, {{{"400MG TABLET", 8}, {"100MG/5ML SUSPENSION 60ML", 120}}}},
    {"G0003", "MEFENAMIC ACID", "N", {"MEFARYL", "(MEDIVA)"}, {{{"500MG CAPSULE", 6.50}}}},
    {"G0004", "TRAMADOL", "N", {"TRAMAXOL"}, {{{"50MG CAPSULE", 22}, {"50MG/ML AMPULE 2ML", 95}}}},
    {"G0005", "KETOROLAC", "N", {"KETORAN", "(CURATIVA)"}, {{{"30MG/ML AMPULE", 110}, {"10MG TABLET", 18}}}},
    {"G0006", "MORPHINE SULFATE", "N", {"(PHARMALINK)"}, {{{"10MG/ML AMPULE", 180}}}},
    {"G0007", "CELECOXIB", "N", {"CELEBRAX"}, {{{"200MG CAPSULE", 38}}}},
    {"G0010", "AMOXICILLIN", "A", {"AMOXIRAM", "MOXILEN", "(MEDIVA)"}, {{{"500MG CAPSULE", 9}, {"250MG/5ML SUSPENSION 60ML", 95}}}},
    {"G0011", "CO-AMOXICLAV", "A", {"CLAVUMOX", "AUGMARIN"}, {{{"625MG TABLET", 48}, {"1.2G VIAL", 620}}}},
    {"G0012", "CEFUROXIME", "A", {"CEFURIN", "ZINAXIM"}, {{{"500MG TABLET", 55}, {"750MG VIAL", 380}}}},
    {"G0013", "CEFTRIAXONE", "A", {"TRIAXONE", "(CURATIVA)"}, {{{"1G VIAL", 420}}}},
    {"G0014", "AZITHROMYCIN", "A", {"AZIMAX", "ZITHROLIN"}, {{{"500MG TABLET", 75}, {"200MG/5ML SUSPENSION 15ML", 390}}}},
    {"G0015", "CIPROFLOXACIN", "A", {"CIPROLEX"}, {{{"500MG TABLET", 24}, {"200MG/100ML IV BOTTLE", 560}}}},
    {"G0016", "METRONIDAZOLE", "A", {"METROZOL", "(MEDIVA)"}, {{{"500MG TABLET", 7}, {"500MG/100ML IV BOTTLE", 180}}}},
    {"G0017", "PIPERACILLIN + TAZOBACTAM", "A", {"TAZOPIP"}, {{{"4.5G VIAL", 1450}}}},
    {"G0018", "MEROPENEM", "A", {"MEROPEX"}, {{{"1G VIAL", 2100}}}},
    {"G0019", "VANCOMYCIN", "A", {"VANCOMED"}, {{{"500MG VIAL", 890}}}},
    {"G0020", "CLINDAMYCIN", "A", {"CLINDAREX"}, {{{"300MG CAPSULE", 32}, {"150MG/ML AMPULE 2ML", 340}}}},
    {"G0021", "COTRIMOXAZOLE", "A", {"COTRIMAX"}, {{{"800MG/160MG TABLET", 12}, {"200MG/40MG/5ML SUSPENSION 60ML", 88}}}},
    {"G0022", "FLUCONAZOLE", "A", {"FLUZOLE"}, {{{"150MG CAPSULE", 110}}}},
    {"G0023", "OSELTAMIVIR", "A", {"FLUVIRAX"}, {{{"75MG CAPSULE", 160}}}},
    {"G0030", "AMLODIPINE", "C", {"AMLOVASC", "NORDIPIN", "(MEDIVA)"}, {{{"5MG TABLET", 9}, {"10MG TABLET", 14}}}},
    {"G0031", "LOSARTAN", "C", {"LOSACAR", "(CURATIVA)"}, {{{"50MG TABLET", 16}, {"100MG TABLET", 26}}}},
    {"G0032", "METOPROLOL", "C", {"METOBLOK"}, {{{"50MG TABLET", 6}}}},
    {"G0033", "FUROSEMIDE", "C", {"FUROMIDE", "(PHARMALINK)"}, {{{"40MG TABLET", 4}, {"10MG/ML AMPULE 2ML", 38}}}},
    {"G0034", "ATORVASTATIN", "C", {"ATORVAL", "LIPISTAT"}, {{{"20MG TABLET", 22}, {"40MG TABLET", 34}}}},
    {"G0035", "CLOPIDOGREL", "C", {"CLOPIVEX"}, {{{"75MG TABLET", 28}}}},
    {"G0036", "ISOSORBIDE MONONITRATE", "C", {"ISOMONIT"}, {{{"30MG TABLET", 19}}}},
    {"G0037", "NICARDIPINE", "C", {"CARDIPINE"}, {{{"10MG/10ML AMPULE", 780}}}},
    {"G0038", "DIGOXIN", "C", {"DIGORAN"}, {{{"250MCG TABLET", 7}}}},
    {"G0040", "OMEPRAZOLE", "G", {"OMEPRAX", "(MEDIVA)"}, {{{"20MG CAPSULE", 12}, {"40MG VIAL", 260}}}},
    {"G0041", "PANTOPRAZOLE", "G", {"PANTOLOC-R"}, {{{"40MG TABLET", 45}, {"40MG VIAL", 480}}}},
    {"G0042", "METOCLOPRAMIDE", "G", {"METOCLOR"}, {{{"10MG TABLET", 6}, {"5MG/ML AMPULE 2ML", 32}}}},
    {"G0043", "LOPERAMIDE", "G", {"LOPERIN"}, {{{"2MG CAPSULE", 7}}}},
    {"G0044", "ORAL REHYDRATION SALTS", "G", {"HYDRASOL"}, {{{"SACHET 20.5G", 18}}}},
    {"G0045", "LACTULOSE", "G", {"LAXULOSE"}, {{{"3.35G/5ML SYRUP 120ML", 320}}}},
    {"G0050", "SALBUTAMOL", "R", {"SALBUVENT", "(CURATIVA)"}, {{{"2.5MG/2.5ML NEBULE", 24}, {"2MG/5ML SYRUP 60ML", 65}}}},
    {"G0051", "IPRATROPIUM + SALBUTAMOL", "R", {"DUONEB-R"}, {{{"2.5ML NEBULE", 42}}}},
    {"G0052", "BUDESONIDE", "R", {"BUDECORT-N"}, {{{"500MCG/2ML NEBULE", 95}}}},
    {"G0053", "AMBROXOL", "R", {"AMBROLEX"}, {{{"30MG TABLET", 8}, {"15MG/5ML SYRUP 60ML", 95}}}},
    {"G0054", "CETIRIZINE", "R", {"CETIRAX"}, {{{"10MG TABLET", 11}}}},
    {"G0055", "MONTELUKAST", "R", {"MONTELAIR"}, {{{"10MG TABLET", 36}}}},
    {"G0060", "METFORMIN", "E", {"METFORAL", "(MEDIVA)"}, {{{"500MG TABLET", 5}, {"850MG TABLET", 7}}}},
    {"G0061", "GLICLAZIDE", "E", {"GLICLAR"}, {{{"80MG TABLET", 9}}}},
    {"G0062", "INSULIN HUMAN REGULAR", "E", {"INSUMED R"}, {{{"100IU/ML VIAL 10ML", 690}}}},
    {"G0063", "INSULIN GLARGINE", "E", {"GLARZIN"}, {{{"100IU/ML PEN 3ML", 1650}}}},
    {"G0064", "HYDROCORTISONE", "E", {"CORTEXON"}, {{{"100MG VIAL", 240}}}},
    {"G0065", "DEXAMETHASONE", "E", {"DEXAMED", "(PHARMALINK)"}, {{{"4MG/ML AMPULE", 38}, {"500MCG TABLET", 3}}}},
    {"G0070", "DIAZEPAM", "B", {"DIAZEPEX"}, {{{"5MG TABLET", 9}, {"5MG/ML AMPULE 2ML", 85}}}},
    {"G0071", "PHENYTOIN", "B", {"PHENYDAN"}, {{{"100MG CAPSULE", 11}, {"50MG/ML AMPULE 2ML", 145}}}},
    {"G0072", "CITICOLINE", "B", {"CITIMED"}, {{{"500MG TABLET", 58}, {"250MG/ML AMPULE 4ML", 420}}}},
    {"G0073", "HALOPERIDOL", "B", {"HALOPERAN"}, {{{"5MG TABLET", 8}, {"5MG/ML AMPULE", 95}}}},
    {"G0080", "ENOXAPARIN", "H", {"ENOXAMED"}, {{{"40MG/0.4ML PREFILLED SYRINGE", 580}}}},
    {"G0081", "HEPARIN SODIUM", "H", {"HEPAROL"}, {{{"5,000IU/ML VIAL 5ML", 520}}}},
    {"G0082", "TRANEXAMIC ACID", "H", {"TRANEXAN", "(CURATIVA)"}, {{{"500MG CAPSULE", 26}, {"100MG/ML AMPULE 5ML", 120}}}},
    {"G0083", "FERROUS SULFATE", "H", {"FERROSUL"}, {{{"325MG TABLET", 4}}}},
    {"G0090", "MULTIVITAMINS", "V", {"VITAPLEX", "NUTRIMAX"}, {{{"TABLET", 6}, {"SYRUP 120ML", 145}}}},
    {"G0091", "VITAMIN B COMPLEX", "V", {"NEUROVIT-B"}, {{{"TABLET", 9}, {"AMPULE 3ML", 68}}}},
    {"G0092", "ASCORBIC ACID", "V", {"ASCORVIT", "(MEDIVA)"}, {{{"500MG TABLET", 4}}}},
    {"G0093", "CALCIUM CARBONATE", "V", {"CALCIMED"}, {{{"500MG TABLET", 5}}}},
    {"G0024", "CEFALEXIN", "A", {"CEFALEX", "(MEDIVA)"}, {{{"500MG CAPSULE", 14}, {"250MG/5ML SUSPENSION 60ML", 110}}}},
    {"G0025", "AMPICILLIN + SULBACTAM", "A", {"SULBAMED"}, {{{"1.5G VIAL", 390}}}},
    {"G0026", "GENTAMICIN", "A", {"GENTAMED"}, {{{"40MG/ML AMPULE 2ML", 45}}}},
    {"G0027", "ACICLOVIR", "A", {"ACIVIRAL"}, {{{"400MG TABLET", 28}, {"5% CREAM 5G", 160}}}},
    {"G0039", "CAPTOPRIL", "C", {"CAPTORAN", "(PHARMALINK)"}, {{{"25MG TABLET", 5}}}},
    {"G0046", "RANITIDINE", "G", {"RANIMED"}, {{{"150MG TABLET", 8}, {"25MG/ML AMPULE 2ML", 42}}}},
    {"G0047", "HYOSCINE N-BUTYLBROMIDE", "G", {"SPASMOLEX"}, {{{"10MG TABLET", 14}, {"20MG/ML AMPULE", 75}}}},
    {"G0048", "ONDANSETRON", "G", {"EMESETRON"}, {{{"8MG TABLET", 65}, {"2MG/ML AMPULE 4ML", 180}}}},
    {"G0056", "N-ACETYLCYSTEINE", "R", {"MUCOCYST"}, {{{"600MG EFFERVESCENT TABLET", 32}}}},
    {"G0066", "LEVOTHYROXINE", "E", {"THYROMED"}, {{{"50MCG TABLET", 9}, {"100MCG TABLET", 12}}}},
    {"G0067", "METHYLPREDNISOLONE", "E", {"MEDROCORT"}, {{{"16MG TABLET", 48}, {"125MG VIAL", 520}}}},
    {"G0074", "LEVETIRACETAM", "B", {"LEVETRA"}, {{{"500MG TABLET", 52}}}},
    {"G0075", "GABAPENTIN", "B", {"GABANEX"}, {{{"300MG CAPSULE", 34}}}},
    {"G0076", "SERTRALINE", "B", {"SERTRAMED"}, {{{"50MG TABLET", 30}}}},
    {"G0084", "WARFARIN", "H", {"WARFAMED"}, {{{"5MG TABLET", 12}}}},
    {"G0085", "VITAMIN K (PHYTOMENADIONE)", "H", {"KAVITON"}, {{{"10MG/ML AMPULE", 60}}}},
    {"G0094", "ZINC SULFATE", "V", {"ZINCOLIN"}, {{{"20MG/5ML SYRUP 60ML", 98}}}},
    {"G0100", "LIDOCAINE", "K", {"LIDOCAN"}, {{{"2% VIAL 50ML", 210}, {"2% JELLY 30G", 165}}}},
    {"G0101", "BUPIVACAINE", "K", {"BUPIMED"}, {{{"0.5% HEAVY AMPULE 4ML", 240}}}},
    {"G0102", "ORPHENADRINE + PARACETAMOL", "K", {"ORPHENAL"}, {{{"TABLET", 16}}}},
    {"G0110", "MUPIROCIN", "D", {"MUPIDERM"}, {{{"2% OINTMENT 15G", 320}}}},
    {"G0111", "SILVER SULFADIAZINE", "D", {"SILVADERM"}, {{{"1% CREAM 25G", 240}}}},
    {"G0112", "HYDROCORTISONE ACETATE (TOPICAL)", "D", {"CORTIDERM"}, {{{"1% CREAM 15G", 110}}}},
};

// IV fluids and electrolytes take IDs from 150001 and are stocked in central supply besides the
// pharmacy.
const GenericSpec fluids[] = {
    {"G0120", "LACTATED RINGER'S SOLUTION", "I", {"LACTARINE", "(CURATIVA)"}, {{{"1 LITER BOTTLE", 120}, {"500ML BOTTLE", 95}}}},
    {"G0121", "SODIUM CHLORIDE 0.9%", "I", {"SALINEX", "(CURATIVA)"}, {{{"1 LITER BOTTLE", 110}, {"500ML BOTTLE", 85}, {"100ML BOTTLE", 70}}}},
    {"G0122", "DEXTROSE 5% IN WATER", "I", {"DEXTRAFLO"}, {{{"1 LITER BOTTLE", 115}, {"500ML BOTTLE", 90}}}},
    {"G0123", "DEXTROSE 5% IN LACTATED RINGER'S", "I", {"DEXTRAFLO-LR"}, {{{"1 LITER BOTTLE", 125}}}},
    {"G0124", "DEXTROSE 5% IN 0.3% SODIUM CHLORIDE", "I", {"DEXTRAFLO-S"}, {{{"500ML BOTTLE", 95}}}},
    {"G0125", "POTASSIUM CHLORIDE", "I", {"KALIMED"}, {{{"2MEQ/ML VIAL 20ML", 95}}}},
    {"G0126", "SODIUM BICARBONATE", "I", {"BICARMED"}, {{{"8.4% AMPULE 50ML", 210}}}},
};

// A supply sold in up to six sizes at one price; each size becomes its own item, with the supply's
// name and the size as description, and alsoInPharmacy adds a pharmacy stock row to the central
// supply one.
struct SupplySpec {
    const char *name;
    std::array<const char *, 6> sizes;
    double price;
    bool alsoInPharmacy;
};

// Supplies have no generic and no brand factor, so every size of one supply has the same price.
const SupplySpec supplies[] = {
    {"DISPOSABLE SYRINGE", {"1CC WITH NEEDLE G26", "3CC WITH NEEDLE G23", "5CC WITH NEEDLE G23", "10CC WITH NEEDLE G21"}, 8.50, true},
    {"HYPODERMIC NEEDLE", {"G18 X 1 1/2", "G21 X 1 1/2", "G23 X 1", "G25 X 5/8"}, 4.00, false},
    {"IV CANNULA", {"G16", "G18", "G20", "G22", "G24"}, 95.00, true},
    {"IV INFUSION SET", {"MACRODRIP", "MICRODRIP"}, 75.00, true},
    {"BLOOD TRANSFUSION SET", {"STANDARD"}, 180.00, false},
    {"SOLUSET", {"150ML"}, 220.00, false},
    {"STERILE SURGICAL GLOVES", {"6.5", "7", "7.5", "8"}, 42.00, false},
    {"FOLEY CATHETER 2-WAY", {"FR 12", "FR 14", "FR 16", "FR 18"}, 145.00, false},
    {"URINE BAG", {"2000ML"}, 65.00, false},
    {"NASOGASTRIC TUBE", {"FR 8", "FR 10", "FR 14", "FR 16"}, 85.00, false},
    {"SUCTION CATHETER", {"FR 10", "FR 12", "FR 14"}, 35.00, false},
    {"NASAL CANNULA", {"ADULT", "PEDIA"}, 80.00, false},
    {"OXYGEN FACE MASK", {"ADULT", "PEDIA"}, 110.00, false},
    {"NEBULIZER KIT", {"ADULT", "PEDIA"}, 150.00, false},
    {"ECG ELECTRODE", {"ADULT"}, 12.00, false},
    {"STERILE GAUZE PAD", {"4 X 4", "2 X 2"}, 6.00, false},
    {"ABSORBENT COTTON", {"ROLL 400G"}, 260.00, false},
    {"MICROPORE TAPE", {"1 INCH", "1/2 INCH"}, 45.00, false},
    {"ELASTIC BANDAGE", {"2 INCHES", "4 INCHES", "6 INCHES"}, 65.00, false},
    {"ALCOHOL PAD", {"BOX OF 100"}, 120.00, false},
    {"POVIDONE IODINE SOLUTION", {"10% 120ML"}, 95.00, true},
    {"ADULT DIAPER", {"MEDIUM", "LARGE", "X-LARGE"}, 28.00, true},
    {"UNDERPAD", {"60 X 90CM"}, 22.00, false},
    {"BLOOD GLUCOSE TEST STRIP", {"STRIP"}, 30.00, true},
    {"BLOOD GLUCOSE LANCET", {"STERILE"}, 6.00, true},
    {"EXAMINATION GLOVES", {"SMALL", "MEDIUM", "LARGE"}, 9.00, false},
    {"SURGICAL MASK", {"3-PLY"}, 5.00, true},
    {"N95 RESPIRATOR", {"STANDARD"}, 85.00, false},
    {"ENDOTRACHEAL TUBE, CUFFED", {"7.0", "7.5", "8.0"}, 180.00, false},
    {"TRACHEOSTOMY CARE KIT", {"STANDARD"}, 350.00, false},
    {"SUTURE, SILK", {"2-0", "3-0", "4-0"}, 165.00, false},
    {"SUTURE, CHROMIC", {"2-0", "3-0"}, 185.00, false},
    {"SURGICAL BLADE", {"NO. 10", "NO. 11", "NO. 15"}, 18.00, false},
    {"THREE-WAY STOPCOCK", {"STANDARD"}, 45.00, false},
    {"EXTENSION TUBING", {"60 INCHES"}, 60.00, false},
    {"INFUSION PUMP SET", {"STANDARD"}, 420.00, false},
    {"CHEST TUBE", {"FR 28", "FR 32"}, 450.00, false},
    {"WATER-SEALED DRAINAGE BOTTLE", {"STANDARD"}, 650.00, false},
    {"COLOSTOMY BAG", {"STANDARD"}, 190.00, false},
};

// A gas item is written under its own fixed ID rather than a number from the medicine or supply
// ranges.
struct GasSpec {
    const char *id;
    const char *name;
    const char *description;
    double price;
};

// The oxygen the stations charge by the tank's pressure used (the codes of the tank readings) or by the
// hour at the wall outlet.
const GasSpec gases[] = {
    {"OX001", "OXYGEN, LARGE TANK", "PER PSI", 5.00},
    {"OX002", "OXYGEN, PORTABLE TANK", "PER PSI", 5.00},
    {"OX003", "OXYGEN", "PER HOUR, WALL OUTLET", 150.00},
    {"OX004", "MEDICAL AIR", "PER HOUR, WALL OUTLET", 60.00},
};

// Price multiplier by brand position: the first brand at the table's price, the second 15% lower,
// the third 15% higher. IBUPROFEN 400MG TABLET at 8 gives IBUFEN 8.00 and DOLORIN 6.80.
const std::array<double, 3> brandFactor = {1.0, 0.85, 1.15};

// One entry the issues can charge: item ID, its SellingPriceIn, and whether it is a medicine.
struct CatalogueItem {
    QString id;
    double price;
    bool medicine;
    // Only medicines set a name; supplies leave it empty because no request describes them.
    QString name = {}; // as the station's request describes it
};

// Writes the demo catalogue from the tables above and keeps what the issues may use. It must be
// written before ConfinedPatientsIssues reads its lists, and its random calls run in a fixed
// order, so the same seed always gives the same items, prices and stock.
class Formulary {
public:
    Formulary(InventoryBuilder &build, DemoRandom &random) : m_build(build), m_random(random) {}

    void write()
    {
        // IDs are numbered per group, medicines from 100001, fluids from 150001 and supplies from
        // 200001; next is passed by reference so each group's IDs run on without gaps.
        int next = 100001;
        for (const GenericSpec &g : generics)
            medicines(g, next);
        next = 150001;
        for (const GenericSpec &g : fluids)
            medicines(g, next, true);
        next = 200001;
        for (const SupplySpec &s : supplies)
            supply(s, next);
        // Gases use their fixed IDs, one price in and out, cost at 45% of price, and 50000 on hand
        // in medical gases; they draw no random numbers and go on neither list.
        for (const GasSpec &g : gases) {
            m_build.item({QLatin1String(g.id), QLatin1String(g.name), QLatin1String(g.description), QString(), QStringLiteral("O"),
                          g.price, g.price, round2(g.price * 0.45)});
            m_build.stock(QLatin1String(MedicalGases), QLatin1String(g.id), 50000);
        }
    }

    // Both lists hold entries that ConfinedPatientsIssues points into, so the Formulary must
    // outlive it.
    const std::vector<CatalogueItem> &medicinesListed() const { return m_medicines; }
    const std::vector<CatalogueItem> &suppliesListed() const { return m_supplies; }

private:
    // Rounds to two decimals: DOLORIN's cost of 6.80 times 0.62 = 4.216 becomes 4.22.
    static double round2(double v) { return std::round(v * 100.0) / 100.0; }

    // Nearly one item in ten is out of stock; a few are no longer used.
    void stocked(const QString &location, const QString &id, int low, int high)
    {
        // Draws chance(9) first and, only when it fails, a quantity between low and high; an
        // out-of-stock item still gets its stock row, with zero.
        m_build.stock(location, id, m_random.chance(9) ? 0 : m_random.between(low, high));
    }

    // Writes the generic, then one item per brand and form in that nested order, taking the next
    // ID for each.
    void medicines(const GenericSpec &g, int &next, bool fluid = false)
    {
        m_build.generic(QLatin1String(g.id), QLatin1String(g.name), QLatin1String(g.cls));
        // The check on g.brands[b] stops at the first null slot, so generics with fewer than three
        // brands leave the rest unused.
        for (size_t b = 0; b < g.brands.size() && g.brands[b]; ++b) {
            const QString brand = QLatin1String(g.brands[b]);
            // A bracketed brand is the generic under a maker's label, so the drug name becomes the
            // generic's name followed by the bracketed maker, as in "PARACETAMOL (MEDIVA)"; any
            // other brand stands alone.
            const QString drug = brand.startsWith(u'(') ? QLatin1String(g.name) + u' ' + brand : brand;
            for (const Presentation &p : g.forms) {
                if (!p.form)
                    break;
                // The drug master names the strength and form with the drug, so that the nurse tells the
                // tablet from the syrup wherever only the name is shown.
                const QString name = drug + u' ' + QLatin1String(p.form);
                // IDs follow the loops: PARACETAMOL's three brands by three forms take 100001 to
                // 100009, and IBUPROFEN starts at 100010.
                const QString id = QString::number(next++);
                // The table price is the first brand's; brandFactor, indexed by the brand's
                // position, scales it for the others.
                const double price = round2(p.price * brandFactor[b]);
                // Drawn for every item before stocked draws its own numbers; an inactive item is
                // still written and stocked but is never charged to a patient.
                const bool inactive = m_random.chance(4);
                // The out price is 95% and the average cost 62% of the in price: DOLORIN 400MG
                // TABLET at 6.80 gives 6.46 and 4.22.
                m_build.item({id, name, QLatin1String(p.form), QLatin1String(g.id), QLatin1String(g.cls), price, round2(price * 0.95),
                              round2(price * 0.62), inactive ? QStringLiteral("I") : QStringLiteral("A")});
                // Forms counted one piece at a time are stocked 100 to 5000; bottles, vials,
                // ampules and the like 5 to 300.
                const bool unit = QByteArray(p.form).contains("TABLET") || QByteArray(p.form).contains("CAPSULE")
                                  || QByteArray(p.form).contains("NEBULE") || QByteArray(p.form).contains("SACHET");
                stocked(QLatin1String(Pharmacy), id, unit ? 100 : 5, unit ? 5000 : 300);
                if (fluid)
                    stocked(QLatin1String(CentralSupply), id, 10, 200);
                // Only active medicines can be issued; the stored name is the full drug name the
                // request will show.
                if (!inactive)
                    m_medicines.push_back({id, price, true, name});
            }
        }
    }

    // Each non-null size is one item; the loop stops at the first null of the six slots.
    void supply(const SupplySpec &s, int &next)
    {
        for (const char *size : s.sizes) {
            if (!size)
                break;
            const QString id = QString::number(next++);
            // A supply's out price is 95% and its cost 55% of its price.
            m_build.item({id, QLatin1String(s.name), QLatin1String(size), QString(), QStringLiteral("S"), s.price,
                          round2(s.price * 0.95), round2(s.price * 0.55)});
            // Every supply is stocked in central supply, 20 to 3000, and those marked
            // alsoInPharmacy in the pharmacy too, 10 to 500.
            stocked(QLatin1String(CentralSupply), id, 20, 3000);
            if (s.alsoInPharmacy)
                stocked(QLatin1String(Pharmacy), id, 10, 500);
            // Every size goes on the supply list without a name, since supplies are charged with
            // no request.
            m_supplies.push_back({id, s.price, false});
        }
    }

    InventoryBuilder &m_build;
    DemoRandom &m_random;
    std::vector<CatalogueItem> m_medicines;
    std::vector<CatalogueItem> m_supplies;
};

// How often a medicine is given: the dosage code of its requests and the hours of its doses; an "as
// needed" medicine is given now and then.
struct DosageSpec {
    const char *code;
    // Clock hours of the day's doses; an empty list marks PRN, whose doses fall at random hours
    // after the issue.
    std::vector<int> hours;
};

// Q8 and TID share 6, 14 and 22. The number of hours is also how many units a day's request asks
// for; PRN asks for 2.
const std::array<DosageSpec, 7> dosageSpecs = {{
    {"OD", {8}}, {"BID", {8, 20}}, {"TID", {6, 14, 22}}, {"Q8", {6, 14, 22}}, {"QID", {6, 12, 18, 22}}, {"HS", {21}}, {"PRN", {}},
}};

// What the pharmacy and central supply issued to the patients confined now, and what the nurses gave of
// it. A medicine is requested from the station and issued day by day under one request a day, for the
// last few days of the stay at most; the nurses give its doses at the dosage's hours (now and then one
// is missed), some of it comes back unused, and on some lines the nurse recorded the doctor's order
// date, medicines the patient brought, or what goes home.
class ConfinedPatientsIssues {
public:
    // Both staff lists are read once here by employeesOf; the pharmacists sign the pharmacy issues
    // and the dispensers the central supply lines. The chart and administered-meds builders work
    // on the same connection.
    ConfinedPatientsIssues(db::Connection &connection, InventoryBuilder &build, DemoRandom &random, const Formulary &catalogue)
        : m_connection(connection), m_build(build), m_random(random), m_catalogue(catalogue), m_requests(connection),
          m_given(connection), m_pharmacists(employeesOf(connection, QLatin1String(PharmacyStaff))),
          m_dispensers(employeesOf(connection, QLatin1String(CentralSupplyStaff)))
    {
    }

    void run()
    {
        // Nurses must be loaded before any stay, since every request and dose names one.
        nursesByStation();
        // Only stays with no discharge date and a room are charged. The LEFT JOIN keeps a patient
        // whose room has no tbCoRoom row; such a stay gets an empty station and falls back to
        // nurse 1001. Ordering by IDNum fixes the order the random numbers are drawn in.
        const db::Recordset confined = m_connection.execute(QStringLiteral(
            "SELECT P.IDNum, P.HospNum, P.RoomID, P.AdmDate, R.StationID, P.AttendingDr1 FROM PATIENT_DATA..tbPatient P"
            " LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID"
            " WHERE P.DischargeDate IS NULL AND P.RoomID IS NOT NULL ORDER BY P.IDNum"));
        for (int r = 0; r < confined.recordCount(); ++r) {
            // Fields are read by column position, so the SELECT's column order must match Stay's.
            Stay stay{confined.at(r, 0).toString(), confined.at(r, 1).toString(), confined.at(r, 2).toString(),
                      confined.at(r, 3).toDateTime(), confined.at(r, 4).toString(), confined.at(r, 5).toString()};
            // Medicines come before supplies for each stay; both draw from one stream, so swapping
            // them changes everything after.
            medicines(stay);
            supplies(stay);
        }
        // Written after every stay so that it names the first credit memo number no return used;
        // with no returns it stays 1001.
        m_build.counter(QStringLiteral("CreditMemo"), m_creditMemo);
    }

private:
    // One confined patient, holding the query's six columns in order.
    struct Stay {
        QString idNum, hospNum, room;
        QDateTime admitted;
        QString station, doctor;
    };

    // One day's issue of a medicine: its request number, the issue time, and the units left after
    // any return.
    struct Issue {
        QString request;
        QDateTime when;
        double quantity;
    };

    void nursesByStation()
    {
        // Employees of department 23 are taken as the nurses, grouped by station; sorting by
        // EmployeeID keeps each list, and so every pick from it, the same from run to run.
        const db::Recordset nurses = m_connection.execute(QStringLiteral(
            "SELECT StationID, EmployeeID FROM BUILD_FILE..tbCoEmployee WHERE DepartmentCode = '23' ORDER BY EmployeeID"));
        for (int r = 0; r < nurses.recordCount(); ++r)
            m_nurses[nurses.at(r, 0).toString()].push_back(nurses.at(r, 1).toString());
    }

    QString nurseOf(const Stay &s)
    {
        const auto found = m_nurses.find(s.station);
        // A station with no nurses, or an empty station, falls back to employee 1001 without
        // drawing a random number.
        return found == m_nurses.end() || found->second.empty() ? QStringLiteral("1001") : m_random.pick(found->second);
    }

    void medicines(const Stay &s)
    {
        // Two to five distinct medicines per stay. Picks are compared by address and repeats
        // retried; after 20 tries the stay keeps however many it has.
        const int count = m_random.between(2, 5);
        std::vector<const CatalogueItem *> chosen;
        for (int tries = 0; static_cast<int>(chosen.size()) < count && tries < 20; ++tries) {
            const CatalogueItem &item = m_random.pick(m_catalogue.medicinesListed());
            if (std::find(chosen.begin(), chosen.end(), &item) == chosen.end())
                chosen.push_back(&item);
        }
        std::vector<std::pair<const DosageSpec *, std::vector<Issue>>> issued;
        for (const CatalogueItem *item : chosen) {
            const DosageSpec &dosage = m_random.pick(dosageSpecs);
            // issued.empty() is true only for the first medicine, which is therefore started near
            // admission.
            issued.emplace_back(&dosage, issues(s, *item, dosage, issued.empty()));
        }
        // Every request of the stay is written before makeLines, and doses looks each line up with
        // lineOf afterwards, so this call must sit between the two loops.
        m_given.makeLines(s.idNum);
        // chosen and issued are parallel: entry m of one belongs to entry m of the other.
        for (size_t m = 0; m < chosen.size(); ++m)
            doses(s, *chosen[m], *issued[m].first, issued[m].second);
    }

    // The medicine's issues, one request a day from the day it was started, for the last five days at most.
    // The first medicine of a stay is started on admission, the others mostly in its first day and a half.
    std::vector<Issue> issues(const Stay &s, const CatalogueItem &item, const DosageSpec &dosage, bool first)
    {
        // Length of the stay up to 07:00 today, at least one hour so a fresh admission still has a
        // window to start in.
        const qint64 stay = std::max<qint64>(3600, s.admitted.secsTo(m_now));
        // How long after admission the medicine may start: up to 3 hours for the first, up to 36
        // hours for the others when chance(75) holds, otherwise any time in the stay, and never
        // beyond the stay.
        const qint64 startedAfter = std::min<qint64>(stay, first ? 3 * 3600 : m_random.chance(75) ? 36 * 3600 : stay);
        // The offset is capped at 2000000000 seconds so that it fits the int that between takes.
        const QDateTime started = s.admitted.addSecs(m_random.between(0, static_cast<int>(std::min<qint64>(startedAfter, 2000000000))));
        // A day's request covers one unit per dose hour; PRN asks for 2.
        const int perDay = dosage.hours.empty() ? 2 : static_cast<int>(dosage.hours.size());
        std::vector<Issue> issues;
        // Days run from the start day, but no earlier than four days before today, through today:
        // five requests at most. A patient admitted ten days ago gets one request on each of the
        // last five days.
        for (QDate day = std::max(started.date(), m_now.date().addDays(-4)); day <= m_now.date(); day = day.addDays(1)) {
            // The start day's request is at the start time itself; later days are requested
            // between 06:00 and 06:45.
            const QDateTime requested = day == started.date() ? started : QDateTime(day, QTime(6, m_random.between(0, 45)));
            // Issued 15 to 50 minutes after the request; with now at 07:00, a 06:40 request issued
            // at 07:10 is past now, so today gets no issue and the loop ends.
            const QDateTime when = requested.addSecs(m_random.between(15, 50) * 60);
            if (when > m_now)
                break;
            RequestRow request;
            // Request numbers run on across all stays: PH and eight zero-padded digits, PH00000001
            // first.
            request.requestNum = QStringLiteral("PH%1").arg(m_nextRequest++, 8, 10, QLatin1Char('0'));
            request.idNum = s.idNum;
            request.hospNum = s.hospNum;
            request.department = QStringLiteral("PH");
            request.itemId = item.id;
            request.description = item.name;
            request.quantity = perDay;
            request.amount = item.price * perDay;
            request.dosage = QLatin1String(dosage.code);
            request.requested = requested;
            request.doctor = s.doctor;
            request.user = nurseOf(s);
            request.station = s.station;
            request.status = QStringLiteral("X");
            request.processed = when;
            request.processedBy = m_random.pick(m_pharmacists);
            m_requests.request(request);

            // The pharmacy's stock card line for the issue, on slips from P4100001, charged at
            // quantity times unit price to revenue PH; requestNum ties it to the request.
            StockCardRow line{s.hospNum, s.idNum, item.id, when, QStringLiteral("P%1").arg(m_slip++), double(perDay), item.price * perDay,
                              request.processedBy, QLatin1String(Pharmacy), s.room, QStringLiteral("PH")};
            line.requestNum = request.requestNum;
            m_build.stockCardLine(line);
            Issue issue{request.requestNum, when, double(perDay)};
            // Now and then a dose of the day is not needed and goes back to the pharmacy the next morning.
            const QDateTime returned(day.addDays(1), QTime(9, m_random.between(0, 59)));
            if (perDay >= 2 && returned < m_now && m_random.chance(10)) {
                // The return copies the issue line as one unit at the unit price, revenue PC and
                // trans type 2, which stockCardLine writes with Reversal C; it takes the next
                // credit memo, CM0001001 first.
                StockCardRow back = line;
                back.when = returned;
                back.quantity = 1;
                back.amount = item.price;
                back.revenueId = QStringLiteral("PC");
                back.transType = 2;
                back.creditMemo = QStringLiteral("CM%1").arg(m_creditMemo++, 7, 10, QLatin1Char('0'));
                back.remarks = QLatin1String(m_random.pick(returnReasons));
                m_build.stockCardLine(back);
                // Doses are given only from what is left, so a TID issue of 3 with one returned
                // allows at most 2 doses.
                issue.quantity -= 1;
            }
            issues.push_back(issue);
        }
        return issues;
    }

    void doses(const Stay &s, const CatalogueItem &item, const DosageSpec &dosage, const std::vector<Issue> &issues)
    {
        // A zero line means no line was found for this medicine, and its doses are skipped.
        const int line = m_given.lineOf(s.idNum, item.id);
        if (line == 0)
            return;
        double left = 0;
        for (const Issue &issue : issues) {
            std::vector<QDateTime> times;
            for (int hour : dosage.hours)
                times.push_back(QDateTime(issue.when.date(), QTime(hour, 0)).addSecs(m_random.between(0, 25) * 60));
            // PRN: zero to two doses, 1 to 12 hours after the issue.
            if (dosage.hours.empty()) // as needed
                for (int i = m_random.between(0, 2); i > 0; --i)
                    times.push_back(issue.when.addSecs(m_random.between(1, 12) * 3600));
            double remaining = issue.quantity;
            for (const QDateTime &time : times) {
                // A time before the issue or after now is dropped, as is one with no unit left,
                // and now and then a dose is missed. A TID request at 06:10 issued at 06:40 loses
                // its 06:00 dose, which falls by 06:25, so one unit is left that day.
                if (time < issue.when || time > m_now || remaining < 1 || m_random.chance(6))
                    continue;
                const QString nurse = nurseOf(s);
                // Each dose is one unit; the last field is a time 2 to 40 minutes after the dose,
                // never later than now.
                m_given.dose({line, s.idNum, item.id, issue.request, 1, time, nurse,
                              std::min(m_now, time.addSecs(m_random.between(2, 40) * 60))});
                remaining -= 1;
            }
            // Units issued but not given add up over the days into left.
            left += remaining;
        }
        // Decides whether the line is corrected, with the doctor's order time, with 2 to 6 units
        // the patient brought, or with both.
        const bool ordered = m_random.chance(60);
        const double fromPatient = m_random.chance(6) ? m_random.between(2, 6) : 0;
        if (ordered || fromPatient > 0) {
            // The order time is 30 to 90 minutes before the first issue but never before
            // admission; with no issues it is the admission time.
            const QDateTime orderedAt = issues.empty() ? s.admitted : std::max(s.admitted, issues.front().when.addSecs(-m_random.between(30, 90) * 60));
            m_given.correctLine(line, fromPatient, ordered ? std::optional<QDateTime>(orderedAt) : std::nullopt, nurseOf(s));
        }
        // Sometimes part of what was never given is declared unused, one or two units but never
        // more than were left.
        if (left >= 1 && m_random.chance(10))
            m_given.declareUnused(line, std::min(left, double(m_random.between(1, 2))));
    }

    void supplies(const Stay &s)
    {
        // The window for supply charges is the stay so far, clamped between an hour and 2000000000
        // seconds so it fits between's int.
        const qint64 stay = std::clamp<qint64>(s.admitted.secsTo(m_now), 3600, 2000000000);
        // One to three supply lines per stay; nothing checks for repeats, so one item may be
        // charged twice.
        for (int i = m_random.between(1, 3); i > 0; --i) {
            const CatalogueItem &item = m_random.pick(m_catalogue.suppliesListed());
            const int quantity = m_random.between(1, 4);
            // Charged at a random time in the window, from central supply to revenue CS, on an S
            // slip that shares m_slip with the pharmacy's P slips, so no two slips share a number.
            m_build.stockCardLine({s.hospNum, s.idNum, item.id, s.admitted.addSecs(m_random.between(0, static_cast<int>(stay))),
                                   QStringLiteral("S%1").arg(m_slip++), double(quantity), item.price * quantity,
                                   m_random.pick(m_dispensers), QLatin1String(CentralSupply), s.room, QStringLiteral("CS")});
        }
    }

    // Remarks for returned lines, one picked at random for each return.
    static constexpr std::array returnReasons = {"Item not used", "Cancelled by the attending physician", "Patient refused",
                                                 "Wrong dosage dispensed"};

    db::Connection &m_connection;
    InventoryBuilder &m_build;
    DemoRandom &m_random;
    const Formulary &m_catalogue;
    ChartBuilder m_requests;
    AdministeredMedsBuilder m_given;
    const QStringList m_pharmacists, m_dispensers; // who issue, as the pharmacy's and central supply's slips name them
    // Station ID to its nurses' employee IDs, filled by nursesByStation.
    std::map<QString, std::vector<QString>> m_nurses;
    // Every issue, dose and return is cut off at 07:00 on the demo's today.
    const QDateTime m_now = QDateTime(demoToday(), QTime(7, 0));
    // Slip numbers, shared by the pharmacy's P and central supply's S slips, run on across every
    // stay, as do the credit memo and request numbers below.
    int m_slip = 4100001;
    int m_creditMemo = 1001;
    int m_nextRequest = 1;
};

} // namespace

// Lists active items with a generic that have a pharmacy stock row. The row may hold zero, so
// out-of-stock medicines are listed too, while CEFURIN-like inactive items and items with no
// pharmacy row are not.
std::vector<PharmacyMedicine> pharmacyMedicines(db::Connection &connection)
{
    const db::Recordset rows = connection.execute(QStringLiteral(
        "SELECT M.ItemID, M.DrugName, M.SellingPriceIn FROM INVENTORY..tbInvMaster M WHERE M.Status = 'A' AND M.GenericID IS NOT NULL "
        "AND EXISTS (SELECT 1 FROM INVENTORY..tbInvStock S WHERE S.ItemID = M.ItemID AND S.LocationID = ?) ORDER BY M.ItemID"),
        {QLatin1String(Pharmacy)});
    std::vector<PharmacyMedicine> medicines;
    // Capacity is reserved from the record count before the rows are read.
    medicines.reserve(static_cast<size_t>(rows.recordCount()));
    for (const auto &row : rows.rows())
        medicines.push_back({row.value(0).toString(), row.value(1).toString(), row.value(2).toDouble()});
    return medicines;
}

// Every scale gets the standard set-up; the test scale then gets only its fixed items and returns,
// with no catalogue and no issues.
void generateDemoInventory(db::Connection &connection, Scale scale)
{
    InventoryBuilder build(connection);
    standardSetUp(build);
    if (scale == Scale::Test) {
        testInventory(build);
        return;
    }
    // One formulary serves every building, so the catalogue is the same at every scale.
    DemoRandom random(0x5EED0D0C);
    Formulary catalogue(build, random);
    catalogue.write();
    // The issue stream's seed adds the scale's enum value, so each scale charges its patients
    // differently, yet the same way on every run.
    DemoRandom issues(0xD05E + static_cast<int>(scale));
    // Runs after write, since it picks from the catalogue's lists; the temporary lives only for
    // this statement, inside the Formulary's lifetime.
    ConfinedPatientsIssues(connection, build, issues, catalogue).run();
}

} // namespace caretide::hospitaldb
