/*
 * Tests of the CM remarks picker at the signed-on test station. Each test queues a one-shot driver
 * with drivers.once for the form's name, then calls ShowModal or addPickedCMRemark. The driver
 * runs while the form is up: it reads the grid or picks a row, then closes the form by
 * double-click, Enter or the imgLegend(1) exit image. Values read inside the driver are checked
 * after the modal call returns, along with SelectedRemarks, which stays set between showings.
 */
#include "start/Validation.h"
#include "start/frmCMRemarks.h"
#include "StationDialogs.h"

#include <QTest>

namespace caretide {
namespace {

using forms::Form;
using test::StationDialogs;

// Bound to the one shared picker form, so a choice made in one showing is still in SelectedRemarks
// at the next unless a test clears it.
class CMRemarks : public StationDialogs {
protected:
    frmCMRemarks &list = frmCMRemarks::instance();

    // The grid's rows below the heading: code and remark.
    QStringList rows()
    {
        // Row 0 is the heading and column 0 is hidden at width 0, so rows start at 1 and take
        // columns 1 and 2, e.g. "CM01|Wrong entry".
        QStringList shown;
        for (int r = 1; r < list.mshFlexCMRemarks->Rows(); ++r)
            shown << list.mshFlexCMRemarks->TextMatrix(r, 1) + u'|' + list.mshFlexCMRemarks->TextMatrix(r, 2);
        return shown;
    }

    // Grid rows count the heading, so row 4 is CM04, "Patient refused". The single click selects
    // the row before the double-click chooses it. Pumping events lets the form handle both before
    // the driver returns.
    void doubleClickRow(int row)
    {
        QTableView *grid = list.mshFlexCMRemarks;
        const QRect cell = grid->visualRect(grid->model()->index(row, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        test::pumpEvents();
    }
};

TEST_F(CMRemarks, ListsTheStationsActiveRemarksByCode)
{
    QStringList shown;
    bool enabled = false;
    drivers.once(list.name(), [&](Form &f) {
        shown = rows();
        enabled = list.mshFlexCMRemarks->isEnabled();
        EXPECT_EQ(list.lblDoctor->Caption(), QStringLiteral("List of CM Remarks"));
        EXPECT_EQ(list.mshFlexCMRemarks->Cols(), 3);
        EXPECT_EQ(list.mshFlexCMRemarks->ColWidth(0), 0);
        EXPECT_EQ(list.mshFlexCMRemarks->ColWidth(1), 800);
        EXPECT_EQ(list.mshFlexCMRemarks->ColWidth(2), 2500);
        test::click(f, QStringLiteral("imgLegend(1)"));
    });
    list.ShowModal();
    EXPECT_TRUE(enabled);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("CM01|Wrong entry"), QStringLiteral("CM02|Duplicate request"),
                                  QStringLiteral("CM03|Cancelled by the attending physician"),
                                  QStringLiteral("CM04|Patient refused"), QStringLiteral("CM05|Patient discharged"),
                                  QStringLiteral("CM06|Item not used"), QStringLiteral("CM07|Wrong patient charged"),
                                  QStringLiteral("CM08|Transferred to another room")}));
}

TEST_F(CMRemarks, DoubleClickOrEnterChoosesAndExitKeepsTheLastChoice)
{
    drivers.once(list.name(), [&](Form &) { doubleClickRow(4); });
    list.ShowModal();
    EXPECT_FALSE(list.isLoaded());
    EXPECT_EQ(list.SelectedRemarks, QStringLiteral("Patient refused"));

    // Closing by the exit image chooses nothing, so the double-click's choice above is kept.
    drivers.once(list.name(), [&](Form &f) { test::click(f, QStringLiteral("imgLegend(1)")); });
    list.ShowModal();
    EXPECT_EQ(list.SelectedRemarks, QStringLiteral("Patient refused"));

    drivers.once(list.name(), [&](Form &f) {
        list.mshFlexCMRemarks->setRow(2);
        test::pressKey(f, QStringLiteral("mshFlexCMRemarks"), Qt::Key_Return);
    });
    list.ShowModal();
    EXPECT_EQ(list.SelectedRemarks, QStringLiteral("Duplicate request"));
}

TEST_F(CMRemarks, WithoutRemarksNothingCanBeChosen)
{
    // With no type 7 remarks left, the grid still keeps its heading and one blank row, which is
    // why Rows() is 2.
    db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseCMRemarks WHERE RemarksType = 7"));
    list.SelectedRemarks = QStringLiteral("Wrong entry");
    bool enabled = true;
    int gridRows = 0;
    drivers.once(list.name(), [&](Form &f) {
        enabled = list.mshFlexCMRemarks->isEnabled();
        gridRows = list.mshFlexCMRemarks->Rows();
        test::pressKey(f, QStringLiteral("mshFlexCMRemarks"), Qt::Key_Return);
        test::pressKey(f, QStringLiteral("mshFlexCMRemarks"), Qt::Key_Escape);
        EXPECT_TRUE(list.isLoaded()); // neither Enter nor Esc leaves
        test::click(f, QStringLiteral("imgLegend(1)"));
    });
    list.ShowModal();
    EXPECT_FALSE(enabled);
    EXPECT_EQ(gridRows, 2);
    EXPECT_EQ(list.SelectedRemarks, QStringLiteral("Wrong entry"));
}

TEST_F(CMRemarks, APickedRemarkIsAddedToTheReasonOnce)
{
    struct Case {
        const char *reason;
        int row; // 0: left by Exit
        const char *expected;
    };
    // An empty reason takes the remark alone, and a blank-only reason gets it with no comma. A
    // reason that already holds the exact remark is left as it is. The same words in another case
    // count as new, and closing by exit leaves the reason as given.
    const Case cases[] = {
        {"", 1, "Wrong entry"},
        {"   ", 1, "   Wrong entry"},
        {"Expired", 6, "Expired, Item not used"},
        {"Expired, Item not used", 6, "Expired, Item not used"},
        {"expired, item not used", 6, "expired, item not used, Item not used"}, // the search minds the case
        {"Expired", 0, "Expired"},
    };
    for (const Case &c : cases) {
        // Without this clear, the exit case would find "Item not used" from the case before and
        // give "Expired, Item not used".
        list.SelectedRemarks.clear();
        drivers.once(list.name(), [&](Form &f) {
            if (c.row == 0) {
                test::click(f, QStringLiteral("imgLegend(1)"));
                return;
            }
            list.mshFlexCMRemarks->setRow(c.row);
            test::pressKey(f, QStringLiteral("mshFlexCMRemarks"), Qt::Key_Return);
        });
        // addPickedCMRemark shows the picker itself, so the driver queued above runs inside this
        // call.
        EXPECT_EQ(addPickedCMRemark(QLatin1String(c.reason)), QLatin1String(c.expected)) << c.reason;
    }
}

} // namespace
} // namespace caretide
