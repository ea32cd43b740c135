#pragma once

#include <QString>
#include <initializer_list>

class QWidget;

namespace caretide {

// The widths, in characters, of the hospital's text columns that what the nurse types is saved into, as
// the hospital's database defines them (hospitaldb/schema gives the same). Every box whose text is saved
// is held to its column: a one-line box by its length, a box of several lines by refusedAsTooLong before
// the save, so that the server never cuts nor refuses a text.
namespace column {
inline constexpr int NurseNotes = 4000;              // STATION..tbNurseNotes.Notes
inline constexpr int NurseNoteShift = 20;            // STATION..tbNurseNotes.Dayshift
inline constexpr int OtherAllergies = 500;           // PATIENT_DATA..tbMasterAllergies.Others
inline constexpr int OtherFamilyHistory = 500;       // STATION..tbNurseProfile.Others
inline constexpr int BriefHistory = 2000;            // STATION..tbNurseProfile.BriefHistory, PATIENT_DATA..tbPatientHistory.BriefHistory
inline constexpr int ExaminationFinding = 1000;      // STATION..tbNurseProfile.PEskin to PEneurological
inline constexpr int OtherExamination = 2000;        // STATION..tbNurseProfile.PEOthers, PATIENT_DATA..tbPatientHistory.PhysicalExamination
inline constexpr int AdmittingDiagnosis = 500;       // PATIENT_DATA..tbPatientHistory.ADMDiagnosis
inline constexpr int ChiefComplaint = 500;           // PATIENT_DATA..tbPatientHistory.ChiefComplaint
inline constexpr int FinalDiagnosis = 2000;          // PATIENT_DATA..tbPatientHistory.FinalDiagnosis
inline constexpr int DischargeOrderDiagnosis = 4000; // STATION..TBNURSEDISCHARGENOTICE.FinalDiagnosis
inline constexpr int DischargeOrderRemarks = 2000;   // STATION..TBNURSEDISCHARGENOTICE.Remarks
inline constexpr int DietRemarks = 255;              // PATIENT_DATA..tbPatient2.DietRemarks, STATION..tbNurseDietOrders.Remarks
inline constexpr int CancellationReason = 255;       // BILLING..tbBillAdjustInfo.Remarks, STATION..tbNurseAssessment.RevokeReason
inline constexpr int ScheduleRemarks = 1000;         // SCHEDULE..tbORScheduleRequest.Remarks
inline constexpr int ClearanceRemarks = 1000;        // SCHEDULE..tbORScheduleRequest.BloodClearanceRemarks, BOClearanceRemarks
inline constexpr int HemodialysisDetail = 50;        // HEMODIALYSIS..tbHemo_Communication.Duration, Heparin, ProtamineSulfate
inline constexpr int RequestDoctorText = 100;        // STATION..tbNurseCommunicationFile.DoctorText
inline constexpr int RequestDoctorName = 100;        // STATION..tbNurseCommunicationFile.ReqDoctorName
inline constexpr int OxygenTank = 20;                // STATION..tbNurseOxygenMonitoring.TankNo
inline constexpr int DischargeSheetText = 4000;      // STATION..tbNurseDischargeInstructions.Instructions, Medications
inline constexpr int DischargeCheckUp = 200;         // STATION..tbNurseDischargeInstructions.CheckUpTo, CheckUpInOn
inline constexpr int HomeCareText = 4000;            // STATION..tbNurseHomeCarePlan and tbHCPInterpretation: ActivityLevel to Consideration
inline constexpr int HomeCarePerson = 100;           // STATION..tbNurseHomeCarePlan.ReceivedBy, GuardianName, DischargeNurse
inline constexpr int HomeCareTemplateTitle = 200;    // STATION..tbHCPInterpretation.Description
inline constexpr int DischargeOrderProcedures = 2000; // STATION..TBNURSEDISCHARGENOTICE.Procedures
inline constexpr int DischargeOrderFees = 2000;       // STATION..TBNURSEDISCHARGENOTICE.MedicalFees
inline constexpr int StationLogText = 1000;          // STATION..tbNurseStationLogs.LogText
} // namespace column

// A text a window is about to save, the box it comes from, what the box is called on the window, and
// the width of the column that keeps it.
struct TextToSave {
    QString name;
    QString text; // as it will be saved
    int maxLength = 0;
    QWidget *box = nullptr;
};

// Before a save: the first text longer than its column is refused with a message that names its box
// and both lengths, and its box takes the focus; nothing is cut and nothing is saved. True when a text
// was refused.
bool refusedAsTooLong(std::initializer_list<TextToSave> texts);

// A text the program puts together before it saves it (the final diagnosis from the coded rows, a log
// line from the old and new values), held to its column as a typed one is: what it is, the text, the
// width of the column that keeps it, and what the nurse does to shorten it.
struct ComposedText {
    QString name; // "The final diagnosis made of the coded diagnoses"
    QString text;
    int maxLength = 0;
    QString shorten; // "Take out a diagnosis, or shorten one"
};

// Before a save: a composed text longer than its column is refused with a message that names it, both
// lengths and what shortens it; nothing is cut and nothing is saved. True when it was refused.
bool refusedAsTooLong(const ComposedText &text);

} // namespace caretide
