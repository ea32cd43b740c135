#pragma once

#include "discharge/order/CodedDiagnosisForm.h"
#include "discharge/order/dischargeorder_write.h"
#include "platform/controls/Controls.h"

#include <QVariant>
#include <vector>

namespace caretide {

class ChartToWrite;

namespace controls {
class FlexGrid;
class ImageList;
class StatusBar;
class Timer;
} // namespace controls

// "Discharge Order": the nurse's discharge order (the patient's processing sheet) of the admission in
// the main window's header, for the billing office. It opens on the admission's stored order, whose
// status letter decides which of Save, Send and Revoke the nurse may use, shows the server clock, and
// closes by itself when billing has already taken the order over ("Y").
class frmHBPS : public forms::FormOf<frmHBPS, CodedDiagnosisForm> {
public:
    frmHBPS() : FormOf(QStringLiteral("frmHBPS"), DiagnosisGridVariant{}) {}

    // ---- The window, its notice and its timers ----
    controls::Frame *Frame1 = nullptr; // "Discharge Information"
    controls::DTPicker *dtpOrder = nullptr;
    controls::DTPicker *dtpOrderTime = nullptr;
    controls::Label *lblAuto = nullptr; // " Auto (Server Time)" in the time picker's place
    controls::DTPicker *dtpBill = nullptr;
    controls::Frame *Frame2 = nullptr; // "Operation Information" as dates and free text
    controls::DTPicker *dtpOperation = nullptr;
    controls::DTPicker *dtpOperTime = nullptr;
    controls::TextArea *txtOperation = nullptr;
    controls::Label *Label4 = nullptr; // "With Operation?"
    std::vector<controls::OptionButton *> optWithOperation; // 0 "Yes", 1 "No"
    controls::CheckBox *chkNoOperation = nullptr;
    controls::Frame *Frame3 = nullptr; // "Final Diagnosis" as free text
    controls::TextArea *txtMedDiagnosis = nullptr;
    controls::Frame *Frame4 = nullptr; // "Professional Fees" as free text
    controls::Label *lblMed = nullptr;
    controls::TextArea *txtMedicalFees = nullptr;
    controls::Frame *Frame5 = nullptr; // "Remarks"
    controls::TextArea *txtRemarks = nullptr;
    controls::CommandButton *btnDischargeMedication = nullptr;
    std::vector<controls::CommandButton *> Command1; // 0 "&Save", 1 "Send Final Discharge Order to Billing", 2 "Close"
    controls::CommandButton *cmdRevoke = nullptr;
    controls::StatusBar *StatusBar1 = nullptr;
    controls::Timer *Timer1 = nullptr;            // the watch of the status read at load
    controls::Timer *tmrServerDateTime = nullptr; // the server clock

    // True when the admission had a stored order when the window opened.
    bool blnNoticeExists = false;
    // That order's status as stored (a Null reads one blank); "" without an order.
    QString strNoticeStatus;

    void Form_Load() override;
    void Form_Activate() override;
    bool Check_Notice();
    void Timer1_Timer();
    void tmrServerDateTime_Timer();
    void Command1_Click(int Index);
    void btnDischargeMedication_Click();
    void optWithOperation_Click(int Index);

    // ---- Final-diagnosis grid and operation procedures: CodedDiagnosisForm ----
    void txtOREntry_KeyDown(int &KeyCode, int Shift);
    void Clear_ProcedureRow();

    // ---- Professional-fee grid ----
    controls::Frame *frmGridPF = nullptr; // "Professional Fees"
    controls::FlexGrid *mshflxPF = nullptr;
    controls::TextBox *txtEntry = nullptr;

    void Show_FeeEditor(int Col, int Row);
    void Load_ProfessionalFees();
    void Add_DoctorRow(const QString &DoctorCode, const QString &DoctorName);
    void Load_AdditionalDoctors();
    void Append_DoctorRow(const QString &DoctorCode, const QString &DoctorName);
    bool Is_DuplicateDoctor(const QString &DoctorCode, int SkipRow);
    void mshflxPF_Click();
    void mshflxPF_Scroll();
    void txtEntry_KeyDown(int &KeyCode, int Shift);
    void txtEntry_KeyPress(int &KeyAscii);
    void txtEntry_KeyUp(int &KeyCode, int Shift);
    void txtEntry_LostFocus();

    // ---- Billing checklist ----
    controls::Frame *fraCheckList = nullptr; // "Billing Checklist"
    controls::FlexGrid *mshFlexCheckList = nullptr;
    controls::ImageList *ImageList1 = nullptr; // 1 "Unchecked", 2 "Checked", 3 "Crossed"
    std::vector<controls::Label *> lblMessage; // 0 the guideline, 1 "Checked/Done", 2 "Pending", 3 "LEGEND:"
    std::vector<controls::Picture *> imgLegend; // 0 the tick, 1 the cross

    void Load_BillingCheckList();
    void mshFlexCheckList_Click();

    // ---- Save, send and revoke ----
    void Form_KeyPress(int &KeyAscii) override;
    void cmdRevoke_Click();
    void dtpOrder_Change();
    void dtpOperation_Change();
    void dtpBill_Change();

protected:
    void build(QWidget *window) override;
    QString postedProceduresAdmission() const override;
    void firstCaseRateTagged() override;
    void caseRatePopupClosed() override;

private:
    void buildOperation(QWidget *window);
    void buildDiagnosis(QWidget *window);
    void buildLowerBand(QWidget *window);
    void buildFoot(QWidget *window);
    // The attending doctor's fee against the PHIC professional fee.
    bool attendingFeeBelowPHIC(const QString &amount) const;
    void refuseAttendingFee();
    bool m_refusingFee = false;
    // Today's order date and time for an order not yet saved, from dtServerDate as last read.
    void applyOrderDateDefaults();
    // What a stored order's row puts into the dates and the operation.
    void showStoredDatesAndOperation(const QVariant &billUpTo, const QVariant &operationDate, const QVariant &procedures,
                                     const QVariant &orderedDate);
    // The checklist's legend and pictures.
    void buildCheckListLegend();
    // Save, send and revoke.
    void Save_Order();
    void Send_Order();
    bool Check_ICDRows(bool &anyCode);
    bool Check_SendRequirements(bool anyCode);
    bool Write_Order(const ChartToWrite &chart, const QString &status, const DischargeOrderState &loaded);
    // The stored order as the window read it at opening (with its coding, when coded): Save, Send and
    // Revoke write only while it still stands so.
    DischargeOrderState m_orderRead;
    // Another station changed the order since the window read it: the nurse is told what changed, and the
    // window reads it again.
    void Reload_ChangedOrder(const DischargeOrderState &loaded, const DischargeOrderState &found, const QString &notDone);
    void Set_DateLimits(controls::DTPicker *picker);
    // The pickers' limits and the operation's choice follow the nurse, not the loading of the order.
    bool m_loadingOrder = false;
    // The stored order has no operation date: while "No" stays chosen, none is written back.
    bool m_noStoredOperationDate = false;
};

} // namespace caretide
