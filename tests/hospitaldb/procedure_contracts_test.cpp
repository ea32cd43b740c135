// The hospital's stored procedures are a contract: the program reads from each only what the hospital's
// own procedure returns. This table says, for every procedure the program calls, what that is; the
// program's reads (found in its sources, as its calls are) must keep to it, and the embedded demo's
// procedures must return exactly that, so that the demo never hides a read that would fail on the
// hospital's server.
#include "hospitaldb/procedures/NativeProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/EmbeddedProcedures.h"
#include "platform/db/SqlNames.h"
#include "support/ProgramStatements.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace caretide {
namespace {

struct Contract {
    enum Kind {
        Nothing, // executed, nothing read: the procedure ends without a result, and the program leaves it alone
        Rows,    // only whether a row comes back is read; its columns are the server's
        Columns, // the columns below, in order
    };
    const char *procedure;
    Kind kind;
    // Columns: one entry per column in the order the procedure returns them: the name the program reads the
    // column by, or the name the hospital gives it; "(what it holds)" for a column read by its place,
    // whose name is the server's; "" for a column only shown. The number of columns counts too: grids and
    // positions depend on it.
    QStringList columns = {};
    // Names the program reads wherever the server puts them.
    QStringList named = {};
};

// A column only shown, so many times.
QStringList shown(int count)
{
    return QStringList(count, QString());
}

// A column read by its place: what it holds, in parentheses.
QString held(const char *what)
{
    return u'(' + QLatin1String(what) + u')';
}

bool isName(const QString &entry)
{
    return !entry.isEmpty() && !entry.startsWith(u'(');
}

const std::vector<Contract> &contracts()
{
    using C = Contract;
    static const std::vector<Contract> table{
        {"Nurse_addecg_rep", C::Nothing},
        {"Nurse_addpulmo_rep", C::Nothing},
        {"sp_hrtsearchresult", C::Columns,
         {"rhythm", "atrial", "ventric", "pwave", "pr_inter", "qrs", "st_seg", "twave", "qt_inter", "interpret", "ExamTime", "ResidentID",
          "BP", "WT", "Transtime", "Height", "result"}},
        {"BILLING..sp_Billing_RevokeHBPS", C::Nothing},
        {"HEMODIALYSIS..sp_Get_Hemodialysis_Request", C::Columns, QStringList{{}, held("the notification's key, which the revoke sends back")} + shown(8)},
        {"HEMODIALYSIS..sp_Revoke_Hemodialysis_Request", C::Nothing},
        {"HEMODIALYSIS..sp_Save_Hemodialysis_Request", C::Nothing},
        {"INVENTORY..CheckHAlertRefrigerated", C::Columns, {"HighAlert", "Refrigerated"}},
        {"INVENTORY..Drug_ListPostedDrugs", C::Columns,
         QStringList{held("date of the transaction"), {}, held("issued by"), {}, {}, held("transaction"), held("quantity")} + shown(6)},
        {"INVENTORY..Pharma_AppendCM", C::Nothing},
        {"INVENTORY..Pharma_EraseCM", C::Nothing},
        {"INVENTORY..Pharma_GetActualAmount", C::Columns, {"Amount"}},
        {"INVENTORY..Pharma_GetCMPrint", C::Columns, {"DispenserName", "Encoder", "ItemID", "Quantity", "Amount", "REFNUM"}},
        {"INVENTORY..sp_Get_CompanyPrice", C::Columns, {"CompanyPrice"}},
        {"LABORATORY..Lab_CleanUp_tbLabRequestForm", C::Nothing},
        {"LABORATORY..Lab_NurseCharging2", C::Nothing},
        {"LABORATORY..Lab_SaveRequestForm", C::Nothing},
        {"PATIENT_DATA..sp_Adm_CensusByStation", C::Nothing},
        {"PATIENT_DATA..sp_Adm_RoomTransfer", C::Nothing},
        {"PATIENT_DATA..sp_adm_SummaryOfRoomTransfer", C::Nothing},
        {"PATIENT_DATA..sp_Get_OPD_Classification", C::Columns, {"RateType"}},
        {"PATIENT_DATA..UpdateHospitalInfo", C::Nothing},
        {"RADIOLOGY..Radiology_CheckIfHMO", C::Columns, {"Class"}},
        {"RADIOLOGY..spMRI_ResultPrint", C::Nothing},
        {"RADIOLOGY..SPRADIO_ResultPrint", C::Nothing},
        {"SCHEDULE..sp_Get_ORSCHEDULE", C::Columns, {"RoomName", "StartTime", "Length", "Description", "CategoryName"}},
        {"SCHEDULE..sp_Get_TransactionDate", C::Columns, {"tdate"}},
        {"SCHEDULE..sp_List_ORRooms", C::Columns, {"Room Name"}},
        {"SCHEDULE..sp_ListORSchedule_Request", C::Columns,
         shown(5) + QStringList{held("first value of the revoke"), held("second value of the revoke"), held("status: Confirmed, Revoked or open"),
                                held("fourth value of the revoke")}},
        {"SCHEDULE..sp_Revoke_ORSchedule_Request", C::Nothing},
        {"SCHEDULE..sp_Save_RequestORSchedule", C::Nothing},
        {"STATION..BuildHCP", C::Nothing},
        {"STATION..List_AllCharges", C::Columns,
         {held("department code"), held("item code"), held("description"), held("quantity, \"-\" first for a cancellation"), held("amount"),
          held("charge-slip number"), held("date and time of posting"), {}, held("inventory location")}},
        {"STATION..List_AllTakeHomeMeds", C::Columns, shown(6) + QStringList{held("status, \"REVOKED\" for a cancelled request"), held("request number")}},
        {"STATION..List_PendingRequest", C::Rows},
        {"STATION..Nurse_AppendCharging", C::Nothing},
        {"STATION..Nurse_AppendDiet", C::Nothing},
        {"STATION..Nurse_AppendHomeMeds", C::Nothing},
        {"STATION..Nurse_AppendNurseLogBook", C::Nothing},
        {"STATION..Nurse_CensusList", C::Rows},
        {"STATION..Nurse_CheckDcrNotice", C::Columns,
         {"RecordStatus", "BillUpTo", "OperationDate", "procedures", "OrderedDate", "medicalfees", "Remarks", "FinalDiagnosis", "Noticedate"}},
        {"STATION..Nurse_CheckDischargeListFromCashier", C::Rows},
        {"STATION..Nurse_CheckDischargeNotice", C::Columns, {"RecordStatus"}},
        {"STATION..Nurse_CheckExam_Posted", C::Columns, {"ProcessDate"}},
        {"STATION..Nurse_CheckExamStatus", C::Columns, {"Requestdate"}},
        {"STATION..Nurse_CheckPatientRoom", C::Columns, {"RoomID", "StationID"}},
        {"STATION..Nurse_dischargeList", C::Nothing},
        {"STATION..Nurse_GetExamAmount", C::Columns, {"Amount"}},
        {"STATION..Nurse_GetHrt", C::Columns,
         {"Request No.", "EXAMINATION NAME", "TRANS. DATE", "RESULT DATE", "Form", "ATTN. DOCTOR", "CARDIOLOGIST", "ReaderID", "NsFormType",
          "echoclassification"}},
        {"STATION..Nurse_GetICDDiagnosis", C::Columns,
         {{}, held("ICD code"), held("RVS code"), held("description"), held("RVS unit value"), held("case-rate package"), held("hospital fee"),
          held("professional fee"), held("operation date")}},
        {"STATION..Nurse_GetMRI", C::Columns,
         {"TRANS. NO", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME", "Interpretation"}},
        {"STATION..Nurse_GetNeuro", C::Columns,
         {"Code", "Description", "Request Date/Time", "Charge Slip", "Request No.", "Section", "File Number"}},
        {"STATION..Nurse_GetNotes", C::Columns, {"Date / Time", "Day Shift", "Entered By", "User ID", "TransNum"}},
        {"STATION..Nurse_GetNuclear", C::Columns,
         {"TRANS. NO.", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName", "Interpretation"}},
        {"STATION..Nurse_GetPT", C::Columns,
         {"REF. NO", "REQ. NO", "EXAM. NAME", "RESULT DATE", "result", "INITIALEVALUATION", "Endorsement"}},
        {"STATION..Nurse_GetPulmo", C::Columns,
         {"TRANS. NO.", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName", "Interpretation"}},
        {"STATION..Nurse_GetUnitDose", C::Columns,
         {{}, held("the line's key, which the update sends back"), {}, {}, {}, held("continue flag: \"YES\" or \"NO\"")}},
        {"STATION..Nurse_Save_Allergy", C::Nothing},
        {"STATION..Nurse_Save_Profile", C::Nothing},
        {"STATION..Nurse_SaveNursingNotes", C::Nothing},
        {"STATION..Nurse_SendDcrNotice", C::Nothing},
        {"STATION..Nurse_Station", C::Columns, {held("station code"), held("station name")}},
        {"STATION..Nurse_UpdateCharging", C::Nothing},
        {"STATION..Nurse_UpdatePatientHistory", C::Nothing},
        {"STATION..Nurse_UpdateUnitDose", C::Nothing},
        {"STATION..Nurse_UpdateVitalSigns", C::Nothing},
        {"STATION..NurseHomeCarePlan_Retrieve", C::Columns,
         {"Activitylevel", "dietinstruction", "consideration", "whattoobserve", "treatment", "receivedby", "guardianname", "dischargenurse",
          "docdate", "receiveddate", "descriptionid", "Description"}},
        {"STATION..Save_Nurse_HomeCarePlan", C::Nothing},
        {"STATION..sp_Check_RemoteControl_Charges", C::Columns, {"Amount"}},
        {"STATION..sp_Check_User_Department_Access", C::Columns, {"Lastname", "FirstName", "MiddleName"}},
        {"STATION..sp_Comm_UpdateMasterFile", C::Nothing},
        {"STATION..sp_ER_InsertCardioMasterfile", C::Nothing},
        {"STATION..sp_Get_ADMPackage_Items", C::Columns,
         {{}, held("item code"), held("revenue code"), held("description"), held("quantity"), held("amount of the item line"),
          held("inventory location"), held("PackageItemState")}},
        {"STATION..sp_Get_AdmPackages", C::Columns, {held("package code"), held("description"), held("gross amount")}},
        {"STATION..sp_Get_ARCodes", C::Columns, {"ARCode"}},
        {"STATION..sp_Get_Patient_AdditionalDoctors", C::Columns, {"ID", "Name"}},
        {"STATION..sp_Get_Patient_ADMTypeMembership", C::Columns, {"Membership", "ADMType"}},
        {"STATION..sp_Get_Patient_CurrentPostedProcedure", C::Columns,
         {held("RVS code"), held("description"), held("RVS unit value"), held("operation date"), held("hospital fee"), held("professional fee"),
          held("case rate")}},
        {"STATION..sp_GetList_Patients_Protocol", C::Columns, QStringList{{}, held("admission number")} + shown(7)},
        {"STATION..sp_LoadSOP", C::Columns, {"SOPTitle", "SOPCode", "QPNumber", "SOPDescription", "Department"}},
        {"STATION..sp_Nurse__GetLabStatRequest_RequestNumber", C::Columns, {"SectionID", "Stat", "ExamID", "SpecimenID", "RequestNum"}},
        {"STATION..sp_Nurse_Append_tbBillAdjustInfo", C::Nothing},
        {"STATION..sp_Nurse_AssessmentEntry", C::Nothing},
        {"STATION..sp_Nurse_AssessmentStatus", C::Columns,
         {held("the assessment's key, which the revocation sends"), {}, {}, {}, {}, held("AssessmentNumber"), {}, {}, held("date and time"), {},
          held("status: Given, REVOKED or open")}},
        {"STATION..sp_Nurse_ChargingCodes", C::Columns, {"RevenueID", "ItemName"}},
        {"STATION..sp_Nurse_Check_ClearedDepartment", C::Columns, {"ClearDate"}},
        {"STATION..sp_Nurse_Check_OtherDept_If_CashBasis", C::Columns, {"CashBasis", "Department"}},
        {"STATION..sp_Nurse_Check_Request", C::Columns, {"StationID", "RecordStatus", "RevokeBy", "RevokeDate", "ProcessBy", "ProcessDate"}},
        {"STATION..sp_Nurse_Clinical_AssessmentStatus", C::Columns,
         {held("first value, which the revocation sends"), {}, held("department code"), {}, held("amount"), held("assessment number"), {}, {},
          held("date and time"), {}, held("status: Given, REVOKED or open"), held("remarks")}},
        {"STATION..sp_Nurse_Get_AdministeredMeds_Details", C::Columns,
         {held("date and time entered"), held("date and time administered"), held("administered by"), held("quantity"), {}}},
        {"STATION..sp_Nurse_Get_Assess_ClinicalDeparment", C::Columns, {"RevenueID", "ItemName"}},
        {"STATION..sp_Nurse_Get_CMRemarks", C::Columns, {{}, held("the remark, handed back")}},
        {"STATION..sp_Nurse_Get_DischargeInstructions_MedicationsSheet", C::Columns,
         {"CivilStatus", "Sex", "Age", "physician", "FinalDiagnosis", "Instructions", "Medications", "CheckUpTo", "CheckUpInOn", "TransNum"}},
        {"STATION..sp_Nurse_Get_Doctors_Rate", C::Columns, {"Amount"}},
        {"STATION..sp_Nurse_Get_LabAutoPrint", C::Columns,
         {held("patient name"), held("examination"), held("date and time"), held("charge-slip number"), held("request number"),
          held("admission number")}},
        {"STATION..sp_Nurse_Get_LaboratoryExamPosted", C::Columns, QStringList{{}, {}, held("charge slip")} + shown(9),
         {"Section", "Type", "TRANSPLANT", "DIALYSIS", "Code", "Specimen", "CHARGE DATE", "NURSE", "RequestNum"}},
        {"STATION..sp_Nurse_Get_New_Admissions", C::Columns, {"Adm#", "Hosp#", "Patient", "Admission Date", "Room#"}},
        {"STATION..sp_Nurse_Get_Patient_Administered_Medicines_PerItem", C::Columns,
         {"Trans. Date", "Drug Name", "Drug Code", "Qty", "Administered", "Requestnum"}},
        {"STATION..sp_Nurse_Get_Patient_BillingCheckList", C::Columns, {{}, held("item description"), held("item number"), held("CheckListItemState")}},
        {"STATION..sp_Nurse_Get_Patient_ClaimSlip", C::Columns, QStringList{"IDNum"} + shown(3)},
        {"STATION..sp_Nurse_Get_Patient_ForDischarge", C::Columns,
         {held("admission number"), {}, held("patient name"), held("date and time"), held("date and time"), held("admission date and time"),
          held("room"), held("attending doctor"), held("date and time")},
         {"Good Up To"}},
        {"STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet", C::Columns,
         {held("admission number"), {}, held("patient name"), held("discharge date and time, or empty"), held("date and time"),
          held("admission date and time"), {}, {}}},
        {"STATION..sp_Nurse_Get_PatientType", C::Columns, {"isSpecial"}},
        {"STATION..sp_Nurse_Get_ProfileList", C::Columns, {"ExamID", "ExamName", "ProfileID", "ProfileName"}},
        {"STATION..sp_Nurse_Get_RadiologyAutoPrint", C::Columns,
         {held("patient name"), held("examination name"), held("request date and time"), {}, held("request number"), held("admission number"),
          held("hospital number"), held("room"), held("sex"), held("age"), held("address"), held("civil status"), held("attending doctor"),
          held("doctor of the result")}},
        {"STATION..sp_Nurse_Get_RadiologyResults", C::Columns,
         {"XrayNum", "Interpretation", "TelNum", "ControlNum", "Radiologist2", "Remarks", "RadCode", "Radiologist3", "Radiologist4"}},
        {"STATION..sp_Nurse_Get_RequestNum_ReferenceNum", C::Columns, {"RequestNum", "ReferenceNum"}},
        {"STATION..sp_Nurse_Get_ResultsAutoPrint", C::Rows},
        {"STATION..sp_Nurse_Get_RoomClassification", C::Columns, {"RoomClassID"}},
        {"STATION..sp_Nurse_GetLabExam_Specimen", C::Columns, {"Code", "Description"}},
        {"STATION..sp_Nurse_GetMRI_Result", C::Columns, {"Interpretation", "XrayNum", "ControlNum", "RadCode2", "Encoder", "RadCode"}},
        {"STATION..sp_Nurse_GetPatient_LabResult_MaxCol", C::Columns, {"maxcol", "StartDate"}},
        {"STATION..sp_Nurse_GetPatient_LabResult_NormalValues", C::Columns,
         {"Section", "Exam", "NormalValue", "LabExamID", "Resultdate", "result"}},
        {"STATION..sp_Nurse_GetPatientMedicines", C::Columns,
         {held("item code"), held("medicine name"), {}, held("quantity"), held("quantity administered"), held("request number"),
          held("quantity received from the patient"), held("ordered date"), held("unused or going-home quantity"),
          held("stock-card sequence number"), held("stock-card reference number")}},
        {"STATION..sp_Nurse_HS_Result_PackageExams", C::Columns, {"NsFormType", "RequestNum"}},
        {"STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines", C::Nothing},
        {"STATION..sp_Nurse_LoadRooms", C::Columns,
         {{}, held("room ID"), held("station"), held("capacity"), held("beds left"), held("room rate"), held("status"), held("accommodation"),
          held("amenities"), held("status ID")}},
        {"STATION..sp_Nurse_PatientList_New", C::Columns,
         {held("admission number"), held("last name"), held("first name"), held("middle name"), held("admission date"), held("discharged date"),
          held("billing date, not empty once billed"), held("room ID"), held("birth date"), held("sex"), held("hospital number"),
          held("attending doctor"), held("cash-basis flag"), held("cash-basis note")}},
        {"STATION..sp_Nurse_PrintAssessment", C::Nothing},
        {"STATION..sp_Nurse_Process_Pending_NotificationOfRoomTransfer", C::Columns,
         {held("patient name"), held("hospital number"), held("admission number"), held("request date and time"), held("old room"),
          held("new room"), held("room rate"), {}, held("old station"), held("new station"), held("transfer number")}},
        {"STATION..sp_Nurse_ReprintChargeSlip", C::Nothing},
        {"STATION..sp_Nurse_Revoke_Assessment", C::Nothing},
        {"STATION..sp_Nurse_Revoke_Request", C::Nothing},
        {"STATION..sp_Nurse_RevokeTranscriptionNotes", C::Nothing},
        {"STATION..sp_Nurse_Save_CreditMemo_CommunicationFile", C::Nothing},
        {"STATION..sp_Nurse_Save_CTCharging", C::Nothing},
        {"STATION..sp_Nurse_Save_HSCharging", C::Nothing},
        {"STATION..sp_Nurse_Save_Patient_AdministeredMedicines", C::Nothing},
        {"STATION..sp_Nurse_Save_Patient_BillingCheckList", C::Nothing},
        {"STATION..sp_Nurse_Save_Patient_HTWT", C::Nothing},
        {"STATION..sp_Nurse_Save_USCharging", C::Nothing},
        {"STATION..sp_Nurse_Save_XRCharging", C::Nothing},
        {"STATION..sp_Nurse_SaveChargePrint", C::Nothing},
        {"STATION..sp_Nurse_SaveStatRequest", C::Nothing},
        {"STATION..sp_Nurse_SaveTranscriptionNote", C::Nothing},
        {"STATION..sp_Nurse_TranscriptionStatus", C::Columns,
         {held("note number"), held("patient name"), held("item code"), held("description"), held("assessment number"), held("amount"),
          held("status")}},
        {"STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet", C::Nothing},
        {"STATION..sp_Nurse_Update_NotificationForRoomTransfer", C::Nothing},
        {"STATION..sp_Nurse_Update_NurseNotes_New", C::Nothing},
        {"STATION..sp_Nurse_Update_OtherInfo", C::Nothing},
        {"STATION..sp_Nurse_Update_Patient_Doctors", C::Nothing},
        {"STATION..sp_Nurse_Update_PatientMedicines", C::Nothing},
        {"STATION..sp_Save_Oxygen_Monitoring", C::Nothing},
        {"STATION..sp_Save_PackageItems_Unused", C::Nothing},
        {"STATION..sp_Save_Station_Logs", C::Nothing},
        {"STATION..sp_Save_Supervisor_Transaction", C::Nothing},
        {"STATION..sp_Update_MarkerForMonitor", C::Nothing},
        {"STATION..sp_Validate_Patient", C::Rows},
        {"STATION..sp_VerifyNurse_Charges", C::Columns, {"Amount"}},
        {"STATION..spNurse_PrintToWard", C::Rows},
        {"STATION..spNurse_SaveUserRights", C::Nothing},
        {"STATION..spNurse_SearchNurseUsers", C::Columns, {held("employee code"), held("name"), held("position")}},
        // The report templates' own data: each template reads its columns by name, and laying out every
        // template with the demo hospital's rows (tests/platform/reports) finds a column it lacks.
        {"PATIENT_DATA..sp_Adm_Rpt_CensusAllStations", C::Rows},
        {"PATIENT_DATA..sp_Adm_Rpt_RoomTransferByDate", C::Rows},
        {"STATION..sp_Nurse_HS_ResultReport", C::Rows},
        {"STATION..sp_Nurse_Rpt_RequestsAndOrders", C::Rows},
        {"STATION..sp_Nurse_Rpt_StationIncome", C::Rows},
        {"STATION..sp_Nurse_Rpt_StationIncomeSummary", C::Rows},
    };
    return table;
}

QString key(const QString &name)
{
    const db::ObjectName parts = db::splitObjectName(name);
    return (parts.database.isEmpty() ? QString() : parts.database.toUpper() + QStringLiteral("..")) + parts.object.toLower();
}

const Contract *contractOf(const QString &called)
{
    // A name composed at run time ("sp_Nurse_Save_%1Charging") stands for every procedure it can become.
    const QString pattern = QRegularExpression::escape(key(called)).replace(QStringLiteral("\\%1"), QStringLiteral("\\w+"));
    const QRegularExpression match(QStringLiteral("^") + pattern + u'$', QRegularExpression::CaseInsensitiveOption);
    for (const Contract &c : contracts())
        if (match.match(key(QLatin1String(c.procedure))).hasMatch())
            return &c;
    return nullptr;
}

TEST(ProcedureContracts, EveryProcedureTheProgramCallsIsInTheTable)
{
    const std::vector<test::ProgramText> called = test::calledProcedures();
    ASSERT_GT(called.size(), 100u); // the sources were found and read
    for (const test::ProgramText &c : called)
        EXPECT_NE(contractOf(c.text), nullptr) << c.where.toStdString() << " calls " << c.text.toStdString()
                                               << ", which the table of the hospital's procedures does not hold";
}

// What the program does with each procedure's result keeps to the table: an executed procedure's result is
// left alone, of one that only answers with rows nothing but their presence is read, and a column read by
// name is one the table gives.
TEST(ProcedureContracts, TheProgramReadsOnlyWhatTheTableGives)
{
    using Use = test::ProcedureCall::Use;
    const std::vector<test::ProcedureCall> calls = test::procedureCalls();
    ASSERT_GT(calls.size(), 100u); // the sources were found and read
    for (const test::ProcedureCall &call : calls) {
        const Contract *c = contractOf(call.procedure);
        if (!c)
            continue; // the test above names it
        const std::string where = call.where.toStdString() + " (" + call.procedure.toStdString() + ")";
        switch (c->kind) {
        case Contract::Nothing:
            EXPECT_EQ(call.use, Use::Dropped) << where << " uses the result of a procedure that is executed and nothing read";
            break;
        case Contract::Rows:
            EXPECT_NE(call.use, Use::Read) << where << " reads columns of a procedure whose columns the table does not give";
            break;
        case Contract::Columns:
            for (const QString &field : call.fieldsByName)
                EXPECT_TRUE(c->columns.contains(field, Qt::CaseInsensitive) || c->named.contains(field, Qt::CaseInsensitive))
                    << where << " reads the column " << field.toStdString() << ", which the table does not give";
            break;
        }
    }
}

// The sources are read for what they do with a call's result as a nurse's data module writes it.
TEST(ProcedureContracts, TheReadsOfACallAreFoundInTheCode)
{
    using Use = test::ProcedureCall::Use;
    const struct {
        const char *cpp;
        const char *procedure;
        Use use;
        const char *fields;
        size_t names = 1; // the procedures the call may name
    } cases[] = {
        {R"(sharedConnection().call(QStringLiteral("STATION..sp_Save_Station_Logs"), {idNum});)", "STATION..sp_Save_Station_Logs", Use::Dropped, ""},
        {R"(if (!key.isEmpty()) cn.call(QStringLiteral("Station..BuildHCP"), {idNum});)", "Station..BuildHCP", Use::Dropped, ""},
        {R"(return !sharedConnection().call(QStringLiteral("STATION..List_PendingRequest"), {idNum}).eof();)", "STATION..List_PendingRequest",
         Use::RowsOnly, ""},
        {R"(const db::Recordset rs = cn.call(QStringLiteral("X..Waiting"), {s}); if (rs.eof()) return 0; return rs.recordCount();)", "X..Waiting",
         Use::RowsOnly, ""},
        {R"(const QVariant id = sharedConnection().call(QStringLiteral("STATION..sp_Save_Station_Logs"), {idNum}).value(QStringLiteral("LogID"));)",
         "STATION..sp_Save_Station_Logs", Use::Read, "LogID"},
        {R"(const db::Recordset rs = sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge"), {station});
            if (rs.eof()) return std::nullopt;
            return rs.value(QStringLiteral("Good Up To"));)",
         "Station..sp_Nurse_Get_Patient_ForDischarge", Use::Read, "Good Up To"},
        {R"(grid->setDataSource(sharedConnection().call(QStringLiteral("STATION..Nurse_Station")));)", "STATION..Nurse_Station", Use::Read, ""},
        {R"(return sharedConnection().call(QStringLiteral("STATION..Nurse_GetUnitDose"), {IDNum});)", "STATION..Nurse_GetUnitDose", Use::Read, ""},
        {R"(cn.call(letter == u"E" ? QStringLiteral("Nurse_addecg_rep") : QStringLiteral("Nurse_addpulmo_rep"), values);)", "Nurse_addecg_rep",
         Use::Dropped, "", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cpp);
        const std::vector<test::ProcedureCall> calls = test::callsIn(QStringLiteral("case.cpp"), QString::fromUtf8(c.cpp));
        ASSERT_EQ(calls.size(), c.names);
        EXPECT_EQ(calls[0].procedure.toStdString(), c.procedure);
        EXPECT_EQ(calls[0].use, c.use);
        EXPECT_EQ(calls[0].fieldsByName.join(u',').toStdString(), c.fields);
    }
}

// How many arguments an embedded procedure takes: its highest ?N.
int arityOf(const db::EmbeddedProcedure &procedure)
{
    int most = 0;
    static const QRegularExpression numbered(QStringLiteral(R"(\?(\d+))"));
    for (auto m = numbered.globalMatch(procedure.sql); m.hasNext();)
        most = std::max(most, m.next().captured(1).toInt());
    return most;
}

TEST(ProcedureContracts, TheEmbeddedProceduresReturnWhatTheHospitalsReturn)
{
    hospitaldb::registerNativeProcedures();
    test::TestDatabase db;
    db::EmbeddedConnection &cn = db.connection();
    for (const Contract &c : contracts()) {
        const QString name = QLatin1String(c.procedure);
        SCOPED_TRACE(c.procedure);
        const auto procedure = db::findEmbeddedProcedure(name);
        ASSERT_TRUE(procedure.has_value()) << "the embedded database lacks " << c.procedure;
        // A date for every argument, which every column a procedure writes takes: the columns of a result
        // do not depend on its rows. Whatever it writes goes back with the transaction.
        const QVariantList args(arityOf(*procedure), QStringLiteral("2026-01-05 08:00:00"));
        db::Recordset rs;
        try {
            db::Transaction scratch(cn);
            rs = cn.call(name, args);
        } catch (const db::DbError &e) {
            ADD_FAILURE() << c.procedure << " failed: " << e.description().toStdString();
            continue;
        }
        switch (c.kind) {
        case Contract::Nothing:
            EXPECT_EQ(rs.fieldCount(), 0) << c.procedure << " is executed and nothing is read, yet returns "
                                          << rs.fields().join(QStringLiteral(", ")).toStdString();
            break;
        case Contract::Columns: {
            // The columns as the table has them, each name where it gives one and what the demo calls the others.
            QStringList expected = c.columns;
            for (qsizetype i = 0; i < expected.size(); ++i)
                if (!isName(expected[i]))
                    expected[i] = rs.fields().value(i, expected[i]);
            EXPECT_EQ(rs.fields().join(QStringLiteral(", ")).toStdString(), expected.join(QStringLiteral(", ")).toStdString())
                << c.procedure << " returns " << rs.fieldCount() << " columns where the table gives " << c.columns.size();
            for (const QString &name : c.named)
                EXPECT_TRUE(rs.fields().contains(name)) << c.procedure << " lacks the column " << name.toStdString() << ", which the program reads";
            break;
        }
        case Contract::Rows:
            EXPECT_GT(rs.fieldCount(), 0) << c.procedure << " returns no result";
            break;
        }
    }
}

} // namespace
} // namespace caretide
