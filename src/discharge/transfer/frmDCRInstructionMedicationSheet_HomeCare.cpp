// The home care plan tab of the discharge instructions window.
#include "discharge/transfer/frmDCRInstructionMedicationSheet.h"

#include "common/ChangedMeanwhile.h"
#include "common/SavedText.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "components/WardLogon/SignOn.h"
#include "discharge/transfer/DischargeInstructionsMode.h"
#include "discharge/transfer/dischargeinstructions_data.h"
#include "discharge/transfer/frmSearchHCP.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification!");

} // namespace

// Reads the stored plan of the loaded admission (m_idNum, trimmed). On a read error the nurse is
// told and false is returned; in that case m_storedPlan, m_loadedPlan and the boxes are all left
// as they were.
bool frmDCRInstructionMedicationSheet::Load_HomeCarePlan()
{
    std::optional<HomeCarePlan> plan;
    try {
        plan = storedHomeCarePlan(Trim(m_idNum));
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The home care plan of this patient could not be read.\r\n") + e.description(), vbCritical, Notification);
        return false;
    }
    // The plan is kept even when it is empty, so a later save compares against "no plan stored"
    // rather than against an earlier patient's plan.
    m_storedPlan = plan;
    if (plan) {
        txtActivityLevel->setText(plan->activityLevel);
        txtDietInstructions->setText(plan->dietInstruction);
        txtConsideration->setText(plan->consideration);
        txtObserve->setText(plan->whatToObserve);
        txtTreatments->setText(plan->treatment);
        txtReceivedBy->setText(plan->receivedBy);
        txtGuardian->setText(plan->guardianName);
        txtDiscNurse->setText(plan->dischargeNurse);
        // Stored as dates: the time of day is not kept.
        if (plan->docDate.isValid())
            dtDocDate->setValue(QDateTime(plan->docDate.date(), QTime(0, 0)));
        // An invalid stored date leaves its picker showing whatever it held before.
        if (plan->receivedDate.isValid())
            dtReceivedDate->setValue(QDateTime(plan->receivedDate.date(), QTime(0, 0)));
        txtDescID->setText(plan->descriptionId);
        txtSearch->setText(plan->description);
    }
    // The snapshot is taken from the boxes, not from the plan. When no plan is stored, it records
    // whatever the boxes already hold. planChanged builds the same nine boxes in the same order,
    // so both lists must change together. The pickers, txtSearch and txtDoc are not in it, so
    // editing only those does not count as a change.
    m_loadedPlan = {txtActivityLevel->Text(), txtDietInstructions->Text(), txtConsideration->Text(), txtObserve->Text(), txtTreatments->Text(),
                    txtReceivedBy->Text(),    txtGuardian->Text(),         txtDiscNurse->Text(),     txtDescID->Text()};
    return true;
}

// Compares the nine boxes pairwise against the snapshot from Load_HomeCarePlan. A single differing
// character in any box makes it true.
bool frmDCRInstructionMedicationSheet::planChanged() const
{
    const QStringList now = {txtActivityLevel->Text(), txtDietInstructions->Text(), txtConsideration->Text(),
                             txtObserve->Text(),       txtTreatments->Text(),       txtReceivedBy->Text(),
                             txtGuardian->Text(),      txtDiscNurse->Text(),        txtDescID->Text()};
    return now != m_loadedPlan;
}

void frmDCRInstructionMedicationSheet::txtSearch_KeyPress(int &KeyAscii)
{
    // The keystroke goes through the stroke filter first, so the Return test below sees the
    // filtered key.
    KeyAscii = objStrokeFilter->AllUppers(KeyAscii);
    if (KeyAscii != vbKeyReturn)
        return;
    // Zeroing swallows the Return, so the box never receives it.
    KeyAscii = 0;
    // The search window starts from what is typed here and is shown modally. Whatever it chooses
    // is left to that window.
    frmSearchHCP &search = frmSearchHCP::instance();
    search.loaded().txtSearchStr->setText(txtSearch->Text());
    search.ShowModal();
}

void frmDCRInstructionMedicationSheet::cmdShowdoctor_Click()
{
    // When the listing search fails or is declined, txtDoc keeps what was typed.
    if (!objTermDialog->SearchListing(Trim(txtDoc->Text()), 1))
        return;
    const TermFind::DoctorRecordType &doctor = objTermDialog->DoctorRecord();
    // Built as "Lastname, FirstName", with both parts trimmed.
    txtDoc->setText(Trim(doctor.Lastname) + QStringLiteral(", ") + Trim(doctor.FirstName));
    // Focus moves past the button once a doctor has been chosen.
    forms::SendTab(cmdShowdoctor);
}

namespace {

// The plan's texts of several lines, each against the width of its column.
bool refusedLongPlan(frmDCRInstructionMedicationSheet &w)
{
    // Each box is checked under its frame's caption against the single limit column::HomeCareText.
    // Frames 0 to 4 pair with the five boxes; frame 5 (follow-up) is not checked.
    const auto text = [&w](int frame, controls::TextArea *box) {
        return TextToSave{w.fraPlan[static_cast<size_t>(frame)]->Caption(), box->Text(), column::HomeCareText, box};
    };
    return refusedAsTooLong({text(0, w.txtActivityLevel), text(1, w.txtDietInstructions), text(2, w.txtConsideration),
                             text(3, w.txtObserve), text(4, w.txtTreatments)});
}

} // namespace

void frmDCRInstructionMedicationSheet::lblHomeCare_Click(int Index)
{
    switch (Index) {
    case 0:
        Unload();
        return;
    case 1:
        // Save & Print works only when the window was not opened from the discharge order, and the
        // draft only when it was. Each mode therefore has exactly one saving command.
        if (blnDCRFromDischarge || refusedLongPlan(*this))
            return;
        // Nothing is saved until the signer is validated. The signer's ID is then read from
        // strValidUserID.
        if (!ValidateWithRetry(QStringLiteral("Selected transaction(s) will not be saved! "),
                               QStringLiteral("Are you sure you want to save this Discharge Instructions and Medications?")))
            return;
        if (!saveHomeCarePlan(Trim(strValidUserID)))
            return;
        // The print comes after the save, so a report failure does not undo the saved plan. The
        // window unloads in both cases.
        try {
            Open_Report(programFolder() + QStringLiteral("\\Reports\\NurseHomeCarePlan.RPT"),
                        {Trim(HospitalInfo.Company), Trim(HospitalInfo.Address1), m_idNum});
            Show_Report(false, QStringLiteral("Home Care Plan"), false);
        } catch (const Error &e) {
            MsgBox(QStringLiteral("The home care plan was saved but could not be printed.\r\n") + e.description(), vbCritical, Notification);
        }
        Unload();
        return;
    case 2:
        // A draft asks for no signer: it is the signed-on nurse's.
        if (!blnDCRFromDischarge || refusedLongPlan(*this) || !saveHomeCarePlan(Trim(objSignOn->EmployeeCode)))
            return;
        // The window closes only after a successful save. A refusal or a failed save leaves it
        // open with the nurse's edits.
        Unload();
        return;
    default:
        return;
    }
}

// Builds the record from the boxes, but the admission and name come from the loaded patient.
// Returns true only when the save went through.
bool frmDCRInstructionMedicationSheet::saveHomeCarePlan(const QString &userId)
{
    HomeCarePlanSave plan;
    plan.idNum = m_idNum;
    plan.patientName = m_patientName;
    plan.age = txtAge2->Text();
    plan.orderDate = dtpOrder->Value().date();
    plan.activityLevel = txtActivityLevel->Text();
    plan.dietInstruction = txtDietInstructions->Text();
    plan.treatment = txtTreatments->Text();
    // Only this text is trimmed before saving; the other boxes are saved exactly as typed.
    plan.whatToObserve = Trim(txtObserve->Text());
    plan.consideration = txtConsideration->Text();
    plan.descriptionId = txtDescID->Text();
    // The order date keeps only its date part, while both pickers below are saved with their full
    // value.
    plan.checkUpWith = txtDoc->Text();
    plan.docDate = dtDocDate->Value();
    plan.receivedBy = txtReceivedBy->Text();
    plan.receivedDate = dtReceivedDate->Value();
    plan.guardianName = txtGuardian->Text();
    plan.dischargeNurse = txtDiscNurse->Text();
    plan.userId = userId;
    try {
        // The qualified call reaches the data layer's function of the same name. It returns false
        // when the stored plan no longer matches m_storedPlan.
        if (!caretide::saveHomeCarePlan(plan, m_storedPlan)) {
            MsgBox(QStringLiteral("The home care plan of this patient was saved at another terminal meanwhile. Nothing was saved here; "
                                  "the plan now shows what was saved there."),
                   vbExclamation, Notification);
            // The reload replaces the nurse's edits with the other terminal's plan. Its result is
            // not checked: if it fails, m_storedPlan keeps the old plan.
            Load_HomeCarePlan();
            return false;
        }
    } catch (const ChangedMeanwhile &change) {
        tellChangedMeanwhile(change);
        return false;
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The home care plan could not be saved.\r\n") + e.description(), vbCritical, Notification);
        return false;
    }
    // The success message is shown only after the data layer accepted the save.
    MsgBox(QStringLiteral("Data successfully saved!"), vbInformation, Notification);
    return true;
}

} // namespace caretide
