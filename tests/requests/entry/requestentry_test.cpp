// The request entry: the nurse types codes and names into the entry grid with the keyboard, for each kind
// of department; the quantity limits; the refusals; the laboratory profiles; F3, "&Delete" and "&Save"
// into the main window's orders list. The chart of 260004 is open; every examination used here costs 250
// at every rate class, so the price does not hang on the patient's class.
#include "mainwindow/MainWindowFixture.h"
#include "requests/entry/ExamListTesting.h"

#include "charges/ChargePricing.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "components/TermFind/frmTermSearch.h"
#include "requests/entry/LabProfiles.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmRemarks.h"
#include "requests/entry/frmRequest.h"

#include <functional>

namespace caretide {
namespace {

using test::MainWindowTest;
using forms::Form;

// Fixture for the entry window. Each test drives the window through inEntry and answers each
// details dialog through details, registered before the Enter that opens it.
class RequestEntry : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        objTermDialog = std::make_unique<TermFind::TermDialog>();
        objTermDialog->setConnection(&sharedConnection());
        // The term dialog is put in search mode, which lets a typed name open frmTermSearch seeded
        // with the letters.
        objTermDialog->SearchMode = true;
        objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>();
        openChart(QStringLiteral("260004"));
        for (const char *table : {"tbCoLabExam", "tbCoXrayExam", "tbCoUltraExam", "tbCoOtherRevenue"})
            sql(QStringLiteral("UPDATE BUILD_FILE..%1 SET RateA = 250, RateB = 250, RateC = 250, RateD = 250, RateE = 250, RateF = 250, "
                               "RateG = 250, RateH = 250")
                    .arg(QLatin1String(table)));
        // With stat NULL on every laboratory exam, both details choices stay open, so the driver's
        // click on Routine or Stat alone sets the row's STAT.
        sql(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET stat = NULL"));
        messages.clear();
    }

    void sql(const QString &statement, const QVariantList &values = {}) { db.connection().execute(statement, values); }
    // Makes a code a procedure with an open quantity and the given MaxQty. A null MaxQty leaves
    // the code to be ordered once, as with L003.
    void maxQty(const char *table, const char *key, const QString &code, const QVariant &max)
    {
        sql(QStringLiteral("UPDATE BUILD_FILE..%1 SET Isprocedure = 1, Openquantity = 1, MaxQty = ? WHERE %2 = ?")
                .arg(QLatin1String(table), QLatin1String(key)),
            {max, code});
    }

    // The window opened as its openers do, the nurse's work in it, and "&Close" unless she saved.
    void inEntry(const QString &department, const std::function<void(Form &)> &nurse)
    {
        // The driver is registered before the window opens. If the nurse's work left the window
        // loaded, "&Close" (cmdOption(1)) is pressed, so a test that does not save still ends with
        // the window shut.
        drivers.once(QStringLiteral("frmRequest"), [&](Form &f) {
            test::activate(f);
            nurse(f);
            if (entry.isLoaded())
                test::click(f, QStringLiteral("cmdOption(1)"));
        });
        // LB, XR and US open through the main window's own "More" buttons; any other department
        // opens through openRequestEntry with its caption.
        if (department == QLatin1String("LB"))
            main.cmdLabMore_Click();
        else if (department == QLatin1String("XR"))
            main.cmdXrayMore_Click();
        else if (department == QLatin1String("US"))
            main.cmdUltraMore_Click();
        else
            openRequestEntry(department + QStringLiteral(" Request Entry"), department);
    }

    // The request details of the next examination: as the driver fills them (Routine when it does not),
    // then Enter.
    void details(const std::function<void(frmRemarks &)> &fill = {})
    {
        // The details driver runs once. Without fill it chooses Routine, and in both cases it
        // presses Enter so the entry goes on.
        drivers.once(QStringLiteral("frmRemarks"), [fill](Form &f) {
            if (fill)
                fill(static_cast<frmRemarks &>(f));
            else
                test::click(f, QStringLiteral("Option1(0)"));
            test::click(f, QStringLiteral("Command1"));
        });
    }

    void key(Form &f, int qtKey) { test::pressKey(f, QStringLiteral("txtEntry"), qtKey); }
    // setText skips the keystroke filter that KeysTypedIntoTheBox checks, so the text reaches the
    // cell exactly as given.
    void enter(Form &f, const QString &text)
    {
        entry.txtEntry->setText(text);
        key(f, Qt::Key_Return);
    }
    // A code looked up with routine details.
    void enterCode(Form &f, const QString &code)
    {
        details();
        enter(f, code);
    }

    // Columns 1 to 7 of a row.
    QString row(int r) const
    {
        // The cells of columns 1 to 7 are joined by "|". A filled laboratory row reads like
        // "L001|COMPLETE BLOOD COUNT (CBC)|1|250|HE|Y|after meals fasting", and an empty row reads
        // "||||||".
        QStringList cells;
        for (int c = frmRequest::CodeCol; c <= frmRequest::RemarksCol; ++c)
            cells << entry.mshflexEntry->TextMatrix(r, c);
        return cells.join(u'|');
    }
    QString at() const
    {
        // Gives "row,col", with " no box" when the entry box is hidden: "2,3 no box" means the
        // cursor is on row 2's QTY, which cannot be edited.
        return QStringLiteral("%1,%2%3")
            .arg(entry.mshflexEntry->Row())
            .arg(entry.mshflexEntry->Col())
            .arg(entry.txtEntry->isVisible() ? QString() : QStringLiteral(" no box"));
    }
    QStringList codes() const
    {
        QStringList list;
        // Row 0 is the heading and is skipped. The empty row kept for typing shows as a trailing
        // "".
        for (int r = 1; r < entry.mshflexEntry->Rows(); ++r)
            list << entry.mshflexEntry->TextMatrix(r, frmRequest::CodeCol);
        return list;
    }
    QStringList orderCodes() const
    {
        QStringList list;
        for (int r = 1; r < main.mshflexOrders->Rows(); ++r)
            list << main.mshflexOrders->TextMatrix(r, OrderRow::Dept) + u':' + main.mshflexOrders->TextMatrix(r, OrderRow::Code);
        return list;
    }
    QStringList profileRows(const controls::FlexGrid &grid) const
    {
        QStringList rows;
        // Column 1 and column 3 of each row, joined by "/". A grid left with one empty row reads
        // {"/"}.
        for (int r = 1; r < grid.Rows(); ++r)
            rows << grid.TextMatrix(r, 1) + u'/' + grid.TextMatrix(r, 3);
        return rows;
    }

    frmRequest &entry = frmRequest::instance();
};

TEST_F(RequestEntry, EachKindOfDepartmentFindsPricesAndSavesItsExaminations)
{
    struct Case {
        const char *department;
        const char *code;
        const char *name;
        const char *section;
    };
    const Case cases[] = {
        {"LB", "L001", "COMPLETE BLOOD COUNT (CBC)", "HE"},
        {"XR", "X001", "CHEST PA", ""},
        {"US", "U001", "WHOLE ABDOMEN ULTRASOUND", ""},
        {"MR", "MR001", "MRI BRAIN, PLAIN", ""},
        {"WC", "WC001", "MAMMOGRAPHY, BILATERAL", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.department);
        const QString department = QLatin1String(c.department);
        // DeptID is cleared every pass; otherwise the previous department's value could pass for
        // the empty one WC expects at 529.
        frmRemarks::instance().DeptID.clear();
        // The patient starts as O, so the check at 512 shows that entering an examination switches
        // him to I.
        strInOutPatient = QStringLiteral("O");
        QString dialogDept;
        bool specimenEnabled = false;
        inEntry(department, [&](Form &f) {
            EXPECT_EQ(entry.txtDept->Text(), department);
            EXPECT_EQ(at(), QStringLiteral("1,1"));
            EXPECT_EQ(entry.lblMessage->Caption(),
                      QStringLiteral("Type the Examination Code or First Letter(s) of the Examination name then Press the <Enter> Key"));
            // A remark of two lines comes as one, each line break a blank; Stat.
            details([&](frmRemarks &r) {
                dialogDept = r.DeptID;
                specimenEnabled = r.cmdSpecimen->isEnabled();
                r.txtRemarks->setText(QStringLiteral("after meals\nfasting"));
                test::click(r, QStringLiteral("Option1(1)"));
            });
            enter(f, QLatin1String(c.code));
            // The quantity comes out as 1, the amount as 250, and STAT as Y from Option1(1). The
            // remark's line break becomes a blank. Only LB fills the section, with HE.
            EXPECT_EQ(row(1), QStringLiteral("%1|%2|1|250|%3|Y|after meals fasting").arg(QLatin1String(c.code), QLatin1String(c.name), QLatin1String(c.section)));
            // Three rows: the heading, the filled row, and the new empty row below it.
            EXPECT_EQ(entry.mshflexEntry->Rows(), 3) << "a complete row gets the next below it";
            // The cursor skips QTY and lands on STAT (column 6), because a code ordered once has
            // no quantity to type.
            EXPECT_EQ(at(), QStringLiteral("1,6")) << "QTY of an examination ordered once has no box";
            EXPECT_EQ(strInOutPatient, QStringLiteral("I"));

            // Typing the first letters of the name opens the search, seeded with them.
            QString seed;
            // The search is cancelled, so nothing is picked and row 2 must stay empty with "ZZ"
            // still in the box.
            drivers.once(QStringLiteral("frmTermSearch"), [&](Form &list) {
                seed = static_cast<TermFind::frmTermSearch &>(list).txtSearch->Text();
                test::click(list, QStringLiteral("cmdCancel"));
            });
            entry.mshflexEntry->setCell(2, frmRequest::CodeCol);
            enter(f, QStringLiteral("ZZ"));
            EXPECT_EQ(seed, QStringLiteral("ZZ"));
            EXPECT_EQ(row(2), QStringLiteral("||||||")) << "nothing chosen: the row stays empty";
            EXPECT_EQ(entry.txtEntry->Text(), QStringLiteral("ZZ"));

            test::click(f, QStringLiteral("cmdOption(0)"));
            EXPECT_FALSE(entry.isLoaded());
        });
        EXPECT_EQ(dialogDept, department == QLatin1String("WC") ? QString() : department);
        if (department != QLatin1String("LB")) {
            EXPECT_FALSE(specimenEnabled) << "the specimen is the laboratory's";
        }
        const OrderRow o = readOrderRow(*main.mshflexOrders, main.mshflexOrders->Rows() - 1);
        EXPECT_EQ(o.dept, department);
        EXPECT_EQ(o.code, QLatin1String(c.code));
        EXPECT_EQ(o.description, QLatin1String(c.name));
        EXPECT_EQ(o.qty, QStringLiteral("1"));
        EXPECT_EQ(o.amount, QStringLiteral("250"));
        EXPECT_EQ(o.section, QLatin1String(c.section));
        EXPECT_EQ(o.stat, QStringLiteral("Y"));
        EXPECT_EQ(o.remarks, QStringLiteral("after meals fasting"));
        // The five text fields are concatenated, so an empty result means every one of them is
        // empty.
        EXPECT_EQ(o.list + o.string + o.index + o.doctorText + o.onCall, QString());
        EXPECT_EQ(o.amPickUp, QStringLiteral("0"));
        EXPECT_EQ(o.portable, QStringLiteral("0"));
    }
    EXPECT_EQ(orderCodes(), (QStringList{"LB:L001", "XR:X001", "US:U001", "MR:MR001", "WC:WC001"}));
    EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("5"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RequestEntry, TheQuantityBoxAndItsLimitsFollowEachRow)
{
    maxQty("tbCoLabExam", "LabexamID", QStringLiteral("L002"), 5);
    maxQty("tbCoLabExam", "LabexamID", QStringLiteral("L003"), QVariant()); // no limit set: once
    maxQty("tbCoXrayExam", "XrayExamID", QStringLiteral("X002"), 3);
    maxQty("tbCoUltraExam", "UltraExamID", QStringLiteral("U002"), 2);

    inEntry(QStringLiteral("LB"), [&](Form &f) {
        enterCode(f, QStringLiteral("L002"));
        // L002 has a limit, so the cursor stops on QTY (1,3).
        EXPECT_EQ(at(), QStringLiteral("1,3"));
        struct Typed {
            const char *text;
            const char *message; // empty: accepted
            const char *qtyAmount;
        };
        // Outside 1 to 5, or empty, gives the range message; a fraction or a decimal gives the
        // whole-number message. A refused value leaves 1|250, and the box is reset to the cell. An
        // accepted one prices at 250 each, so 5 gives 1250 and 3 gives 750. Typing 2 twice is
        // accepted both times.
        const Typed typed[] = {
            {"6", "Quantity should be > 0 and <= 5!", "1|250"},
            {"0", "Quantity should be > 0 and <= 5!", "1|250"},
            {"", "Quantity should be > 0 and <= 5!", "1|250"},
            {"2/3", "Quantity should be a whole number > 0 and <= 5!", "1|250"},
            {"2.5", "Quantity should be a whole number > 0 and <= 5!", "1|250"},
            {"5", "", "5|1250"},
            {"2", "", "2|500"},
            {"2", "", "2|500"},
            {"3", "", "3|750"},
        };
        for (const Typed &t : typed) {
            SCOPED_TRACE(t.text);
            messages.clear();
            // The cursor goes back to QTY before each try, because an accepted quantity moves it
            // on to STAT.
            entry.mshflexEntry->setCell(1, frmRequest::QtyCol);
            enter(f, QLatin1String(t.text));
            const QString cells = entry.mshflexEntry->TextMatrix(1, 3) + u'|' + entry.mshflexEntry->TextMatrix(1, 4);
            EXPECT_EQ(cells, QLatin1String(t.qtyAmount));
            if (*t.message) {
                EXPECT_EQ(messages.prompts(), QStringList{QLatin1String(t.message)});
                EXPECT_EQ(at(), QStringLiteral("1,3"));
                EXPECT_EQ(entry.txtEntry->Text(), entry.mshflexEntry->TextMatrix(1, 3));
            } else {
                EXPECT_TRUE(messages.shown().empty());
                EXPECT_EQ(at(), QStringLiteral("1,6"));
            }
        }
        // The next examination may be ordered once (no limit set reads as once): STAT follows the code.
        entry.mshflexEntry->setCell(2, frmRequest::CodeCol);
        enterCode(f, QStringLiteral("L003"));
        EXPECT_EQ(at(), QStringLiteral("2,6"));
        // Each row keeps its own: back on row 1 the quantity has its box, on row 2 it has none.
        key(f, Qt::Key_Up);
        key(f, Qt::Key_Home);
        EXPECT_EQ(at(), QStringLiteral("1,3"));
        key(f, Qt::Key_Down);
        EXPECT_EQ(at(), QStringLiteral("2,3 no box"));
        key(f, Qt::Key_Home);
        EXPECT_EQ(at(), QStringLiteral("2,1"));
        key(f, Qt::Key_Home);
        EXPECT_EQ(at(), QStringLiteral("2,1"));
        key(f, Qt::Key_End);
        EXPECT_EQ(at(), QStringLiteral("2,6"));
        key(f, Qt::Key_End);
        key(f, Qt::Key_End);
        EXPECT_EQ(at(), QStringLiteral("2,7")) << "End stays on REMARKS";
        // Text typed without Enter goes back to the cell's at Left.
        entry.txtEntry->setText(QStringLiteral("TYPED"));
        key(f, Qt::Key_Left);
        EXPECT_EQ(entry.txtEntry->Text(), QString());
    });

    for (const auto &[department, code] : {std::pair{"XR", "X002"}, std::pair{"US", "U002"}}) {
        SCOPED_TRACE(department);
        messages.clear();
        inEntry(QLatin1String(department), [&](Form &f) {
            enterCode(f, QLatin1String(code));
            EXPECT_EQ(at(), QStringLiteral("1,3"));
            enter(f, QStringLiteral("4"));
            // The limit is each table's own, 3 for X002 and 2 for U002, and the message names it.
            EXPECT_EQ(messages.prompts().value(0), QStringLiteral("Quantity should be > 0 and <= %1!").arg(department == QLatin1String("XR") ? 3 : 2));
            enter(f, QStringLiteral("2"));
            // Fields 2 to 3 of the row are QTY and AMOUNT: 2 × 250 is 500.
            EXPECT_EQ(row(1).section(u'|', 2, 3), QStringLiteral("2|500"));
        });
    }

    // Under the STAT bypass STAT has no box: the code leads to REMARKS, the row is Stat at once.
    blnCashBasisBypass = true;
    inEntry(QStringLiteral("LB"), [&](Form &f) {
        QString statBeforeDetails;
        // The STAT cell is read while the details dialog is still open, which shows that the row
        // is already Y before Enter.
        details([&](frmRemarks &) { statBeforeDetails = entry.mshflexEntry->TextMatrix(1, frmRequest::StatCol); });
        enter(f, QStringLiteral("L001"));
        EXPECT_EQ(statBeforeDetails, QStringLiteral("Y"));
        EXPECT_EQ(at(), QStringLiteral("1,7"));
        // Enter on REMARKS ends the row and moves on to the next row's CODE.
        enter(f, QStringLiteral("PORTABLE"));
        EXPECT_EQ(at(), QStringLiteral("2,1"));
    });
}

TEST_F(RequestEntry, RefusalsTellTheNurseAndLeaveTheRowFree)
{
    // Stores an examination requested today for 260004. An empty status and "X" lead to two
    // different refusals below.
    const auto request = [&](const QString &code, const QString &status) {
        chart().request(test::requestToday(QStringLiteral("260004"), QStringLiteral("LB"), code, status));
    };
    request(QStringLiteral("L004"), QString());
    request(QStringLiteral("L005"), QStringLiteral("X"));
    // The orders list gets LB:L006, and L011 under XR. The XR entry shows that only the same
    // department's code counts as already ordered.
    OrderRow ordered;
    ordered.dept = QStringLiteral("LB");
    ordered.code = QStringLiteral("L006");
    addOrderRow(*main.mshflexOrders, ordered);
    ordered.dept = QStringLiteral("XR");
    ordered.code = QStringLiteral("L011");
    addOrderRow(*main.mshflexOrders, ordered);

    inEntry(QStringLiteral("LB"), [&](Form &f) {
        enterCode(f, QStringLiteral("L001"));
        // Return on STAT keeps its "N", and an empty Enter leaves REMARKS empty, which brings the
        // cursor to 2,1.
        key(f, Qt::Key_Return); // STAT "N" as it stands
        enter(f, QString());    // no remarks
        ASSERT_EQ(at(), QStringLiteral("2,1"));
        struct Case {
            const char *code;
            int answer; // to a question; 0 none
            const char *message;
            const char *box; // the entry box afterwards, on CODE
        };
        // The first two refusals empty the box. A request made today keeps the code in the box;
        // the processed one is refused when the nurse answers No to the question.
        const Case cases[] = {
            {"L001", 0, "Can't Request the Same Examination!", ""},
            {"L006", 0, "Examination is already in the Orders List!", ""},
            {"L004", 0, "The same exam had been requested at...", "L004"},
            {"L005", vbNo, "This Request has been PROCCESSED TODAY AT ", "L005"},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.code);
            messages.clear();
            // The queued answer is the reply given to the next question.
            if (c.answer)
                messages.answer(c.answer);
            enter(f, QLatin1String(c.code));
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_TRUE(messages.last().prompt.startsWith(QLatin1String(c.message))) << messages.last().prompt.toStdString();
            EXPECT_EQ(row(2), QStringLiteral("||||||"));
            EXPECT_EQ(at(), QStringLiteral("2,1"));
            EXPECT_EQ(entry.txtEntry->Text(), QLatin1String(c.box));
        }
        // Another department's code in the orders list is another examination.
        messages.clear();
        enterCode(f, QStringLiteral("L011"));
        EXPECT_EQ(codes(), (QStringList{"L001", "L011", ""}));

        // STAT is "Y" or "N" only.
        entry.mshflexEntry->setCell(2, frmRequest::StatCol);
        // "X" is refused and the cell keeps its "N" with the cursor on STAT; a later "Y" is taken.
        enter(f, QStringLiteral("X"));
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Type [Y]-YES if the Exam. is STAT and [N]-NO if it is Routine")});
        EXPECT_EQ(entry.mshflexEntry->TextMatrix(2, frmRequest::StatCol), QStringLiteral("N"));
        EXPECT_EQ(at(), QStringLiteral("2,6"));
        enter(f, QStringLiteral("Y"));
        EXPECT_EQ(entry.mshflexEntry->TextMatrix(2, frmRequest::StatCol), QStringLiteral("Y"));

        // A room without a rate class: the examination can't be priced; the nurse is told and goes on.
        messages.clear();
        // The room's rate class is removed, so pricing L002 fails. The row stays empty and the
        // cursor stays on CODE.
        sql(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = NULL WHERE RoomID = ?"), {main.txtRoom->Text()});
        entry.mshflexEntry->setCell(3, frmRequest::CodeCol);
        enter(f, QStringLiteral("L002"));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("PLATELET COUNT can't be priced"))) << messages.last().prompt.toStdString();
        EXPECT_EQ(row(3), QStringLiteral("||||||"));
        EXPECT_EQ(at(), QStringLiteral("3,1"));
    });
    // Nothing entered is copied, because the window was closed without "&Save".
    EXPECT_EQ(orderCodes(), (QStringList{"LB:L006", "XR:L011"})) << "closed: nothing copied";
}

TEST_F(RequestEntry, ProfilesComeAndGoWithTheirRows)
{
    // The members of P10, listed in the grid's order, each shown as code/profile.
    const QStringList chemistry{"L010/P10", "L015/P10", "L014/P10", "L016/P10"};
    inEntry(QStringLiteral("LB"), [&](Form &f) {
        // A member on a row above: it leaves, and the profile waits on its code for another Enter.
        enterCode(f, QStringLiteral("L014"));
        enter(f, QStringLiteral("N"));
        enter(f, QString());
        enter(f, QStringLiteral("P10"));
        EXPECT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(codes(), QStringList{"P10"});
        EXPECT_EQ(at(), QStringLiteral("1,1"));
        EXPECT_EQ(entry.txtEntry->Text(), QStringLiteral("P10"));
        enterCode(f, QStringLiteral("P10"));
        // Each member appears once, and L014 no longer appears twice now that its own row has
        // gone.
        EXPECT_EQ(profileRows(*entry.mshflexProfileList), chemistry) << "each member once";
        enter(f, QStringLiteral("N"));
        enter(f, QString());

        // A member of the profile is refused.
        messages.clear();
        enter(f, QStringLiteral("L015"));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(codes(), (QStringList{"P10", ""}));

        // Another code typed over the profile's row takes its members away. DIAB5 is longer than the
        // code cell takes: the nurse picks it from the search list.
        entry.mshflexEntry->setCell(1, frmRequest::CodeCol);
        // Return in the search takes the list's first match, here DIAB5.
        drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) { test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Return); });
        enterCode(f, QStringLiteral("DIAB5"));
        EXPECT_EQ(codes().value(0), QStringLiteral("DIAB5"));
        // P10's members are replaced by DIAB5's. L010 now appears under DIAB5 only.
        EXPECT_EQ(profileRows(*entry.mshflexProfileList), (QStringList{"L010/DIAB5", "L012/DIAB5"}));

        // F3 takes the first row out with its members, leaving no empty row above the others.
        entry.mshflexEntry->setCell(2, frmRequest::CodeCol);
        enterCode(f, QStringLiteral("L001"));
        entry.mshflexEntry->setCell(1, frmRequest::DescriptionCol);
        // F3 on the first row removes DIAB5 and its members. L001 moves up, and the profile grid
        // is left with one empty row.
        test::pressKey(f, QStringLiteral("mshflexEntry"), Qt::Key_F3);
        EXPECT_EQ(codes(), (QStringList{"L001", ""}));
        EXPECT_EQ(profileRows(*entry.mshflexProfileList), QStringList{"/"});
        EXPECT_EQ(at(), QStringLiteral("2,1"));
        // F3 on the empty row to type in keeps it.
        key(f, Qt::Key_F3);
        EXPECT_EQ(codes(), (QStringList{"L001", ""}));

        // "&Delete": the profile's members leave with its row.
        enterCode(f, QStringLiteral("P10"));
        enter(f, QStringLiteral("N"));
        enter(f, QString());
        entry.mshflexEntry->setCell(2, frmRequest::CodeCol);
        // Answering No keeps the row and its members; answering Yes removes both.
        messages.answer(vbNo);
        test::click(f, QStringLiteral("cmdOption(2)"));
        EXPECT_EQ(codes(), (QStringList{"L001", "P10", ""}));
        EXPECT_EQ(profileRows(*entry.mshflexProfileList), chemistry);
        messages.answer(vbYes);
        test::click(f, QStringLiteral("cmdOption(2)"));
        EXPECT_EQ(codes(), (QStringList{"L001", ""}));
        EXPECT_EQ(profileRows(*entry.mshflexProfileList), QStringList{"/"});

        // Saved with a profile: its members join the main window's profile grid.
        entry.mshflexEntry->setCell(2, frmRequest::CodeCol);
        // P10 is saved with no STAT or remarks typed, which "&Save" accepts.
        enterCode(f, QStringLiteral("P10"));
        test::click(f, QStringLiteral("cmdOption(0)"));
    });
    EXPECT_EQ(orderCodes(), (QStringList{"LB:L001", "LB:P10"}));
    EXPECT_EQ(profileRows(*main.mshflexProfileList), chemistry);
    // Ticked in the main window's list later, a member is refused.
    EXPECT_TRUE(Check_ExamInProfile(QStringLiteral("L016"), *main.mshflexProfileList));
}

TEST_F(RequestEntry, DeleteAndSaveKeepWhatCannotBeOrdered)
{
    OrderRow ordered;
    ordered.dept = QStringLiteral("XR");
    ordered.code = QStringLiteral("X001");
    // An order already in the main window shows that "&Save" appends behind it and does not
    // replace it.
    addOrderRow(*main.mshflexOrders, ordered);

    inEntry(QStringLiteral("LB"), [&](Form &f) {
        // Nothing to delete yet.
        test::click(f, QStringLiteral("cmdOption(2)"));
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Row cannot be deleted because there are no entries yet.")});
        // The only row is emptied, not removed.
        enterCode(f, QStringLiteral("L001"));
        entry.mshflexEntry->setCell(1, frmRequest::CodeCol);
        key(f, Qt::Key_F3);
        EXPECT_EQ(entry.mshflexEntry->Rows(), 2);
        EXPECT_EQ(row(1), QStringLiteral("||||||"));
        // QualifiedRow(1) is false: the emptied row no longer counts as an examination.
        EXPECT_TRUE(entry.QualifiedRow(1) == false) << "nothing of the row's details is left";

        // A row that lost its price is pointed out at Save, and nothing is copied.
        enterCode(f, QStringLiteral("L001"));
        entry.mshflexEntry->setCell(2, frmRequest::CodeCol);
        enterCode(f, QStringLiteral("L002"));
        // Row 2's amount is removed by hand. "&Save" must name that row and code, move the cursor
        // there, and copy nothing, not even row 1.
        entry.mshflexEntry->setTextMatrix(2, frmRequest::AmountCol, QString());
        messages.clear();
        test::click(f, QStringLiteral("cmdOption(0)"));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The examination on row 2 (L002) has no price")));
        EXPECT_TRUE(entry.isLoaded());
        EXPECT_EQ(at(), QStringLiteral("2,1"));
        EXPECT_EQ(orderCodes(), QStringList{"XR:X001"});

        entry.mshflexEntry->setTextMatrix(2, frmRequest::AmountCol, QStringLiteral("250"));
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_FALSE(entry.isLoaded());
    });
    EXPECT_EQ(orderCodes(), (QStringList{"XR:X001", "LB:L001", "LB:L002"}));
    // The total counts the XR order that was there before, plus the two saved ones.
    EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("3"));

    // Nothing entered: Save copies nothing and closes.
    inEntry(QStringLiteral("US"), [&](Form &f) { test::click(f, QStringLiteral("cmdOption(0)")); });
    EXPECT_EQ(orderCodes(), (QStringList{"XR:X001", "LB:L001", "LB:L002"}));
}

TEST_F(RequestEntry, KeysTypedIntoTheBox)
{
    inEntry(QStringLiteral("LB"), [&](Form &f) {
        // Upper-cased in CODE, the apostrophe dropped.
        test::typeInto(f, QStringLiteral("txtEntry"), QStringLiteral("l0'1"));
        EXPECT_EQ(entry.txtEntry->Text(), QStringLiteral("L01"));
        // The limit is set while the window is open. It holds for the lookup at 835, which lands
        // on QTY.
        maxQty("tbCoLabExam", "LabexamID", QStringLiteral("L002"), 5);
        enterCode(f, QStringLiteral("L002"));
        ASSERT_EQ(at(), QStringLiteral("1,3"));
        entry.txtEntry->setText(QString());
        // In QTY the "a" is dropped, "2" and "/" are kept, and the "." is refused as a third
        // character.
        test::typeInto(f, QStringLiteral("txtEntry"), QStringLiteral("a2/."));
        EXPECT_EQ(entry.txtEntry->Text(), QStringLiteral("2/")) << "digits, \"/\" and \".\" only in QTY, two at most";
    });
}

} // namespace
} // namespace caretide
