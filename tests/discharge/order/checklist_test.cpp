// The discharge order's billing checklist: its loading by the setting, the click that cycles an item's
// state with its picture, and what pending items write into the remarks.
#include "OrderFixture.h"

#include "hospitaldb/demo/BillingCheckListRows.h"
#include "platform/controls/CommonControls.h"

#include <QCoreApplication>

#include <tuple>

namespace caretide {
namespace {

class CheckList : public test::OrderGridsTest {
protected:
    // Sets the billing checklist setting on every hospital row, binding 1 or 0.
    void allowed(bool on)
    {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowBillingCheckListEntry = ?"), {on ? 1 : 0});
    }
    // 1 unchecked, 2 checked, 3 crossed, 0 none.
    static int picture(frmHBPS &order, int row)
    {
        // Column 1 holds the state picture, which is compared with ImageList1's images 1 to 3; a
        // missing picture matches none and gives 0.
        const QImage shown = order.mshFlexCheckList->model().cell(row, 1).picture.toImage();
        for (int i = 1; i <= 3; ++i)
            if (!shown.isNull() && shown == order.ImageList1->ListImage(i).toImage())
                return i;
        return 0;
    }
};

TEST_F(CheckList, LoadsByTheSettingWithTheStoredDoneItems)
{
    // Item 3 is done for this admission; the done item of 260001 must not appear on 260004's list.
    hospitaldb::BillingCheckListBuilder(db.connection()).done(Admission, 3);
    hospitaldb::BillingCheckListBuilder(db.connection()).done(QStringLiteral("260001"), 5);

    allowed(false);
    frmHBPS &off = openOrder();
    // With the setting off, the list is disabled but its frame and the message label still show,
    // and no item text is loaded.
    EXPECT_FALSE(off.mshFlexCheckList->isEnabled());
    EXPECT_TRUE(off.fraCheckList->isVisibleTo(off.window()));
    EXPECT_TRUE(off.lblMessage[3]->isVisibleTo(off.window()));
    EXPECT_EQ(off.mshFlexCheckList->TextMatrix(1, 2), QString());
    off.Unload();

    allowed(true);
    frmHBPS &order = openOrder();
    controls::FlexGrid &list = *order.mshFlexCheckList;
    ASSERT_TRUE(list.isEnabled());
    // Nine rows are the heading and eight items; zero widths hide columns 0, 3 and 4, while 3 and
    // 4 still hold the item number and state.
    ASSERT_EQ(list.Rows(), 9);
    const int widths[] = {0, 300, 3400, 0, 0};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(list.ColWidth(c), widths[c]) << c;
    QStringList shown;
    for (int row = 1; row < list.Rows(); ++row) {
        shown << QStringLiteral("%1|%2|%3|%4").arg(list.TextMatrix(row, 3), list.TextMatrix(row, 4)).arg(picture(order, row)).arg(list.RowHeight(row));
        EXPECT_FALSE(list.TextMatrix(row, 2).isEmpty());
    }
    // Each entry reads item|state|picture|height: only the stored item 3 has state 2 and the
    // checked picture, the rest have state 0 and the unchecked one, and every row is 280 high.
    EXPECT_EQ(shown.join(u' ').toStdString(), "1|0|1|280 2|0|1|280 3|2|2|280 4|0|1|280 5|0|1|280 6|0|1|280 7|0|1|280 8|0|1|280");
    EXPECT_EQ(order.txtRemarks->Text(), QString());
    order.Unload();

    // An admission without items gets an empty list and nothing painted.
    db.connection().execute(QStringLiteral("UPDATE STATION..tbNurse_BillingCheckListItem SET Active = 0"));
    frmHBPS &empty = openOrder();
    // With all items inactive the list keeps its heading and one blank row, and a click there
    // writes no state.
    EXPECT_EQ(empty.mshFlexCheckList->Rows(), 2);
    EXPECT_EQ(picture(empty, 1), 0);
    test::clickCell(*empty.mshFlexCheckList, 1, 2);
    EXPECT_EQ(empty.mshFlexCheckList->TextMatrix(1, 4), QString());
}

TEST_F(CheckList, OpensAtItsFirstItemWhole)
{
    allowed(true);
    frmHBPS &order = openOrder();
    order.Show();
    QCoreApplication::processEvents();
    controls::FlexGrid &list = *order.mshFlexCheckList;
    // This guard makes sure the list overflows, so TopRow 1 at viewport position 0 shows that it
    // opened at its first item.
    ASSERT_GT(list.Rows() * 280, 1875); // more items than the list shows at once
    EXPECT_EQ(list.TopRow(), 1);
    EXPECT_EQ(list.rowViewportPosition(1), 0);
    order.Unload();
}

TEST_F(CheckList, ClicksCycleTheStateAndEditTheRemarks)
{
    allowed(true);
    // Row 2 is overwritten with each case's description, item, state and remarks; a click moves
    // state 0 or 3 to 1 and then alternates 1 and 2, where 1 shows the crossed picture and adds
    // the trimmed description to the remarks, and 2 shows the checked picture and removes it.
    const struct {
        const char *name;
        const char *item;
        const char *description;
        const char *state;
        const char *remarks;
        // After each click: the state, the picture and the remarks.
        std::vector<std::tuple<const char *, int, const char *>> after;
    } cases[] = {
        {"unmarkedThenPendingThenDone", "2", "PHILHEALTH FORMS", "0", "NOTE",
         {{"1", 3, "NOTE PHILHEALTH FORMS"}, {"2", 2, "NOTE"}, {"1", 3, "NOTE PHILHEALTH FORMS"}}},
        {"doneThenPendingIntoEmptyRemarks", "3", " X-RAY PLATES ", "2", "", {{"1", 3, "X-RAY PLATES"}, {"2", 2, ""}}},
        {"aShownDoneStateActsAsDone", "1", "MEDS", "3", "", {{"1", 3, "MEDS"}}},
        {"itemSixChangesOnlyThePicture", "6", "CLINICAL ABSTRACT", "1", "ABC", {{"2", 2, "ABC"}, {"1", 3, "ABC"}}},
        {"anItemWithoutNumberNeverTouchesTheRemarks", "X1", "FORMS", "0", "A", {{"1", 3, "A"}}},
        {"addedEvenWhenAlreadyThere", "5", "HMO", "0", "HMO", {{"1", 3, "HMO HMO"}}},
        {"removedAtTheStartLeavesTheSecondWord", "4", "FORMS", "1", "FORMS  LATER", {{"2", 2, "LATER"}}},
        {"removedEveryTime", "4", "FORMS", "1", "FORMS AND FORMS", {{"2", 2, "AND"}}},
        {"otherLetterCaseStays", "4", "FORMS", "1", "forms FORMS", {{"2", 2, "forms"}}},
        {"neverPartOfALongerWord", "4", "FORM", "1", "FORMS, FORM; REFORM", {{"2", 2, "FORMS, ; REFORM"}}},
        {"blanksInsideStay", "4", "FORMS", "1", "A  FORMS  B", {{"2", 2, "A    B"}}},
        {"aLeadingNumberCounts", " 3rd", "PLATES", "0", "", {{"1", 3, "PLATES"}}},
    };
    // Per the cases, only items whose text starts with a number other than 6 edit the remarks;
    // removal takes every whole, same-case occurrence and trims only the ends, and adding never
    // checks for an existing copy.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a fresh order, so clicks and remarks don't carry into the next case.
        frmHBPS &order = openOrder();
        controls::FlexGrid &list = *order.mshFlexCheckList;
        list.setTextMatrix(2, 2, QLatin1String(c.description));
        list.setTextMatrix(2, 3, QLatin1String(c.item));
        list.setTextMatrix(2, 4, QLatin1String(c.state));
        order.txtRemarks->setText(QLatin1String(c.remarks));
        int step = 0;
        for (const auto &[state, pic, remarks] : c.after) {
            SCOPED_TRACE(++step);
            test::clickCell(list, 2, 2);
            EXPECT_EQ(list.TextMatrix(2, 4).toStdString(), state);
            EXPECT_EQ(picture(order, 2), pic);
            EXPECT_EQ(order.txtRemarks->Text().toStdString(), remarks);
        }
        order.Unload();
    }
}

} // namespace
} // namespace caretide
