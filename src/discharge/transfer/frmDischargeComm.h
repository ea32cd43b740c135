#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
class ImageList;
}

// The station's patients whose discharge Billing has processed, from which the nurse discharges one
// without opening the chart: the list, then the discharge with its final diagnosis.
class frmDischargeComm : public forms::FormOf<frmDischargeComm> {
public:
    frmDischargeComm() : FormOf("frmDischargeComm") {}

    controls::Label *lblTitle = nullptr;
    std::vector<controls::Picture *> imgLegend; // (1): Exit
    controls::Picture *imgPatient = nullptr;
    controls::Label *lblPatient = nullptr;
    controls::ImageList *ImageList1 = nullptr;
    controls::TabControl *tabDcr = nullptr;

    // ---- "List of Patients for Discharge" ----
    controls::FlexGrid *mshFlexDcrList = nullptr;

    // ---- "Discharge Patient" ----
    controls::TextBox *txtADMDate = nullptr;
    controls::TextBox *txtADMTime = nullptr;
    std::vector<controls::DTPicker *> dtpDCR; // (0) the discharge date and time; (1) hidden
    std::vector<controls::OptionButton *> optDisposition;
    std::vector<controls::OptionButton *> optResults;
    controls::TextArea *txtFinalDiagnosis = nullptr;
    std::vector<controls::Label *> lblExit;      // (0) "Close", (1) "Discharge"
    std::vector<controls::Picture *> imgOption; // under lblExit(0) and (1)

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;
    void mshFlexDcrList_DblClick();
    void lblExit_Click(int Index);
    void optDisposition_Click(int Index);
    void tabDcr_Click();
    void imgLegend_Click(int Index);

    // The discharge date-time test: not before the admission, not after the server's clock as read at
    // the pick, both to the second and both ends allowed.
    bool Check_Dcr(const QDateTime &DischargeDate) const;

    // The picked patient's admission, room and attending doctor, as the list gave them.
    const QString &pickedAdmission() const { return m_idNum; }

protected:
    void build(QWidget *window) override;

private:
    void buildDischargeTab(QWidget *page);
    void Load_PatientsForDischarge();
    void emptyPicked();
    void Discharge_Patient();

    QString m_idNum;
    QString m_room;
    QString m_doctor;
    QString m_loadedDiagnosis;
    bool m_autoBillingDate = false; // as read at the pick
    bool m_loading = false;         // the reset's own choice of tab reloads nothing
};

} // namespace caretide
