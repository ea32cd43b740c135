/*
 * Tests the professional fee picker. SearchRecord reports whether a doctor code has any fee in
 * force. The window lists those fees by description and keeps the chosen amount in
 * SelectedDoctorFee. Each test sets DoctorCode and DoctorName, queues a handler and opens the
 * picker modally, then reads the choice after the window closes.
 */
#include "charges/frmDoctorsFee.h"
#include "hospitaldb/demo/StationServicesRows.h"
#include "start/StationDialogs.h"
#include "support/HostileText.h"

namespace caretide {
namespace {

using forms::Form;
using test::StationDialogs;

class DoctorsFee : public StationDialogs {
protected:
    void SetUp() override
    {
        StationDialogs::SetUp();
        hospitaldb::StationServicesBuilder fees(db.connection());
        // A fee counts as in force only with status 1 and a nonzero amount. D0901 has two such
        // fees out of four, D0902 and D0903 have none, and D0904 has one.
        fees.doctorBill(QStringLiteral("D0901"), QStringLiteral("CONSULTATION"), 500, 1);
        fees.doctorBill(QStringLiteral("D0901"), QStringLiteral("ADMISSION"), 1000, 1);
        fees.doctorBill(QStringLiteral("D0901"), QStringLiteral("OLD RATE"), 800, 0);
        fees.doctorBill(QStringLiteral("D0901"), QStringLiteral("COURTESY"), 0, 1);
        fees.doctorBill(QStringLiteral("D0902"), QStringLiteral("OLD RATE"), 1500, 0);
        fees.doctorBill(QStringLiteral("D0903"), QStringLiteral("COURTESY"), 0, 1);
        fees.doctorBill(QStringLiteral("D0904"), QStringLiteral("DAILY VISIT"), 1750.5, 1);
    }

    // The code and name are set before the window opens; the test's steps must close the window.
    void pick(const QString &code, const QString &name, const std::function<void(Form &)> &nurse)
    {
        picker.DoctorCode = code;
        picker.DoctorName = name;
        drivers.once(picker.name(), [&](Form &f) {
            test::activate(f);
            nurse(f);
        });
        picker.ShowModal();
    }

    QStringList rows()
    {
        QStringList shown;
        // Each line reads "description|amount", for example "ADMISSION|1000.00".
        for (int r = 1; r < picker.mshFlexDoctorsFee->Rows(); ++r)
            shown << picker.mshFlexDoctorsFee->TextMatrix(r, 1) + u'|' + picker.mshFlexDoctorsFee->TextMatrix(r, 2);
        return shown;
    }

    frmDoctorsFee &picker = frmDoctorsFee::instance();
};

TEST_F(DoctorsFee, SearchRecordFindsOnlyFeesInForce)
{
    const struct {
        const char *code;
        bool found;
    } cases[] = {{"D0901", true}, {"  D0901  ", true}, {"d0901", true}, {"D0902", false}, {"D0903", false}, {"D0999", false}, {"", false}};
    for (const auto &c : cases) {
        picker.DoctorCode = QLatin1String(c.code);
        EXPECT_EQ(picker.SearchRecord(), c.found) << c.code;
    }
    // No hostile text matches any fee.
    for (const test::HostileText &h : test::hostileTexts()) {
        picker.DoctorCode = h.text;
        EXPECT_FALSE(picker.SearchRecord()) << h.name;
    }
    // Searching does not load the window.
    EXPECT_FALSE(picker.isLoaded());
}

TEST_F(DoctorsFee, ListsTheFeesInForceByDescriptionAndHandsBackTheOneChosen)
{
    QStringList shown;
    pick(QStringLiteral(" D0901 "), QStringLiteral("Villanueva, Ramon Cruz"), [&](Form &f) {
        shown = rows();
        EXPECT_EQ(picker.lblDoctor->Caption(), QStringLiteral("List of Professional Fees of Villanueva, Ramon Cruz"));
        EXPECT_EQ(picker.mshFlexDoctorsFee->TextMatrix(0, 1), QStringLiteral("Description"));
        EXPECT_EQ(picker.mshFlexDoctorsFee->TextMatrix(0, 2), QStringLiteral("Amount"));
        EXPECT_EQ(picker.mshFlexDoctorsFee->ColWidth(0), 0);
        EXPECT_EQ(picker.mshFlexDoctorsFee->ColWidth(1), 4000);
        EXPECT_EQ(picker.mshFlexDoctorsFee->ColWidth(2), 1000);
        EXPECT_TRUE(picker.mshFlexDoctorsFee->isEnabled());
        // Return on the first line picks ADMISSION, which sorts before CONSULTATION.
        test::pressKey(f, QStringLiteral("mshFlexDoctorsFee"), Qt::Key_Return); // the first line
    });
    EXPECT_EQ(shown, (QStringList{QStringLiteral("ADMISSION|1000.00"), QStringLiteral("CONSULTATION|500.00")}));
    EXPECT_FALSE(picker.isLoaded());
    EXPECT_EQ(picker.SelectedDoctorFee, Money::fromDouble(1000));

    pick(QStringLiteral("D0901"), QStringLiteral("Villanueva, Ramon Cruz"), [&](Form &f) {
        // Down moves to CONSULTATION, so 500 is chosen.
        test::pressKey(f, QStringLiteral("mshFlexDoctorsFee"), Qt::Key_Down);
        test::pressKey(f, QStringLiteral("mshFlexDoctorsFee"), Qt::Key_Return);
    });
    EXPECT_EQ(picker.SelectedDoctorFee, Money::fromDouble(500));

    pick(QStringLiteral("D0904"), QStringLiteral("Tan, Grace"), [&](Form &) { test::doubleClickCell(*picker.mshFlexDoctorsFee, 1, 1); });
    EXPECT_EQ(picker.SelectedDoctorFee, Money::fromDouble(1750.5));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DoctorsFee, EscLeavesWithoutAChoiceAndNoEarlierFeeComesBack)
{
    // Nothing has been chosen before the first pick.
    EXPECT_EQ(picker.SelectedDoctorFee, Money());
    pick(QStringLiteral("D0901"), QStringLiteral("Villanueva"), [&](Form &f) {
        test::pressKey(f, QStringLiteral("mshFlexDoctorsFee"), Qt::Key_Return);
    });
    ASSERT_EQ(picker.SelectedDoctorFee, Money::fromDouble(1000));

    bool closesOnlyByKey = false;
    pick(QStringLiteral("D0904"), QStringLiteral("Tan, Grace"), [&](Form &f) {
        // Closing the frame leaves the window loaded; only Escape closes it.
        f.window()->close(); // no control box
        closesOnlyByKey = picker.isLoaded();
        test::pressKey(f, QStringLiteral("mshFlexDoctorsFee"), Qt::Key_Escape);
    });
    EXPECT_TRUE(closesOnlyByKey);
    EXPECT_FALSE(picker.isLoaded());
    // Escape clears the 1000 chosen earlier instead of keeping it.
    EXPECT_EQ(picker.SelectedDoctorFee, Money());
}

TEST_F(DoctorsFee, AListEmptiedSinceTheSearchOffersNoChoiceButEsc)
{
    // D0904's only fee is taken out of force after any earlier search, so the list opens empty.
    db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoDoctorBill SET Status = 0 WHERE DoctorID = 'D0904'"));
    bool enabled = true;
    int gridRows = 0;
    pick(QStringLiteral("D0904"), QStringLiteral("Tan, Grace"), [&](Form &f) {
        enabled = picker.mshFlexDoctorsFee->isEnabled();
        gridRows = picker.mshFlexDoctorsFee->Rows();
        test::doubleClickCell(*picker.mshFlexDoctorsFee, 1, 1);
        EXPECT_TRUE(picker.isLoaded());
        QTest::keyClick(f.window(), Qt::Key_Escape);
        test::pumpEvents();
    });
    // The empty grid keeps a header and one blank line but is disabled, so double-clicking chooses
    // nothing. Escape on the window still closes it and leaves no fee.
    EXPECT_FALSE(enabled);
    EXPECT_EQ(gridRows, 2);
    EXPECT_FALSE(picker.isLoaded());
    EXPECT_EQ(picker.SelectedDoctorFee, Money());
}

} // namespace
} // namespace caretide
