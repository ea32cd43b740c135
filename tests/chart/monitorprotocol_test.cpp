// "Nurse Monitoring Protocol": the station's patients due for monitoring, read at each activation, and
// the pick handed back to the main window.
#include "chart/frmNurseMonitorProtocol.h"
#include "chart/vitalsigns_data.h"
#include "hospitaldb/demo/NursingRecordsRows.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/ServerClock.h"
#include "start/StationDialogs.h"
#include "start/frmTransaction_UserValidation.h"
#include "support/ChartDoor.h"

namespace caretide {
namespace {

using forms::Form;
using test::StationDialogs;

// The fixed afternoon every test starts from. The setup's due times are placed around it: two fall
// before it and one falls thirty minutes after it, so a small move of the clock changes which rows
// are due.
const QDateTime Now(QDate(2026, 1, 10), QTime(15, 0)); // an afternoon: the list is asked on a 24-hour clock

// At MED2, 260004 is overdue since 1 PM and 260002 since 2:30 PM, 260003 is due at 3:30 PM; 260001 (ICU) and
// the discharged 250091 are due as well but are not the station's.
class MonitorProtocol : public StationDialogs {
protected:
    // The clock is fixed before the markers are built because every due time is set on Now's day.
    // The two globals the window hands back are cleared so that no pick from an earlier test
    // carries into this one.
    void SetUp() override
    {
        StationDialogs::SetUp();
        db::ServerClock::setFixed(Now);
        hospitaldb::NursingRecordsBuilder build(db.connection());
        // Writes one monitoring marker with the same readings and user 1001 for every patient. Its
        // last reading is an hour before `at`, and it falls due at `at` on Now's day. Only the
        // admission, the profile and the time differ between patients.
        const auto due = [&](const char *idNum, int profile, QTime at) {
            build.marker({QLatin1String(idNum), QStringLiteral("120/80"), QStringLiteral("37.0"), QStringLiteral("80"),
                          QStringLiteral("18"), QStringLiteral("1001"), profile, QDateTime(Now.date(), at).addSecs(-3600),
                          QDateTime(Now.date(), at)});
        };
        due("260002", 2, QTime(14, 30));
        due("260003", 6, QTime(15, 30));
        due("260004", 4, QTime(13, 0));
        due("260001", 2, QTime(14, 0));
        due("250091", 4, QTime(13, 0));
        // blnProtocolPicked and strProtocolAdmission are globals that the window writes. Each test
        // relies on them starting as "no pick".
        blnProtocolPicked = false;
        strProtocolAdmission.clear();
    }

    // Arms the nurse's callback to run once when the window comes up, then opens the window
    // modally. Each caller's callback ends by unloading the window or by picking, which closes it
    // so that ShowModal returns.
    void show(const std::function<void(Form &)> &nurse)
    {
        drivers.once(window.name(), [&](Form &f) { nurse(f); });
        window.ShowModal();
    }

    // Collects column 2 of every data row, skipping heading row 0, in the order shown. Comparing
    // the result with a list therefore checks both which admissions are listed and their order.
    QStringList admissions()
    {
        QStringList all;
        for (int r = 1; r < window.mshFlexList->Rows(); ++r)
            all << window.mshFlexList->TextMatrix(r, 2);
        return all;
    }

    // The form's single instance, so it is the same window on every show within a test.
    frmNurseMonitorProtocol &window = frmNurseMonitorProtocol::instance();
};

TEST_F(MonitorProtocol, ListsTheStationsPatientsDueTheLongestOverdueFirst)
{
    show([&](Form &) {
        // At 3 PM, 260004 (due 1 PM) comes before 260002 (due 2:30 PM). 260003 is not listed
        // because it is due half an hour later.
        EXPECT_EQ(admissions(), (QStringList{"260004", "260002"}));
        EXPECT_EQ(window.lblRecNum->Caption(), QStringLiteral("2"));
        controls::FlexGrid &list = *window.mshFlexList;
        // Column 1 is one combined text: the patient's name, then the room and the wording of
        // profile 4.
        EXPECT_TRUE(list.TextMatrix(1, 1).startsWith(QStringLiteral("Santos, Ana Mendoza"))) << list.TextMatrix(1, 1).toStdString();
        EXPECT_TRUE(list.TextMatrix(1, 1).contains(QStringLiteral("Room 202")));
        EXPECT_TRUE(list.TextMatrix(1, 1).contains(QStringLiteral("Every 4 hours")));
        EXPECT_EQ(list.TextMatrix(1, 9), QStringLiteral("01/10 01:00 PM"));
        // Only columns 1, 8 and 9 are visible. Column 2, which holds the admission number, is
        // among the hidden ones. Only width zero against nonzero is compared.
        const int widths[] = {0, 8000, 0, 0, 0, 0, 0, 0, 1500, 1500};
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(list.ColWidth(c) > 0, widths[c] > 0) << "column " << c;
        window.Unload();
    });
}

TEST_F(MonitorProtocol, EachActivationReadsTheListAgainAtTheServersTime)
{
    show([&](Form &) {
        EXPECT_EQ(window.lblRecNum->Caption(), QStringLiteral("2"));
        // Thirty-one minutes later, at 3:31 PM, 260003 (due 3:30 PM) is due as well.
        db::ServerClock::setFixed(Now.addSecs(31 * 60));
        // Opening and closing another modal window reactivates the protocol window, and it reads
        // the list again at the new clock time without being reopened.
        drivers.once(frmTransaction_UserValidation::instance().name(), [](Form &f) { f.Unload(); });
        frmTransaction_UserValidation::instance().ShowModal(); // another window over it, and back
        EXPECT_EQ(admissions(), (QStringList{"260004", "260002", "260003"}));
        EXPECT_EQ(window.lblRecNum->Caption(), QStringLiteral("3"));
        window.Unload();
    });
}

TEST_F(MonitorProtocol, APickHandsTheAdmissionBackAndExitDoesNot)
{
    const struct {
        const char *how;
        std::function<void(Form &, frmNurseMonitorProtocol &)> pick;
    } picks[] = {
        {"double-click", [](Form &, frmNurseMonitorProtocol &w) { test::doubleClickCell(*w.mshFlexList, 2, 1); }},
        {"Enter", [](Form &f, frmNurseMonitorProtocol &w) {
             // Enter and Ok act on the grid's current row, so row 2 is made current first. A
             // double-click picks the cell it lands on.
             w.mshFlexList->setRow(2);
             test::pressKey(f, QStringLiteral("mshFlexList"), Qt::Key_Return);
         }},
        {"Ok", [](Form &f, frmNurseMonitorProtocol &w) {
             w.mshFlexList->setRow(2);
             test::click(f, QStringLiteral("cmdOk"));
         }},
    };
    for (const auto &p : picks) {
        SCOPED_TRACE(p.how);
        // Cleared each round, so the check below proves that this round's pick wrote the number.
        strProtocolAdmission.clear();
        show([&](Form &f) {
            // After a pick in the previous round the flag was true, so this check shows that the
            // window clears it when it opens.
            EXPECT_FALSE(blnProtocolPicked);
            p.pick(f, window);
        });
        EXPECT_FALSE(window.isLoaded());
        EXPECT_TRUE(blnProtocolPicked);
        EXPECT_EQ(strProtocolAdmission, QStringLiteral("260002"));
    }

    // Leaving by the exit picture hands back no pick; the number of the last one stays.
    show([&](Form &f) { test::click(f, QStringLiteral("imgLegend(1)")); });
    EXPECT_FALSE(window.isLoaded());
    EXPECT_FALSE(blnProtocolPicked);
    EXPECT_EQ(strProtocolAdmission, QStringLiteral("260002"));

    // With nobody due the list is empty, and a pick still comes back, without a number.
    db::ServerClock::setFixed(Now.addDays(-1));
    // A day earlier, every marker is due on the following day, so none is due yet.
    show([&](Form &f) {
        EXPECT_EQ(window.lblRecNum->Caption(), QStringLiteral("0"));
        test::click(f, QStringLiteral("cmdOk"));
    });
    EXPECT_TRUE(blnProtocolPicked);
    EXPECT_TRUE(strProtocolAdmission.isEmpty());
}

// A reading on a profile puts the patient on the list when the next one falls due.
TEST_F(MonitorProtocol, TheNextReadingFallsDueByTheProfile)
{
    // Each case gives the clock time of the save, the profile number and the NextDue expected in
    // the marker.
    const struct {
        QTime saved;
        const char *number;
        QDateTime due;
    } cases[] = {
        {QTime(5, 59), "1", QDateTime(Now.date(), QTime(6, 0))},
        {QTime(13, 59), "1", QDateTime(Now.date(), QTime(14, 0))},
        {QTime(14, 0), "1", QDateTime(Now.date(), QTime(22, 0))},
        {QTime(23, 30), "1", QDateTime(Now.date().addDays(1), QTime(6, 0))},
        {QTime(23, 30), "2", QDateTime(Now.date().addDays(1), QTime(0, 30))},
        {QTime(9, 10), "3", QDateTime(Now.date(), QTime(11, 10))},
        {QTime(9, 10), "4", QDateTime(Now.date(), QTime(13, 10))},
        {QTime(9, 10), "5", QDateTime(Now.date(), QTime(9, 25))},
        {QTime(9, 10), "6", QDateTime(Now.date(), QTime(9, 40))},
    };
    // Patient 260003 already has a marker from the setup. The saves below replace it.
    const ChartToWrite chart = test::chartThroughTheDoor(test::chartAsLoaded(QStringLiteral("260003"), QStringLiteral("1000003"), QString()));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.saved.toString().toStdString() + " profile " + c.number);
        // NextDue is counted from the server's clock at the save, not from entry.taken, which
        // stays at 9:00. Profile 1 falls due at the next of 6:00, 14:00 and 22:00 strictly after
        // the save: at 14:00 it goes on to 22:00, and at 23:30 to 6:00 the next day. Profiles 2
        // through 6 add 1 hour, 2 hours, 4 hours, 15 minutes and 30 minutes.
        db::ServerClock::setFixed(QDateTime(Now.date(), c.saved));
        VitalSignsEntry entry;
        entry.taken = QStringLiteral("01/10/2026 09:00:00 AM");
        entry.bloodPressure = QStringLiteral("120/80");
        entry.profileNumber = QLatin1String(c.number);
        // MonitoringProfiles is indexed by the profile number minus one, so profile "1" reads
        // element 0.
        entry.profile = QLatin1String(MonitoringProfiles.at(static_cast<size_t>(entry.profileNumber.toInt() - 1)));
        saveVitalSigns(chart, entry);
        EXPECT_EQ(db.connection().execute(QStringLiteral("SELECT NextDue FROM STATION..tbNurseMonitorMarker WHERE IDNum = '260003'"))
                      .value(0)
                      .toDateTime(),
                  c.due);
    }
    // One row after nine saves: each save replaces the patient's marker instead of adding a row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseMonitorMarker WHERE IDNum = '260003'")), QStringLiteral("1"));
}

} // namespace
} // namespace caretide
