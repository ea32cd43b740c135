#pragma once

#include "discharge/transfer/dischargeinstructions_data.h"

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
class PictureButton;
}

// "Discharge Instructions & Medications Sheet / Home Care Plan": the station's patients for discharge or
// discharged today, the discharge instructions, medicines and follow-up of the chosen one, and the
// patient's home care plan; saved and printed from the list, or saved as a draft for the patient whose
// discharge order is being written (blnDCRFromDischarge). Always shown modally.
class frmDCRInstructionMedicationSheet : public forms::FormOf<frmDCRInstructionMedicationSheet> {
public:
    frmDCRInstructionMedicationSheet() : FormOf("frmDCRInstructionMedicationSheet") {}

    // Across the top.
    controls::Label *lblInfo = nullptr;
    controls::Label *lblPatient = nullptr;
    controls::Picture *imgPatient = nullptr;
    std::vector<controls::Picture *> imgLegend; // (1): Exit
    controls::TabControl *tabDcr = nullptr;

    // Tab 0: the list.
    controls::FlexGrid *mshFlexDcrList = nullptr;
    std::vector<controls::Label *> lblLegend;   // (0) "LEGEND:", (1) "For Discharge", (2) "Discharged Patient(s)"
    std::vector<controls::Label *> shpLegend;   // the two colour squares, (1) and (2)
    controls::PictureButton *cmdRefreshList = nullptr;

    // Tab 1: the sheet.
    controls::Frame *fraPatientInfo = nullptr;
    std::vector<controls::Label *> lblSheet; // the boxes' labels
    controls::TextBox *txtIDnum = nullptr;
    controls::TextBox *txtSex = nullptr;
    controls::TextBox *txtCS = nullptr;
    controls::TextBox *txtAge = nullptr;
    controls::TextBox *txtADMDate = nullptr;
    controls::TextBox *txtADMTime = nullptr;
    controls::TextBox *txtDcrDate = nullptr;
    controls::TextBox *txtDcrTime = nullptr;
    controls::TextBox *txtDoctors = nullptr;
    controls::TextArea *txtFinalDiagnosis = nullptr;
    controls::Frame *fraDCRMedications = nullptr;
    controls::TextArea *txtDCRMedications = nullptr;
    controls::Frame *fraDCRInstructions = nullptr;
    controls::TextArea *txtDCRInstructions = nullptr;
    controls::TextBox *txtCheckUp = nullptr;
    controls::TextBox *txtCheckInOn = nullptr;
    std::vector<controls::Label *> lblExit;     // (0) Exit, (1) Save & Print, (2) Save as Draft
    std::vector<controls::Picture *> imgOption; // under lblExit (0, 1, 4) and lblHomeCare (3, 2, 5)

    // Tab 2: the home care plan.
    controls::Frame *fraHCPPatient = nullptr;
    std::vector<controls::Label *> lblHomeCarePlan; // the boxes' labels
    controls::TextBox *txtName = nullptr;
    controls::TextBox *txtAdmNum = nullptr;
    controls::TextBox *txtAge2 = nullptr;
    controls::DTPicker *dtpOrder = nullptr;
    controls::TextBox *txtPhysician = nullptr;
    controls::Frame *fraHomeCarePlan = nullptr;
    controls::TextBox *txtSearch = nullptr;
    controls::TextBox *txtDescID = nullptr;
    controls::TabControl *SSTab1 = nullptr;
    std::vector<controls::Frame *> fraPlan; // (0) activity, (1) diet, (2) considerations, (3) observe, (4) treatments, (5) follow-up
    controls::TextArea *txtActivityLevel = nullptr;
    controls::TextArea *txtDietInstructions = nullptr;
    controls::TextArea *txtConsideration = nullptr;
    controls::TextArea *txtObserve = nullptr;
    controls::TextArea *txtTreatments = nullptr;
    controls::TextBox *txtDoc = nullptr;
    controls::CommandButton *cmdShowdoctor = nullptr;
    controls::DTPicker *dtDocDate = nullptr;
    controls::TextBox *txtReceivedBy = nullptr;
    controls::DTPicker *dtReceivedDate = nullptr;
    controls::TextBox *txtGuardian = nullptr;
    controls::TextBox *txtDiscNurse = nullptr;
    std::vector<controls::Label *> lblHomeCare; // (0) Close, (1) Save & Print, (2) Save As Draft

    void Form_Load() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;
    void Form_KeyPress(int &KeyAscii) override;

    void cmdRefreshList_Click();
    void mshFlexDcrList_DblClick();
    void mshFlexDcrList_EnterCell();
    void tabDcr_Click(int PreviousTab);
    void lblExit_Click(int Index);
    void lblHomeCare_Click(int Index);
    void txtSearch_KeyPress(int &KeyAscii);
    void cmdShowdoctor_Click();
    void imgLegend_Click(int Index);

protected:
    void build(QWidget *window) override;

private:
    void buildSheetTab(QWidget *page);
    void buildHomeCareTab(QWidget *page);
    void placeLabel(std::vector<controls::Label *> &labels, QWidget *parent, const QString &caption, int left, int top, int width);

    void resetStep();
    void loadStep();
    void openInDischargeMode();
    void Load_DischargeList();
    // The patient's stored sheet and plan; false when either could not be read (the nurse is told), so
    // that no sheet is offered for saving over what was never shown.
    bool Load_DischargeSheet();
    bool Load_StoredSheet();
    bool Load_HomeCarePlan();
    void emptyPatient();
    void setPickersToServerDate();
    void showSaveButtons(bool draft);
    bool sheetChanged() const;
    bool planChanged() const;
    bool saveSheet();
    bool saveHomeCarePlan(const QString &userId);

    // Kept while the window is open; emptied with the patient.
    // The admission and name of the patient the sheet was loaded for: every read, save and print of the
    // sheet and the plan is theirs, whatever the boxes show.
    QString m_idNum;
    QString m_patientName;
    QString strPrintName;
    QString strLoadedInstructions;
    QString strLoadedMedications;
    QString strLoadedCheckUp;
    QString strLoadedCheckInOn;
    int TransNum = 0;
    QStringList m_loadedPlan; // the plan's boxes as last loaded, to tell an edit
    // The plan as stored when loaded (nothing when none was): a save goes ahead only while it still is.
    std::optional<HomeCarePlan> m_storedPlan;
};

} // namespace caretide
