/*
 * Builds and loads the "Discharge Order" window for the admission of the chart open in the main
 * window, on top of the coded-diagnosis form it derives from. build lays out the bands and wires
 * each control's events to the handlers here. Form_Load then clears the previous load's state and
 * fills the fee grid, the posted procedures and, when ICD coding is used, the diagnosis grid. It
 * then reads the stored discharge notice through Check_Notice, which sets the buttons by the
 * notice's status and shows its stored values. m_loadingOrder stays true through Form_Load so the
 * option and date handlers set no limits while stored values are shown.
 */
#include "discharge/order/frmHBPS.h"

#include "components/ChartFinder/Finder.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/WardLogon/SignOn.h"
#include "discharge/order/dischargeorder_data.h"
#include "discharge/transfer/DischargeInstructionsMode.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Timer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

#include <QFont>

namespace caretide {

namespace {

const QColor FrameCaptionBlue = forms::vbColor(0xC00000);
// Used by Form_Load for the captions of frames whose entry HospitalInfo makes required.
const QColor RequiredRed = forms::vbColor(0x0000FF);

} // namespace

// The designed window stacks its frames over one another; here each band has a place of its own, so
// that every frame the window shows can be used: the operation, then the final diagnosis (coded or as
// text), then the checklist, dates, remarks and fees, then the buttons.
void frmHBPS::build(QWidget *window)
{
    setCaption(QStringLiteral("Discharge Order"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(14520, 9990);
    centerOnScreen();
    KeyPreview = true;

    buildServerDateTime(window);

    buildOperation(window);
    buildDiagnosis(window);
    buildLowerBand(window);
    buildFoot(window);
    // Free text is entered in capitals.
    for (controls::TextArea *box : {txtMedDiagnosis, txtMedicalFees, txtOperation, txtRemarks})
        box->KeyPress = [](int &KeyAscii) { KeyAscii = objStrokeFilter->AllUppers(KeyAscii); };

    // Timer1 only gets its interval and starts in Form_Load, while the server clock timer runs
    // from build on.
    add(Timer1, QStringLiteral("Timer1"), window);
    Timer1->Tick = [this] { Timer1_Timer(); };
    add(tmrServerDateTime, QStringLiteral("tmrServerDateTime"), window);
    tmrServerDateTime->setInterval(1000);
    tmrServerDateTime->setEnabled(true);
    tmrServerDateTime->Tick = [this] { tmrServerDateTime_Timer(); };
}

// The left of the top band holds the posted-procedures frame and the right holds the operation
// frame. Its Yes/No options decide whether the operation date, time and procedure boxes can be
// used.
void frmHBPS::buildOperation(QWidget *window)
{
    buildProceduresFrame(window, 90, 420, 8400, 2070);
    txtOREntry->KeyDown = [this](int &KeyCode, int Shift) { txtOREntry_KeyDown(KeyCode, Shift); };

    add(Frame2, QStringLiteral("Frame2"), window);
    Frame2->setCaption(QStringLiteral("Operation Information"));
    Frame2->setCaptionColor(FrameCaptionBlue);
    forms::placeTwips(Frame2, 8580, 420, 5865, 2070);
    add(Label4, QStringLiteral("Label4"), Frame2);
    Label4->setCaption(QStringLiteral("With Operation?"));
    forms::placeTwips(Label4, 120, 300, 1300, 255);
    const char *options[] = {"Yes", "No"};
    for (int i = 0; i < 2; ++i) {
        addAt(optWithOperation, i, QStringLiteral("optWithOperation"), Frame2);
        optWithOperation[i]->setCaption(QLatin1String(options[i]));
        forms::placeTwips(optWithOperation[i], 1500 + i * 780, 270, 700, 285);
        optWithOperation[i]->Click = [this, i] { optWithOperation_Click(i); };
    }
    // "No" is chosen at build, so a new order starts without an operation and with its boxes
    // disabled.
    optWithOperation[1]->setValue(true);
    add(chkNoOperation, QStringLiteral("chkNoOperation"), Frame2);
    chkNoOperation->setCaption(QStringLiteral("NONE"));
    // Hidden, yet showStoredDatesAndOperation still sets it to 1 for a stored order without an
    // operation and to 0 otherwise.
    chkNoOperation->setVisible(false);
    forms::placeTwips(chkNoOperation, 3060, 270, 900, 285);
    addCaption(Frame2, QStringLiteral("Operation Date"), 120, 675, 1300);
    add(dtpOperation, QStringLiteral("dtpOperation"), Frame2);
    forms::placeTwips(dtpOperation, 1440, 630, 1500, 315);
    addCaption(Frame2, QStringLiteral("Operation Time"), 3060, 675, 1200);
    add(dtpOperTime, QStringLiteral("dtpOperTime"), Frame2);
    dtpOperTime->showTime();
    forms::placeTwips(dtpOperTime, 4260, 630, 1470, 315);
    addCaption(Frame2, QStringLiteral("Operation Procedure "), 120, 1020, 1800);
    add(txtOperation, QStringLiteral("txtOperation"), Frame2);
    txtOperation->setEnabled(false);
    setBoxBackColor(txtOperation, 0xE0E0E0);
    forms::placeTwips(txtOperation, 120, 1275, 5625, 675);
}

// Frame3 (free text) and the coded-diagnosis frame start at the same place. When
// HospitalInfo.UseICDNurseDischarge is set, Form_Load shows Frame6 and hides Frame3.
void frmHBPS::buildDiagnosis(QWidget *window)
{
    buildDiagnosisFrame(window, 90, 2550, 14400, 3030);

    add(Frame3, QStringLiteral("Frame3"), window);
    Frame3->setCaption(QStringLiteral("Final Diagnosis"));
    Frame3->setCaptionColor(FrameCaptionBlue);
    forms::placeTwips(Frame3, 75, 2550, 14400, 1815);
    add(txtMedDiagnosis, QStringLiteral("txtMedDiagnosis"), Frame3);
    forms::placeTwips(txtMedDiagnosis, 120, 240, 14160, 1455);
}

void frmHBPS::buildLowerBand(QWidget *window)
{
    constexpr int Top = 5640;

    add(fraCheckList, QStringLiteral("fraCheckList"), window);
    fraCheckList->setCaption(QStringLiteral("Billing Checklist"));
    fraCheckList->setCaptionColor(forms::vbColor(0x0000C0));
    forms::placeTwips(fraCheckList, 60, Top, 4095, 3285);
    add(mshFlexCheckList, QStringLiteral("mshFlexCheckList"), fraCheckList);
    forms::placeTwips(mshFlexCheckList, 120, 240, 3855, 2115);
    mshFlexCheckList->Click = [this] { mshFlexCheckList_Click(); };
    buildCheckListLegend();

    add(Frame1, QStringLiteral("Frame1"), window);
    Frame1->setCaption(QStringLiteral("Discharge Information"));
    Frame1->setCaptionColor(FrameCaptionBlue);
    forms::placeTwips(Frame1, 4200, Top, 3570, 1725);
    addCaption(Frame1, QStringLiteral("Date Ordered"), 120, 345, 1300);
    add(dtpOrder, QStringLiteral("dtpOrder"), Frame1);
    forms::placeTwips(dtpOrder, 1500, 300, 1935, 315);
    addCaption(Frame1, QStringLiteral("Time Ordered"), 120, 765, 1300);
    add(dtpOrderTime, QStringLiteral("dtpOrderTime"), Frame1);
    dtpOrderTime->showTime();
    forms::placeTwips(dtpOrderTime, 1500, 720, 1935, 315);
    // lblAuto lies exactly over dtpOrderTime. Form_Load shows lblAuto only when no notice is
    // stored, and dtpOrderTime only when one is.
    add(lblAuto, QStringLiteral("lblAuto"), Frame1);
    lblAuto->setCaption(QStringLiteral(" Auto (Server Time)"));
    lblAuto->setBackColor(forms::Colors::white());
    lblAuto->setBorder(true);
    lblAuto->setVisible(false);
    forms::placeTwips(lblAuto, 1500, 720, 1935, 315);
    addCaption(Frame1, QStringLiteral("Bill Up To"), 120, 1185, 1300);
    add(dtpBill, QStringLiteral("dtpBill"), Frame1);
    forms::placeTwips(dtpBill, 1500, 1140, 1935, 315);
    // Change and Validate both reapply the limits, so leaving a picker untouched sets them too.
    // While the order is loading, Set_DateLimits does nothing.
    dtpOrder->Change = [this] { dtpOrder_Change(); };
    dtpOrder->Validate = [this](bool &) { dtpOrder_Change(); };
    dtpOperation->Change = [this] { dtpOperation_Change(); };
    dtpOperation->Validate = [this](bool &) { dtpOperation_Change(); };
    dtpBill->Change = [this] { dtpBill_Change(); };
    dtpBill->Validate = [this](bool &) { dtpBill_Change(); };

    add(Frame5, QStringLiteral("Frame5"), window);
    Frame5->setCaption(QStringLiteral("Remarks"));
    Frame5->setCaptionColor(FrameCaptionBlue);
    forms::placeTwips(Frame5, 4200, Top + 1860, 3570, 1425);
    add(txtRemarks, QStringLiteral("txtRemarks"), Frame5);
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    forms::placeTwips(txtRemarks, 120, 240, 3330, 1065);

    // frmGridPF and Frame4 take the same rectangle. Form_Load shows the grid and hides Frame4, so
    // txtMedicalFees is filled from the notice but not seen.
    add(frmGridPF, QStringLiteral("frmGridPF"), window);
    frmGridPF->setCaption(QStringLiteral("Professional Fees"));
    frmGridPF->setCaptionColor(FrameCaptionBlue);
    frmGridPF->setVisible(false);
    forms::placeTwips(frmGridPF, 7800, Top, 6660, 3285);
    add(mshflxPF, QStringLiteral("mshflxPF"), frmGridPF);
    forms::placeTwips(mshflxPF, 120, 240, 6420, 2490);
    mshflxPF->Click = [this] { mshflxPF_Click(); };
    mshflxPF->Scroll = [this] { mshflxPF_Scroll(); };
    // The borderless fee box is hidden until a fee cell is edited in mshflxPF.
    add(txtEntry, QStringLiteral("txtEntry"), frmGridPF);
    txtEntry->setFrame(false);
    QFont feeFont(QStringLiteral("Arial"));
    feeFont.setPointSize(9);
    feeFont.setBold(true);
    txtEntry->setFont(feeFont);
    setBoxBackColor(txtEntry, 0xFFFFC0);
    txtEntry->setVisible(false);
    txtEntry->KeyDown = [this](int &KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
    txtEntry->KeyPress = [this](int &KeyAscii) { txtEntry_KeyPress(KeyAscii); };
    txtEntry->KeyUp = [this](int &KeyCode, int Shift) { txtEntry_KeyUp(KeyCode, Shift); };
    txtEntry->LostFocus = [this] { txtEntry_LostFocus(); };
    addCaption(frmGridPF, QStringLiteral("* First row above is the Attending Doctor. Amount must be VAT-inclusive."), 120, 2850, 6420);

    add(Frame4, QStringLiteral("Frame4"), window);
    Frame4->setCaption(QStringLiteral("Professional Fees"));
    Frame4->setCaptionColor(FrameCaptionBlue);
    forms::placeTwips(Frame4, 7800, Top, 6660, 3285);
    add(lblMed, QStringLiteral("lblMed"), Frame4);
    lblMed->setCaption(QStringLiteral("Doctor and professional fee, one a line"));
    forms::placeTwips(lblMed, 120, 270, 6420, 255);
    add(txtMedicalFees, QStringLiteral("txtMedicalFees"), Frame4);
    forms::placeTwips(txtMedicalFees, 120, 555, 6420, 2610);
}

void frmHBPS::buildFoot(QWidget *window)
{
    constexpr int Top = 9060;
    add(btnDischargeMedication, QStringLiteral("btnDischargeMedication"), window);
    btnDischargeMedication->setCaption(QStringLiteral("Discharge Instructions and Medications Sheet/Home Care Plan"));
    forms::placeTwips(btnDischargeMedication, 60, Top, 6060, 420);
    btnDischargeMedication->Click = [this] { btnDischargeMedication_Click(); };

    const struct {
        const char *caption;
        int left;
        int width;
    } buttons[] = {{"&Save", 6240, 1260}, {"Send Final Discharge Order to Billing", 9900, 3360}, {"Close", 13380, 1080}};
    for (int i = 0; i < 3; ++i) {
        addAt(Command1, i, QStringLiteral("Command1"), window);
        Command1[i]->setCaption(QLatin1String(buttons[i].caption));
        forms::placeTwips(Command1[i], buttons[i].left, Top, buttons[i].width, 420);
        Command1[i]->Click = [this, i] { Command1_Click(i); };
    }
    // Close is also the window's cancel button.
    setCancelButton(Command1[2]);
    // Starts disabled. Check_Notice enables it for a notice in status "F" or any letter other than
    // "P", "R" and "S".
    add(cmdRevoke, QStringLiteral("cmdRevoke"), window);
    cmdRevoke->setCaption(QStringLiteral("Revoke Discharge Order"));
    cmdRevoke->setEnabled(false);
    forms::placeTwips(cmdRevoke, 7620, Top, 2160, 420);
    cmdRevoke->Click = [this] { cmdRevoke_Click(); };

    // Headings alternate with value panels. The value panels are addressed as 2, 4 and 6: the
    // signed-on employee code, the billing date and the notice date.
    add(StatusBar1, QStringLiteral("StatusBar1"), window);
    StatusBar1->addPanel(QStringLiteral("USERID"));
    StatusBar1->addPanel(QString(), QString(), 1500);
    StatusBar1->addPanel(QStringLiteral("BILLING DATE"));
    StatusBar1->addPanel(QString(), QString(), 2700);
    StatusBar1->addPanel(QStringLiteral("NOTICE DATE"));
    StatusBar1->addPanel(QString(), QString(), 2700);
}

void frmHBPS::Form_Load()
{
    // The Loaded guard clears m_loadingOrder in its destructor, so the flag drops on every return
    // from Form_Load and on an exception alike.
    m_loadingOrder = true;
    const struct Loaded {
        bool &loading;
        ~Loaded() { loading = false; }
    } loaded{m_loadingOrder};

    // Everything an earlier load may have set is cleared first: the date panels, the notice flags
    // and m_orderRead. This way an admission without a notice shows none of it.
    StatusBar1->setPanelText(4, QString());
    StatusBar1->setPanelText(6, QString());
    dtpOperation->setEnabled(false);
    dtpOperTime->setEnabled(false);
    txtOperation->setEnabled(false);
    blnNoticeExists = false;
    strNoticeStatus.clear();
    m_noStoredOperationDate = false;
    m_orderRead = {};

    blnDCRFromDischarge = true;

    if (HospitalInfo.isClearFinalDiag) {
        Frame3->setCaptionColor(RequiredRed);
        Frame6->setCaptionColor(RequiredRed);
    }
    if (HospitalInfo.RequireNurseMedicalFee) {
        Frame4->setCaptionColor(RequiredRed);
        frmGridPF->setCaptionColor(RequiredRed);
    }

    frmGridPF->setVisible(true);
    Frame4->setVisible(false);
    frmNewOR->setVisible(true);
    Label4->setVisible(false);

    layOutProceduresGrid();

    // Three columns, a heading row and one blank data row, with no fixed column.
    mshflxPF->Clear();
    mshflxPF->setCols(3);
    mshflxPF->setRows(2);
    mshflxPF->setFixedCols(0);
    const int pfWidths[] = {1000, 4000, 1000};
    const char *pfHeadings[] = {"Doctor's ID", "Doctor's Name", "Amount"};
    for (int c = 0; c < 3; ++c) {
        mshflxPF->setColWidth(c, pfWidths[c]);
        mshflxPF->setTextMatrix(0, c, QLatin1String(pfHeadings[c]));
    }

    Show_FeeEditor(0, 1);
    txtEntry->setVisible(false);
    txtOREntry->setVisible(false);

    Load_ProfessionalFees();
    Load_PostedProcedures();

    // m_orderRead takes the stored coding here, before Check_Notice adds the notice state to it.
    if (HospitalInfo.UseICDNurseDischarge) {
        Frame6->setVisible(true);
        Frame3->setVisible(false);
        layOutDiagnosisGrid();
        m_orderRead.coding = storedCoding(loadedChart().idNum);
        Load_FinalDiagnosis();
        Place_ICDSearchButtons();
        Add_ProcedureRows();
        Total_CaseRateFees();
    }

    // With a notice, its stored values stay and panel 4 shows the billing date of the refreshed
    // admission. Without one, the window falls back to no operation and today's server date.
    if (Check_Notice()) {
        objChartFinder->Admission().Refresh();
        const QVariant billed = objChartFinder->Admission().BillingDate();
        StatusBar1->setPanelText(4, billed.isNull() ? QString() : Format(billed, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")));
    } else {
        optWithOperation[1]->setValue(true);
        dtpOperation->setEnabled(false);
        dtpOperTime->setEnabled(false);
        txtOperation->setEnabled(false);
        objChartFinder->Admission().Refresh();
        Get_ServerDate();
        applyOrderDateDefaults();
    }

    // When the hospital saves the order date and time by itself, the pickers are locked. lblAuto
    // then stands in for the time of a new order.
    dtpOrder->setEnabled(!HospitalInfo.IsAutoSavingOfDischargeOrderDateTime);
    dtpOrderTime->setEnabled(!HospitalInfo.IsAutoSavingOfDischargeOrderDateTime);
    lblAuto->setEnabled(true);
    lblAuto->setVisible(!blnNoticeExists);
    dtpOrderTime->setVisible(blnNoticeExists);

    // Panel 2 is the value beside the "USERID" heading.
    StatusBar1->setPanelText(2, objSignOn->EmployeeCode);

    Timer1->setInterval(1000);
    Timer1->setEnabled(true);

    Load_BillingCheckList();
}

void frmHBPS::Form_Activate()
{
    tmrServerDateTime_Timer();
}

void frmHBPS::applyOrderDateDefaults()
{
    // Each picker's minimum is the server's day, and the operation date's maximum is too. Until
    // Set_DateLimits lowers the minimum to the admission day, a new order's operation can only be
    // dated today.
    const QDate today = dtServerDate.date();
    for (controls::DTPicker *picker : {dtpOrder, dtpBill, dtpOperation})
        picker->setMinDate(today);
    dtpOperation->setMaxDate(today);
    for (controls::DTPicker *picker : {dtpOrder, dtpBill, dtpOperation})
        picker->setValue(QDateTime(today, QTime(0, 0)));
    dtpOrderTime->setValue(dtServerDate);
    dtpOperTime->setValue(dtServerDate);
}

bool frmHBPS::Check_Notice()
{
    // The notice state is recorded in m_orderRead even when no notice exists, and then the buttons
    // are left as built.
    const db::Recordset notice = dischargeNotice(loadedChart().idNum);
    m_orderRead.notice = dischargeNoticeState(notice);
    if (notice.eof()) {
        blnNoticeExists = false;
        return false;
    }

    // An order stored without a letter was never sent: it is the station's own, and there is nothing at
    // billing to revoke, so it behaves as a saved one.
    QString status = Trim(textOf(notice.value(QStringLiteral("RecordStatus"))));
    if (status.isEmpty())
        status = QStringLiteral("S");

    // Buttons by status: "P" or "R" allow only Save, "F" allows Save and Revoke, and any other
    // letter but "S" enables all three. "S", or an empty status, leaves the buttons as they are.
    if (status == QLatin1String("P") || status == QLatin1String("R")) {
        Command1[0]->setEnabled(true);
        Command1[1]->setEnabled(false);
        cmdRevoke->setEnabled(false);
    } else if (status == QLatin1String("F")) {
        Command1[0]->setEnabled(true);
        Command1[1]->setEnabled(false);
        cmdRevoke->setEnabled(true);
    } else if (status != QLatin1String("S")) {
        Command1[0]->setEnabled(true);
        Command1[1]->setEnabled(true);
        cmdRevoke->setEnabled(true);
    }
    // A saved order shows its stored dates and operation too, so that saving it again keeps them.
    showStoredDatesAndOperation(notice.value(QStringLiteral("BillUpTo")), notice.value(QStringLiteral("OperationDate")),
                                notice.value(QStringLiteral("procedures")), notice.value(QStringLiteral("OrderedDate")));

    txtMedicalFees->setText(textOf(notice.value(QStringLiteral("medicalfees"))));
    txtRemarks->setText(textOf(notice.value(QStringLiteral("Remarks"))));
    txtMedDiagnosis->setText(textOf(notice.value(QStringLiteral("FinalDiagnosis"))));
    // Only a notice in status "F" or "P" shows its notice date.
    const bool sent = status == QLatin1String("F") || status == QLatin1String("P");
    StatusBar1->setPanelText(6, sent ? Format(notice.value(QStringLiteral("Noticedate")), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"))
                                     : QString());
    // strNoticeStatus keeps the stored value, not the "S" put in for an empty one, and Timer1
    // compares it with "Y".
    QVariant stored = notice.value(QStringLiteral("RecordStatus"));
    strNoticeStatus = Fix_Null(stored);
    blnNoticeExists = true;
    return true;
}

void frmHBPS::showStoredDatesAndOperation(const QVariant &billUpTo, const QVariant &operationDate, const QVariant &procedures,
                                          const QVariant &orderedDate)
{
    if (!billUpTo.isNull())
        dtpBill->setValue(QDateTime(CDate(billUpTo).date(), QTime(0, 0)));

    // A null operation date counts as no stored operation: the flag is set, "No" is chosen and the
    // operation boxes are disabled.
    if (operationDate.isNull()) {
        m_noStoredOperationDate = true;
        // The pickers show today, as for a new order, should the nurse choose "Yes".
        dtpOperation->setValue(QDateTime(dtServerDate.date(), QTime(0, 0)));
        dtpOperTime->setValue(dtServerDate);
        optWithOperation[0]->setValue(false);
        optWithOperation[1]->setValue(true);
        dtpOperation->setEnabled(false);
        dtpOperTime->setEnabled(false);
        txtOperation->setEnabled(false);
    } else {
        // A null procedure text counts as an operation. So does any text other than "" and "NONE".
        // An order saved with "NONE" therefore shows "No", ticks chkNoOperation and greys the
        // procedure box.
        const bool withOperation = procedures.isNull() || (procedures.toString() != QLatin1String("") &&
                                                           procedures.toString() != QLatin1String("NONE"));
        optWithOperation[withOperation ? 0 : 1]->setValue(true);
        txtOperation->setEnabled(withOperation);
        dtpOperation->setEnabled(withOperation);
        dtpOperTime->setEnabled(withOperation);
        setBoxBackColor(txtOperation, withOperation ? forms::SystemColor::Window : forms::SystemColor::ButtonFace);
        chkNoOperation->setValue(withOperation ? 0 : 1);
        // Even without an operation, the stored operation date and time are shown in the disabled
        // pickers.
        const QDateTime operated = CDate(operationDate);
        dtpOperation->setValue(QDateTime(operated.date(), QTime(0, 0)));
        dtpOperTime->setValue(operated);
        txtOperation->setText(textOf(procedures));
    }

    // A null ordered date keeps whatever the order pickers held before.
    if (!orderedDate.isNull()) {
        const QDateTime ordered = CDate(orderedDate);
        dtpOrder->setValue(QDateTime(ordered.date(), QTime(0, 0)));
        dtpOrderTime->setValue(ordered);
    }
}

// Checks once a second while enabled. Nothing happens unless strNoticeStatus reads exactly "Y".
void frmHBPS::Timer1_Timer()
{
    if (strNoticeStatus != QLatin1String("Y"))
        return;
    // Stopped before the message, so that a tick during it cannot show it twice.
    Timer1->setEnabled(false);
    MsgBox(QStringLiteral("The patient`s processing sheet has been forwarded to Billing."), vbInformation, QStringLiteral("Notification"));
    Unload();
}

void frmHBPS::tmrServerDateTime_Timer()
{
    // The clock caption is refreshed from the server each tick, and Form_Activate calls this at
    // once, so the caption is current without waiting a second.
    Get_ServerDate();
    lblServerDateTime->setCaption(QStringLiteral(" SERVER DATE/TIME: ") + Format(dtServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")));
}

void frmHBPS::optWithOperation_Click(int Index)
{
    // Ignored while the order loads, since loading sets the options to show stored values.
    if (m_loadingOrder)
        return;
    Set_DateLimits(dtpOperation);
    // Index 0 is "Yes", 1 is "No". The procedure box turns white when usable and grey otherwise.
    const bool withOperation = Index == 0;
    dtpOperation->setEnabled(withOperation);
    dtpOperTime->setEnabled(withOperation);
    txtOperation->setEnabled(withOperation);
    setBoxBackColor(txtOperation, withOperation ? 0xFFFFFF : 0xE0E0E0);
}

// Orders and operations fall between the admission day and the server's day; billing runs from the
// admission day on.
void frmHBPS::Set_DateLimits(controls::DTPicker *picker)
{
    if (m_loadingOrder)
        return;
    picker->setMinDate(objChartFinder->Admission().AdmissionDate().date());
    if (picker != dtpBill)
        picker->setMaxDate(dtServerDate.date());
}

// Each picker reapplies its own limits when changed or validated.
void frmHBPS::dtpOrder_Change() { Set_DateLimits(dtpOrder); }
void frmHBPS::dtpOperation_Change() { Set_DateLimits(dtpOperation); }
void frmHBPS::dtpBill_Change() { Set_DateLimits(dtpBill); }

// No apostrophe can be typed anywhere in the window.
void frmHBPS::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 39)
        KeyAscii = 0;
}

void frmHBPS::btnDischargeMedication_Click()
{
    // Opens the discharge instructions in the mode used from the discharge order.
    showDischargeInstructionsForDischargeOrder();
}

} // namespace caretide
