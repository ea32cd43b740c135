/*
 * Writes a demo or test hospital's code lists, exam catalogues, patient particulars and chart rows
 * through one db::Connection, each public method issuing its own parameterised INSERT or UPDATE.
 * Prices start in ratesFrom and reach the catalogues through catalogueItem. catalogued reads one
 * class's rate back and caches it per department, item and class, and chargeResult and
 * departmentRequest pass that name and price on to dailyBill. Requests take NS numbers from
 * nextRequestNumber, and the list of departments that charge on sending is read once from the
 * hospital settings and kept. Catalogues must be written before the charts that price from them,
 * because a cached price is never read again.
 */
#include "hospitaldb/demo/ChartBuilder.h"

#include "hospitaldb/demo/ExamCatalogueRows.h"
#include "hospitaldb/demo/RowValues.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"

#include <cmath>

namespace caretide::hospitaldb {

namespace {

// Builds a catalogue's INSERT with the eight rate columns and Status appended. The placeholder
// count equals the column count, and catalogueItem must bind values in exactly this order:
// Laboratory has 6 + 9 = 15, Xray and Ultrasound 5 + 9 = 14, OtherRevenue 3 + 9 = 12, and the
// other five 2 + 9 = 11.
QString insertOf(Catalogue catalogue)
{
    // The rate columns follow the class order A to H of Rates, with Status last, so a row's eight
    // rates and its status bind in one run.
    const QString rates = QStringLiteral("RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status");
    switch (catalogue) {
    case Catalogue::Laboratory:
        return QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExam (LabexamID, Description, LabSectionID, Isprocedure, "
                              "Openquantity, MaxQty, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(rates);
    case Catalogue::Xray:
        return QStringLiteral("INSERT INTO BUILD_FILE..tbCoXrayExam (XrayExamID, XrayExam, Isprocedure, Openquantity, "
                              "MaxQty, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(rates);
    case Catalogue::Ultrasound:
        return QStringLiteral("INSERT INTO BUILD_FILE..tbCoUltraExam (UltraExamID, UltraExam, Isprocedure, Openquantity, "
                              "MaxQty, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(rates);
    case Catalogue::CT:
        return QStringLiteral("INSERT INTO BUILD_FILE..tbCoCTExam (CTExamID, CTExam, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(rates);
    case Catalogue::HeartStation:
        return QStringLiteral("INSERT INTO BUILD_FILE..tbCoHSExam (HSExamID, HSExam, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(rates);
    case Catalogue::Nuclear:
        return QStringLiteral("INSERT INTO BUILD_FILE..tbCoNucExam (NucExamID, NucExam, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(rates);
    case Catalogue::Rehabilitation:
        return QStringLiteral("INSERT INTO BUILD_FILE..tbCoPTExam (PTExamID, PTExam, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(rates);
    case Catalogue::Pulmonary:
        return QStringLiteral("INSERT INTO BUILD_FILE..tbCoRTSExam (RTSExamID, RTSExam, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(rates);
    case Catalogue::OtherRevenue:
        return QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID, %1) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(rates);
    }
    // Reached only for a value outside the enumerators, and gives an empty statement.
    return {};
}

// Maps a radiology department to its result table. radiologyResult splices this name into its SQL,
// so only these fixed strings reach that statement.
const char *radiologyTable(Radiology department)
{
    switch (department) {
    case Radiology::Xray: return "RADIOLOGY..tbXRResult";
    case Radiology::Ultrasound: return "RADIOLOGY..tbUlResult";
    case Radiology::CT: return "RADIOLOGY..tbCTResult";
    }
    return "";
}

} // namespace

// Each class price is the base times its factor, rounded to the nearest multiple of 5. For base
// 333, A is round(66.6) × 5 = 335 and B is round(76.59) × 5 = 385. Base 100 gives 100, 115, 130,
// 140, 160, 100, 125, 150. A half rounds away from zero, so base 102.5 gives A = 21 × 5 = 105.
Rates ratesFrom(double base)
{
    // A ward, B semi-private, C private, D intensive care, E suite, F out-patient, G and H health plans.
    const double factors[8] = {1.0, 1.15, 1.3, 1.4, 1.6, 1.0, 1.25, 1.5};
    Rates rates{};
    for (int i = 0; i < 8; ++i)
        rates[static_cast<size_t>(i)] = std::round(base * factors[i] / 5.0) * 5.0;
    return rates;
}

ChartBuilder::ChartBuilder(db::Connection &connection) : m_connection(connection) {}

// Seeds each list with constant codes, which later rows and charts refer to. Examples are the
// accommodation codes W, SP, P, ICU and S, and the laboratory sections BC to CM that catalogue
// items name.
void ChartBuilder::standardCodeLists()
{
    // Runs one INSERT per pair. The code is bound as Latin-1 and the description is decoded from
    // UTF-8, so only descriptions may carry non-ASCII text.
    const auto fill = [&](const char *insert, std::initializer_list<std::pair<const char *, const char *>> rows) {
        for (const auto &[code, description] : rows)
            m_connection.execute(QLatin1String(insert), {QLatin1String(code), QString::fromUtf8(description)});
    };
    fill("INSERT INTO BUILD_FILE..tbCoAccomodation (AccomodationID, Description) VALUES (?, ?)",
         {{"W", "Ward"}, {"SP", "Semi-Private"}, {"P", "Private"}, {"ICU", "Intensive Care"}, {"S", "Suite"}});
    fill("INSERT INTO BUILD_FILE..tbCoNationality (NationalityID, Description) VALUES (?, ?)",
         {{"FIL", "Filipino"}, {"CHI", "Chinese"}, {"AME", "American"}, {"JAP", "Japanese"}, {"KOR", "Korean"},
          {"IND", "Indian"}});
    fill("INSERT INTO BUILD_FILE..tbCoReligion (ReligionID, Description) VALUES (?, ?)",
         {{"RC", "Roman Catholic"}, {"INC", "Iglesia ni Cristo"}, {"ISL", "Islam"}, {"PRO", "Protestant"},
          {"AGL", "Aglipayan"}, {"BAP", "Baptist"}, {"SDA", "Seventh-day Adventist"}, {"BUD", "Buddhist"}});
    fill("INSERT INTO BUILD_FILE..tbCoCivilStatus (CivilStatusID, Description) VALUES (?, ?)",
         {{"S", "Single"}, {"M", "Married"}, {"W", "Widowed"}, {"X", "Separated"}, {"C", "Child"}});
    fill("INSERT INTO BUILD_FILE..tbCoHowAdmitted (HowAdmittedID, Description) VALUES (?, ?)",
         {{"ER", "Emergency Room"}, {"OPD", "Out-Patient Department"}, {"DA", "Direct Admission"},
          {"TR", "Transferred from Another Hospital"}, {"NB", "Newborn"}});
    fill("INSERT INTO BUILD_FILE..tbCoLabSection (SectionID, SectionName) VALUES (?, ?)",
         {{"BC", "BLOOD CHEMISTRY"}, {"HE", "HEMATOLOGY"}, {"SE", "SEROLOGY"}, {"HP", "HISTOPATHOLOGY"},
          {"MB", "MICBIOLOGY"}, {"BB", "BLOOD BANK"}, {"VI", "VIROLOGY"}, {"CM", "CLINICAL MICROSCOPY"}});
    // Admission types, diets and dosages go through their own methods, which take a numeric id or
    // add the Status column and remarks.
    admissionType(1, QStringLiteral("REGULAR"));
    admissionType(2, QStringLiteral("PACKAGE"));
    admissionType(3, QStringLiteral("HMO / CORPORATE"));
    admissionType(9, QStringLiteral("LIST COST"));
    diet(QStringLiteral("REG"), QStringLiteral("REGULAR DIET"));
    diet(QStringLiteral("SOFT"), QStringLiteral("SOFT DIET"));
    // The third argument becomes Remarks. Diets given without one pass an empty QString through
    // textOrNull.
    diet(QStringLiteral("CL"), QStringLiteral("CLEAR LIQUID"), QStringLiteral("No milk"));
    diet(QStringLiteral("LSLF"), QStringLiteral("LOW SALT LOW FAT"), QStringLiteral("2 g sodium"));
    diet(QStringLiteral("DM"), QStringLiteral("DIABETIC DIET"), QStringLiteral("1800 kcal"));
    diet(QStringLiteral("NPO"), QStringLiteral("NOTHING BY MOUTH"));
    diet(QStringLiteral("RENAL"), QStringLiteral("RENAL DIET"), QStringLiteral("Low potassium"));
    // Frequency is the number of doses a day, so Q6 counts 4 like QID and Q8 counts 3 like TID.
    dosage(QStringLiteral("OD"), QStringLiteral("Once a day"), 1);
    dosage(QStringLiteral("BID"), QStringLiteral("Twice a day"), 2);
    dosage(QStringLiteral("TID"), QStringLiteral("Three times a day"), 3);
    dosage(QStringLiteral("QID"), QStringLiteral("Four times a day"), 4);
    dosage(QStringLiteral("Q6"), QStringLiteral("Every 6 hours"), 4);
    dosage(QStringLiteral("Q8"), QStringLiteral("Every 8 hours"), 3);
    dosage(QStringLiteral("HS"), QStringLiteral("At bedtime"), 1);
    dosage(QStringLiteral("PRN"), QStringLiteral("As needed"), 1);
}

void ChartBuilder::company(const QString &id, const QString &name)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoCompany (CompanyID, Company) VALUES (?, ?)"), {id, name});
}

void ChartBuilder::diet(const QString &id, const QString &name, const QString &remarks)
{
    // Status is fixed at 'A' in the statement itself. Only the remarks go through textOrNull.
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet, Remarks, Status) VALUES (?, ?, ?, 'A')"),
                         {id, name, textOrNull(remarks)});
}

void ChartBuilder::dosage(const QString &id, const QString &name, double frequency)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDosage (DosageID, Dosage, Frequency, Status) "
                                        "VALUES (?, ?, ?, 'A')"),
                         {id, name, frequency});
}

void ChartBuilder::icd(const QString &code, const QString &description, bool philhealth)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbicddiagmain (code, Description, IsPhilhealth) VALUES (?, ?, ?)"),
                         {code, description, philhealth});
}

// Binds values in insertOf's column order: id and name, then the section for Laboratory or
// OtherRevenue, then for Laboratory, Xray and Ultrasound the two procedure flags and MaxQty, then
// the eight rates and the status. A laboratory item with maxQty 3 binds id, name, section, true,
// true, 3, rates A to H and status, which is fifteen values for fifteen placeholders.
void ChartBuilder::catalogueItem(Catalogue catalogue, const CatalogueItemRow &row)
{
    QVariantList values{row.id, row.name};
    // An item that may be requested more than once counts as a procedure, and the same flag fills
    // both Isprocedure and Openquantity. maxQty 1 gives false, false, 1.
    const bool procedure = row.maxQty > 1;
    if (catalogue == Catalogue::Laboratory)
        values << textOrNull(row.section);
    if (catalogue == Catalogue::OtherRevenue)
        values << row.section;
    if (catalogue == Catalogue::Laboratory || catalogue == Catalogue::Xray || catalogue == Catalogue::Ultrasound)
        values << procedure << procedure << row.maxQty;
    for (double rate : row.rates)
        values << rate;
    values << row.status;
    m_connection.execute(insertOf(catalogue), values);
}

// Updates an existing room instead of inserting one. A RoomID that matches no room changes
// nothing.
void ChartBuilder::accomodation(const QString &roomId, const QString &accomodationId)
{
    m_connection.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET AccomodationID = ? WHERE RoomID = ?"),
                         {accomodationId, roomId});
}

// Keys the master record by HospNum, unlike the admission-level updates below, which key by IDNum.
// Every particular passes through textOrNull.
void ChartBuilder::patientDetails(const QString &hospNum, const PatientDetailsRow &row)
{
    m_connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET NationalityID = ?, ReligionID = ?, BloodType = ?, "
                                        "SpouseName = ?, FatherName = ?, MotherName = ?, AccountNum = ? WHERE HospNum = ?"),
                         {textOrNull(row.nationality), textOrNull(row.religion), textOrNull(row.bloodType),
                          textOrNull(row.spouse), textOrNull(row.father), textOrNull(row.mother),
                          textOrNull(row.accountNum), hospNum});
}

void ChartBuilder::howAdmitted(const QString &idNum, const QString &howAdmittedId)
{
    m_connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET HowAdmittedID = ? WHERE IDNum = ?"),
                         {howAdmittedId, idNum});
}

// Each call inserts another history row. Height and weight are bound as text like the other
// fields.
void ChartBuilder::history(const QString &idNum, const HistoryRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, ADMDiagnosis, ChiefComplaint, "
                                        "AdmittingImpression, FinalDiagnosis, Height, Weight, Diagnosis1) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {idNum, textOrNull(row.admittingDiagnosis), textOrNull(row.chiefComplaint),
                          textOrNull(row.impression), textOrNull(row.finalDiagnosis), textOrNull(row.height),
                          textOrNull(row.weight), textOrNull(row.diagnosis1)});
}

void ChartBuilder::okey(const QString &idNum, const QString &flag, const QVariant &value)
{
    // A column name can't be a bound value: only the flags of the table are taken.
    static const QStringList flags = {QStringLiteral("OkeyLab"), QStringLiteral("OkeyXray"), QStringLiteral("OkeyUltra"),
                                      QStringLiteral("OkeyCT"),  QStringLiteral("OkeyHS"),   QStringLiteral("OkeyNU"),
                                      QStringLiteral("OkeyPT"),  QStringLiteral("OkeyRTS"),  QStringLiteral("OkeyAU"),
                                      QStringLiteral("OkeyCS"),  QStringLiteral("OkeyPH")};
    // Rejects an unknown flag before any SQL is built, so a bad name raises an Error instead of
    // reaching the statement.
    if (!flags.contains(flag))
        throw Error(errors::InvalidProcedureCall, QStringLiteral("tbPatient2 has no flag %1").arg(flag));
    // Only a listed name is spliced in as the column. The value, which may be a null QVariant, is
    // bound.
    m_connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = ? WHERE IDNum = ?").arg(flag),
                         {value, idNum});
}

void ChartBuilder::admissionDiet(const QString &idNum, const QVariant &dietId)
{
    m_connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = ? WHERE IDNum = ?"), {dietId, idNum});
}

// Sets both columns in one statement, and either may be a null QVariant.
void ChartBuilder::membership(const QString &idNum, const QVariant &membership, const QVariant &admissionTypeId)
{
    m_connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET Membership = ?, AdmissiontypeID = ? WHERE IDNum = ?"),
                         {membership, admissionTypeId, idNum});
}

void ChartBuilder::admissionType(int id, const QString &name)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAdmissionType (AdmissionTypeID, AdmissionType) VALUES (?, ?)"),
                         {id, name});
}

// Inserts rather than updates, adding the tbMaster2 row for a hospital number.
void ChartBuilder::masterPhilhealth(const QString &hospNum, const QVariant &philhealth)
{
    m_connection.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster2 (HospNum, Philhealth) VALUES (?, ?)"),
                         {hospNum, philhealth});
}

// Inserts the notice, then returns the greatest TransNum in the whole table, read by a second
// statement after the insert.
int ChartBuilder::roomTransferNotice(const RoomTransferNoticeRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbRoom_Transfer_Communication (IDNum, HospNum, "
                                        "OriginalRoomID, DestinationRoomID, TransferDate, TransferredBy, RecordStatus) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {row.idNum, row.hospNum, row.oldRoom, row.newRoom, row.transferred, textOrNull(row.transferredBy),
                          textOrNull(row.status)});
    return m_connection.execute(QStringLiteral("SELECT MAX(TransNum) FROM PATIENT_DATA..tbRoom_Transfer_Communication"))
        .value(0)
        .toInt();
}

// Writes one bill line as given. Item, doctor and user go through textOrNull. Description,
// quantity and amount are bound unchanged, so a negative amount is written as a negative line.
void ChartBuilder::dailyBill(const DailyBillRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, "
                                        "Quantity, Amount, TransDate, DoctorID, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {row.refNum, row.idNum, row.department, textOrNull(row.itemId), row.description, row.quantity,
                          row.amount, row.charged, textOrNull(row.doctor), textOrNull(row.user)});
}

// Looks a price up once per department, item and rate class. The key joins them with '|', as in
// LB|X1|C. A hit returns the stored pair, and a miss queries the department's catalogue and caches
// what it finds.
std::pair<QString, double> ChartBuilder::catalogued(const QString &department, const QString &itemId, const QString &rateClass)
{
    const QString key = department + u'|' + itemId + u'|' + rateClass;
    if (const auto known = m_catalogued.constFind(key); known != m_catalogued.constEnd())
        return *known;
    // pricedCatalogueOf supplies the table and its name and code columns, which are spliced in.
    // The rate class and item are bound.
    const PricedCatalogue c = pricedCatalogueOf(department);
    // The CASE picks the rate column named by the bound class. A class outside A to H yields NULL
    // in place of a price.
    const db::Recordset item = m_connection.execute(
        QStringLiteral("SELECT %1, CASE ? WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD "
                       "WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH END FROM %2 WHERE %3 = ?")
            .arg(c.name, c.table, c.code),
        {rateClass, itemId});
    // A missing item raises before anything is cached, so a later call queries again once the item
    // has been written.
    if (item.eof())
        throw Error(errors::InvalidProcedureCall, QStringLiteral("%1 has no examination %2").arg(c.table, itemId));
    // QHash::insert returns an iterator to the stored pair, and that pair is returned.
    return *m_catalogued.insert(key, {item.value(0).toString(), item.value(1).toDouble()});
}

// The subquery gives 'F' when the admission has a tbPatientSpecial row with isSpecial 1 or 9.
// Otherwise ISNULL falls back to the room's RoomClassID. The calling statement must use the
// aliases P and R.
QString ChartBuilder::rateClassColumn()
{
    return QStringLiteral("ISNULL((SELECT 'F' FROM PATIENT_DATA..tbPatientSpecial S WHERE S.IDNum = P.IDNum AND S.isSpecial IN (1, 9)), "
                          "R.RoomClassID)");
}

// Joins the admission to its room. An unknown IDNum, or a RoomID that matches no room, finds no
// row and raises.
QString ChartBuilder::rateClassOf(const QString &idNum)
{
    const db::Recordset room = m_connection.execute(
        QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID WHERE P.IDNum = ?")
            .arg(rateClassColumn()),
        {idNum});
    if (room.eof())
        throw Error(errors::InvalidProcedureCall, QStringLiteral("admission %1 has no room to price by").arg(idNum));
    return room.value(0).toString();
}

// Prices at the admission's current rate class, then bills quantity 1 at that unit price under the
// catalogue's name, with user 2001.
void ChartBuilder::chargeResult(const ResultChargeRow &row)
{
    const auto [name, price] = catalogued(row.department, row.itemId, rateClassOf(row.idNum));
    dailyBill({row.refNum, row.idNum, row.department, row.itemId, name, 1, price, row.charged, row.doctor, QStringLiteral("2001")});
}

QString ChartBuilder::nextRequestNumber()
{
    // Numbers of a fixed width: the greatest is the last one given. Read from the end of the key's index, so
    // that it costs the same however many requests there are.
    const db::Recordset last = m_connection.execute(QStringLiteral(
        "SELECT RequestNum FROM STATION..tbNurseCommunicationFile WHERE RequestNum >= 'NS' AND RequestNum < 'NT' "
        "ORDER BY RequestNum DESC LIMIT 1"));
    // The range 'NS' <= x < 'NT' selects only numbers that start with NS. The code strips that
    // prefix, adds one and pads to eight digits: NS00000041 is followed by NS00000042, and with no
    // NS number yet the first is NS00000001.
    return QStringLiteral("NS%1").arg(last.eof() ? 1 : last.value(0).toString().mid(2).toInt() + 1, 8, 10, QLatin1Char('0'));
}

// Uses the row's number when one is given, otherwise the next NS number. Each insert raises the
// greatest number, so requests built one after another without numbers get consecutive ones.
QString ChartBuilder::request(const RequestRow &row)
{
    const QString number = row.requestNum.isEmpty() ? nextRequestNumber() : row.requestNum;
    // InOut is 'O' when the IDNum ends in B in either case, and 'I' otherwise. The optional dates
    // go through dateOrNull and the text fields through textOrNull.
    m_connection.execute(
        QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, HospNum, IDNum, InOut, RevenueID, ItemID, "
                       "Description, Quantity, Amount, Dosage, SectionID, Remarks, RequestDate, DoctorID, UserID, StationID, "
                       "RecordStatus, ProcessDate, ProcessBy, ResultDate, ResultBy, RevokeDate, RevokeBy, ReferenceNum) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {number, textOrNull(row.hospNum), row.idNum, row.idNum.endsWith(u'B', Qt::CaseInsensitive) ? QStringLiteral("O") : QStringLiteral("I"),
         row.department, row.itemId, row.description, row.quantity, row.amount, textOrNull(row.dosage),
         textOrNull(row.section), textOrNull(row.remarks), row.requested, textOrNull(row.doctor), textOrNull(row.user),
         textOrNull(row.station), textOrNull(row.status), dateOrNull(row.processed), textOrNull(row.processedBy),
         dateOrNull(row.resulted), textOrNull(row.resultBy), dateOrNull(row.revoked), textOrNull(row.revokedBy),
         textOrNull(row.referenceNum)});
    return number;
}

// Reads the five direct-charging settings on the first call only and keeps the codes whose flag is
// true.
bool ChartBuilder::chargesOnSending(const QString &department)
{
    if (!m_chargedOnSending) {
        // The list is emplaced before the query, so even when tbHospitalInfo has no row an empty
        // list is kept and the settings are not read again.
        m_chargedOnSending.emplace();
        const db::Recordset settings = m_connection.execute(QStringLiteral(
            "SELECT IsLBDirectCharging, IsXRDirectCharging, IsUSDirectCharging, IsCTDirectCharging, IsHSDirectCharging "
            "FROM PATIENT_DATA..tbHospitalInfo"));
        // Each code pairs with the column at the same index, from IsLBDirectCharging for LB to
        // IsHSDirectCharging for HS. Only the first settings row is read.
        const char *departments[] = {"LB", "XR", "US", "CT", "HS"};
        for (int i = 0; i < 5 && !settings.eof(); ++i)
            if (settings.value(i).toBool())
                *m_chargedOnSending << QLatin1String(departments[i]);
    }
    // Any other code, such as PH or PA, is never charged on sending.
    return m_chargedOnSending->contains(department);
}

// Takes the row by value and fills in its number, description, amount and slip before writing it
// with request.
QString ChartBuilder::departmentRequest(RequestRow row, const QString &rateClass, bool stillHere, const QString &slip)
{
    // Numbered first, because the default slip is built from the request's digits.
    if (row.requestNum.isEmpty())
        row.requestNum = nextRequestNumber();
    const auto [name, price] = catalogued(row.department, row.itemId, rateClass);
    row.description = name;
    // The amount covers the whole quantity: a price of 350 with quantity 2 gives 700.
    row.amount = price * row.quantity;
    // Charged by the sending station, at the send, or by the department when it processed the request.
    const bool onSending = chargesOnSending(row.department);
    // A processed request ('X') is always charged. A pending one ('') is charged only in a
    // department that charges on sending. A revoked one ('R') is never charged.
    const bool charged = row.status == QLatin1String("X") || (row.status.isEmpty() && onSending);
    if (charged)
        row.referenceNum = slip.isEmpty() ? row.department + row.requestNum.mid(2) : slip;
    const QString number = request(row);
    // A bill line is written only for a charged request of a patient still here. A send charge is
    // dated at the request and carries the requesting user. A processed charge is dated at
    // processing, or at the request when there is no processing date, and carries 2001.
    if (charged && stillHere) // billing knows pulmonary as RTS
        dailyBill({row.referenceNum, row.idNum, row.department == QLatin1String("PA") ? QStringLiteral("RTS") : row.department,
                   row.itemId, name, row.quantity, row.amount, onSending ? row.requested : row.processed.value_or(row.requested),
                   row.doctor, onSending ? row.user : QStringLiteral("2001")});
    return number;
}

// First copies each bill line that matches the request's slip, admission, revenue department and
// item as a negated line with EntrySide 'C', then marks the request revoked. The order matters:
// both statements touch only a request whose RecordStatus is empty, so after the update the copy
// would find nothing. A request with no matching bill line gets no cancelling line, and a second
// revoke changes nothing.
void ChartBuilder::revokeRequest(const QString &requestNum, const QDateTime &when, const QString &user)
{
    m_connection.execute(
        QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, "
                       "DoctorID, UserID, EntrySide, Remarks) "
                       "SELECT B.RefNum, B.IDNum, B.RevenueID, B.ItemID, B.Description, -B.Quantity, -B.Amount, ?, B.DoctorID, ?, 'C', "
                       "CONCAT('Request ', C.RequestNum, ' revoked') "
                       "FROM STATION..tbNurseCommunicationFile C JOIN BILLING..tbBillDailyBill B ON B.RefNum = C.ReferenceNum "
                       "AND B.IDNum = C.IDNum AND B.RevenueID = C.RevenueID AND B.ItemID = C.ItemID "
                       "WHERE C.RequestNum = ? AND ISNULL(C.RecordStatus, '') = ''"),
        {when, user, requestNum});
    m_connection.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'R', RevokeBy = ?, RevokeDate = ? "
                                        "WHERE RequestNum = ? AND ISNULL(RecordStatus, '') = ''"),
                         {user, when, requestNum});
}

// The table comes from radiologyTable. ResultDate may be null through dateOrNull.
void ChartBuilder::radiologyResult(Radiology department, const RadiologyResultRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO %1 (Requestnum, IDNum, ItemCode, TransDate, ResultDate, RadiologistID, "
                                        "Interpretation) VALUES (?, ?, ?, ?, ?, ?, ?)")
                             .arg(QLatin1String(radiologyTable(department))),
                         {row.requestNum, row.idNum, row.itemCode, row.taken, dateOrNull(row.resulted),
                          textOrNull(row.radiologist), textOrNull(row.interpretation)});
}

void ChartBuilder::labResult(const LabResultRow &row)
{
    // Resultdate goes through dateOrNull and the text fields through textOrNull, so a pending
    // result can be written with only its keys.
    m_connection.execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResult (RequestNum, IDNum, LabExamID, Resultdate, "
                                        "Reference, Result, NormalValue) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {row.requestNum, row.idNum, row.labExamId, dateOrNull(row.resulted), textOrNull(row.reference),
                          textOrNull(row.result), textOrNull(row.normalValue)});
}

// Status is fixed to DONE, and the reading time fills both TransDate and EntryDate. The profile
// goes to Protocol and its number to ItemID.
void ChartBuilder::vitalSigns(const VitalSignsRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BloodPressure, Temperature, "
                                        "PulseRate, RespiratoryRate, OxygenSaturation, Encoder, ScheduleTime, Protocol, ItemID, "
                                        "Status, EntryDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'DONE', ?)"),
                         {row.idNum, row.taken, textOrNull(row.bloodPressure), textOrNull(row.temperature),
                          textOrNull(row.pulseRate), textOrNull(row.respiratoryRate), textOrNull(row.oxygenSaturation),
                          textOrNull(row.encoder), dateOrNull(row.scheduled), textOrNull(row.profile),
                          textOrNull(row.profileNumber), row.taken});
}

} // namespace caretide::hospitaldb
