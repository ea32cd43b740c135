/*
 * Drives the chart's discharge and room-transfer window. build lays out both tabs and wires each
 * control's event to its handler. Form_Load then fills them from one read of the server clock and
 * from the admission the patient-search component holds, and opens the tab the opener's right
 * allows. The discharge runs its refusals first: Billing's notice, the date, pending requests, the
 * chosen codes and the signer. It then writes inside a transaction that locks the chart and checks
 * again what another terminal may have changed. A transfer saves only a room that Check_NewRoom
 * accepted into m_acceptedRoom with its rate, and Record_Transfer checks that room again inside
 * its own transaction.
 */
#include "discharge/transfer/frmDischargeMenu.h"

#include "common/ChangedMeanwhile.h"
#include "components/ChartFinder/Finder.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "discharge/order/dischargeorder_data.h"
#include "discharge/order/frmEditDiagnosis.h"
#include "discharge/transfer/DischargeChoices.h"
#include "discharge/transfer/dischargemenu_data.h"
#include "discharge/transfer/frmProcessNotification.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "mainwindow/frmFinal.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Timer.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// The caption shared by the refusals and notices of this file.
const QString Notification = QStringLiteral("Notification!");
// Between the two sentences of a room refusal, as the hospital's messages have always had it.
const QString RefusalBreak = QStringLiteral("\n\r \n\r");

// Shows a refusal with the exclamation icon; the message is taken as a Latin-1 literal.
void refuse(const char *message)
{
    MsgBox(QLatin1String(message), vbExclamation, Notification);
}

// The main window, loaded (it always is while a chart is open).
frmFinal &mainWindow() { return frmFinal::instance().loaded(); }

// Inside the discharge's transaction, the refusals checked again: what another terminal changed since the
// nurse clicked "Discharge", in words for the nurse; empty while the discharge may go ahead.
QString dischargeNoLongerAllowed(const QString &idNum)
{
    // A missing notice also counts as changed: an empty optional never equals "P", so it gets the
    // message built from dischargeNoticeMeaning.
    const std::optional<QString> notice = dischargeNoticeStatus(idNum);
    if (notice != QStringLiteral("P"))
        return QStringLiteral("The discharge order of this patient was changed at another terminal meanwhile; it is now ")
               + dischargeNoticeMeaning(notice) + QStringLiteral(". The patient was not discharged.");
    // Checked only while the notice still reads "P", so the nurse gets one reason at a time.
    if (hasPendingRequests(idNum))
        return QStringLiteral("A request for this patient was made at another terminal meanwhile and is still pending. "
                              "The patient was not discharged.");
    // Discharge_Patient tests this with isEmpty: an empty string lets the discharge go ahead.
    return {};
}

} // namespace

// ---- Building ----

void frmDischargeMenu::build(QWidget *window)
{
    // With nothing accepted and no rate, Save_NewRoom's comparison with m_acceptedRoom forces a
    // room check before the first save.
    m_acceptedRoom.clear();
    dblNewRoomRate = Money();
    setCaption(QStringLiteral("Room Transfer"));
    setBorder(Border::FixedSingle, false);
    // The client area in twips: 7800 wide, 4500 high.
    setClientSizeTwips(7800, 4500);
    centerOnScreen();
    // The form sees each keystroke before the box does, so Form_KeyPress can drop the apostrophe
    // in every box.
    KeyPreview = true;

    add(SSTab1, QStringLiteral("SSTab1"), window);
    forms::placeTwips(SSTab1, 120, 120, 7560, 4260);
    // Changing tabs runs neither txtNewRoom's nor dtpTimeTransfer's Validate.
    SSTab1->CausesValidation = false;
    // The tab index passed with the click is ignored; SSTab1_Click reads Tab() itself.
    SSTab1->Click = [this](int) { SSTab1_Click(); };
    // The order of the pages fixes the tab indices: 0 is the discharge and 1 the transfer, as
    // Form_Load and SSTab1_Click expect.
    buildDischargeTab(SSTab1->addPage(QStringLiteral("Discharge Patient")));
    buildTransferTab(SSTab1->addPage(QStringLiteral("Room Transfer")));
    // Both Close buttons, cmdOptions(1) and cmdTransfer(1), are given to setCancelButtons.
    setCancelButtons({cmdOptions[1], cmdTransfer[1]});
}

void frmDischargeMenu::buildDischargeTab(QWidget *page)
{
    controls::Frame *information = dischargeInformationFrame(page, 3720, 1860, 1320);
    add(txtADMDate, QStringLiteral("txtADMDate"), information);
    add(txtADMTime, QStringLiteral("txtADMTime"), information);
    // Two pickers are made, but dtpDCR(0) is the only one this file reads.
    for (int i = 0; i < 2; ++i)
        addAt(dtpDCR, i, QStringLiteral("dtpDCR"), information);
    placeDischargeInformation(txtADMDate, txtADMTime, dtpDCR, 1440, 2160);
    add(lblDischargeTime, QStringLiteral("lblDischargeTime"), information);
    lblDischargeTime->setCaption(QStringLiteral("Discharge Time"));
    forms::placeTwips(lblDischargeTime, 120, 1620, 1320, 255);
    lblDischargeTime->setVisible(false);

    auto *results = new controls::Frame(page);
    results->setCaption(QStringLiteral("Result"));
    forms::placeTwips(results, 3960, 120, 3360, 1860);
    // Five result options stacked 300 twips apart; option 4, for example, sits at top 300 + 4 ×
    // 300 = 1500.
    for (int i = 0; i < 5; ++i) {
        controls::OptionButton *option = addAt(optResults, i, QStringLiteral("optResults"), results);
        option->setCaption(QLatin1String(DischargeResultCaptions[i]));
        forms::placeTwips(option, 240, 300 + i * 300, 2880, 255);
    }

    auto *disposition = new controls::Frame(page);
    disposition->setCaption(QStringLiteral("Disposition"));
    forms::placeTwips(disposition, 120, 2100, 7200, 1020);
    // Six disposition options in three columns and two rows: option 4 goes to column 4 % 3 = 1
    // (left 240 + 2340 = 2580) and row 4 / 3 = 1 (top 630).
    for (int i = 0; i < 6; ++i) {
        controls::OptionButton *option = addAt(optDisposition, i, QStringLiteral("optDisposition"), disposition);
        option->setCaption(QLatin1String(DispositionCaptions[i]));
        forms::placeTwips(option, 240 + (i % 3) * 2340, 300 + (i / 3) * 330, 2160, 255);
        option->Click = [this, i] { optDisposition_Click(i); };
    }

    // Parallel tables: entry i is the index cmdOptions_Click switches on, and only the third,
    // hidden button is 2400 twips wide.
    const char *buttons[] = {"Discharge", "Close", "Edit Final Diagnosis (ICD)"};
    const int lefts[] = {4800, 6120, 120};
    for (int i = 0; i < 3; ++i) {
        controls::CommandButton *button = addAt(cmdOptions, i, QStringLiteral("cmdOptions"), page);
        button->setCaption(QLatin1String(buttons[i]));
        forms::placeTwips(button, lefts[i], 3300, i == 2 ? 2400 : 1200, 420);
        // A click here runs no Validate handler.
        button->CausesValidation = false;
        button->Click = [this, i] { cmdOptions_Click(i); };
    }
    QFont bold = cmdOptions[0]->font();
    bold.setBold(true);
    cmdOptions[0]->setFont(bold);
    // Hidden, so cmdOptions_Click reaches its default case only when code or a hospital shows this
    // button.
    cmdOptions[2]->setVisible(false);

    // The hidden coded-diagnosis frame is built in frmDischargeMenu_Diagnosis.cpp.
    buildDiagnosisGrid(page);

    // Below the tab's visible area: filled on opening, never read by the discharge.
    add(fraFinaldiagnosis, QStringLiteral("fraFinaldiagnosis"), page);
    fraFinaldiagnosis->setCaption(QStringLiteral("Final Diagnosis"));
    forms::placeTwips(fraFinaldiagnosis, 120, 4200, 7200, 1500);
    add(txtFinalDiagnosis, QStringLiteral("txtFinalDiagnosis"), fraFinaldiagnosis);
    forms::placeTwips(txtFinalDiagnosis, 120, 270, 6960, 840);
    auto *note = new controls::Label(fraFinaldiagnosis);
    note->setCaption(QStringLiteral("Note: Make sure correct information are entered before clicking the Discharge button."));
    forms::placeTwips(note, 120, 1170, 6960, 255);
}

void frmDischargeMenu::buildTransferTab(QWidget *page)
{
    // The box member is a reference to the form's pointer, so add() inside the loop fills
    // txtOldRoom and the others themselves. Only the new room is left unlocked.
    const struct {
        controls::TextBox *&box;
        const char *name;
        const char *label;
        int top, width;
        bool locked;
    } boxes[] = {{txtOldRoom, "txtOldRoom", "OLD ROOM NUMBER", 300, 1800, true},
                 {txtOldStation, "txtOldStation", "OLD STATION   ", 720, 4560, true},
                 {txtNewRoom, "txtNewRoom", "NEW ROOM NUMBER", 1260, 1800, false},
                 {txtNewStation, "txtNewStation", "NEW STATION    ", 1680, 4560, true}};
    for (const auto &b : boxes) {
        auto *label = new controls::Label(page);
        label->setCaption(QLatin1String(b.label));
        forms::placeTwips(label, 240, b.top + 30, 2160, 255);
        add(b.box, QLatin1String(b.name), page);
        b.box->setLocked(b.locked);
        forms::placeTwips(b.box, 2520, b.top, b.width, 315);
    }
    // Only the new-room box is editable, so only it gets key and validate handlers.
    txtNewRoom->KeyPress = [this](int &KeyAscii) { txtNewRoom_KeyPress(KeyAscii); };
    txtNewRoom->Validate = [this](bool &Cancel) { txtNewRoom_Validate(Cancel); };

    auto *timeLabel = new controls::Label(page);
    timeLabel->setCaption(QStringLiteral("TIME TRANSFERRED"));
    forms::placeTwips(timeLabel, 240, 2250, 2160, 255);
    add(dtpTimeTransfer, QStringLiteral("dtpTimeTransfer"), page);
    dtpTimeTransfer->showTime();
    forms::placeTwips(dtpTimeTransfer, 2520, 2220, 1800, 315);
    dtpTimeTransfer->Validate = [this](bool &Cancel) { dtpTimeTransfer_Validate(Cancel); };
    add(txtTimeTransfer, QStringLiteral("txtTimeTransfer"), page);
    forms::placeTwips(txtTimeTransfer, 4440, 2220, 1200, 315);
    // Hidden; this file never reads it.
    txtTimeTransfer->setVisible(false);

    const char *captions[] = {"&Save New Room", "&Close"};
    for (int i = 0; i < 2; ++i) {
        controls::CommandButton *button = addAt(cmdTransfer, i, QStringLiteral("cmdTransfer"), page);
        button->setCaption(QLatin1String(captions[i]));
        forms::placeTwips(button, 240 + i * 1920, 3180, 1800, 450);
        button->Click = [this, i] { cmdTransfer_Click(i); };
    }
    // Close skips validation, so an unknown room in the box (Validate's Cancel) does not keep the
    // nurse from leaving.
    cmdTransfer[1]->CausesValidation = false;
    add(cmdRoomRequest, QStringLiteral("cmdRoomRequest"), page);
    cmdRoomRequest->setCaption(QStringLiteral("List of Room &Transfer Notification"));
    forms::placeTwips(cmdRoomRequest, 4080, 3180, 3120, 450);
    cmdRoomRequest->CausesValidation = false;
    // Stays disabled until Form_Load finds outgoing transfer notices for this station.
    cmdRoomRequest->setEnabled(false);
    cmdRoomRequest->Click = [this] { cmdRoomRequest_Click(); };
}

// ---- Opening ----

void frmDischargeMenu::Form_Load()
{
    // A single server reading seeds the transfer day, the transfer time and the discharge picker's
    // value and upper bound.
    Get_ServerDate();
    const QDateTime now = wholeSeconds(dtServerDate);
    m_transferDay = now.date();
    dtpTimeTransfer->setValue(now);

    const ChartFinder::Admission &admission = objChartFinder->Admission();
    const QDateTime admitted = admission.AdmissionDate();
    txtADMDate->setText(Format(admitted, QStringLiteral("MM/DD/YYYY")));
    txtADMTime->setText(Format(admitted, QStringLiteral("hh:mm:ss AM/PM")));
    dtpDCR[0]->setValue(now);
    // The picker keeps the value between the admission and now; Discharge_Patient still tests the
    // value through Check_Dcr.
    dtpDCR[0]->setDateTimeRange(wholeSeconds(admitted), now);

    // The old room comes from the main window's box, and the station comes from the admission.
    txtOldRoom->setText(mainWindow().txtRoom->Text());
    txtOldStation->setText(admission.Room().Station.Description);
    txtFinalDiagnosis->setText(admission.History().FinalDiagnosis);

    // Only the discharge depends on the opener's right; the transfer tab is open to whoever got here,
    // and its save asks the signer for the transfer right.
    const bool discharge = holdsRightFor(Work::Discharge);
    // Both tabs are enabled before setTab, so that either one may be chosen. m_choosingTab keeps
    // SSTab1_Click from moving focus during the choice, and only afterwards is the discharge tab
    // disabled for an opener without the right.
    SSTab1->setTabEnabled(1, true);
    SSTab1->setTabEnabled(0, true);
    m_choosingTab = true;
    SSTab1->setTab(discharge ? 0 : 1);
    m_choosingTab = false;
    SSTab1->setTabEnabled(0, discharge);
    setCaption(discharge ? QStringLiteral("Discharge Patient / Room Transfer") : QStringLiteral("Room Transfer"));

    // Limited to the outgoing notices of this terminal's station (strStationID).
    cmdRoomRequest->setEnabled(hasRoomTransferNotices(strStationID, NoticeKind::Outgoing));
}

void frmDischargeMenu::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 39)
        KeyAscii = 0; // the apostrophe never reaches a box
}

void frmDischargeMenu::SSTab1_Click()
{
    // Focus moves only when the nurse switches to the transfer tab, and only while the new-room
    // box is shown.
    if (!m_choosingTab && SSTab1->Tab() == 1 && !txtNewRoom->isHidden())
        txtNewRoom->SetFocus();
}

// ---- Discharge ----

QString frmDischargeMenu::resultCode() const { return chosenCode(optResults); }
QString frmDischargeMenu::dispositionCode() const { return chosenCode(optDisposition); }

bool frmDischargeMenu::Check_Dcr(const QDateTime &DischargeDate) const
{
    // The upper bound is dtServerDate as last read by any Get_ServerDate call, the transfer-time
    // check included, not only the value read on opening.
    return dischargeDateAllowed(objChartFinder->Admission().AdmissionDate(), DischargeDate, dtServerDate);
}

bool frmDischargeMenu::CheckCashierDischargeList() const
{
    return onCashierDischargeList(loadedChart().idNum);
}

void frmDischargeMenu::cmdOptions_Click(int Index)
{
    // Index follows the button table in buildDischargeTab: 0 is Discharge, 1 is Close, and any
    // other index opens the diagnosis editor.
    switch (Index) {
    case 0:
        Discharge_Patient();
        break;
    case 1:
        Unload();
        break;
    default: {
        // The button stays hidden: the editor is kept for the hospitals that show it.
        frmEditDiagnosis &editor = frmEditDiagnosis::instance();
        editor.setIDNUM(loadedChart().idNum);
        editor.setCaption(QStringLiteral("Edit Final Diagnosis - ") + loadedChart().patient);
        editor.ShowModal();
        break;
    }
    }
}

void frmDischargeMenu::optDisposition_Click(int Index)
{
    coupleDiedWithDisposition(Index, optResults);
}

void frmDischargeMenu::Discharge_Patient()
{
    // Returns without a writable chart, or when the opener's discharge right is refused.
    const auto chart = chartToWrite(*this);
    if (!chart || workRightRefused(Work::Discharge))
        return;
    frmFinal &main = mainWindow();
    const QString idNum = chart->idNum();
    try {
        // Billing's notice has three outcomes here: none means the order never reached Billing, a
        // value other than "P" means it is not yet printed, and "P" passes.
        const std::optional<QString> notice = dischargeNoticeStatus(idNum);
        if (!notice) {
            refuse("You are not allowed to discharge this patient. Please process/send first the Discharge Order to Billing Dept.");
            return;
        }
        if (*notice != QLatin1String("P")) {
            refuse("You are not allowed to discharge this patient. Wait for the Billing to print the Discharge Order.");
            return;
        }
        // For example, with an admission at 08:00:00 and the server at 14:30:00, both 08:00:00 and
        // 14:30:00 pass, while 07:59:59 is refused.
        if (!Check_Dcr(dtpDCR[0]->Value())) {
            refuse("You have entered an invalid Discharge Date.");
            return;
        }
        if (hasPendingRequests(idNum)) {
            refuse("Patient Has Pending Request(s)! Can't Discharge this Patient...");
            return;
        }
        // A discharge without its result or disposition would go to the records empty.
        const QString result = resultCode();
        const QString disposition = dispositionCode();
        // Returns with no message of its own; any message is left to dischargeChoicesGiven.
        if (!dischargeChoicesGiven(result, disposition))
            return;

        if (!ValidateWithRetry(QStringLiteral("Selected charge(s) will not be saved! "),
                               QStringLiteral("Do you really want to discharge the patient?")))
            return;
        // The signer, not only the opener, must hold the right to discharge.
        if (!signerMayDischarge(strValidUserID))
            return;
        // The date is formatted before the last confirmation, and this string is what
        // DischargePatient receives.
        QString dischargeDate = Format(wholeSeconds(dtpDCR[0]->Value()), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
        if (MsgBox(QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"), vbYesNo + vbCritical,
                   QStringLiteral("WARNING"))
            != vbYes)
            return;

        bool discharged = false;
        QString changed; // what another terminal changed since the checks above; nothing is written then
        {
            // The inner block bounds the transaction. Commit is reached only after
            // DischargePatient reports success, so an exception or a refusal leaves the block
            // without commit.
            db::Transaction transaction(sharedConnection());
            // The chart is locked before the refusals are read again, so the second check and the
            // write happen under the same lock.
            lockForDischarge(*chart);
            changed = dischargeNoLongerAllowed(idNum);
            if (changed.isEmpty()) {
                // Records the discharge with the trimmed signer's id, the main window's room text
                // and strAttendingDoctor1.
                discharged = objChartFinder->Admission().DischargePatient(idNum, dischargeDate, result, disposition,
                                                                        Trim(strValidUserID), main.txtRoom->Text(),
                                                                        strAttendingDoctor1);
                if (discharged) {
                    // For the one client name tested here, the billing date is stamped with a
                    // fresh server reading inside the same transaction.
                    if (HospitalInfo.Clientname == QLatin1String("YK")) {
                        Get_ServerDate();
                        stampBillingDate(*chart, dtServerDate);
                    }
                    transaction.commit();
                    // Runs only after the commit has succeeded.
                    chartDischargedHere();
                }
            }
        }
        // The messages wait until the transaction has ended.
        if (!changed.isEmpty()) {
            MsgBox(changed, vbExclamation, Notification);
            // The chart is not reset and the window stays open.
            reopen();
            return;
        }
        if (!discharged) {
            // Reached when DischargePatient returned false without throwing.
            reportDischargeRefused();
            return;
        }
        MsgBox(QStringLiteral("Patient Successfully Discharged!"), vbInformation, QStringLiteral("Notification"));
    } catch (const ChangedMeanwhile &change) {
        // Discharged, moved or renumbered at another terminal: the chart goes back to the patient list.
        tellChangedMeanwhile(*this, change);
        return;
    } catch (const Error &e) {
        MsgBox(QStringLiteral("Error While Discharging Patient  ") + e.description(), vbCritical, QStringLiteral("Alert"));
        return;
    }
    // Reached only after the success message: the main window is reset before this window unloads.
    Reset_Chart();
    Unload();
}

void frmDischargeMenu::Reset_Chart()
{
    frmFinal &main = mainWindow();
    // A send that failed keeps the chart open with the orders, so that they can be sent again.
    if (!main.offerUnsentOrders(true))
        return;
    // Re-enables the main window's timer, reloads it, shows its first tab and recounts its
    // requests, in that order.
    main.Timer1->setEnabled(true);
    main.reopen();
    main.tabSSTab1->setTab(0);
    main.CountRequests();
}

// ---- Room transfer ----

void frmDischargeMenu::txtNewRoom_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 13) {
        bool ignored = false; // Enter checks the room but never holds the focus
        Check_NewRoom(ignored);
        return;
    }
    // Every key other than Enter passes through AllUppers before it reaches the box.
    KeyAscii = objStrokeFilter->AllUppers(KeyAscii);
}

void frmDischargeMenu::txtNewRoom_Validate(bool &Cancel)
{
    Check_NewRoom(Cancel);
}

bool frmDischargeMenu::Check_NewRoom(bool &Cancel)
{
    // Cleared first, so an unknown or refused room leaves nothing accepted and no rate to send.
    m_acceptedRoom.clear();
    dblNewRoomRate = Money();
    // On success the room's record is read from objChartFinder->Room(). An unknown room sets
    // Cancel, which holds the focus when this is called from Validate.
    if (!objChartFinder->ValidateRoom(txtNewRoom->Text())) {
        Cancel = true;
        return false;
    }
    const ChartFinder::Room &room = objChartFinder->Room();
    // The box is rewritten with the RoomID as the catalogue spells it.
    txtNewRoom->setText(room.RoomID);
    txtNewStation->setText(room.Station.Description);

    if (const QString refusal = New_RoomRefusal(); !refusal.isEmpty()) {
        // A refusal empties the boxes but leaves Cancel as it was, so the focus may still leave.
        Refuse_NewRoom(refusal);
        return false;
    }
    m_acceptedRoom = room.RoomID;
    dblNewRoomRate = room.RoomRate;
    return true;
}

QString frmDischargeMenu::New_RoomRefusal()
{
    const ChartFinder::Room &room = objChartFinder->Room();
    // The hospital's settings are loaded before each test, so both rules read the current flags.
    Load_HospitalInfo();
    // For example, when transfers are validated, a room at 2,500 for an admission at 1,800 is
    // refused, while an equal or cheaper room passes.
    if (HospitalInfo.IsValidateRoomTransfer && room.RoomRate > objChartFinder->Admission().RoomRate())
        return QStringLiteral("You can't transfer this Patient to other room at this time!") + RefusalBreak
               + QStringLiteral("Call BILLING Department for approval of Room Transfer.");
    // This rule applies only when pending requests block transfers and the new room's station
    // differs from this terminal's station, both trimmed.
    if (!HospitalInfo.IsAllowRoomTransferWithPendingRequest && Trim(room.Station.text()) != Trim(strStationID)) {
        frmFinal &main = mainWindow();
        main.Get_CanPenProc();
        // After Get_CanPenProc, any text in the first data cell of mshflexProcessed(1) counts as a
        // pending request.
        if (!main.mshflexProcessed[1]->TextMatrix(1, 1).isEmpty())
            return QStringLiteral("You can`t transfer this Patient to other stations at this time! There are still pending requests.")
                   + RefusalBreak
                   + QStringLiteral("Please verify to the department(s) concern to process your pending request(s) of this patient.");
    }
    return {};
}

void frmDischargeMenu::Refuse_NewRoom(const QString &message)
{
    MsgBox(message, vbCritical, Notification);
    // Empties both boxes, so a later save finds no room and asks for one.
    txtNewRoom->setText(QString());
    txtNewStation->setText(QString());
}

void frmDischargeMenu::dtpTimeTransfer_Validate(bool &Cancel)
{
    Get_ServerDate();
    const QDateTime now = wholeSeconds(dtServerDate);
    // The picker's time is put on the server's current date. For example, at 10:15 with an
    // admission yesterday at 22:00, a time of 09:00 passes and 11:00 fails. With an admission
    // today at 09:30, 09:00 also fails.
    const QDateTime transfer(now.date(), wholeSeconds(dtpTimeTransfer->Value()).time());
    const QDateTime admitted = wholeSeconds(objChartFinder->Admission().AdmissionDate());
    if (transfer <= now && admitted <= transfer) {
        Cancel = false;
        m_transferDay = now.date(); // a time checked before midnight keeps its day when saved after it
        return;
    }
    MsgBox(QStringLiteral("Invalid Transfer Time!"), vbCritical, Notification);
    Cancel = true;
    // The server is read again so that the reset day and time are current.
    Get_ServerDate();
    m_transferDay = dtServerDate.date();
    dtpTimeTransfer->setValue(wholeSeconds(dtServerDate));
    dtpTimeTransfer->SetFocus();
}

void frmDischargeMenu::cmdTransfer_Click(int Index)
{
    if (Index == 1) {
        Unload();
        return;
    }
    Save_NewRoom();
}

void frmDischargeMenu::Save_NewRoom()
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    QString newRoom = txtNewRoom->Text();
    if (newRoom.isEmpty()) {
        MsgBox(QStringLiteral("Please provide new room."), vbInformation, QStringLiteral("Notification"));
        return;
    }
    // The rate sent must be the room's in the box: a room typed since the last check is checked now.
    if (Trim(newRoom) != Trim(m_acceptedRoom)) {
        bool cancel = false;
        if (!Check_NewRoom(cancel)) {
            // Cancel is set only for a room the catalogue does not know. A refused room already
            // had its box emptied by Refuse_NewRoom.
            if (cancel)
                txtNewRoom->SetFocus();
            return;
        }
        newRoom = txtNewRoom->Text(); // as the catalogue spells it
    }
    // Answering No closes the whole window, unlike the other returns here, which leave it open.
    if (MsgBox(QStringLiteral("Are you sure you want to Transfer this patient ") + QStringLiteral(" to Room ") + newRoom,
               vbQuestion + vbYesNo, QString())
        != vbYes) {
        Unload();
        return;
    }
    if (!ValidateWithRetry(QStringLiteral("Are you sure you want to transfer this patient?"),
                           QStringLiteral("Selected patient will not be transfered to room ") + newRoom + QStringLiteral(" ")))
        return;
    frmFinal &main = mainWindow();
    try {
        // The signer, not only the opener, must hold the right to transfer.
        if (signedWorkRefused(Work::SignRoomTransfer, strValidUserID))
            return;
        // The day comes from m_transferDay and the time from the picker. For example, 23:50
        // checked before midnight and saved at 00:05 keeps the earlier day.
        const QString transferred = Format(QDateTime(m_transferDay, QTime()), QStringLiteral("MM/DD/YYYY"))
                                    + Format(wholeSeconds(dtpTimeTransfer->Value()), QStringLiteral(" hh:mm:ss AM/PM"));
        QString refusal;
        switch (Record_Transfer(*chart, transferred, refusal)) {
        case TransferOutcome::Recorded:
            break;
        case TransferOutcome::RefusedNow:
            Refuse_NewRoom(QStringLiteral("This transfer is no longer allowed: it changed at another terminal meanwhile. Nothing was saved.")
                           + RefusalBreak + refusal);
            // Nothing stays accepted, so the next save checks the room again.
            m_acceptedRoom.clear();
            return;
        }
    } catch (const ChangedMeanwhile &change) {
        // Discharged or moved at another terminal: the chart goes back to the patient list.
        tellChangedMeanwhile(*this, change);
        return;
    } catch (const Error &e) {
        MsgBox(QStringLiteral("Error While Transferring Patient  ") + e.description(), vbCritical, QStringLiteral("Alert"));
        return;
    }
    // Reached only after Recorded. The main window's room box takes the new room before this
    // window unloads.
    MsgBox(QStringLiteral("Patient Successfully Transfered to ") + newRoom, vbOKOnly, QString());
    main.txtRoom->setText(newRoom);
    Unload();
    // The patient is left, as by every way out of a chart; a failed send keeps the chart with its orders.
    if (!main.offerUnsentOrders())
        return;
    main.Timer1->setEnabled(true); // back to the patient list, the chart not reloaded
}

frmDischargeMenu::TransferOutcome frmDischargeMenu::Record_Transfer(const ChartToWrite &chart, const QString &transferred,
                                                                   QString &refusal)
{
    // A return that comes before commit, as with RefusedNow, writes nothing.
    db::Transaction transaction(sharedConnection());
    // From the room the chart showed: a patient another terminal has moved is not moved again from here.
    lockAdmission(AdmissionToWrite(chart).inTheRoomShown());
    // Refreshed under the lock, so New_RoomRefusal compares against the admission's current rate.
    objChartFinder->Admission().Refresh();
    // ValidateRoom reloads Room() for the accepted room. A room the catalogue no longer knows is
    // refused by name, and a known one goes through the same rules as before.
    refusal = objChartFinder->ValidateRoom(m_acceptedRoom) ? New_RoomRefusal()
                                                           : QStringLiteral("Room ") + m_acceptedRoom + QStringLiteral(" is no longer in the room list.");
    if (!refusal.isEmpty())
        return TransferOutcome::RefusedNow;
    // The rate is read again inside the transaction and replaces the one taken at the room check.
    dblNewRoomRate = objChartFinder->Room().RoomRate;
    transferRoom(chart, txtNewRoom->Text(), transferred, Trim(strValidUserID), dblNewRoomRate);
    transaction.commit();
    // Runs after the commit, with the new room's id and its station code.
    chartMovedHere(objChartFinder->Room().RoomID, objChartFinder->Room().Station.Code);
    return TransferOutcome::Recorded;
}

void frmDischargeMenu::cmdRoomRequest_Click()
{
    frmProcessNotification &notices = frmProcessNotification::instance();
    // Shows the notification list with ShowType 2 and waits for it, then calls reopen once the
    // list closes.
    notices.ShowType = 2;
    notices.ShowModal();
    reopen();
}

} // namespace caretide
