/*
 * Checks the report-date dialog: it offers the server's day, caps both pickers at that day,
 * refuses a period that ends before it starts, and on acceptance leaves the dates in
 * strReportDateFrom and strReportDateTo. Closing the dialog leaves both globals empty. Each test
 * fixes the server time and shows the dialog modally, running its steps through a one-time driver
 * while the dialog is open.
 */
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/frmReport.h"
#include "support/FormTesting.h"

#include <gtest/gtest.h>

namespace caretide {
namespace {

class ReportDates : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server time carries a clock part, yet the pickers are expected to hold that day at
        // midnight.
        dtServerDate = QDateTime(QDate(2021, 3, 9), QTime(15, 40, 12));
    }

    // Opens the dialog as the report menus do and lets work run inside it.
    void open(const std::function<void(frmReport &)> &work)
    {
        frmReport &dialog = frmReport::instance();
        dialog.setCaption(QStringLiteral("Enter Report Date for Income Report"));
        // ShowModal blocks until the dialog unloads, so the work runs inside it through the driver
        // registered once for this form name. Anything checked after open sees the dialog already
        // closed.
        drivers.once(QStringLiteral("frmReport"), [&](forms::Form &f) { work(static_cast<frmReport &>(f)); });
        dialog.ShowModal();
    }
    static void pick(controls::DTPicker *picker, QDate date) { picker->setValue(QDateTime(date, QTime(0, 0))); }

    test::ScriptedMessages messages;
    test::ModalDrivers drivers;
};

TEST_F(ReportDates, OffersTheServerDayAndNoLater)
{
    open([&](frmReport &f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Enter Report Date for Income Report"));
        for (controls::DTPicker *picker : {f.dtpFrom, f.dtpTo}) {
            EXPECT_EQ(picker->text(), QStringLiteral("03/09/2021"));
            EXPECT_EQ(picker->Value(), QDateTime(QDate(2021, 3, 9), QTime(0, 0)));
            EXPECT_EQ(picker->MaxDate(), QDate(2021, 3, 9));
        }
        pick(f.dtpFrom, QDate(2021, 3, 10));
        // A day past MaxDate is not taken; the picker stays on the server day.
        EXPECT_EQ(f.dtpFrom->Value().date(), QDate(2021, 3, 9));
        test::click(f, QStringLiteral("cmdOption(1)"));
    });
    EXPECT_FALSE(frmReport::instance().isLoaded());
    // After unloading, the caption set by open is gone.
    EXPECT_EQ(frmReport::instance().Caption(), QStringLiteral("ENTER Report Date"));
}

TEST_F(ReportDates, RefusesAPeriodThatEndsBeforeItStarts)
{
    open([&](frmReport &f) {
        pick(f.dtpFrom, QDate(2021, 3, 5));
        pick(f.dtpTo, QDate(2021, 3, 1));
        test::click(f, QStringLiteral("cmdOption(0)"));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last().prompt, QStringLiteral("Invalid dates!...."));
        EXPECT_EQ(messages.last().buttons, vbOKOnly);
        EXPECT_EQ(messages.last().title, appTitle());
        EXPECT_TRUE(f.isLoaded());
        EXPECT_EQ(f.dtpFrom->Value().date(), QDate(2021, 3, 5)); // the dates are kept
        EXPECT_TRUE(strReportDateFrom.isEmpty());
        EXPECT_TRUE(strReportDateTo.isEmpty());
        // Set right, the period is taken.
        pick(f.dtpTo, QDate(2021, 3, 9));
        test::click(f, QStringLiteral("cmdOption(0)"));
    });
    // Dates come out as month/day/year without leading zeros; for example, 5 March 2021 gives
    // 3/5/2021.
    EXPECT_EQ(strReportDateFrom, QStringLiteral("3/5/2021"));
    EXPECT_EQ(strReportDateTo, QStringLiteral("3/9/2021"));
    EXPECT_FALSE(frmReport::instance().isLoaded());
}

TEST_F(ReportDates, TakesOneDayAndGivesNothingWhenClosed)
{
    open([&](frmReport &f) { test::click(f, QStringLiteral("cmdOption(0)")); });
    EXPECT_EQ(strReportDateFrom, QStringLiteral("3/9/2021"));
    EXPECT_EQ(strReportDateTo, QStringLiteral("3/9/2021"));
    EXPECT_TRUE(messages.shown().empty());

    open([&](frmReport &f) {
        // The first open left the server day in both globals; loading the dialog empties them, and
        // Close leaves them empty.
        EXPECT_TRUE(strReportDateFrom.isEmpty()); // cleared when the dialog loads
        pick(f.dtpFrom, QDate(2021, 3, 1));
        test::click(f, QStringLiteral("cmdOption(1)"));
    });
    EXPECT_TRUE(strReportDateFrom.isEmpty());
    EXPECT_TRUE(strReportDateTo.isEmpty());
}

} // namespace
} // namespace caretide
