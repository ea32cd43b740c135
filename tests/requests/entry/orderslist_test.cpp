// The orders list of the "&Send Requests" tab: the writing and emptying rules, the counter, removal by
// double-click and "&Delete" with the source line unticked, the code routines of the ticks, and a
// profile's ordered members taken out of the list.
#include "support/QtPrinting.h"
#include "mainwindow/MainWindowFixture.h"
#include "requests/entry/ExamListTesting.h"

#include "requests/entry/ExamListLine.h"
#include "requests/entry/LabProfiles.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/frmCTfile.h"

namespace caretide {
namespace {

using test::MainWindowTest;

// Fixture for the orders grid on the main window. After Load, Timer1 is switched off, so the
// window's own timer plays no part in what these tests check.
class OrdersList : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main.Load();
        main.Timer1->setEnabled(false);
    }

    // Row 0 of the grid is a header. A freshly loaded window has two rows: the header and one
    // empty order row (see the first test). That is why every loop here starts at row 1.
    controls::FlexGrid &orders() { return *main.mshflexOrders; }

    // Index of the list line that holds that code, found by the shared test helper.
    static int lineOf(const controls::ListBox &list, const QString &code) { return test::lineOfCode(list, code); }

    // Ticks the line of that code and orders it, as the ticks do.
    OrderRow tick(controls::ListBox &list, const QString &code)
    {
        // Selects the line first, then builds the order from the line's own text through
        // ExamListLine. The list's objectName, the full line text and the line index go into the
        // order, and the removal tests below check that removing the order unticks that line. The
        // fixed amount " 350" keeps the leading space that priced amounts carry in the pick-list
        // tests.
        const int index = lineOf(list, code);
        list.setSelected(index, true);
        const ExamListLine line = ExamListLine::read(list.List(index));
        OrderRow order;
        order.dept = line.department;
        order.code = line.code;
        order.description = line.description;
        order.qty = QStringLiteral("1");
        order.amount = QStringLiteral(" 350");
        order.section = line.section;
        order.stat = QStringLiteral("N");
        order.list = list.objectName();
        order.string = list.List(index);
        order.index = QString::number(index);
        order.specimen = order.transplant = order.dialysis = QStringLiteral("0");
        order.amPickUp = QStringLiteral("0");
        // CountRequests must follow addOrderRow, because the total caption does not update by
        // itself.
        addOrderRow(orders(), order);
        main.CountRequests();
        return order;
    }

    // An order typed in the request entry: no list behind it.
    void typed(const QString &department, const QString &code)
    {
        // Only department, code and quantity are filled. List, string and index stay empty, so no
        // line is tied to this order and removing it unticks nothing.
        OrderRow order;
        order.dept = department;
        order.code = code;
        order.qty = QStringLiteral("1");
        addOrderRow(orders(), order);
        main.CountRequests();
    }

    // Returns one "dept code" entry per data row, for example "LB L002". An emptied only row still
    // gives an entry, a single space, because both cells are empty.
    QStringList orderCodes()
    {
        QStringList codes;
        for (int r = 1; r < orders().Rows(); ++r)
            codes << orders().TextMatrix(r, OrderRow::Dept) + u' ' + orders().TextMatrix(r, OrderRow::Code);
        return codes;
    }
    static QStringList ticked(const controls::ListBox &list) { return test::tickedCodes(list); }
    // The caption is only as fresh as the last CountRequests call.
    QString total() { return main.lblTotalRequests->Caption(); }
};

TEST_F(OrdersList, AnOrderGoesIntoTheEmptyRowOrANewLastRowAndTheOnlyRowIsEmptiedNotRemoved)
{
    // A new window has the header plus one empty order row, and that row is not counted as an
    // order.
    EXPECT_EQ(orders().Rows(), 2);
    EXPECT_EQ(orderCount(orders()), 0);
    OrderRow first;
    first.dept = QStringLiteral("LB");
    first.code = QStringLiteral("L001");
    first.reason = QStringLiteral("Fever");
    first.doctorText = QStringLiteral("Dr. Cruz");
    first.onCall = QStringLiteral("On call");
    first.portable = QStringLiteral("1");
    // addOrderRow returns the row it wrote. The first order takes the empty row 1 instead of
    // appending.
    EXPECT_EQ(addOrderRow(orders(), first), 1);
    OrderRow second = first;
    second.code = QStringLiteral("L002");
    // With row 1 taken, the copy goes into a new row 2.
    EXPECT_EQ(addOrderRow(orders(), second), 2);
    main.CountRequests();
    EXPECT_EQ(total(), QStringLiteral("2"));
    EXPECT_EQ(readOrderRow(orders(), 2).code, QStringLiteral("L002"));
    EXPECT_EQ(readOrderRow(orders(), 2).onCall, QStringLiteral("On call"));

    // Removing row 1 of two deletes it, and L002 moves up to row 1.
    removeOrderRow(orders(), 1);
    EXPECT_EQ(orderCodes(), QStringList{QStringLiteral("LB L002")});
    removeOrderRow(orders(), 1);
    // The last order is not deleted: the grid keeps its header and one row, so Rows stays 2.
    ASSERT_EQ(orders().Rows(), 2);
    // Only the columns Dept through Portable are cleared. Reason and OnCall keep the old text, as
    // the next two checks show.
    for (int c = OrderRow::Dept; c <= OrderRow::Portable; ++c)
        EXPECT_EQ(orders().TextMatrix(1, c), QString()) << c;
    EXPECT_EQ(orders().TextMatrix(1, OrderRow::Reason), QStringLiteral("Fever"));
    EXPECT_EQ(orders().TextMatrix(1, OrderRow::OnCall), QStringLiteral("On call"));
    main.CountRequests();
    EXPECT_EQ(total(), QStringLiteral("0"));

    // The next order takes row 1 again, every column of it.
    OrderRow third;
    third.dept = QStringLiteral("XR");
    third.code = QStringLiteral("X001");
    EXPECT_EQ(addOrderRow(orders(), third), 1);
    // Adding over the emptied row overwrote the Reason left over from the first order.
    EXPECT_EQ(orders().TextMatrix(1, OrderRow::Reason), QString());
    EXPECT_EQ(orderCount(orders()), 1);
}

TEST_F(OrdersList, RemovingAnOrderUnticksItsLineDropsItsProfileAndKeepsOneRow)
{
    // The CT pick window is loaded but hidden, so its list can be ticked without showing it.
    frmCTfile &ct = frmCTfile::instance();
    ASSERT_TRUE(ct.isLoaded());
    ASSERT_FALSE(ct.Visible());
    const QStringList laboratoryLines = test::listLines(*main.lstListLaboratory);
    tick(*main.lstListLaboratory, QStringLiteral("P10"));
    // The profile grid gathers members of each loaded profile: first P10's, then the laboratory
    // profile 105's. Removing P10 later must take out only P10's members.
    ASSERT_TRUE(Load_ProfileList(QStringLiteral("P10"), *main.mshflexProfileList));
    tick(*ct.lstListCT, QStringLiteral("C001"));
    tick(*main.lstListXray, QStringLiteral("105"));
    ASSERT_TRUE(Load_ProfileList(QStringLiteral("105"), *main.mshflexProfileList)); // the laboratory's profile 105
    typed(QStringLiteral("LB"), QStringLiteral("L030"));
    // There are four orders: P10, C001, X-ray 105 and the typed L030. The typed one also counts.
    EXPECT_EQ(total(), QStringLiteral("4"));

    // Double-click on the profile's row: its line unticked in its place, its members gone.
    test::doubleClickCell(orders(), 1, OrderRow::Description);
    // The P10 row is gone, and the other rows move up in their order.
    EXPECT_EQ(orderCodes(), (QStringList{"CT C001", "XR 105", "LB L030"}));
    EXPECT_TRUE(ticked(*main.lstListLaboratory).isEmpty());
    // Unticking leaves the line text as it was. Only the selection changes.
    EXPECT_EQ(test::listLines(*main.lstListLaboratory), laboratoryLines);
    // L014 was a P10 member. It is no longer in the profile grid, so it could be ordered again.
    EXPECT_FALSE(Check_ExamInProfile(QStringLiteral("L014"), *main.mshflexProfileList));
    EXPECT_EQ(total(), QStringLiteral("3"));

    // "&Delete" on the CT row: the hidden pick list's line unticked.
    test::clickCell(orders(), 1, OrderRow::Description);
    // Delete removes the row selected by the preceding click, which is row 1.
    test::click(main, QStringLiteral("cmdDelete"));
    EXPECT_TRUE(ticked(*ct.lstListCT).isEmpty());
    // Unticking the CT line did not show its window.
    EXPECT_FALSE(ct.Visible());

    // The x-ray 105 is not the laboratory's profile 105: that profile's members stay refused.
    test::clickCell(orders(), 1, OrderRow::Description);
    test::click(main, QStringLiteral("cmdDelete"));
    EXPECT_TRUE(ticked(*main.lstListXray).isEmpty());
    messages.answer(vbOK);
    EXPECT_TRUE(Check_ExamInProfile(QStringLiteral("L019"), *main.mshflexProfileList));

    // The typed order is the only one left: it is emptied, and no list changes.
    tick(*main.lstListUltra, QStringLiteral("U001"));
    // Row 1 is still the typed L030. Deleting it leaves the ultrasound line ticked, because that
    // order has no list behind it.
    test::clickCell(orders(), 1, OrderRow::Description);
    test::click(main, QStringLiteral("cmdDelete"));
    EXPECT_EQ(ticked(*main.lstListUltra), QStringList{QStringLiteral("U001")});
    // Row 1 now holds U001, the only order. Delete empties it and unticks its line.
    test::click(main, QStringLiteral("cmdDelete"));
    EXPECT_TRUE(ticked(*main.lstListUltra).isEmpty());
    EXPECT_EQ(orders().Rows(), 2);
    EXPECT_TRUE(isOrdersGridEmpty(orders()));
    EXPECT_EQ(total(), QStringLiteral("0"));
    // Removing with no order left changes nothing.
    test::click(main, QStringLiteral("cmdDelete"));
    EXPECT_EQ(total(), QStringLiteral("0"));
    // The Delete with no order left added no message to those already counted.
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(OrdersList, TheTicksFindAndRemoveTheirOwnDepartmentsExamination)
{
    // Three orders that differ only by department or code, to show that the match needs both.
    typed(QStringLiteral("LB"), QStringLiteral("12"));
    typed(QStringLiteral("XR"), QStringLiteral("105"));
    typed(QStringLiteral("LB"), QStringLiteral("105"));
    struct Case {
        const char *department;
        const char *code;
        bool inOrders;
    };
    // Each case gives the department, the code and the expected answer. The padded " 12 " still
    // matches LB 12. An empty code matches nothing, and XR 12 is not found, although LB 12 exists.
    const Case cases[] = {{"LB", "12", true},    {"XR", "105", true}, {"LB", "105", true}, {"US", "105", false},
                          {"LB", " 12 ", true},  {"XR", "12", false}, {"LB", "999", false}, {"LB", "", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.department) + " " + c.code);
        main.strExamDept = QLatin1String(c.department);
        main.strExamCode = QLatin1String(c.code);
        // The flag starts at the opposite of the expected answer, so a call that left it untouched
        // would fail the check.
        main.blnExamInOrders = !c.inOrders;
        main.Check_OrderByCode();
        EXPECT_EQ(main.blnExamInOrders, c.inOrders);
    }

    main.strExamDept = QStringLiteral("US");
    main.strExamCode = QStringLiteral("105");
    // No US order exists, so nothing is removed.
    main.Remove_OrderByCode();
    EXPECT_EQ(orderCodes(), (QStringList{"LB 12", "XR 105", "LB 105"}));
    main.strExamDept = QStringLiteral("LB");
    // Only LB 105 goes; the x-ray order with the same code stays.
    main.Remove_OrderByCode();
    EXPECT_EQ(orderCodes(), (QStringList{"LB 12", "XR 105"}));
    main.strExamCode = QStringLiteral("12");
    // strExamDept is still LB from the earlier step, so this removes LB 12.
    main.Remove_OrderByCode();
    main.strExamDept = QStringLiteral("XR");
    main.strExamCode = QStringLiteral("105");
    // XR 105 is the last order, so it is emptied rather than removed, and Rows stays 2.
    main.Remove_OrderByCode();
    EXPECT_TRUE(isOrdersGridEmpty(orders()));
    EXPECT_EQ(orders().Rows(), 2);
}

TEST_F(OrdersList, ATickedProfileTakesItsOrderedMembersOutAndGivesTheirLinesBack)
{
    controls::ListBox &laboratory = *main.lstListLaboratory;
    tick(laboratory, QStringLiteral("L014"));
    // L015 is a P10 member code, but under XR. The profile check must not treat it as a laboratory
    // order.
    typed(QStringLiteral("XR"), QStringLiteral("L015")); // another department's examination of that code
    tick(laboratory, QStringLiteral("L010"));
    typed(QStringLiteral("LB"), QStringLiteral("L016")); // typed in the request entry
    tick(laboratory, QStringLiteral("L030"));
    // Three lines ticked: L014, L010 and L030. L016 is ordered but was typed, so no line is ticked
    // for it.
    ASSERT_EQ(ticked(laboratory).size(), 3);

    ASSERT_TRUE(Load_ProfileList(QStringLiteral("P10"), *main.mshflexProfileList));
    // Three laboratory members of P10 are ordered, yet only one message comes up, naming a single
    // examination.
    EXPECT_TRUE(Check_ProfileInOrders(*main.mshflexProfileList, orders(), OrderRow::Code));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt,
              QStringLiteral("The Exam CREATININE in the ORDER LIST is included in this Profile(CHEMISTRY PANEL (FBS, BUN, CREA, URIC ACID))"));
    // Every LB member is removed, whether ticked or typed. The lines of the ticked members are
    // unticked, while XR L015 and the non-member L030 stay.
    Remove_ProfileFromOrders(*main.mshflexProfileList, orders(), OrderRow::Code);
    EXPECT_EQ(orderCodes(), (QStringList{"XR L015", "LB L030"}));
    EXPECT_EQ(ticked(laboratory), QStringList{QStringLiteral("L030")});

    // A member that is the only order is emptied, its line unticked.
    main.Form_Initialize();
    tick(laboratory, QStringLiteral("L016"));
    ASSERT_TRUE(Load_ProfileList(QStringLiteral("P10"), *main.mshflexProfileList));
    Remove_ProfileFromOrders(*main.mshflexProfileList, orders(), OrderRow::Code);
    EXPECT_TRUE(isOrdersGridEmpty(orders()));
    EXPECT_TRUE(ticked(laboratory).isEmpty());
    // This is still the one message from the earlier check: removing a profile's members shows no
    // message itself.
    EXPECT_EQ(messages.shown().size(), 1u);
}

} // namespace
} // namespace caretide
