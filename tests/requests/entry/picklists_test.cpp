// The seven department pick lists: the order a tick writes (its price by the patient's rate class, its
// Stat, its line), the untick, the refused and already ordered ticks, and "&Close".
#include "mainwindow/MainWindowFixture.h"
#include "requests/entry/ExamListTesting.h"

#include "charges/ChargePricing.h"
#include "requests/entry/ExamListLine.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmAudio.h"
#include "requests/entry/frmCTfile.h"
#include "requests/entry/frmHeart.h"
#include "requests/entry/frmNeuRoExams.h"
#include "requests/entry/frmNuclear.h"
#include "requests/entry/frmPTFile.h"
#include "requests/entry/frmRTfile.h"
#include "requests/entry/frmRemarks.h"

#include <functional>

namespace caretide {
namespace {

using test::MainWindowTest;

// Describes one pick window: its form and department code, the priced catalogue table and that
// table's code column, the list name stored in an order, the close button, accessors for the
// window, list and hidden department box, and the pricing rule.
struct PickWindow {
    const char *name;
    const char *department;
    const char *catalogue; // the priced catalogue and its code column
    const char *codeColumn;
    const char *listName;
    const char *closeButton;
    std::function<forms::Form &()> window;
    std::function<controls::ListBox &()> list;
    std::function<controls::TextBox &()> departmentLine;
    // ByRateClass lets special class F override the room-class price. ProcedureOnly, used for
    // neurology, keeps the room-class price whether or not class F applies.
    enum Price { ByRateClass, ProcedureOnly } price;
};

// The three accessors call W::instance().loaded() every time, so the window is loaded before any
// of its controls is reached. The member pointers are captured by value.
template <class W>
PickWindow pickWindow(const char *name, const char *department, const char *catalogue, const char *codeColumn, const char *listName,
                      const char *closeButton, controls::ListBox *W::*list, controls::TextBox *W::*line, PickWindow::Price price)
{
    return {name,
            department,
            catalogue,
            codeColumn,
            listName,
            closeButton,
            [] () -> forms::Form & { return W::instance().loaded(); },
            [list] () -> controls::ListBox & { return *(W::instance().loaded().*list); },
            [line] () -> controls::TextBox & { return *(W::instance().loaded().*line); },
            price};
}

const std::vector<PickWindow> &pickWindows()
{
    // Built once and kept for the whole test run. The heart station comes first, which the second
    // test relies on through front().
    static const std::vector<PickWindow> windows = {
        pickWindow("frmHeart", "HS", "tbCoHSExam", "HSExamID", "lstListHS", "cmdHSexit", &frmHeart::lstListHS, &frmHeart::txtHSDept,
                   PickWindow::ByRateClass),
        pickWindow("frmNuclear", "NU", "tbCoNucExam", "NucExamID", "lstListNuclear", "cmdNUexit", &frmNuclear::lstListNuclear,
                   &frmNuclear::txtNUDept, PickWindow::ByRateClass),
        pickWindow("frmPTFile", "PT", "tbCoPTExam", "PTExamID", "lstListPT", "cmdPTExit", &frmPTFile::lstListPT, &frmPTFile::txtPtDept,
                   PickWindow::ByRateClass),
        pickWindow("frmCTfile", "CT", "tbCoCTExam", "CTExamID", "lstListCT", "cmdCTExit", &frmCTfile::lstListCT, &frmCTfile::txtCtdept,
                   PickWindow::ByRateClass),
        pickWindow("frmRTfile", "PA", "tbCoRTSExam", "RTSExamID", "lstListRTS", "cmdRTExit", &frmRTfile::lstListRTS, &frmRTfile::txtRTdept,
                   PickWindow::ByRateClass),
        pickWindow("frmNeuRoExams", "NE", "tbCoNeuroExam", "NeuroExamID", "lstListNeuro", "cmdNEexit", &frmNeuRoExams::lstListNeuro,
                   &frmNeuRoExams::txtNEDept, PickWindow::ProcedureOnly),
        pickWindow("frmAudio", "AU", "tbCoAudioExam", "AudioExamID", "lstListAudio", "cmdAUexit", &frmAudio::lstListAudio,
                   &frmAudio::txtAUDept, PickWindow::ByRateClass),
    };
    return windows;
}

class PickLists : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openChart(QStringLiteral("260004"));
        messages.clear();
    }

    // The nurse works the window: it shows modally, the steps run in it, and "&Close" ends it.
    void inWindow(const PickWindow &w, const std::function<void()> &steps)
    {
        drivers.once(QLatin1String(w.name), [&w, steps](forms::Form &f) {
            steps();
            test::click(f, QLatin1String(w.closeButton));
        });
        w.window().ShowModal();
    }

    // A tick whose request details are given as the driver says.
    void tickLine(controls::ListBox &list, int line, const std::function<void(frmRemarks &)> &fill = {})
    {
        drivers.once(QStringLiteral("frmRemarks"), [fill](forms::Form &f) {
            if (fill)
                fill(static_cast<frmRemarks &>(f));
            test::click(f, QStringLiteral("Command1"));
        });
        test::clickLine(list, line);
    }

    // Every rate class of the examination costs 111, except the chart's own room class (350) and the
    // special class "F" (120.5).
    void price(const PickWindow &w, const QString &code)
    {
        db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..%1 SET RateA = ?1, RateB = ?1, RateC = ?1, RateD = ?1, RateE = ?1, "
                                               "RateF = 120.5, RateG = ?1, RateH = ?1 WHERE %2 = ?2")
                                    .arg(QLatin1String(w.catalogue), QLatin1String(w.codeColumn)),
                                {111, code});
        db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..%1 SET Rate%2 = 350 WHERE %3 = ?")
                                    .arg(QLatin1String(w.catalogue), strRoomClassID, QLatin1String(w.codeColumn)),
                                {code});
    }
    // The delete comes first, so the chart has exactly one special row when on is true and none
    // when it is false.
    void specialClass(bool on)
    {
        db.connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientSpecial WHERE IDNum = '260004'"));
        if (on)
            db.connection().execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientSpecial (IDNum, isSpecial) VALUES ('260004', 1)"));
    }

    // Skips rows with an empty department. An emptied only row therefore gives an empty list,
    // where orderCodes would give a single space.
    QStringList orderStrings()
    {
        QStringList strings;
        for (int r = 1; r < main.mshflexOrders->Rows(); ++r)
            if (!main.mshflexOrders->TextMatrix(r, OrderRow::Dept).isEmpty())
                strings << main.mshflexOrders->TextMatrix(r, OrderRow::String);
        return strings;
    }
};

TEST_F(PickLists, EachListOrdersItsTickPricedAndMarkedByItsOwnRules)
{
    // A room class apart from A and F keeps the 350 price distinct from the other rates and from
    // the class F price.
    ASSERT_FALSE(strRoomClassID.isEmpty());
    ASSERT_NE(strRoomClassID, QStringLiteral("A"));
    ASSERT_NE(strRoomClassID, QStringLiteral("F"));
    for (const PickWindow &w : pickWindows()) {
        SCOPED_TRACE(w.name);
        controls::ListBox &list = w.list();
        ASSERT_GT(list.ListCount(), 1);
        const int line = 1;
        const QString text = list.List(line);
        const ExamListLine exam = ExamListLine::read(text);
        price(w, exam.code);

        for (const bool special : {false, true}) {
            SCOPED_TRACE(special ? "class F" : "room class");
            specialClass(special);
            // Left behind by other windows and other charts: neither may reach this order.
            strInOutPatient = QStringLiteral("O");
            frmRemarks::instance().DeptID = QStringLiteral("CT");
            strExamAmount = QStringLiteral(" 999");
            messages.clear();
            QString dialogDept;
            inWindow(w, [&] {
                tickLine(list, line, [&](frmRemarks &r) {
                    dialogDept = r.DeptID;
                    // The specimen button is disabled in the details dialog of every pick window.
                    EXPECT_FALSE(r.cmdSpecimen->isEnabled());
                    r.txtRemarks->setText(QStringLiteral("fasting"));
                    // Option1(1) is the Stat choice. It makes the order's stat Y.
                    test::click(r, QStringLiteral("Option1(1)"));
                });
                EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("1"));
            });
            EXPECT_EQ(messages.shown().size(), 0u);
            EXPECT_EQ(dialogDept, QLatin1String(w.department));
            EXPECT_EQ(test::tickedCodes(list), QStringList{exam.code}); // "&Close" keeps the window's own ticks

            const OrderRow o = readOrderRow(*main.mshflexOrders, 1);
            EXPECT_EQ(o.dept, QLatin1String(w.department));
            EXPECT_EQ(o.code, exam.code);
            EXPECT_EQ(o.description, exam.description);
            EXPECT_EQ(o.qty, QStringLiteral("1"));
            // Neurology always takes the room-class price of " 350". The other windows take "
            // 120.5" once the chart is in special class F.
            const QString expected =
                w.price == PickWindow::ProcedureOnly || !special ? QStringLiteral(" 350") : QStringLiteral(" 120.5");
            EXPECT_EQ(o.amount, expected);
            EXPECT_EQ(o.stat, QStringLiteral("Y"));
            EXPECT_EQ(o.remarks, QStringLiteral("fasting"));
            EXPECT_EQ(o.list, QLatin1String(w.listName));
            EXPECT_EQ(o.string, text);
            EXPECT_EQ(o.index, QString::number(line));
            EXPECT_EQ(o.amPickUp, QStringLiteral("0"));
            EXPECT_EQ(o.portable, QString());

            // The untick empties the only order.
            inWindow(w, [&] { test::clickLine(list, line); });
            EXPECT_EQ(test::tickedCodes(list), QStringList());
            EXPECT_EQ(orderStrings(), QStringList());
            EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("0"));
        }
        // Clears the special class so the next window starts in its room class.
        specialClass(false);
    }
}

TEST_F(PickLists, RefusedTicksAreUndoneAndAnOrderedLineIsNotOrderedTwice)
{
    const PickWindow &heart = pickWindows().front();
    controls::ListBox &list = heart.list();
    const QStringList lines = test::listLines(list);
    ASSERT_GE(lines.size(), 4) << "the heart station's examinations";
    const auto codeOf = [&](int line) { return ExamListLine::read(list.List(line)).code; };
    const auto request = [&](int line, const QString &status) {
        chart().request(test::requestToday(QStringLiteral("260004"), QStringLiteral("HS"), codeOf(line), status));
    };
    request(0, QString());
    request(1, QStringLiteral("X"));

    inWindow(heart, [&] {
        // Pending: its own box only, and the list as it was.
        test::clickLine(list, 0);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The same exam had been requested at...")));
        // Processed today: No keeps it out, Yes goes on to the details.
        messages.answer(vbNo);
        test::clickLine(list, 1);
        ASSERT_EQ(messages.shown().size(), 2u);
        EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("This Request has been PROCCESSED TODAY AT ")));
        // Both refused lines end unticked, and the text of every line is unchanged.
        EXPECT_EQ(test::listLines(list), lines);
        EXPECT_EQ(test::tickedCodes(list), QStringList());
        EXPECT_EQ(orderStrings(), QStringList());
        EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("0"));

        messages.answer(vbYes);
        tickLine(list, 1);
        tickLine(list, 2);
        // An examination without a price for the patient's class is ordered with no amount, whatever
        // the last look-up found.
        db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoHSExam SET RateA = NULL, RateB = NULL, RateC = NULL, RateD = NULL, "
                                               "RateE = NULL, RateF = NULL, RateG = NULL, RateH = NULL WHERE HSExamID = ?"),
                                {codeOf(3)});
        strExamAmount = QStringLiteral(" 999");
        tickLine(list, 3);
        EXPECT_EQ(orderStrings(), (QStringList{lines[1], lines[2], lines[3]}));
        EXPECT_EQ(readOrderRow(*main.mshflexOrders, 3).amount, QString());

        // Unticking a row that is not the only one leaves the others in their order.
        test::clickLine(list, 2);
        EXPECT_EQ(orderStrings(), (QStringList{lines[1], lines[3]}));
        EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("2"));
    });

    // A line whose very text an order holds already: no details asked, no second order, the tick stays.
    OrderRow typed;
    typed.dept = QStringLiteral("HS");
    typed.code = codeOf(2);
    typed.string = lines[2];
    addOrderRow(*main.mshflexOrders, typed);
    messages.clear();
    inWindow(heart, [&] { test::clickLine(list, 2); });
    EXPECT_EQ(messages.shown().size(), 0u);
    EXPECT_EQ(orderStrings(), (QStringList{lines[1], lines[3], lines[2]}));
    EXPECT_EQ(test::tickedCodes(list), (QStringList{codeOf(1), codeOf(2), codeOf(3)}));
    // The total takes in the added row as well.
    EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("3"));
}

} // namespace
} // namespace caretide
