// The SOP viewer: the list and its search at every keystroke, the choice of a procedure and its details,
// hostile search texts.
#include "MainWindowFixture.h"

#include "components/StrokeGuard/StrokeFilter.h"
#include "hospitaldb/demo/ChartMenuRows.h"
#include "mainwindow/frmSOP.h"
#include "mainwindow/frmSOPDetails.h"
#include "support/HostileText.h"
#include "support/SchemaWidths.h"

namespace caretide {
namespace {

using forms::Form;

// Fixture for the SOP list and its details window. SetUp runs the main-window setup first, then
// puts a new StrokeGuard::StrokeFilter into objStrokeFilter, so every test starts with a filter of
// its own.
class SopViewer : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>();
    }

    // Both forms are reached through instance(), so the tests drive and inspect the one frmSOP and
    // the one frmSOPDetails the program uses.
    frmSOP &list = frmSOP::instance();
    frmSOPDetails &details = frmSOPDetails::instance();

    // Reads column 1, the title column under the "SOP Title " header, from every row after header
    // row 0. An emptied table still leaves one blank data row, which comes back as a single empty
    // string.
    QStringList titles()
    {
        QStringList shown;
        for (int r = 1; r < list.grid1->Rows(); ++r)
            shown << list.grid1->TextMatrix(r, 1);
        return shown;
    }
    // What the details window shows when "&SELECT" is worked by select.
    QStringList detailsOf(Form &f, const std::function<void()> &select)
    {
        QStringList shown;
        // The handler is registered before select() runs, so it is waiting when the details window
        // opens. It records code, number, title and the first 30 characters of the description,
        // checks that the code is disabled and the description locked, then leaves with cmdBack.
        drivers.once(details.name(), [&](Form &d) {
            shown << details.txtSOPCode->Text() << details.txtSOPNo->Text() << details.txtTitle->Text()
                  << details.txtDescription->Text().left(30);
            EXPECT_FALSE(details.txtSOPCode->isEnabled());
            EXPECT_TRUE(details.txtDescription->Locked());
            test::click(d, QStringLiteral("cmdBack"));
        });
        select();
        // After Back, only the details window has unloaded; the list stays loaded under it.
        EXPECT_TRUE(f.isLoaded()); // back in the list
        EXPECT_FALSE(details.isLoaded());
        return shown;
    }
};

// The fourteen demo procedures in the order the grid lists them, which is alphabetical by title;
// they fill grid rows 1 to 14.
const QStringList AllTitles = {
    QStringLiteral("Admission of a Patient to the Ward"), QStringLiteral("Blood Transfusion"), QStringLiteral("Code Blue Response"),
    QStringLiteral("Discharge of a Patient"), QStringLiteral("Endorsement at the Change of Shift"), QStringLiteral("Fall Prevention"),
    QStringLiteral("Hand Hygiene"), QStringLiteral("Handling of Sharps and Needle-stick Injury"),
    QStringLiteral("Intravenous Therapy: Insertion and Care"), QStringLiteral("Isolation Precautions"),
    QStringLiteral("Medication Administration"), QStringLiteral("Patient Identification"), QStringLiteral("Pressure Ulcer Prevention"),
    QStringLiteral("Specimen Collection and Labelling")};

TEST_F(SopViewer, OpensWithEveryProcedureAndTheLastOneCurrent)
{
    drivers.once(list.name(), [&](Form &f) {
        EXPECT_EQ(list.txtSearch->Text(), QString());
        EXPECT_EQ(titles(), AllTitles);
        EXPECT_EQ(list.grid1->Cols(), 6);
        EXPECT_EQ(list.grid1->TextMatrix(0, 1), QStringLiteral("SOP Title "));
        EXPECT_EQ(list.grid1->TextMatrix(0, 2), QStringLiteral("SOP Code "));
        // Row 7 is "Hand Hygiene", whose code sits in column 2.
        EXPECT_EQ(list.grid1->TextMatrix(7, 2), QStringLiteral("NSD-001"));
        // Columns 0, 3, 4 and 5 hold data but are squeezed to a width of at most 1, so only the
        // title and the code show.
        for (int hidden : {0, 3, 4, 5})
            EXPECT_LE(list.grid1->ColWidth(hidden), 1) << hidden;
        // The current row starts on the last data row: 14 titles give row 14.
        EXPECT_EQ(list.grid1->Row(), 14);
        // "&SELECT" without moving shows the last procedure listed.
        EXPECT_EQ(detailsOf(f, [&] { test::click(f, QStringLiteral("cmdSelect")); }),
                  (QStringList{QStringLiteral("NSD-012"), QStringLiteral("QP-NSD-12"), QStringLiteral("Specimen Collection and Labelling"),
                               QStringLiteral("1. Label the container at the ")}));
        test::click(f, QStringLiteral("cmdClose"));
    });
    // ShowModal returns only after the handler clicks cmdClose. By then the list must be unloaded
    // and no message box raised.
    list.ShowModal();
    EXPECT_FALSE(list.isLoaded());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SopViewer, EachKeystrokeSearchesAgainInCapitals)
{
    // rows keeps the number of data rows (Rows() - 1) after each key, to show that every keystroke
    // searches again.
    QList<int> rows;
    QString typed;
    drivers.once(list.name(), [&](Form &f) {
        for (const QString &key : {QStringLiteral("h"), QStringLiteral("a"), QStringLiteral("n"), QStringLiteral("d")}) {
            test::typeInto(f, QStringLiteral("txtSearch"), key);
            rows << list.grid1->Rows() - 1;
        }
        // The keys were typed in lower case, but the box reads back "HAND", because the text is
        // turned into capitals as it is typed.
        typed = list.txtSearch->Text();
        EXPECT_EQ(titles(), (QStringList{QStringLiteral("Hand Hygiene"), QStringLiteral("Handling of Sharps and Needle-stick Injury")}));
        // Nothing found: the previous list stays.
        test::typeInto(f, QStringLiteral("txtSearch"), QStringLiteral("x"));
        EXPECT_EQ(titles(), (QStringList{QStringLiteral("Hand Hygiene"), QStringLiteral("Handling of Sharps and Needle-stick Injury")}));
        // A code is found as well as a title.
        list.txtSearch->setText(QStringLiteral("ic-00"));
        EXPECT_EQ(titles(), (QStringList{QStringLiteral("Handling of Sharps and Needle-stick Injury"), QStringLiteral("Isolation Precautions")}));
        test::click(f, QStringLiteral("cmdClose"));
    });
    list.ShowModal();
    // Each longer prefix narrows the list: "H" gives 6 rows, "HA" 4, "HAN" 3 and "HAND" 2.
    EXPECT_EQ(rows, (QList<int>{6, 4, 3, 2}));
    EXPECT_EQ(typed, QStringLiteral("HAND"));
}

TEST_F(SopViewer, DownArrowEnterAndDoubleClickChooseFromTheList)
{
    drivers.once(list.name(), [&](Form &f) {
        // Down in the search box moves the focus to the grid and puts it on the first data row.
        test::pressKey(f, QStringLiteral("txtSearch"), Qt::Key_Down);
        EXPECT_EQ(test::focusedControl(), list.grid1);
        EXPECT_EQ(list.grid1->Row(), 1);
        // value(2) is the title, the third field detailsOf records. Enter opens row 1, and a
        // double-click on row 2, column 1 opens row 2.
        EXPECT_EQ(detailsOf(f, [&] { test::pressKey(f, QStringLiteral("grid1"), Qt::Key_Return); }).value(2),
                  QStringLiteral("Admission of a Patient to the Ward"));
        EXPECT_EQ(detailsOf(f, [&] { test::doubleClickCell(*list.grid1, 2, 1); }).value(2), QStringLiteral("Blood Transfusion"));
        test::click(f, QStringLiteral("cmdClose"));
    });
    list.ShowModal();
}

TEST_F(SopViewer, AnEmptyListShowsEmptyDetails)
{
    // With the table emptied, the grid keeps one blank row, and "&SELECT" opens the details with
    // all four fields empty.
    db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseSOP"));
    drivers.once(list.name(), [&](Form &f) {
        EXPECT_EQ(titles(), QStringList{QString()});
        EXPECT_EQ(detailsOf(f, [&] { test::click(f, QStringLiteral("cmdSelect")); }),
                  (QStringList{QString(), QString(), QString(), QString()}));
        test::click(f, QStringLiteral("cmdClose"));
    });
    list.ShowModal();
}

TEST_F(SopViewer, HostileSearchTextsFindTheirOwnProcedureOnly)
{
    hospitaldb::ChartMenuBuilder build(db.connection());
    // Each title as long as the title's column keeps.
    const auto title = [](const QString &text) { return test::fitting(text, QStringLiteral("STATION..tbNurseSOP.SOPTitle")); };
    int code = 0;
    for (const auto &hostile : test::hostileTexts())
        build.sop({QStringLiteral("H%1").arg(++code), title(hostile.text), QStringLiteral("QP"), hostile.text});
    drivers.once(list.name(), [&](Form &f) {
        for (const auto &hostile : test::hostileTexts()) {
            SCOPED_TRACE(hostile.name);
            // Each fitted title must find only its own row. This holds only while no two hostile
            // texts trim to the same title.
            list.txtSearch->setText(title(hostile.text));
            EXPECT_EQ(titles(), QStringList{title(hostile.text)});
        }
        // Typed, the apostrophe reaches the search as it is.
        list.txtSearch->clear();
        test::typeInto(f, QStringLiteral("txtSearch"), QStringLiteral("o'brien"));
        // The apostrophe survives capitalising, and the search still finds the mixed-case title
        // "O'Brien". The search therefore ignores case.
        EXPECT_EQ(list.txtSearch->Text(), QStringLiteral("O'BRIEN"));
        EXPECT_EQ(titles(), QStringList{QStringLiteral("O'Brien")});
        test::click(f, QStringLiteral("cmdClose"));
    });
    list.ShowModal();
    // If a message did appear, its prompts are printed to explain the failure.
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
}

TEST_F(SopViewer, TheMainWindowsViewSopButtonOpensTheList)
{
    // Opens chart 260004 first, and requires the View SOP button to be visible before it is
    // clicked.
    openChart(QStringLiteral("260004"));
    ASSERT_FALSE(main.cmdViewSOP->isHidden());
    // opened counts how often the list's handler ran; a single click must open the list exactly
    // once.
    int opened = 0;
    drivers.once(list.name(), [&](Form &f) {
        ++opened;
        test::click(f, QStringLiteral("cmdClose"));
    });
    // Tab 1 is chosen before the button is clicked.
    main.tabSSTab1->setTab(1);
    test::click(main, QStringLiteral("cmdViewSOP"));
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace caretide
