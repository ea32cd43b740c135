// The patient list's alerts: the new admissions, the polls for verified results, patients ready for
// discharge and bill claim slips, the blinking alert buttons, the alarm sound and the desktop character.
#include "mainwindow/frmPatientList.h"

#include "charges/frmClaimBillSLip.h"
#include "discharge/transfer/frmDischargeComm.h"
#include "mainwindow/GatedWork.h"
#include "mainwindow/patientlist_data.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "platform/compat/Convert.h"
#include "platform/controls/Agent.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Timer.h"
#include "platform/controls/Toolbar.h"
#include "platform/db/Recordset.h"
#include "platform/forms/EventGuard.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "results/frmAutoPrint.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace caretide {

namespace {

// The one character ID: loaded by the discharge poll, looked up to show or hide it, and compared
// in Agent1_Click so clicks on other characters are ignored.
const QString Character = QStringLiteral("genie");

// The colours of the three alert buttons through the twelve phases of a blink: the results button
// pulses from pale yellow to dark olive and back, the claim-slip button from dark to pale green; the
// discharge button follows the results button but for its dark and light red ends.
constexpr std::array<std::array<unsigned int, 3>, 12> BlinkColors = {{
    {0xC0FFFF, 0x000080, 0x004000},
    {0x80FFFF, 0x80FFFF, 0x008000},
    {0x00FFFF, 0x00FFFF, 0x00C000},
    {0x00C0C0, 0x00C0C0, 0x00FF00},
    {0x008080, 0x008080, 0x80FF80},
    {0x004040, 0x004040, 0xC0FFC0},
    {0x004040, 0x004040, 0xC0FFC0},
    {0x008080, 0x008080, 0x80FF80},
    {0x00C0C0, 0x00C0C0, 0x00FF00},
    {0x00FFFF, 0x00FFFF, 0x00C000},
    {0x80FFFF, 0x80FFFF, 0x008000},
    {0xC0FFFF, 0x8080FF, 0x004000},
}};

// A timer is switched only when its state changes: switching an enabled timer on again would start
// its count anew, and the alarm would never ring while the results poll keeps it on.
void switchTimer(controls::Timer *timer, bool on)
{
    // With the results poll every 5000 ms and the alarm every 10000 ms, restarting at each poll
    // would reset the alarm before it reached 10000.
    if (timer->Enabled() != on)
        timer->setEnabled(on);
}

// The alert buttons' pictures: a results sheet, a patient leaving by a door, a claim slip.
QIcon alertPicture(int kind)
{
    // Each picture is drawn antialiased on a transparent 24 by 24 pixmap. Kind 0 is the results
    // sheet, 1 the door, any other value the claim slip.
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    if (kind == 0) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 14, 19));
        // Three text rows at y 6, 9 and 12.
        for (int y = 6; y <= 12; y += 3)
            p.drawLine(QPointF(7, y), QPointF(15, y));
        // A thick round-capped green tick is drawn over the sheet's lower right.
        p.setPen(QPen(QColor(0, 140, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 17), QPointF(13, 20));
        p.drawLine(QPointF(13, 20), QPointF(21, 11));
    } else if (kind == 1) {
        // A brown door on the right, then the figure's head, and its body, legs and arm in a thick
        // blue pen.
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(QRectF(13, 2, 9, 20));
        p.setBrush(QColor(255, 220, 170));
        p.drawEllipse(QRectF(5, 3, 5, 5));
        p.setPen(QPen(QColor(30, 60, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7.5, 9), QPointF(7.5, 15));
        p.drawLine(QPointF(7.5, 15), QPointF(4, 21));
        p.drawLine(QPointF(7.5, 15), QPointF(11, 21));
        p.drawLine(QPointF(4, 11), QPointF(11, 12));
    } else {
        QPainterPath slip;
        slip.moveTo(5, 2);
        slip.lineTo(19, 2);
        slip.lineTo(19, 22);
        // For x = 17, 15, …, 5, odd x with x % 4 == 1 go to y 20 and the others to 22 (17→20,
        // 15→22, 13→20), giving the slip a zigzag bottom edge.
        for (int x = 17; x >= 5; x -= 2)
            slip.lineTo(x, x % 4 == 1 ? 20 : 22);
        slip.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(slip);
        for (int y = 6; y <= 14; y += 4)
            p.drawLine(QPointF(8, y), QPointF(16, y));
        p.setPen(QPen(QColor(0, 100, 0), 1.5));
        p.drawText(QRectF(5, 13, 14, 8), Qt::AlignCenter, QStringLiteral("$"));
    }
    return QIcon(picture);
}

} // namespace

// The three buttons are children of Toolbar1, placed in twips within it, and start hidden with
// their resting back colour. The polls show them, and tmrButton recolours them.
void frmPatientList::buildAlerts(QWidget *window)
{
    const struct {
        controls::PictureButton *&button;
        const char *name;
        int left, top, width, height;
        unsigned int rest;
        const char *tip;
        void (frmPatientList::*click)();
    } alerts[] = {
        {cmdCommunication, "cmdCommunication", 4800, 20, 550, 500, 0x004040,
         "There are available verified result(s) for printing! Click to view the results....", &frmPatientList::cmdCommunication_Click},
        {cmdDischarge, "cmdDischarge", 5400, 0, 550, 585, 0x000080, "There are available Patient(s) ready to be Discharge!",
         &frmPatientList::cmdDischarge_Click},
        {cmdClaimSlip, "cmdClaimSlip", 6000, 0, 630, 585, 0x000040, "There are available Bill Claim Slip(s) ready for printing!",
         &frmPatientList::cmdClaimSlip_Click},
    };
    // kind follows the table's order, so the results, discharge and claim-slip buttons get
    // pictures 0, 1 and 2.
    int kind = 0;
    for (const auto &alert : alerts) {
        add(alert.button, QLatin1String(alert.name), Toolbar1);
        forms::placeTwips(alert.button, alert.left, alert.top, alert.width, alert.height);
        alert.button->setPicture(alertPicture(kind++));
        alert.button->setBackColor(alert.rest);
        alert.button->setToolTipText(QLatin1String(alert.tip));
        alert.button->setVisible(false);
        // Capturing the member pointer lets one loop wire each button to its own handler.
        alert.button->Click = [this, click = alert.click] { (this->*click)(); };
    }

    // Intervals in ms: results and discharge polls every 5000, claim slips every 54000, alarm
    // every 10000, blinking every 50. Load_NewAdmissions and the polls switch them on.
    const struct {
        controls::Timer *&timer;
        const char *name;
        int interval;
        void (frmPatientList::*tick)();
    } timers[] = {
        {tmrComm, "tmrComm", 5000, &frmPatientList::tmrComm_Timer},
        {tmrSoundAlarm, "tmrSoundAlarm", 10000, &frmPatientList::tmrSoundAlarm_Timer},
        {tmrChkDischarge, "tmrChkDischarge", 5000, &frmPatientList::tmrChkDischarge_Timer},
        {tmrChkClaimSlip, "tmrChkClaimSlip", 54000, &frmPatientList::tmrChkClaimSlip_Timer},
        {tmrButton, "tmrButton", 50, &frmPatientList::tmrButton_Timer},
    };
    for (const auto &t : timers) {
        add(t.timer, QLatin1String(t.name), window);
        t.timer->setInterval(t.interval);
        t.timer->Tick = [this, tick = t.tick] { (this->*tick)(); };
    }

    add(Agent1, QStringLiteral("Agent1"), window);
    Agent1->Click = [this](const QString &id, int button, int shift, int x, int y) { Agent1_Click(id, button, shift, x, y); };
}

void frmPatientList::Load_NewAdmissions()
{
    lblLegend[1]->setVisible(false);
    controls::FlexGrid &grid = *mshflexNewAdmission;
    grid.Clear();
    // Row 0 holds the headings and column 0 is 1 twip wide, so it shows nothing.
    grid.setCols(6);
    grid.setRows(2);
    const char *headings[] = {"", "Adm#", "Hosp#", "Patient", "Admission Date", "Room#"};
    const int widths[] = {1, 850, 850, 3000, 1800, 800};
    for (int c = 0; c < 6; ++c) {
        grid.setTextMatrix(0, c, QLatin1String(headings[c]));
        grid.setColWidth(c, widths[c]);
    }
    grid.setDataSource(newAdmissions(strStationID));

    setCaption(QStringLiteral("Patient List ( ") + strStationName + QStringLiteral(" )"));
    Save_FrameLayout();
    switchTimer(tmrButton, true);
    // Each poll runs only when its hospital setting allows it, and runs once at once, so an alert
    // shows on load and not after 5000 or 54000 ms.
    switchTimer(tmrComm, HospitalInfo.AllowViewLabVerifiedResult);
    if (HospitalInfo.AllowViewLabVerifiedResult)
        tmrComm_Timer();
    switchTimer(tmrChkDischarge, HospitalInfo.IsAllowNurseToDischarge);
    if (HospitalInfo.IsAllowNurseToDischarge)
        tmrChkDischarge_Timer();
    switchTimer(tmrChkClaimSlip, HospitalInfo.IsShowBillClaimSlip);
    if (HospitalInfo.IsShowBillClaimSlip)
        tmrChkClaimSlip_Timer();
    Load_ReportMenu();
}

namespace {

// Runs a poll's statement. A failure is shown the first time and then not again until the poll has
// worked once more, so a server that is down does not fill the screen with boxes; polling goes on.
bool pollWorked(bool &failedBefore, const std::function<void()> &statement)
{
    try {
        statement();
        failedBefore = false;
        return true;
    } catch (const Error &e) {
        // Only Error is caught here; any other exception leaves the poll.
        if (!failedBefore)
            forms::reportUntrappedError(e);
        failedBefore = true;
        return false;
    }
}

} // namespace

// ---- Verified results and the alarm ----

void frmPatientList::tmrComm_Timer()
{
    bool waiting = false;
    // A failed poll returns before Show_ResultsAlert, so the button and alarm keep their last
    // state.
    if (!pollWorked(m_resultsPollFailed, [&] { waiting = verifiedResultsWaiting(strStationID); }))
        return;
    Show_ResultsAlert(waiting);
}

void frmPatientList::Show_ResultsAlert(bool waiting)
{
    cmdCommunication->setVisible(waiting);
    // Blinking is switched only on here; tmrButton keeps ticking when nothing shows, because
    // tmrButton_Timer skips hidden buttons.
    if (waiting)
        switchTimer(tmrButton, true);
    // Without the sound setting the alarm timer is left untouched.
    if (HospitalInfo.isAllowSoundAlarmNurse)
        switchTimer(tmrSoundAlarm, waiting);
}

void frmPatientList::tmrSoundAlarm_Timer()
{
    playSoundFile(programFolder() + QStringLiteral("\\ringout.wav"));
}

void frmPatientList::cmdCommunication_Click()
{
    // Both timers stop while the printing window is open, then restart and poll at once so the
    // button shows at once whether results are still waiting.
    switchTimer(tmrButton, false);
    switchTimer(tmrComm, false);
    frmAutoPrint::instance().ShowModal();
    switchTimer(tmrButton, true);
    switchTimer(tmrComm, true);
    tmrComm_Timer();
}

// ---- Patients ready for discharge and the desktop character ----

void frmPatientList::tmrChkDischarge_Timer()
{
    // Every step goes on past its errors: a missing character only silences the character.
    if (!blnAgentLoaded) {
        forms::resumeNext([&] { Agent1->Load(Character, programFolder() + QStringLiteral("\\genie.acs")); });
        // The flag is raised even when the load failed, so the load is tried only once. A missing
        // character then makes Character return null, and the steps that use it are skipped.
        blnAgentLoaded = true;
    }
    std::optional<QVariant> goodUpTo;
    // A failed query returns and leaves the button as it was; an empty goodUpTo means no patient
    // is ready.
    if (!forms::resumeNext([&] { goodUpTo = firstReadyForDischarge(strStationID); }))
        return;
    controls::AgentCharacter *genie = Agent1->Character(Character);
    if (!goodUpTo) {
        cmdDischarge->setVisible(false);
        if (genie) {
            genie->Stop();
            genie->Hide();
        }
        return;
    }
    cmdDischarge->setVisible(true);
    switchTimer(tmrButton, true);
    // The server date is refreshed so the wait is measured against the server's time now.
    forms::resumeNext([] { Get_ServerDate(); });
    forms::resumeNext([&] {
        const QString format = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");
        // Both times pass through the same format and DateDiff counts minutes. For example, ready
        // at 10:00:00 with the server at 10:25:00 gives 25, so the character speaks, and again at
        // each 5000 ms poll; at 10:15:00 it stays silent.
        const long long waited = DateDiff(QStringLiteral("n"), CDate(Format(*goodUpTo, format)), CDate(Format(dtServerDate, format)));
        if (waited >= 20 && genie)
            Announce_Discharges();
    });
}

void frmPatientList::Announce_Discharges()
{
    // The only caller checks that the character exists before this dereference.
    controls::AgentCharacter &genie = *Agent1->Character(Character);
    genie.Show();
    genie.setBalloonStyle(1);
    // Only a work area exactly 12000 twips wide uses the nearer position.
    if (forms::pixelsToTwips(controls::SysInfo::WorkArea().width()) == 12000)
        genie.MoveTo(650, 450);
    else
        genie.MoveTo(900, 600);
    genie.setLanguageID(1033);
    genie.Play(QStringLiteral("announce"));
    genie.Speak(QStringLiteral("There are available patients ready to be discharged!"));
    genie.Speak(QStringLiteral(" Double click me to view the list!"));
    // After speaking, the balloon is hidden and the character plays its idle animation.
    genie.setBalloonVisible(false);
    genie.Play(QStringLiteral("idle1_1"));
}

void frmPatientList::cmdDischarge_Click()
{
    if (workRefused(Work::Discharge))
        return;
    frmDischargeComm::instance().ShowModal(); // the discharge poll goes on meanwhile
    // The poll is switched on again, in case Agent1_Click left it off, and run at once.
    switchTimer(tmrChkDischarge, true);
    tmrChkDischarge_Timer();
}

void frmPatientList::Agent1_Click(const QString &CharacterID, int, int, int, int)
{
    if (CharacterID != Character)
        return;
    // Errors from the gate, the character or the discharge window end in a critical message box
    // rather than leaving the handler.
    try {
        if (workRefused(Work::Discharge))
            return;
        if (controls::AgentCharacter *genie = Agent1->Character(Character)) {
            genie->Stop();
            genie->Hide();
        }
        // The discharge poll, and with it the character's announcement, pauses while the window is
        // open. Unlike cmdDischarge_Click, no poll runs at once afterwards, so the next check
        // comes after 5000 ms.
        switchTimer(tmrChkDischarge, false);
        frmDischargeComm::instance().ShowModal();
        switchTimer(tmrChkDischarge, true);
    } catch (const Error &e) {
        MsgBox(e.description(), vbCritical, QStringLiteral("Notification"));
    }
}

// ---- Bill claim slips ----

void frmPatientList::tmrChkClaimSlip_Timer()
{
    bool waiting = false;
    if (!pollWorked(m_claimSlipPollFailed, [&] { waiting = claimSlipsWaiting(strStationID); }))
        return;
    cmdClaimSlip->setVisible(waiting);
    if (waiting)
        switchTimer(tmrButton, true);
}

void frmPatientList::cmdClaimSlip_Click()
{
    frmClaimBillSLip::instance().ShowModal();
    // Polling right after the window closes updates the button without waiting up to 54000 ms.
    tmrChkClaimSlip_Timer();
}

// ---- Blinking ----

void frmPatientList::tmrButton_Timer()
{
    // The order matches BlinkColors' three columns.
    controls::PictureButton *const buttons[] = {cmdCommunication, cmdDischarge, cmdClaimSlip};
    // intAlertPhase is used unchecked as the row index, so it must stay within 0 to 11.
    const auto &colors = BlinkColors[static_cast<size_t>(intAlertPhase)];
    for (size_t i = 0; i < 3; ++i)
        if (!buttons[i]->isHidden())
            buttons[i]->setBackColor(colors[i]);
    // Wrapping 11 to 0 makes twelve 50 ms ticks, one 600 ms blink. A hidden button keeps its last
    // colour and picks up the current phase when shown again.
    intAlertPhase = intAlertPhase == 11 ? 0 : intAlertPhase + 1;
}

} // namespace caretide
