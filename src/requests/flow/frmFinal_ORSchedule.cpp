// The "Schedule Operation" tab: the request for an operation schedule, and the operating room's day.
#include "mainwindow/frmFinal.h"

#include "common/ChangedMeanwhile.h"
#include "common/ControlsAsBuilt.h"
#include "common/SavedText.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "components/WardLogon/SignOn.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/DayScheduler.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "requests/flow/frmOthers.h"
#include "requests/flow/frmScheduleRequestStatus.h"
#include "requests/flow/orschedule_data.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/modStart.h"

#include <QLocale>
#include <QStyle>

namespace caretide {

namespace {

constexpr int DoctorSearch = 1;        // the code search's kind for doctors
constexpr int OtherRevenueSearch = 21; // and for the operating room's procedures

size_t at(int index)
{
    return static_cast<size_t>(index);
}

// A doctor as the entry shows one: "Last, First".
QString doctorName(const TermFind::DoctorRecordType &doctor)
{
    return Trim(doctor.Lastname) + QStringLiteral(", ") + Trim(doctor.FirstName);
}

// Looks up the doctor named in the name box; on a find fills the code and name boxes.
bool findDoctor(controls::TextBox *code, controls::TextBox *name)
{
    if (!objTermDialog->SearchListing(name->Text(), DoctorSearch))
        return false;
    code->setText(objTermDialog->DoctorRecord().ResultCode);
    name->setText(doctorName(objTermDialog->DoctorRecord()));
    return true;
}

QString hourText(const QTime &time)
{
    return QLocale::c().toString(QTime(time.hour(), 0), QStringLiteral("h:mm:ss AP"));
}

} // namespace

void frmFinal::buildScheduleTab(QWidget *page)
{
    addAt(cmdSaveSchedule, 3, QStringLiteral("cmdSaveSchedule"), page);
    cmdSaveSchedule[3]->setCaption(QStringLiteral("List of OR Schedule Requests"));
    forms::placeTwips(cmdSaveSchedule[3], 120, 120, 3300, 405);

    add(fraSchedule, QStringLiteral("fraSchedule"), page);
    fraSchedule->setCaption(QStringLiteral("Request for Operation Schedule"));
    fraSchedule->setCaptionColor(forms::Colors::darkBlue());
    forms::placeTwips(fraSchedule, 120, 600, 5760, 7680);
    QWidget *entry = fraSchedule;

    addLabel(entry, QStringLiteral("Schedule Date"), 120, 405, 1500);
    addAt(dtpSchedule, 0, QStringLiteral("dtpSchedule"), entry);
    dtpSchedule[0]->showDate();
    forms::placeTwips(dtpSchedule[0], 1680, 360, 1800, 315);

    addLabel(entry, QStringLiteral("Starting Time"), 120, 825, 1500);
    add(cboStartTime, QStringLiteral("cboStartTime"), entry);
    cboStartTime->setEditable(true);
    // Every full hour from 1 AM to 11 PM: no operation is booked to start at midnight (the reset writes
    // twelve o'clock AM in the midnight hour all the same).
    for (int hour = 1; hour < 24; ++hour)
        cboStartTime->AddItem(hourText(QTime(hour, 0)));
    forms::placeTwips(cboStartTime, 1680, 780, 1800, 315);

    controls::Label *procedure = addLabel(entry, QStringLiteral("Procedure:"), 120, 1245, 1500);
    procedure->setForeColor(forms::Colors::red());
    for (int i = 0; i < 2; ++i)
        addAt(txtOperation, i, QStringLiteral("txtOperation"), entry);
    txtOperation[0]->setLocked(true);
    txtOperation[0]->setVisible(false);
    txtOperation[0]->setAccessibleName(QStringLiteral("Procedure code"));
    forms::placeTwips(txtOperation[0], 1680, 1200, 900, 315);
    forms::placeTwips(txtOperation[1], 1680, 1200, 3480, 315);
    add(cmdProcedure, QStringLiteral("cmdProcedure"), entry);
    cmdProcedure->setToolTipText(QStringLiteral("Search procedure"));

    // The doctors: a code box, a name box and a search button each.
    struct DoctorLine {
        const char *caption;
        std::vector<controls::TextBox *> *boxes;
        const char *name;
        int first;
        controls::CommandButton **search;
        const char *searchName;
        const char *tip;
        const char *nameBox; // what a screen reader calls the name box, which has no label of its own
        const char *codeBox; // and the code box, where its row's label reads as another row's
    };
    const DoctorLine doctors[] = {
        {"Surgeon", &txtSurgeon, "txtSurgeon", 0, &Command1, "Command1", "Search surgeon", "Surgeon's name", nullptr},
        {"Co - Surgeon", &txtSurgeon, "txtSurgeon", 2, &Command3, "Command3", "Search first co-surgeon", "First co-surgeon's name",
         "First co-surgeon's code"},
        {"Co - Surgeon", &txtSurgeon, "txtSurgeon", 4, &Command4, "Command4", "Search second co-surgeon", "Second co-surgeon's name",
         "Second co-surgeon's code"},
        {"Co - Surgeon", &txtSurgeon, "txtSurgeon", 6, &Command5, "Command5", "Search third co-surgeon", "Third co-surgeon's name",
         "Third co-surgeon's code"},
        {"Anesthesiologist", &txtAnesthesiologist, "txtAnesthesiologist", 0, &Command2, "Command2", "Search anesthesiologist",
         "Anesthesiologist's name", nullptr},
    };
    int top = 1620;
    for (const DoctorLine &line : doctors) {
        controls::Label *label = addLabel(entry, QLatin1String(line.caption), 120, top + 45, 1500);
        if (line.boxes == &txtSurgeon && line.first == 0)
            label->setForeColor(forms::Colors::red());
        for (int i = 0; i < 2; ++i)
            addAt(*line.boxes, line.first + i, QLatin1String(line.name), entry);
        forms::placeTwips((*line.boxes)[at(line.first)], 1680, top, 900, 315);
        forms::placeTwips((*line.boxes)[at(line.first + 1)], 2640, top, 2520, 315);
        (*line.boxes)[at(line.first + 1)]->setAccessibleName(QLatin1String(line.nameBox));
        if (line.codeBox)
            (*line.boxes)[at(line.first)]->setAccessibleName(QLatin1String(line.codeBox));
        add(*line.search, QLatin1String(line.searchName), entry);
        (*line.search)->setToolTipText(QLatin1String(line.tip));
        top += 420;
    }
    for (controls::CommandButton *search : {cmdProcedure, Command1, Command3, Command4, Command5, Command2}) {
        search->setIcon(page->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        search->setFocusPolicy(Qt::NoFocus);
    }
    forms::placeTwips(cmdProcedure, 5220, 1200, 375, 315);
    for (auto [button, row] : {std::pair{Command1, 0}, {Command3, 1}, {Command4, 2}, {Command5, 3}, {Command2, 4}})
        forms::placeTwips(button, 5220, 1620 + row * 420, 375, 315);

    addLabel(entry, QStringLiteral("Remarks"), 120, 3765, 1500);
    add(txtScheduleRemarks, QStringLiteral("txtScheduleRemarks"), entry);
    forms::placeTwips(txtScheduleRemarks, 1680, 3720, 3915, 1620);

    add(chkClearance, QStringLiteral("chkClearance"), entry);
    chkClearance->setCaption(QStringLiteral("Clearance Details"));
    // The clearance details dialog keeps its answers behind this box: unticked, by the nurse or by the
    // chart's reset, the box holds none.
    ControlsAsBuilt::holdsValue(chkClearance, [] { frmOthers::instance().Clear_Clearance(); });
    forms::placeTwips(chkClearance, 1680, 5460, 2400, 315);

    for (int i = 0; i < 2; ++i) {
        addAt(cmdSaveSchedule, i, QStringLiteral("cmdSaveSchedule"), entry);
        cmdSaveSchedule[at(i)]->setCaption(i == 0 ? QStringLiteral("Save") : QStringLiteral("Close"));
        forms::placeTwips(cmdSaveSchedule[at(i)], 2880 + i * 1380, 6960, 1300, 450);
    }
    cmdSaveSchedule[0]->setIcon(page->style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdSaveSchedule[1]->setIcon(page->style()->standardIcon(QStyle::SP_DialogCloseButton));

    // The operating room's day.
    add(fraDaySchedule, QStringLiteral("fraDaySchedule"), page);
    fraDaySchedule->setCaption(QStringLiteral("Operating Room Schedule"));
    fraDaySchedule->setCaptionColor(forms::Colors::darkBlue());
    forms::placeTwips(fraDaySchedule, 6000, 120, TabsWidth - 6240, 8160);
    add(Schedule1, QStringLiteral("Schedule1"), fraDaySchedule);
    forms::placeTwips(Schedule1, 120, 300, TabsWidth - 6480, 7740);
    Schedule1->setTimeIncrement(6);
    Schedule1->setColumnWidth(150);
    Schedule1->setRowHeight(24);
    Schedule1->AddRoom(QStringLiteral("Room 1"));
    Schedule1->AddRoom(QStringLiteral("Room 2"));

    pictSchedule = new QFrame(fraDaySchedule);
    pictSchedule->setObjectName(QStringLiteral("pictSchedule"));
    pictSchedule->setAccessibleName(QStringLiteral("Scheduled Details")); // its heading, not the frame it lies in
    pictSchedule->setFrameShape(QFrame::Box);
    pictSchedule->setAutoFillBackground(true);
    forms::placeTwips(pictSchedule, 1200, 1200, 5040, 4680);
    add(lblScheduledDetails, QStringLiteral("lblScheduledDetails"), pictSchedule);
    lblScheduledDetails->setCaption(QStringLiteral("Scheduled Details"));
    lblScheduledDetails->setHeadingBand(forms::Colors::blue());
    lblScheduledDetails->setIndent(forms::twipsToPixels(120));
    forms::placeTwips(lblScheduledDetails, 0, 0, 5040, 405);
    addLabel(pictSchedule, QStringLiteral("Room"), 120, 570, 1560);
    addAt(txtScheduleRoom, 2, QStringLiteral("txtScheduleRoom"), pictSchedule);
    forms::placeTwips(txtScheduleRoom[2], 1740, 525, 3180, 315);
    const std::pair<int, const char *> durations[] = {{5, "Schedule Date"}, {2, "Starting Time"}, {3, "Length/Duration"}};
    top = 945;
    for (const auto &[index, caption] : durations) {
        addLabel(pictSchedule, QLatin1String(caption), 120, top + 45, 1560);
        addAt(txtDuration, index, QStringLiteral("txtDuration"), pictSchedule);
        forms::placeTwips(txtDuration[at(index)], 1740, top, 1800, 315);
        top += 420;
    }
    addLabel(pictSchedule, QStringLiteral("Details"), 120, 2250, 1560);
    add(txtScheduleDetails, QStringLiteral("txtDuration(4)"), pictSchedule);
    forms::placeTwips(txtScheduleDetails, 1740, 2205, 3180, 1680);
    txtScheduleDetails->setReadOnly(true);
    txtScheduleRoom[2]->setReadOnly(true);
    for (int index : {5, 2, 3})
        txtDuration[at(index)]->setReadOnly(true);
    addAt(cmdSaveSchedule, 2, QStringLiteral("cmdSaveSchedule"), pictSchedule);
    cmdSaveSchedule[2]->setCaption(QStringLiteral("Close"));
    forms::placeTwips(cmdSaveSchedule[2], 3720, 4050, 1200, 450);
    pictSchedule->setVisible(false);

    // The calendar that chooses the day shown; its frame stays hidden.
    add(fraMonth, QStringLiteral("fraMonth"), page);
    forms::placeTwips(fraMonth, 120, 4200, 4440, 3240);
    fraMonth->setVisible(false);
    add(MonthView1, QStringLiteral("MonthView1"), fraMonth);
    forms::placeTwips(MonthView1, 120, 120, 4200, 3000);

    for (int i = 0; i < 4; ++i)
        cmdSaveSchedule[at(i)]->Click = [this, i] { cmdSaveSchedule_Click(i); };
    cmdProcedure->Click = [this] { cmdProcedure_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
    Command3->Click = [this] { Command3_Click(); };
    Command4->Click = [this] { Command4_Click(); };
    Command5->Click = [this] { Command5_Click(); };
    for (int i = 0; i < 2; ++i) {
        txtOperation[at(i)]->KeyPress = [this, i](int &KeyAscii) { txtOperation_KeyPress(i, KeyAscii); };
        txtAnesthesiologist[at(i)]->KeyPress = [this, i](int &KeyAscii) { txtAnesthesiologist_KeyPress(i, KeyAscii); };
    }
    for (int i = 0; i < 8; ++i)
        txtSurgeon[at(i)]->KeyPress = [this, i](int &KeyAscii) { txtSurgeon_KeyPress(i, KeyAscii); };
    chkClearance->Click = [this] { chkClearance_Click(); };
    MonthView1->DateClick = [this](const QDate &date) { MonthView1_DateClick(date); };
    Schedule1->SelChange = [this](int &Row) { Schedule1_SelChange(Row); };
}

void frmFinal::Load_ORRooms()
{
    try {
        const QStringList rooms = listORRooms();
        Schedule1->ClearRooms();
        for (const QString &room : rooms)
            Schedule1->AddRoom(room, 0);
        if (const auto day = readORWorkingDay()) {
            Schedule1->setStartOfDay(day->startTime.time());
            Schedule1->setDayLength(day->dayLength);
            Schedule1->setTimeIncrement(day->increment);
        }
    } catch (const Error &e) {
        MsgBox(e.description(), vbInformation, QStringLiteral("Warning!"));
    }
}

void frmFinal::Load_ORSchedule()
{
    Schedule1->ClearBookings(0);
    const QDate day = MonthView1->Value();
    db::Recordset bookings = listORBookings(FormatDate(QDateTime(day, QTime(0, 0)), QStringLiteral("mm/dd/yyyy ")));
    for (; !bookings.eof(); bookings.moveNext())
        Schedule1->AddBooking(QString(), day, CStr(bookings.value(QStringLiteral("RoomName"))),
                              CDate(bookings.value(QStringLiteral("StartTime"))), CLng(bookings.value(QStringLiteral("Length"))),
                              CStr(bookings.value(QStringLiteral("Description"))),
                              textOf(bookings.value(QStringLiteral("CategoryName"))), 0);
}

void frmFinal::Reset_ORRequest()
{
    dtpSchedule[0]->setMinDate(dtServerDate.date());
    dtpSchedule[0]->setMaxDate(dtServerDate.date().addDays(6));
    dtpSchedule[0]->setValue(dtServerDate);
    cboStartTime->setText(hourText(dtServerDate.time()));
    Load_ORSchedule();
    for (std::vector<controls::TextBox *> *boxes : {&txtOperation, &txtSurgeon, &txtAnesthesiologist})
        for (controls::TextBox *box : *boxes)
            box->setText(QString());
    txtScheduleRemarks->setText(QString());
    chkClearance->setValue(0);
}

void frmFinal::cmdSaveSchedule_Click(int Index)
{
    if (Index == 1) {
        Close_Chart();
        return;
    }
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    if (Check_ClearedDepartment(loadedChart().idNum, QStringLiteral("OR"))) {
        MsgBox(QStringLiteral("Patient is already cleared by (Operating Room Department). ") +
                   QStringLiteral("If you have requests to make, please notify the Billing staff") +
                   QStringLiteral(" immediately for further instructions."),
               vbInformation, QStringLiteral("Notification!"));
        return;
    }
    switch (Index) {
    case 0: {
        if (workRightRefused(Work::ScheduleOperation))
            return;
        if (refusedAsTooLong({{QStringLiteral("Remarks"), txtScheduleRemarks->Text(), column::ScheduleRemarks, txtScheduleRemarks}}))
            return;
        const QString procedureCode = txtOperation[0]->Text();
        const QString surgeonCode = txtSurgeon[0]->Text();
        if (procedureCode.isEmpty() || surgeonCode.isEmpty()) {
            MsgBox(procedureCode.isEmpty() ? QStringLiteral("Please enter operation procedure.") : QStringLiteral("Please enter Surgeon."),
                   vbCritical, QStringLiteral("Notification!"));
            return;
        }
        // An empty starting time would read as midnight; the nurse is asked for one instead.
        if (Trim(cboStartTime->Text()).isEmpty()) {
            MsgBox(QStringLiteral("Please enter the Starting Time of the operation."), vbCritical, QStringLiteral("Notification!"));
            return;
        }
        dtServerDate = orTransactionDate();
        const QString dateText = FormatDate(dtpSchedule[0]->Value(), QStringLiteral("mm/dd/yyyy "));
        const auto asked = parseDateTimeText(dateText + cboStartTime->Text());
        if (!asked || *asked <= dtServerDate) {
            MsgBox(QStringLiteral("Invalid Time of Operation"), vbCritical, QStringLiteral("Notification!"));
            return;
        }

        ORScheduleRequestEntry request;
        request.scheduleText = dateText + cboStartTime->Text();
        request.description = orRequestDescription(chart->patient(), txtOperation[1]->Text(), txtSurgeon[1]->Text(),
                                                   txtAnesthesiologist[1]->Text());
        request.requestBy = objSignOn->EmployeeCode;
        request.procedureCode = procedureCode;
        request.surgeonCode = surgeonCode;
        request.anesthesiologistCode = txtAnesthesiologist[0]->Text();
        request.stationId = strStationID;
        request.remarks = txtScheduleRemarks->Text();
        for (int i = 0; i < 3; ++i)
            request.coSurgeonCodes[i] = txtSurgeon[at(2 + 2 * i)]->Text();
        // The clearance goes with the request only while its box shows it ticked on this chart.
        if (chkClearance->Value() == 1) {
            const frmOthers &clearance = frmOthers::instance();
            request.clearanceMarks[0] = clearance.intOp1;
            request.clearanceMarks[1] = clearance.intOp2;
            request.clearanceMarks[2] = clearance.intOp3;
            request.clearanceMarks[3] = clearance.intOp4;
            request.bloodClearance = clearance.strBlood;
            request.boClearance = clearance.strBO;
        }
        try {
            saveORScheduleRequest(*chart, request);
        } catch (const ChangedMeanwhile &change) {
            tellChangedMeanwhile(change); // nothing else to reload: the request stays as typed
            return;
        }
        MsgBox(QStringLiteral("Schedule Data Successfully Saved!"));
        Reset_ORRequest();
        break;
    }
    case 2:
        pictSchedule->setVisible(false);
        break;
    case 3:
        if (listORScheduleRequests(strStationID).eof())
            MsgBox(QStringLiteral("There are no OR schedule requests entered yet."), vbInformation, QStringLiteral("Notification"));
        else
            frmScheduleRequestStatus::instance().ShowModal();
        break;
    default:
        break;
    }
}

void frmFinal::cmdProcedure_Click()
{
    objTermDialog->OtherSectionID = QStringLiteral("OR");
    if (!objTermDialog->SearchListing(txtOperation[1]->Text(), OtherRevenueSearch))
        return;
    txtOperation[0]->setText(objTermDialog->OtherRevenueRecord().ResultCode);
    txtOperation[1]->setText(objTermDialog->OtherRevenueRecord().OtherRevenue);
}

void frmFinal::Command1_Click()
{
    findDoctor(txtSurgeon[0], txtSurgeon[1]);
}

void frmFinal::Command2_Click()
{
    findDoctor(txtAnesthesiologist[0], txtAnesthesiologist[1]);
}

void frmFinal::Command3_Click()
{
    findDoctor(txtSurgeon[2], txtSurgeon[3]);
}

void frmFinal::Command4_Click()
{
    findDoctor(txtSurgeon[4], txtSurgeon[5]);
}

void frmFinal::Command5_Click()
{
    findDoctor(txtSurgeon[6], txtSurgeon[7]);
}

void frmFinal::txtOperation_KeyPress(int Index, int &KeyAscii)
{
    if (Index == 1 && KeyAscii == vbKeyReturn)
        cmdProcedure_Click();
}

void frmFinal::txtSurgeon_KeyPress(int Index, int &KeyAscii)
{
    if (Index % 2 == 0)
        return; // the code boxes
    if (KeyAscii != vbKeyReturn) {
        KeyAscii = objStrokeFilter->AllUppers(KeyAscii);
        return;
    }
    if (findDoctor(txtSurgeon[at(Index - 1)], txtSurgeon[at(Index)])) {
        KeyAscii = 0;
        forms::SendTab(txtSurgeon[at(Index)]);
    }
}

void frmFinal::txtAnesthesiologist_KeyPress(int Index, int &KeyAscii)
{
    if (KeyAscii != vbKeyReturn) {
        KeyAscii = objStrokeFilter->AllUppers(KeyAscii);
        return;
    }
    if (Index == 1 && findDoctor(txtAnesthesiologist[0], txtAnesthesiologist[1])) {
        KeyAscii = 0;
        forms::SendTab(txtAnesthesiologist[1]);
    }
}

void frmFinal::chkClearance_Click()
{
    frmOthers &clearance = frmOthers::instance();
    if (chkClearance->Value() == 1) {
        clearance.ShowModal();
        return;
    }
    ControlsAsBuilt::emptyValuesOf(chkClearance);
}

// Only the server month's schedule can be viewed; the month is told by its year as well.
void frmFinal::MonthView1_DateClick(const QDate &DateClicked)
{
    const int clicked = DateClicked.year() * 12 + DateClicked.month();
    const int current = dtServerDate.date().year() * 12 + dtServerDate.date().month();
    if (clicked != current) {
        MsgBox(clicked < current ? QStringLiteral("Can't view last month's schedule!") : QStringLiteral("Can't view next month's schedule!"));
        MonthView1->setValue(dtServerDate.date());
        return;
    }
    Reset_ORRequest();
}

void frmFinal::Schedule1_SelChange(int &Row)
{
    const controls::DayScheduler::Booking *booking = Schedule1->CurrentBooking();
    if (!booking || booking->description.isEmpty()) {
        Schedule1->KeepSelection(Row);
        return;
    }
    txtScheduleRoom[2]->setText(booking->room);
    txtDuration[5]->setText(FormatDate(QDateTime(booking->date, QTime(0, 0)), QStringLiteral("mm/dd/yyyy")));
    txtDuration[2]->setText(FormatDate(booking->start, QStringLiteral("hh:mm:ss AM/PM")));
    txtDuration[3]->setText(QString::number(booking->length));
    txtScheduleDetails->setText(booking->description);
    pictSchedule->setVisible(true);
    pictSchedule->raise();
}

} // namespace caretide
