/*
 * Holds the table of the database procedures the program may call, with how many values each takes
 * and what its result offers, and checks the program against it while tests run. watchProcedureUse
 * hooks checkCall and checkRead into the db layer as observers, so each call and each field read
 * adds a test failure when it strays from the table, and ProcedureUseUnwatched switches both hooks
 * off while it lives. Every lookup goes through procedureContract, which compares names in key
 * form and lets a "%1" in a composed name stand for any word. A column entry is a name the code
 * must read by name, an "(...)" description of a column read by its place, or an empty string for
 * a column only shown.
 */
#include "support/ProcedureContracts.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlNames.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

namespace caretide::test {

namespace {

// A column only shown, so many times.
QStringList shown(int count)
{
    // The empty strings mark columns that are neither named nor described, so isColumnName rejects
    // them and checkRead lets the code read them by place; shown(3) gives three such entries.
    return QStringList(count, QString());
}

// A column read by its place: what it holds, in parentheses.
QString held(const char *what)
{
    // The parentheses are what isColumnName looks for to tell a description from a column name;
    // held("amount") gives "(amount)".
    return u'(' + QLatin1String(what) + u')';
}

// The form in which called names and table names are compared: the database part, when there is
// one, upper-cased and joined by ".." to the object part lower-cased. If the split of
// "STATION..Nurse_GetHrt" gives "STATION" and "Nurse_GetHrt", the key is "STATION..nurse_gethrt".
// A name with no database part keeps none, so it can only match a table entry that has none
// either, such as "Nurse_addecg_rep".
QString key(const QString &name)
{
    const db::ObjectName parts = db::splitObjectName(name);
    return (parts.database.isEmpty() ? QString() : parts.database.toUpper() + QStringLiteral("..")) + parts.object.toLower();
}

} // namespace

// Each entry gives the procedure's name, the value counts a call may pass, what the result offers
// (Nothing, Rows, Columns or Template), the columns in their order for Columns, and optionally
// more columns that are only read by name.
const std::vector<ProcedureContract> &procedureContracts()
{
    using C = ProcedureContract;
    // Built once on first use and never changed, so the pointers procedureContract hands out stay
    // valid for the rest of the run. An entry with two counts, such as {28, 23}, accepts a call
    // with either. For Columns the list is positional: index i describes column i of the result,
    // which is why shown() and held() pad the places the code does not read by name.
    static const std::vector<ProcedureContract> table{
        {"Nurse_addecg_rep", {21}, C::Nothing},
        {"Nurse_addpulmo_rep", {12}, C::Nothing},
        {"sp_hrtsearchresult", {2}, C::Columns,
         {"rhythm", "atrial", "ventric", "pwave", "pr_inter", "qrs", "st_seg", "twave", "qt_inter", "interpret", "ExamTime", "ResidentID",
          "BP", "WT", "Transtime", "Height", "result"}},
        {"BILLING..sp_Billing_RevokeHBPS", {3}, C::Nothing},
        {"HEMODIALYSIS..sp_Get_Hemodialysis_Request", {1}, C::Columns, QStringList{{}, held("the notification's key, which the revoke sends back")} + shown(8)},
        {"HEMODIALYSIS..sp_Revoke_Hemodialysis_Request", {1}, C::Nothing},
        {"HEMODIALYSIS..sp_Save_Hemodialysis_Request", {19}, C::Nothing},
        {"INVENTORY..CheckHAlertRefrigerated", {1}, C::Columns, {"HighAlert", "Refrigerated"}},
        {"INVENTORY..Drug_ListPostedDrugs", {4}, C::Columns,
         QStringList{held("date of the transaction"), {}, held("issued by"), {}, {}, held("transaction"), held("quantity")} + shown(6)},
        {"INVENTORY..Pharma_AppendCM", {8}, C::Nothing},
        {"INVENTORY..Pharma_EraseCM", {3}, C::Nothing},
        {"INVENTORY..Pharma_GetActualAmount", {2}, C::Columns, {"Amount"}},
        {"INVENTORY..Pharma_GetCMPrint", {2}, C::Columns, {"DispenserName", "Encoder", "ItemID", "Quantity", "Amount", "REFNUM"}},
        {"INVENTORY..sp_Get_CompanyPrice", {2}, C::Columns, {"CompanyPrice"}},
        {"LABORATORY..Lab_CleanUp_tbLabRequestForm", {1}, C::Nothing},
        {"LABORATORY..Lab_NurseCharging2", {1}, C::Nothing},
        {"LABORATORY..Lab_SaveRequestForm", {12}, C::Nothing},
        {"PATIENT_DATA..sp_Adm_CensusByStation", {2}, C::Nothing},
        {"PATIENT_DATA..sp_Adm_RoomTransfer", {6}, C::Nothing},
        {"PATIENT_DATA..sp_adm_SummaryOfRoomTransfer", {1}, C::Nothing},
        {"PATIENT_DATA..sp_Get_OPD_Classification", {1}, C::Columns, {"RateType"}},
        {"PATIENT_DATA..UpdateHospitalInfo", {34}, C::Nothing},
        {"RADIOLOGY..Radiology_CheckIfHMO", {1}, C::Columns, {"Class"}},
        {"RADIOLOGY..spMRI_ResultPrint", {20}, C::Nothing},
        {"RADIOLOGY..SPRADIO_ResultPrint", {24}, C::Nothing},
        {"SCHEDULE..sp_Get_ORSCHEDULE", {1}, C::Columns, {"RoomName", "StartTime", "Length", "Description", "CategoryName"}},
        {"SCHEDULE..sp_Get_TransactionDate", {0}, C::Columns, {"tdate"}},
        {"SCHEDULE..sp_List_ORRooms", {0}, C::Columns, {"Room Name"}},
        {"SCHEDULE..sp_ListORSchedule_Request", {1}, C::Columns,
         shown(5) + QStringList{held("first value of the revoke"), held("second value of the revoke"), held("status: Confirmed, Revoked or open"),
                                held("fourth value of the revoke")}},
        {"SCHEDULE..sp_Revoke_ORSchedule_Request", {4}, C::Nothing},
        {"SCHEDULE..sp_Save_RequestORSchedule", {25}, C::Nothing},
        {"STATION..BuildHCP", {10}, C::Nothing},
        {"STATION..List_AllCharges", {3}, C::Columns,
         {held("department code"), held("item code"), held("description"), held("quantity, \"-\" first for a cancellation"), held("amount"),
          held("charge-slip number"), held("date and time of posting"), {}, held("inventory location")}},
        {"STATION..List_AllTakeHomeMeds", {3}, C::Columns, shown(6) + QStringList{held("status, \"REVOKED\" for a cancelled request"), held("request number")}},
        {"STATION..List_PendingRequest", {1}, C::Rows},
        {"STATION..Nurse_AppendCharging", {20}, C::Nothing},
        {"STATION..Nurse_AppendDiet", {7}, C::Nothing},
        {"STATION..Nurse_AppendHomeMeds", {23}, C::Nothing},
        {"STATION..Nurse_AppendNurseLogBook", {28, 23}, C::Nothing},
        {"STATION..Nurse_CensusList", {1}, C::Rows},
        {"STATION..Nurse_CheckDcrNotice", {1}, C::Columns,
         {"RecordStatus", "BillUpTo", "OperationDate", "procedures", "OrderedDate", "medicalfees", "Remarks", "FinalDiagnosis", "Noticedate"}},
        {"STATION..Nurse_CheckDischargeListFromCashier", {1}, C::Rows},
        {"STATION..Nurse_CheckDischargeNotice", {1}, C::Columns, {"RecordStatus"}},
        {"STATION..Nurse_CheckExam_Posted", {3}, C::Columns, {"ProcessDate"}},
        {"STATION..Nurse_CheckExamStatus", {3}, C::Columns, {"Requestdate"}},
        {"STATION..Nurse_CheckPatientRoom", {3}, C::Columns, {"RoomID", "StationID"}},
        {"STATION..Nurse_dischargeList", {2}, C::Nothing},
        {"STATION..Nurse_GetExamAmount", {3}, C::Columns, {"Amount"}},
        {"STATION..Nurse_GetHrt", {1}, C::Columns,
         {"Request No.", "EXAMINATION NAME", "TRANS. DATE", "RESULT DATE", "Form", "ATTN. DOCTOR", "CARDIOLOGIST", "ReaderID", "NsFormType",
          "echoclassification"}},
        {"STATION..Nurse_GetICDDiagnosis", {1}, C::Columns,
         {{}, held("ICD code"), held("RVS code"), held("description"), held("RVS unit value"), held("case-rate package"), held("hospital fee"),
          held("professional fee"), held("operation date")}},
        {"STATION..Nurse_GetMRI", {1}, C::Columns,
         {"TRANS. NO", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME", "Interpretation"}},
        {"STATION..Nurse_GetNeuro", {1}, C::Columns,
         {"Code", "Description", "Request Date/Time", "Charge Slip", "Request No.", "Section", "File Number"}},
        {"STATION..Nurse_GetNotes", {1}, C::Columns, {"Date / Time", "Day Shift", "Entered By", "User ID", "TransNum"}},
        {"STATION..Nurse_GetNuclear", {1}, C::Columns,
         {"TRANS. NO.", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName", "Interpretation"}},
        {"STATION..Nurse_GetPT", {1}, C::Columns,
         {"REF. NO", "REQ. NO", "EXAM. NAME", "RESULT DATE", "result", "INITIALEVALUATION", "Endorsement"}},
        {"STATION..Nurse_GetPulmo", {1}, C::Columns,
         {"TRANS. NO.", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName", "Interpretation"}},
        {"STATION..Nurse_GetUnitDose", {1}, C::Columns,
         {{}, held("the line's key, which the update sends back"), {}, {}, {}, held("continue flag: \"YES\" or \"NO\"")}},
        {"STATION..Nurse_Save_Allergy", {14}, C::Nothing},
        {"STATION..Nurse_Save_Profile", {27}, C::Nothing},
        {"STATION..Nurse_SaveNursingNotes", {6}, C::Nothing},
        {"STATION..Nurse_SendDcrNotice", {15}, C::Nothing},
        {"STATION..Nurse_Station", {0}, C::Columns, {held("station code"), held("station name")}},
        {"STATION..Nurse_UpdateCharging", {15}, C::Nothing},
        {"STATION..Nurse_UpdatePatientHistory", {4}, C::Nothing},
        {"STATION..Nurse_UpdateUnitDose", {4}, C::Nothing},
        {"STATION..Nurse_UpdateVitalSigns", {12}, C::Nothing},
        {"STATION..NurseHomeCarePlan_Retrieve", {1}, C::Columns,
         {"Activitylevel", "dietinstruction", "consideration", "whattoobserve", "treatment", "receivedby", "guardianname", "dischargenurse",
          "docdate", "receiveddate", "descriptionid", "Description"}},
        {"STATION..Save_Nurse_HomeCarePlan", {17}, C::Nothing},
        {"STATION..sp_Check_RemoteControl_Charges", {1}, C::Columns, {"Amount"}},
        {"STATION..sp_Check_User_Department_Access", {3}, C::Columns, {"Lastname", "FirstName", "MiddleName"}},
        {"STATION..sp_Comm_UpdateMasterFile", {2}, C::Nothing},
        {"STATION..sp_ER_InsertCardioMasterfile", {10}, C::Nothing},
        {"STATION..sp_Get_ADMPackage_Items", {2}, C::Columns,
         {{}, held("item code"), held("revenue code"), held("description"), held("quantity"), held("amount of the item line"),
          held("inventory location"), held("PackageItemState")}},
        {"STATION..sp_Get_AdmPackages", {1}, C::Columns, {held("package code"), held("description"), held("gross amount")}},
        {"STATION..sp_Get_ARCodes", {3}, C::Columns, {"ARCode"}},
        {"STATION..sp_Get_Patient_AdditionalDoctors", {1}, C::Columns, {"ID", "Name"}},
        {"STATION..sp_Get_Patient_ADMTypeMembership", {1}, C::Columns, {"Membership", "ADMType"}},
        {"STATION..sp_Get_Patient_CurrentPostedProcedure", {1}, C::Columns,
         {held("RVS code"), held("description"), held("RVS unit value"), held("operation date"), held("hospital fee"), held("professional fee"),
          held("case rate")}},
        {"STATION..sp_GetList_Patients_Protocol", {2}, C::Columns, QStringList{{}, held("admission number")} + shown(7)},
        {"STATION..sp_LoadSOP", {1}, C::Columns, {"SOPTitle", "SOPCode", "QPNumber", "SOPDescription", "Department"}},
        {"STATION..sp_Nurse__GetLabStatRequest_RequestNumber", {3}, C::Columns, {"SectionID", "Stat", "ExamID", "SpecimenID", "RequestNum"}},
        {"STATION..sp_Nurse_Append_tbBillAdjustInfo", {8}, C::Nothing},
        {"STATION..sp_Nurse_AssessmentEntry", {12, 11}, C::Nothing},
        {"STATION..sp_Nurse_AssessmentStatus", {1}, C::Columns,
         {held("the assessment's key, which the revocation sends"), {}, {}, {}, {}, held("AssessmentNumber"), {}, {}, held("date and time"), {},
          held("status: Given, REVOKED or open")}},
        {"STATION..sp_Nurse_ChargingCodes", {1}, C::Columns, {"RevenueID", "ItemName"}},
        {"STATION..sp_Nurse_Check_ClearedDepartment", {2}, C::Columns, {"ClearDate"}},
        {"STATION..sp_Nurse_Check_OtherDept_If_CashBasis", {2}, C::Columns, {"CashBasis", "Department"}},
        {"STATION..sp_Nurse_Check_Request", {1}, C::Columns, {"StationID", "RecordStatus", "RevokeBy", "RevokeDate", "ProcessBy", "ProcessDate"}},
        {"STATION..sp_Nurse_Clinical_AssessmentStatus", {1}, C::Columns,
         {held("first value, which the revocation sends"), {}, held("department code"), {}, held("amount"), held("assessment number"), {}, {},
          held("date and time"), {}, held("status: Given, REVOKED or open"), held("remarks")}},
        {"STATION..sp_Nurse_Get_AdministeredMeds_Details", {3}, C::Columns,
         {held("date and time entered"), held("date and time administered"), held("administered by"), held("quantity"), {}}},
        {"STATION..sp_Nurse_Get_Assess_ClinicalDeparment", {2}, C::Columns, {"RevenueID", "ItemName"}},
        {"STATION..sp_Nurse_Get_CMRemarks", {1}, C::Columns, {{}, held("the remark, handed back")}},
        {"STATION..sp_Nurse_Get_DischargeInstructions_MedicationsSheet", {1}, C::Columns,
         {"CivilStatus", "Sex", "Age", "physician", "FinalDiagnosis", "Instructions", "Medications", "CheckUpTo", "CheckUpInOn", "TransNum"}},
        {"STATION..sp_Nurse_Get_Doctors_Rate", {2}, C::Columns, {"Amount"}},
        {"STATION..sp_Nurse_Get_LabAutoPrint", {1}, C::Columns,
         {held("patient name"), held("examination"), held("date and time"), held("charge-slip number"), held("request number"),
          held("admission number")}},
        {"STATION..sp_Nurse_Get_LaboratoryExamPosted", {4}, C::Columns, QStringList{{}, {}, held("charge slip")} + shown(9),
         {"Section", "Type", "TRANSPLANT", "DIALYSIS", "Code", "Specimen", "CHARGE DATE", "NURSE", "RequestNum"}},
        {"STATION..sp_Nurse_Get_New_Admissions", {1}, C::Columns, {"Adm#", "Hosp#", "Patient", "Admission Date", "Room#"}},
        {"STATION..sp_Nurse_Get_Patient_Administered_Medicines_PerItem", {2}, C::Columns,
         {"Trans. Date", "Drug Name", "Drug Code", "Qty", "Administered", "Requestnum"}},
        {"STATION..sp_Nurse_Get_Patient_BillingCheckList", {1}, C::Columns, {{}, held("item description"), held("item number"), held("CheckListItemState")}},
        {"STATION..sp_Nurse_Get_Patient_ClaimSlip", {1}, C::Columns, QStringList{"IDNum"} + shown(3)},
        {"STATION..sp_Nurse_Get_Patient_ForDischarge", {1}, C::Columns,
         {held("admission number"), {}, held("patient name"), held("date and time"), held("date and time"), held("admission date and time"),
          held("room"), held("attending doctor"), held("date and time")},
         {"Good Up To"}},
        {"STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet", {1}, C::Columns,
         {held("admission number"), {}, held("patient name"), held("discharge date and time, or empty"), held("date and time"),
          held("admission date and time"), {}, {}}},
        {"STATION..sp_Nurse_Get_PatientType", {2}, C::Columns, {"isSpecial"}},
        {"STATION..sp_Nurse_Get_ProfileList", {1}, C::Columns, {"ExamID", "ExamName", "ProfileID", "ProfileName"}},
        {"STATION..sp_Nurse_Get_RadiologyAutoPrint", {2}, C::Columns,
         {held("patient name"), held("examination name"), held("request date and time"), {}, held("request number"), held("admission number"),
          held("hospital number"), held("room"), held("sex"), held("age"), held("address"), held("civil status"), held("attending doctor"),
          held("doctor of the result")}},
        {"STATION..sp_Nurse_Get_RadiologyResults", {2}, C::Columns,
         {"XrayNum", "Interpretation", "TelNum", "ControlNum", "Radiologist2", "Remarks", "RadCode", "Radiologist3", "Radiologist4"}},
        {"STATION..sp_Nurse_Get_RequestNum_ReferenceNum", {4}, C::Columns, {"RequestNum", "ReferenceNum"}},
        {"STATION..sp_Nurse_Get_ResultsAutoPrint", {1}, C::Rows},
        {"STATION..sp_Nurse_Get_RoomClassification", {1}, C::Columns, {"RoomClassID"}},
        {"STATION..sp_Nurse_GetLabExam_Specimen", {1}, C::Columns, {"Code", "Description"}},
        {"STATION..sp_Nurse_GetMRI_Result", {1}, C::Columns, {"Interpretation", "XrayNum", "ControlNum", "RadCode2", "Encoder", "RadCode"}},
        {"STATION..sp_Nurse_GetPatient_LabResult_MaxCol", {1}, C::Columns, {"maxcol", "StartDate"}},
        {"STATION..sp_Nurse_GetPatient_LabResult_NormalValues", {1}, C::Columns,
         {"Section", "Exam", "NormalValue", "LabExamID", "Resultdate", "result"}},
        {"STATION..sp_Nurse_GetPatientMedicines", {1}, C::Columns,
         {held("item code"), held("medicine name"), {}, held("quantity"), held("quantity administered"), held("request number"),
          held("quantity received from the patient"), held("ordered date"), held("unused or going-home quantity"),
          held("stock-card sequence number"), held("stock-card reference number")}},
        {"STATION..sp_Nurse_HS_Result_PackageExams", {2}, C::Columns, {"NsFormType", "RequestNum"}},
        {"STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines", {1}, C::Nothing},
        {"STATION..sp_Nurse_LoadRooms", {1}, C::Columns,
         {{}, held("room ID"), held("station"), held("capacity"), held("beds left"), held("room rate"), held("status"), held("accommodation"),
          held("amenities"), held("status ID")}},
        {"STATION..sp_Nurse_PatientList_New", {5}, C::Columns,
         {held("admission number"), held("last name"), held("first name"), held("middle name"), held("admission date"), held("discharged date"),
          held("billing date, not empty once billed"), held("room ID"), held("birth date"), held("sex"), held("hospital number"),
          held("attending doctor"), held("cash-basis flag"), held("cash-basis note")}},
        {"STATION..sp_Nurse_PrintAssessment", {1}, C::Nothing},
        {"STATION..sp_Nurse_Process_Pending_NotificationOfRoomTransfer", {2}, C::Columns,
         {held("patient name"), held("hospital number"), held("admission number"), held("request date and time"), held("old room"),
          held("new room"), held("room rate"), {}, held("old station"), held("new station"), held("transfer number")}},
        {"STATION..sp_Nurse_ReprintChargeSlip", {3}, C::Nothing},
        {"STATION..sp_Nurse_Revoke_Assessment", {4, 2}, C::Nothing},
        {"STATION..sp_Nurse_Revoke_Request", {2}, C::Nothing},
        {"STATION..sp_Nurse_RevokeTranscriptionNotes", {3}, C::Nothing},
        {"STATION..sp_Nurse_Save_CreditMemo_CommunicationFile", {12}, C::Nothing},
        {"STATION..sp_Nurse_Save_CTCharging", {2}, C::Nothing},
        {"STATION..sp_Nurse_Save_HSCharging", {2}, C::Nothing},
        {"STATION..sp_Nurse_Save_Patient_AdministeredMedicines", {8}, C::Nothing},
        {"STATION..sp_Nurse_Save_Patient_BillingCheckList", {3}, C::Nothing},
        {"STATION..sp_Nurse_Save_Patient_HTWT", {3}, C::Nothing},
        {"STATION..sp_Nurse_Save_USCharging", {2}, C::Nothing},
        {"STATION..sp_Nurse_Save_XRCharging", {2}, C::Nothing},
        {"STATION..sp_Nurse_SaveChargePrint", {7}, C::Nothing},
        {"STATION..sp_Nurse_SaveStatRequest", {7}, C::Nothing},
        {"STATION..sp_Nurse_SaveTranscriptionNote", {20}, C::Nothing},
        {"STATION..sp_Nurse_TranscriptionStatus", {1}, C::Columns,
         {held("note number"), held("patient name"), held("item code"), held("description"), held("assessment number"), held("amount"),
          held("status")}},
        {"STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet", {9}, C::Nothing},
        {"STATION..sp_Nurse_Update_NotificationForRoomTransfer", {7}, C::Nothing},
        {"STATION..sp_Nurse_Update_NurseNotes_New", {4}, C::Nothing},
        {"STATION..sp_Nurse_Update_OtherInfo", {4}, C::Nothing},
        {"STATION..sp_Nurse_Update_Patient_Doctors", {11}, C::Nothing},
        {"STATION..sp_Nurse_Update_PatientMedicines", {4}, C::Nothing},
        {"STATION..sp_Save_Oxygen_Monitoring", {10}, C::Nothing},
        {"STATION..sp_Save_PackageItems_Unused", {9}, C::Nothing},
        {"STATION..sp_Save_Station_Logs", {4}, C::Nothing},
        {"STATION..sp_Save_Supervisor_Transaction", {9}, C::Nothing},
        {"STATION..sp_Update_MarkerForMonitor", {9}, C::Nothing},
        {"STATION..sp_Validate_Patient", {2}, C::Rows},
        {"STATION..sp_VerifyNurse_Charges", {4}, C::Columns, {"Amount"}},
        {"STATION..spNurse_PrintToWard", {2}, C::Rows},
        {"STATION..spNurse_SaveUserRights", {3}, C::Nothing},
        {"STATION..spNurse_SearchNurseUsers", {2}, C::Columns, {held("employee code"), held("name"), held("position")}},
        // The report templates' own data: each template reads its columns by name, and laying out every
        // template with the demo hospital's rows (tests/platform/reports) finds a column it lacks.
        {"PATIENT_DATA..sp_Adm_Rpt_CensusAllStations", {1}, C::Template},
        {"PATIENT_DATA..sp_Adm_Rpt_RoomTransferByDate", {2}, C::Template},
        {"STATION..sp_Nurse_HS_ResultReport", {2}, C::Template},
        {"STATION..sp_Nurse_Rpt_RequestsAndOrders", {3}, C::Template},
        {"STATION..sp_Nurse_Rpt_StationIncome", {4}, C::Template},
        {"STATION..sp_Nurse_Rpt_StationIncomeSummary", {4}, C::Template},
    };
    // Entries are searched in this order, and a composed name takes the first one it matches, so
    // the order decides which entry a "%1" name is checked against.
    return table;
}

// Returns the first entry whose key matches the called name's key in full, or nullptr when none
// does.
const ProcedureContract *procedureContract(const QString &called)
{
    // A name composed at run time ("sp_Nurse_Save_%1Charging") stands for every procedure it can become.
    const QString pattern = QRegularExpression::escape(key(called)).replace(QStringLiteral("\\%1"), QStringLiteral("\\w+"));
    // Anchored at both ends so that a name matches only whole and not as the prefix of a longer
    // one; for "STATION..sp_Nurse_Save_%1Charging" the "%1" becomes "\w+" and the pattern matches
    // "STATION..sp_nurse_save_ctcharging", so the first of the Save...Charging entries in table
    // order answers.
    const QRegularExpression match(QStringLiteral("^") + pattern + u'$', QRegularExpression::CaseInsensitiveOption);
    // Each table name is put through key as well, so both sides of the match have the same form
    // before the case-insensitive compare.
    for (const ProcedureContract &c : procedureContracts())
        if (match.match(key(QLatin1String(c.procedure))).hasMatch())
            return &c;
    // Unknown to the table; checkCall turns this into a failure, while checkRead passes over it.
    return nullptr;
}

// True only for an entry that is a real column name: empty entries (shown) and "(...)"
// descriptions (held) are not, so they may be read by place.
bool isColumnName(const QString &entry)
{
    return !entry.isEmpty() && !entry.startsWith(u'(');
}

namespace {

// Called by the db layer for each procedure call once watchProcedureUse has installed it; it adds
// a failure but lets the call go on, so one test can report several strays.
void checkCall(const QString &procedure, qsizetype argumentCount)
{
    const ProcedureContract *c = procedureContract(procedure);
    // A procedure the table lacks cannot have its values checked, so the count check is skipped.
    if (!c) {
        ADD_FAILURE() << "the program calls " << procedure.toStdString() << ", which the table of the hospital's procedures does not hold";
        return;
    }
    // The allowed counts; a count of 0 means the procedure takes no values, as for the
    // "sp_Get_TransactionDate" entry.
    const auto &counts = c->argumentCounts;
    // The count arrives as qsizetype and is narrowed to int to compare with the table. The message
    // gives the first count and, when the entry has more, the last; the table's entries hold one
    // or two counts, so for {12, 11} it reads "12 or 11".
    if (std::find(counts.begin(), counts.end(), static_cast<int>(argumentCount)) == counts.end())
        ADD_FAILURE() << "the program calls " << procedure.toStdString() << " with " << argumentCount << " values, where its Part gives "
                      << counts.front() << (counts.size() > 1 ? " or " + std::to_string(counts.back()) : std::string());
}

// Called by the db layer for each field read from a recordset; column is the place read and byName
// tells whether the code asked for it by name.
void checkRead(const db::Recordset &rs, int column, bool byName)
{
    // The recordset's source is looked up like a called name, so composed names and key forms
    // resolve the same way as in checkCall.
    const ProcedureContract *c = procedureContract(rs.source());
    // An unknown source is left alone, and template results are only checked by laying out the
    // templates, since each template reads its own columns by name.
    if (!c || c->kind == ProcedureContract::Template)
        return;
    const std::string where = rs.source().toStdString();
    // The name the recordset gives this column; it is the name checked in a read by name and the
    // one shown in each message.
    const QString field = rs.fieldName(column);
    // The switch lists every kind so that a new kind added to ProcedureContract cannot fall
    // through unchecked.
    switch (c->kind) {
    // A procedure whose result the table says is not read (Nothing) or only tested for rows (Rows)
    // has no columns the code may read, so any read at all fails.
    case ProcedureContract::Nothing:
    case ProcedureContract::Rows:
        ADD_FAILURE() << "the program reads the column " << field.toStdString() << " of " << where << ", whose columns the table does not give";
        return;
    // Already returned above; kept so the switch covers every kind.
    case ProcedureContract::Template:
        return;
    case ProcedureContract::Columns:
        break;
    }
    // A read by name passes when the field is either among the positional column names or in the
    // extra named list, compared without regard to case; a "(...)" description never equals a real
    // field name, so a described column may only be read by its place.
    if (byName) {
        if (!c->columns.contains(field, Qt::CaseInsensitive) && !c->named.contains(field, Qt::CaseInsensitive))
            ADD_FAILURE() << "the program reads the column " << field.toStdString() << " of " << where << ", which the table does not give";
        return;
    }
    // A read by place fails when the place lies beyond the columns the table lists, e.g. column 3
    // of an entry with three columns.
    if (column >= c->columns.size())
        ADD_FAILURE() << "the program reads column " << column << " of " << where << ", which returns " << c->columns.size() << " columns";
    else if (isColumnName(c->columns[column]))
        ADD_FAILURE() << "the program reads column " << column << " of " << where << " by its place, where the Part names it "
                      << c->columns[column].toStdString() << ": read it by name";
}

} // namespace

// Installs both checks; after this every procedure call and field read in the process goes through
// the table until the observers are replaced or cleared.
void watchProcedureUse()
{
    db::setCallObserver(checkCall);
    db::setFieldReadObserver(checkRead);
}

// Switches both checks off while this object lives, for code that must call or read outside what
// the table gives.
ProcedureUseUnwatched::ProcedureUseUnwatched()
{
    // Passing nullptr to both setters is how these checks are switched off here; the calls and
    // reads still run, unchecked.
    db::setCallObserver(nullptr);
    db::setFieldReadObserver(nullptr);
}

// Re-installs both checks, so once this goes they run whether or not they were running when it was
// made.
ProcedureUseUnwatched::~ProcedureUseUnwatched()
{
    watchProcedureUse();
}

} // namespace caretide::test
