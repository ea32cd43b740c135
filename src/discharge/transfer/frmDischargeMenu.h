#pragma once

#include "platform/compat/Money.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <QDate>
#include <vector>

namespace caretide {

class ChartToWrite;

namespace controls {
class FlexGrid;
}

// The chart's discharge and room-transfer window, over the admission open in the main window. The
// discharge tab ends the admission once Billing has processed its discharge order; the transfer tab
// moves the patient to another room. Either way the chart then goes back to the patient list.
class frmDischargeMenu : public forms::FormOf<frmDischargeMenu> {
public:
    frmDischargeMenu() : FormOf("frmDischargeMenu") {}

    controls::TabControl *SSTab1 = nullptr;

    // ---- "Discharge Patient" ----
    controls::TextBox *txtADMDate = nullptr;
    controls::TextBox *txtADMTime = nullptr;
    std::vector<controls::DTPicker *> dtpDCR; // (0) the discharge date and time; (1) hidden
    controls::Label *lblDischargeTime = nullptr; // hidden with dtpDCR(1)
    std::vector<controls::OptionButton *> optDisposition;
    std::vector<controls::OptionButton *> optResults;
    std::vector<controls::CommandButton *> cmdOptions; // (0) "Discharge", (1) "Close", (2) hidden
    controls::Frame *fraICD = nullptr; // the older coded diagnosis, kept hidden
    controls::FlexGrid *mshflxICD = nullptr;
    controls::TextBox *txtDiagEntry = nullptr;
    controls::Frame *fraFinaldiagnosis = nullptr; // below the tab's visible area
    controls::TextArea *txtFinalDiagnosis = nullptr;

    // ---- "Room Transfer" ----
    controls::TextBox *txtOldRoom = nullptr;
    controls::TextBox *txtOldStation = nullptr;
    controls::TextBox *txtNewRoom = nullptr;
    controls::TextBox *txtNewStation = nullptr;
    controls::DTPicker *dtpTimeTransfer = nullptr;
    controls::TextBox *txtTimeTransfer = nullptr; // hidden
    std::vector<controls::CommandButton *> cmdTransfer; // (0) "&Save New Room", (1) "&Close"
    controls::CommandButton *cmdRoomRequest = nullptr;

    // The discharge date-time test: not before the admission, not after the server's clock as last read,
    // both to the second and both ends allowed.
    bool Check_Dcr(const QDateTime &DischargeDate) const;
    // Whether the admission stands on the cashier's list of patients who may go home.
    bool CheckCashierDischargeList() const;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;
    void cmdOptions_Click(int Index);
    void optDisposition_Click(int Index);
    void SSTab1_Click();
    void txtNewRoom_KeyPress(int &KeyAscii);
    void txtNewRoom_Validate(bool &Cancel);
    void dtpTimeTransfer_Validate(bool &Cancel);
    void cmdTransfer_Click(int Index);
    void cmdRoomRequest_Click();

    // ---- The older coded diagnosis grid (fraICD, kept hidden) ----
    // Its case rate follows the row: row 1 first, row 2 second, rows 3 onwards none.
    void mshflxICD_Click();
    void txtDiagEntry_KeyDown(int &KeyCode, int Shift);
    void Show_DiagnosisEditor(int Col, int Row);
    void Reset_DiagnosisRow();
    bool Is_DuplicateICD(const QString &ICDCode, int Row) const;
    // True unless the other case-rate row (2 for 1, 1 for 2) holds a code of the same package.
    bool Is_DistinctCaseRatePackage(const QString &ICDCode, int Row) const;
    // Widens each column (never narrows) to its longest text.
    void AutoSize_GridColumns(controls::FlexGrid *Grid);
    double Get_TextWidth(const QString &Text, double FontSize, const QString &FontName, bool Bold);
    int PixelsToTwips(int Pixels) const;

    // The codes of the chosen result ("1" to "5") and disposition ("1" to "6"); empty when none is chosen.
    QString resultCode() const;
    QString dispositionCode() const;

protected:
    void build(QWidget *window) override;

private:
    void buildDischargeTab(QWidget *page);
    void buildTransferTab(QWidget *page);
    void buildDiagnosisGrid(QWidget *page);
    void Discharge_Patient();
    void Reset_Chart();
    // The room check: true when the typed room is accepted; Cancel holds the focus in the box when the
    // catalogue does not know the room.
    bool Check_NewRoom(bool &Cancel);
    // The rules the room loaded into the patient-search component must pass (the rate, then pending
    // requests for a room in another station), as the refusal to show; empty when it passes.
    QString New_RoomRefusal();
    void Refuse_NewRoom(const QString &message);
    void Save_NewRoom();
    // The transfer's transaction: the admission's lock refuses a patient no longer confined in the room
    // the chart showed (ChangedMeanwhile); then it finds the new room still passing its rules (else the
    // refusal) and records the move. Nothing is written unless Recorded.
    enum class TransferOutcome { Recorded, RefusedNow };
    TransferOutcome Record_Transfer(const ChartToWrite &chart, const QString &transferred, QString &refusal);

    // The room the room check accepted last, with its rate; empty after a refusal, so that the save never
    // sends a refused room's rate.
    QString m_acceptedRoom;
    Money dblNewRoomRate;
    // The day of the transfer time, taken with the time when it was set or checked.
    QDate m_transferDay;
    bool m_choosingTab = false; // the opening's choice of tab moves no focus
};

} // namespace caretide
