#include "platform/db/EmbeddedConnection.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportRender.h"
#include "platform/reports/ReportValues.h"
#include "platform/reports/SpreadsheetExport.h"
#include "support/HostileText.h"
#include "support/ReportTesting.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace caretide::reports {
namespace {

// Writes templates into a folder of their own and opens them on the test hospital.
class ReportEngine : public ::testing::Test {
protected:
    QString write(const QString &name, const QString &xml)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
        return path;
    }
    std::shared_ptr<Report> open(const QString &xml)
    {
        auto report = Report::open(write(QStringLiteral("Test.RPT"), xml));
        report->setCompany(QStringLiteral("San Rafael Medical Center"));
        report->setPrintDate(QDateTime(QDate(2021, 3, 9), QTime(14, 5)));
        report->main().setConnection(&db.connection());
        return report;
    }
    static QStringList lines(const Page &page) { return page.text().split(u'\n'); }

    QTemporaryDir dir;
    test::TestDatabase db;
};

// The station's confined patients by room, as a hospital's list reports are built.
const QString stationList = QStringLiteral(R"(<report title="Confined Patients" page="Letter">
  <parameters><parameter name="Station" type="text"/><parameter name="Note" type="text"/></parameters>
  <data>
    SELECT P.RoomID, P.IDNum, M.LastName, P.AdmDate, R.RoomRate
    FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID
    JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
    WHERE R.StationID = {?Station} AND P.DischargeDate IS NULL ORDER BY P.IDNum DESC
  </data>
  <pageHeader>
    <text align="center">{#Company}</text>
    <text align="center">{#Title}: {?Station}</text>
  </pageHeader>
  <header><text>Note: {?Note}</text></header>
  <columns>
    <column field="IDNum" heading="Admission" width="30mm"/>
    <column field="LastName" heading="Last Name" width="50mm"/>
    <column field="AdmDate" heading="Admitted" width="30mm" format="mm/dd/yyyy"/>
    <column field="RoomRate" heading="Rate" width="30mm" align="right" format="#,##0.00"/>
  </columns>
  <group field="RoomID">
    <header><text>Room {RoomID}</text></header>
    <footer><total function="sum" column="RoomRate" label="Room {RoomID} rates"/></footer>
  </group>
  <summary><total function="count" column="IDNum" label="Patients:"/></summary>
  <pageFooter><row><text>Printed {#PrintDate:mm/dd/yyyy}</text><text align="right">Page {#Page} of {#Pages}</text></row></pageFooter>
</report>)");

TEST_F(ReportEngine, GroupsRowsWithTheirHeadersAndTotals)
{
    auto report = open(stationList);
    report->main().setParameterValue(0, QStringLiteral("MED2"));
    const LaidOutReport &pages = report->pages();
    ASSERT_EQ(pages.pages.size(), 1u);
    // The statement orders by admission, descending; the groups put room 201 first all the same.
    EXPECT_EQ(lines(pages.pages[0]), (QStringList{
                                         QStringLiteral("San Rafael Medical Center"),
                                         QStringLiteral("Confined Patients: MED2"), // no note: no "Note:" either
                                         QStringLiteral("Admission  Last Name  Admitted  Rate"),
                                         QStringLiteral("Room 201"),
                                         QStringLiteral("260003  Bautista  01/08/2026  800.00"),
                                         QStringLiteral("260002  Reyes  01/07/2026  800.00"),
                                         QStringLiteral("Room 201 rates  1,600.00"),
                                         QStringLiteral("Room 202"),
                                         QStringLiteral("260004  Santos  01/09/2026  1,800.00"),
                                         QStringLiteral("Room 202 rates  1,800.00"),
                                         QStringLiteral("Patients: 3"),
                                         QStringLiteral("Printed 03/09/2021  Page 1 of 1"),
                                     }));
    ASSERT_EQ(pages.groups.size(), 2u);
    EXPECT_EQ(pages.groups[1].text, QStringLiteral("Room 202"));
}

TEST_F(ReportEngine, KeepsTheOriginalOrderOfGroupsWhenAsked)
{
    QString xml = stationList;
    xml.replace(QStringLiteral("<group field=\"RoomID\">"), QStringLiteral("<group field=\"RoomID\" order=\"original\">"));
    auto report = open(xml);
    report->main().setParameterValue(0, QStringLiteral("MED2"));
    const QString text = report->pages().text();
    EXPECT_LT(text.indexOf(QStringLiteral("Room 202")), text.indexOf(QStringLiteral("Room 201")));
}

TEST_F(ReportEngine, LongListsRunOverPagesWithHeadingsAndPageNumbersOnEach)
{
    auto report = open(QStringLiteral(R"(<report title="Numbers" page="A4" orientation="landscape">
      <parameters><parameter name="Count" type="number"/></parameters>
      <data>WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i &lt; {?Count})
            SELECT i AS Num, i / 50 AS Block, i * 0.1 AS Amount FROM n</data>
      <pageHeader><text>{#Title}</text></pageHeader>
      <columns><column field="Num" heading="Number" width="40mm"/>
               <column field="Amount" heading="Amount" width="40mm" format="0.00" align="right"/></columns>
      <group field="Block"><header><text>Block {Block}</text></header></group>
      <summary><total function="sum" column="Amount" label="Sum of the amounts"/></summary>
      <pageFooter><text align="right">Page {#Page} of {#Pages}</text></pageFooter>
    </report>)"));
    report->main().setParameterValue(0, QStringLiteral("300"));
    const LaidOutReport &pages = report->pages();
    const int count = static_cast<int>(pages.pages.size());
    ASSERT_GT(count, 3);
    for (int p = 0; p < count; ++p) {
        const QStringList page = lines(pages.pages[static_cast<size_t>(p)]);
        ASSERT_GE(page.size(), 3) << "page " << p + 1;
        EXPECT_EQ(page.first(), QStringLiteral("Numbers"));
        EXPECT_EQ(page[1], QStringLiteral("Number  Amount")) << "page " << p + 1;
        EXPECT_EQ(page.last(), QStringLiteral("Page %1 of %2").arg(p + 1).arg(count));
    }
    // Amounts add up in fixed point: 0.1 + 0.2 + ... + 30.0 is exactly 4515.
    EXPECT_TRUE(pages.pages.back().text().contains(QStringLiteral("Sum of the amounts  4515.00")));
    // Every group is in the tree with the page it starts on.
    ASSERT_EQ(pages.groups.size(), 7u);
    for (const GroupEntry &g : pages.groups)
        EXPECT_TRUE(lines(pages.pages[static_cast<size_t>(g.page)]).contains(g.text)) << g.text.toStdString();

    // The same pages as a PDF: landscape A4, every page numbered.
    const QString pdf = dir.filePath(QStringLiteral("numbers.pdf"));
    writePdf(pages, pdf);
    const QString text = test::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %1").arg(count)));
    EXPECT_TRUE(text.contains(QStringLiteral("Block 6")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(facts.contains(QStringLiteral("842 x 595 pts (A4)"))) << facts.toStdString();
    EXPECT_TRUE(facts.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\n").arg(count)))) << count;
}

// What does not fit its place is told, each once: a value cut in its column, a date, time or amount
// wrapped in a column that grows, a total's label cut, texts of one line that run into each other, and a
// page header cut to leave room for the rows. A name may wrap where its column grows.
TEST_F(ReportEngine, TellsWhatDoesNotFitItsPlace)
{
    const QString name = QStringLiteral("Dela Cruz-Villanueva, Maria Concepcion Bautista");
    struct Case {
        const char *name;
        QString parts; // the template's parts besides its data of two rows
        QStringList unfitted;
    };
    const Case cases[] = {
        {"all of it fits",
         R"(<columns><column field="Name" heading="Name" width="60mm" grow="true"/>
                     <column field="Admitted" heading="Admitted" width="36mm" format="mm/dd/yyyy hh:mm AM/PM"/>
                     <column field="Amount" heading="Amount" width="30mm" align="right" format="#,##0.00"/></columns>
            <summary><total column="Amount" label="Total:"/></summary>
            <pageHeader><row><text>Patient: {Name}</text><text align="right">Page {#Page} of {#Pages}</text></row></pageHeader>)",
         {}},
        {"a name wraps where its column grows", R"(<columns><column field="Name" heading="Name" width="30mm" grow="true"/></columns>)", {}},
        {"a name cut", R"(<columns><column field="Name" heading="Name" width="30mm"/></columns>)",
         {QStringLiteral("column Name: ") + name}},
        {"a date cut and one wrapped",
         R"(<columns><column field="Admitted" heading="Admitted" width="28mm" format="mm/dd/yyyy hh:mm AM/PM"/>
                     <column field="Day" heading="Day" width="15mm" grow="true"/></columns>)",
         {QStringLiteral("column Admitted: 12/28/2026 10:58 PM"), QStringLiteral("column Day: 12/28/2026")}},
        {"an amount wrapped", R"(<columns><column field="Amount" heading="Amount" width="12mm" grow="true" format="#,##0.00"/></columns>)",
         {QStringLiteral("heading of column Amount: Amount"), QStringLiteral("column Amount: 1,234,567.50")}},
        {"a heading broken within a word, and one wrapped between words",
         R"(<columns><column field="Day" heading="Dept." width="9mm"/><column field="Name" heading="Patient Name" width="20mm" grow="true"/></columns>)",
         {QStringLiteral("heading of column Day: Dept."), QStringLiteral("column Day: 12/28/2026")}},
        {"a total's label cut",
         R"(<columns><column field="Day" heading="Day" width="22mm"/><column field="Amount" heading="Amount" width="30mm" format="#,##0.00"/></columns>
            <summary><total column="Amount" label="Total of the admission's charges:"/></summary>)",
         {QStringLiteral("total under Amount: Total of the admission's charges:")}},
        {"texts of one line run into each other",
         R"(<header><row><text>Patient: {Name}</text><text align="center">Room: ICU-01</text>
                         <text align="right">Attending: {Name}</text></row></header>)",
         {QStringLiteral("text: Room: ICU-01"), QStringLiteral("text: Attending: ") + name}},
        {"a page header taller than its room",
         R"(<pageHeader><text>{#Title}</text><text>)" + QStringLiteral("{Name} ").repeated(160) + R"(</text></pageHeader>)",
         {QStringLiteral("page header: ")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto report = open(QStringLiteral("<report title=\"Fit\"><data>SELECT '%1' AS Name, '2026-12-28 22:58:00' AS Admitted, "
                                          "'12/28/2026' AS Day, 1234567.5 AS Amount</data>%2</report>")
                               .arg(name, c.parts));
        QStringList unfitted;
        for (const UnfitText &u : report->pages().unfitted)
            unfitted << u.place.section(QStringLiteral(" (line"), 0, 0) + QStringLiteral(": ") +
                            (u.place.startsWith(QLatin1String("page")) ? QString() : u.text);
        unfitted.removeDuplicates();
        EXPECT_EQ(unfitted.join(u'\n').toStdString(), c.unfitted.join(u'\n').toStdString());
    }
}

// A line with a condition prints only while its field or parameter holds a value (not Null, not blanks),
// or, with "unless", only while it holds none: one form prints the parts its record has.
TEST_F(ReportEngine, PrintsAConditionalLineOnlyWhenItsValueIsThere)
{
    struct Case {
        const char *name;
        const char *value; // the field's and the parameter's value; nullptr for Null
        bool shown;
    };
    const Case cases[] = {{"a value", "Films released to the ward.", true}, {"Null", nullptr, false}, {"empty", "", false},
                          {"blanks", "   ", false}, {"zero", "0", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto report = open(QStringLiteral(R"(<report title="Result">
          <parameters><parameter name="Note"/><parameter name="Value"/></parameters>
          <data>SELECT {?Value} AS Remarks</data>
          <pageHeader><text when="{?Note}">Note: {?Note}</text><text unless="{?Note}">No note</text></pageHeader>
          <header>
            <row when="{Remarks}"><text>Remarks: {Remarks}</text><text align="right">(recorded)</text></row>
            <rule unless="{Remarks}"/>
            <text unless="{Remarks}">No remarks</text>
            <text>End</text>
          </header>
        </report>)"));
        const QVariant value = c.value ? QVariant(QString::fromLatin1(c.value)) : QVariant();
        report->main().setParameterValue(0, value);
        report->main().setParameterValue(1, value);
        const Page &page = report->pages().pages.at(0);
        const QStringList expected = c.shown ? QStringList{QStringLiteral("Note: ") + QLatin1String(c.value),
                                                           QStringLiteral("Remarks: ") + QLatin1String(c.value) + QStringLiteral("  (recorded)"),
                                                           QStringLiteral("End")}
                                             : QStringList{QStringLiteral("No note"), QStringLiteral("No remarks"), QStringLiteral("End")};
        EXPECT_EQ(lines(page), expected);
        EXPECT_EQ(page.rules.size(), c.shown ? 0u : 1u);
    }
    // A condition names one field or parameter that the report has.
    const std::pair<const char *, const char *> refused[] = {
        {"<report><header><text when=\"Remarks\">x</text></header></report>", "must be one field or parameter"},
        {"<report><header><text when=\"{#Company}\">x</text></header></report>", "must be one field or parameter"},
        {"<report><header><row><text when=\"{A}\">x</text></row></header></report>", "has no attribute \"when\""},
        {"<report><header><text when=\"{?Missing}\">x</text></header></report>", "no parameter \"Missing\""},
        {"<report><header><text when=\"{A}\" unless=\"{B}\">x</text></header></report>", "not both"},
    };
    for (const auto &[xml, says] : refused) {
        SCOPED_TRACE(xml);
        try {
            Report::open(write(QStringLiteral("Refused.RPT"), QString::fromLatin1(xml)));
            ADD_FAILURE() << "opened";
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.description().contains(QLatin1String(says))) << e.description().toStdString();
        }
    }
    auto missingField = open(QStringLiteral("<report><data>SELECT 1 AS One</data><header><text when=\"{Two}\">x</text></header></report>"));
    EXPECT_THROW(missingField->pages(), ReportError);
}

// A caption prints only with its value: the words ending in a colon before a value go with it when it
// holds nothing (Null, empty, blanks), together with the blanks that parted them from the text before;
// a line of captions none of whose values holds anything is left out whole; a value that says what it
// reads when empty ("|none") keeps its caption, in a text as under a column's heading.
TEST_F(ReportEngine, PrintsACaptionOnlyWithItsValue)
{
    struct Case {
        const char *name;
        const char *admitted, *discharged, *diagnosis, *user; // nullptr for Null
        QStringList printed;
    };
    const QString admitted = QStringLiteral("Admitted: 12/01/2026"), discharged = QStringLiteral("Discharged: 12/15/2026");
    const QString nurse = QStringLiteral("Santos, Maria Reyes (1001)");
    const Case cases[] = {
        {"every value", "12/01/2026", "12/15/2026", "DENGUE FEVER", "1001",
         {admitted + QStringLiteral("   ") + discharged + QStringLiteral("  Final Diagnosis: DENGUE FEVER"),
          QStringLiteral("Discharge note: 12/15/2026 (home)"), QStringLiteral("By"), nurse, QStringLiteral("End")}},
        {"a patient still confined", "12/01/2026", nullptr, "", "1001",
         {admitted + QStringLiteral("  Final Diagnosis: none"), QStringLiteral("By"), nurse, QStringLiteral("End")}},
        {"the first value blank", "  ", "12/15/2026", "   ", nullptr,
         {discharged + QStringLiteral("  Final Diagnosis: none"), QStringLiteral("Discharge note: 12/15/2026 (home)"),
          QStringLiteral("By"), QStringLiteral("none"), QStringLiteral("End")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto report = open(QStringLiteral(R"(<report title="Captions">
          <parameters><parameter name="Admitted"/><parameter name="Discharged"/><parameter name="Diagnosis"/><parameter name="User"/></parameters>
          <data>SELECT {?User} AS UserID</data>
          <header>
            <row>
              <text>Admitted: {?Admitted}   Discharged: {?Discharged}</text>
              <text align="right">Final Diagnosis: {?Diagnosis|none}</text>
            </row>
            <row><text>Discharge note: {?Discharged} (home)</text></row>
          </header>
          <columns><column field="UserID" heading="By" width="60mm" format="employee|none"/></columns>
          <summary><text>End</text></summary>
        </report>)"));
        for (int i = 0; i < 4; ++i) {
            const char *value = std::array{c.admitted, c.discharged, c.diagnosis, c.user}[static_cast<size_t>(i)];
            report->main().setParameterValue(i, value ? QVariant(QString::fromLatin1(value)) : QVariant());
        }
        EXPECT_EQ(lines(report->pages().pages.at(0)), c.printed);
    }
}

// A header goes on the page of what it heads: however far down the page the rows before it end, a
// subreport's header stands on one page with its column headings and its first row.
TEST_F(ReportEngine, KeepsAHeaderOnThePageOfWhatItHeads)
{
    int moved = 0;
    for (int rows = 40; rows <= 64; ++rows) {
        SCOPED_TRACE(rows);
        auto report = open(QStringLiteral(R"(<report title="Statement">
          <parameters><parameter name="Count" type="number"/></parameters>
          <data>WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i &lt; {?Count}) SELECT i AS Num FROM n</data>
          <columns><column field="Num" heading="Charge" width="40mm"/></columns>
          <subreport name="Fees">
            <data>SELECT 'Tan, Paolo' AS Doctor</data>
            <header><text bold="true" size="11">Professional Fees</text></header>
            <columns><column field="Doctor" heading="Doctor" width="60mm"/></columns>
          </subreport>
        </report>)"));
        report->main().setParameterValue(0, rows);
        report->subreport(QStringLiteral("Fees")).setConnection(&db.connection());
        const LaidOutReport &pages = report->pages();
        const auto page = std::find_if(pages.pages.begin(), pages.pages.end(),
                                       [](const Page &p) { return lines(p).contains(QStringLiteral("Professional Fees")); });
        ASSERT_NE(page, pages.pages.end());
        const QStringList text = lines(*page);
        const qsizetype at = text.indexOf(QStringLiteral("Professional Fees"));
        EXPECT_EQ(text.mid(at), (QStringList{QStringLiteral("Professional Fees"), QStringLiteral("Doctor"), QStringLiteral("Tan, Paolo")}));
        if (page != pages.pages.begin() && at == 0)
            ++moved;
    }
    EXPECT_GT(moved, 0); // the rows did end near the foot of a page, and the header went over with its rows
}

// The pages of a report as printed: written to a PDF and read back, one list of non-blank lines a page.
std::vector<QStringList> printedPages(const LaidOutReport &report, const QString &pdf)
{
    writePdf(report, pdf);
    std::vector<QStringList> pages;
    for (const QString &page : test::pdfText(pdf).split(u'\f')) {
        QStringList lines;
        for (const QString &line : page.split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed().replace(QRegularExpression(QStringLiteral("\\s{2,}")), QStringLiteral("  "));
        if (!lines.isEmpty())
            pages.push_back(lines);
    }
    return pages;
}

// A group that runs on to a new page repeats its header there, below the column headings, marked as
// continued: every row of every page stands under its own station and room. The rows name their
// station and room, and six rooms of sixty rows each run over seven pages.
TEST_F(ReportEngine, AGroupContinuedOnANewPageRepeatsItsHeader)
{
    auto report = open(QStringLiteral(R"(<report title="Census">
      <data>WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i &lt; 360)
            SELECT 1 + (i - 1) / 180 AS Station, 301 + (i - 1) / 60 AS Room,
                   'S' || (1 + (i - 1) / 180) || ' R' || (301 + (i - 1) / 60) || ' #' || i AS Patient FROM n</data>
      <pageHeader><text>{#Title}</text></pageHeader>
      <columns><column field="Patient" heading="Patient" width="60mm"/></columns>
      <group field="Station"><header><text bold="true">Station {Station}</text></header></group>
      <group field="Room"><header><text>Room {Room}</text></header></group>
    </report>)"));
    const std::vector<QStringList> pages = printedPages(report->pages(), dir.filePath(QStringLiteral("census.pdf")));
    ASSERT_GT(pages.size(), 5u);
    const QRegularExpression heading(QStringLiteral("^(Station|Room) (\\d+)( \\(continued\\))?$"));
    const QRegularExpression patient(QStringLiteral("^S(\\d+) R(\\d+) #\\d+$"));
    std::map<QString, size_t> startedOn; // "Room 302": the page of its own header
    std::set<QString> continued;
    QStringList misplaced;
    for (size_t p = 0; p < pages.size(); ++p) {
        QString station, room; // the headings the page has shown so far
        for (const QString &line : pages[p]) {
            const QString where = QStringLiteral("page %1: %2").arg(p + 1).arg(line);
            if (const QRegularExpressionMatch h = heading.match(line); h.hasMatch()) {
                const QString group = h.captured(1) + u' ' + h.captured(2);
                (h.captured(1) == QLatin1String("Station") ? station : room) = h.captured(2);
                if (h.captured(3).isEmpty()) {
                    startedOn.emplace(group, p);
                } else {
                    continued.insert(h.captured(1));
                    if (!startedOn.count(group) || startedOn[group] >= p) // continued only from an earlier page
                        misplaced << where;
                }
            } else if (const QRegularExpressionMatch r = patient.match(line); r.hasMatch()) {
                if (station != r.captured(1) || room != r.captured(2))
                    misplaced << where;
            }
        }
    }
    EXPECT_TRUE(misplaced.isEmpty()) << misplaced.size() << " lines, first:\n" << misplaced.mid(0, 5).join(u'\n').toStdString();
    // Both levels did run on over a page.
    EXPECT_EQ(continued, (std::set<QString>{QStringLiteral("Room"), QStringLiteral("Station")}));
}

// A header keeps with what it really heads: the header of a group nested in it and the first row as
// tall as it prints, a long description wrapped over lines included. Wherever near the foot of a page
// the rows before it end, the header never stands alone there.
TEST_F(ReportEngine, KeepsAGroupHeaderWithItsWholeFirstBlock)
{
    struct Case {
        const char *name;
        const char *description; // of the first row under the header
        bool nested;             // a room's header under the station's
    };
    const Case cases[] = {
        {"a first row that wraps", "an oxygen concentrator with humidifier, its tubing and nasal cannula, set up at the bedside for "
                                   "continuous use through the night, end of the first row", false},
        {"a group header before a nested one", "end of the first row", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto supplies = [&](int rows) {
            auto report = open(QStringLiteral(R"(<report title="Supplies">
              <parameters><parameter name="Count" type="number"/><parameter name="Description" type="text"/></parameters>
              <data>WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i &lt; {?Count})
                    SELECT 'Station 1' AS Station, 'Room 101' AS Room, 'filler ' || i AS Item FROM n
                    UNION ALL SELECT 'Station 2', 'Room 201', {?Description}
                    UNION ALL SELECT 'Station 2', 'Room 201', 'second row'</data>
              <columns><column field="Item" heading="Item" width="50mm" grow="true"/></columns>
              <group field="Station"><header><text bold="true">{Station}</text></header></group>
              %1
            </report>)").arg(c.nested ? QStringLiteral(R"(<group field="Room"><header><text>{Room}</text></header></group>)") : QString()));
            report->main().setParameterValue(0, rows);
            report->main().setParameterValue(1, QLatin1String(c.description));
            return report;
        };
        // The rows that fill the first page: the header then comes after the last of them, at the foot.
        const qsizetype fill = lines(supplies(200)->pages().pages.at(0)).filter(QStringLiteral("filler")).size();
        int moved = 0;
        for (qsizetype rows = fill - 5; rows <= fill; ++rows) {
            SCOPED_TRACE(rows);
            auto report = supplies(static_cast<int>(rows));
            const std::vector<QStringList> pages = printedPages(report->pages(), dir.filePath(QStringLiteral("supplies.pdf")));
            const auto page = std::find_if(pages.begin(), pages.end(), [](const QStringList &p) { return p.contains(QStringLiteral("Station 2")); });
            ASSERT_NE(page, pages.end());
            // The header, the nested one and the whole first row on one page.
            const QStringList after = page->mid(page->indexOf(QStringLiteral("Station 2")));
            EXPECT_TRUE(after.join(u' ').contains(QStringLiteral("end of the first row"))) << after.join(u'|').toStdString();
            if (c.nested) {
                EXPECT_EQ(after.value(1), QStringLiteral("Room 201"));
            }
            if (page != pages.begin() && page->indexOf(QStringLiteral("Station 2")) <= 2)
                ++moved; // only the title and the headings stand above it
        }
        EXPECT_GT(moved, 0); // the header did go over to the next page with its block
    }
}

// Every paper writes a date, a time and a person with their code in one form, asked for by name: the
// database's dates and the texts the windows pass (a grid's "12/1/2026 4:00:00 AM", a time with seconds)
// alike.
TEST(PaperForms, WriteEveryDateTimeAndPersonInOneForm)
{
    const QDateTime four(QDate(2026, 12, 1), QTime(4, 0, 5));
    struct Case {
        QVariant value;
        const char *format;
        const char *printed;
    };
    const Case cases[] = {
        {four, "", "12/01/2026 04:00 AM"},
        {QDateTime(QDate(2026, 12, 1), QTime(0, 0)), "", "12/01/2026"},
        {QDate(2026, 12, 1), "", "12/01/2026"},
        {four, "date", "12/01/2026"},
        {four, "time", "04:00 AM"},
        {QStringLiteral("12/1/2026 4:00:00 AM"), "datetime", "12/01/2026 04:00 AM"},
        {QStringLiteral("12/1/2026 4:00:00 AM"), "date", "12/01/2026"},
        {QStringLiteral("2026-12-01 16:05:09.000"), "datetime", "12/01/2026 04:05 PM"},
        {QStringLiteral("10:58:58 PM"), "time", "10:58 PM"},
        {QStringLiteral("9:15 AM"), "time", "09:15 AM"},
        {QString(), "datetime", ""},
        {QVariant(), "date", ""},
        {QStringLiteral("(2001) De Leon, Arnel Ramos"), "person", "De Leon, Arnel Ramos (2001)"},
        {QStringLiteral("(PH103) "), "person", "PH103"}, // a code whose employee is not on file
        {QStringLiteral("De Leon, Arnel Ramos"), "person", "De Leon, Arnel Ramos"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(valueText(c.value, QLatin1String(c.format)), QLatin1String(c.printed)) << c.value.toString().toStdString() << " as "
                                                                                          << c.format;
}

// A member of the staff given by the code prints as every person on paper, the name read from the
// hospital's employees or doctors: in a text, in a column, as the user who prints it ({#User}), and in
// the spreadsheet; a code not on file prints alone, a name someone typed as it stands.
TEST_F(ReportEngine, NamesTheStaffByTheirCodes)
{
    auto report = open(QStringLiteral(R"(<report title="Notes">
      <parameters><parameter name="UserID" type="text"/><parameter name="Doctor" type="text"/></parameters>
      <data>SELECT '1001' AS Nurse, 1 AS Line UNION ALL SELECT 'PH104', 2 UNION ALL SELECT 'Maria Santos, RN', 3
            UNION ALL SELECT ' 2001 ', 4</data>
      <header><text>Reprinted by: {?UserID:employee}</text><text>Doctor: {?Doctor:doctor}</text></header>
      <columns><column field="Line" heading="Line" width="20mm"/>
               <column field="Nurse" heading="Entered By" width="80mm" format="employee"/></columns>
      <pageFooter><text>Printed by {#User}</text></pageFooter>
    </report>)"));
    report->main().setParameterValue(0, QStringLiteral("2001"));
    report->main().setParameterValue(1, QStringLiteral("D0003"));
    report->setUser(QStringLiteral("1001"));
    const QString pdf = dir.filePath(QStringLiteral("notes.pdf"));
    writePdf(report->pages(), pdf);
    const QString text = test::pdfText(pdf);
    for (const char *line : {"Reprinted by: Garcia, Ana Villanueva (2001)", "Doctor: Tan, Paolo (D0003)", "1 Santos, Maria Reyes (1001)",
                             "2 PH104", "3 Maria Santos, RN", "4 Garcia, Ana Villanueva (2001)", "Printed by Santos, Maria Reyes (1001)"})
        EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(line).replace(u' ', QStringLiteral("\\s+"))
                                                         .replace(u'(', QStringLiteral("\\(")).replace(u')', QStringLiteral("\\)")))))
            << line << "\n" << text.toStdString();
    const QString workbook = dir.filePath(QStringLiteral("notes.xlsx"));
    exportSpreadsheet(*report, workbook);
    EXPECT_EQ(test::readWorkbook(workbook)[QStringLiteral("B2")].value, QStringLiteral("Santos, Maria Reyes (1001)"));
    EXPECT_EQ(test::readWorkbook(workbook)[QStringLiteral("B3")].value, QStringLiteral("PH104"));
}

// A graph's moments along the bottom are written as every date and time of the papers: the date, and
// under it the time of day with AM or PM.
TEST_F(ReportEngine, TheGraphWritesItsMomentsInThePapersForms)
{
    auto report = open(QStringLiteral(R"(<report title="Blood Sugar">
      <data>SELECT '2026-12-01 04:00:00' AS Taken, 5.2 AS Result
            UNION ALL SELECT '2026-12-03 16:00:00', 6.1</data>
      <chart x="Taken" y="Result" height="90mm" title="FASTING BLOOD SUGAR" xTitle="Date" yTitle="Result"/>
    </report>)"));
    const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
    writePdf(report->pages(), pdf);
    const QString text = test::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("12/01/2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("04:00 AM"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("04:00 PM"))) << text.toStdString();
    // Every date and time on the page is whole: no "12/01 04:00".
    static const QRegularExpression moment(QStringLiteral("[\\d/]*/[\\d/]*|\\d+:\\d\\d(:\\d\\d)?( ?[AP]M)?"));
    static const QRegularExpression papersForm(QStringLiteral("^(\\d\\d/\\d\\d/\\d{4}|\\d\\d:\\d\\d [AP]M)$"));
    for (auto m = moment.globalMatch(text); m.hasNext();) {
        const QString found = m.next().captured(0);
        EXPECT_TRUE(papersForm.match(found).hasMatch()) << found.toStdString();
    }
}

// Figures stand at the right of their column; where the next column's text starts at its left edge, a
// gutter keeps the two apart ("98" and "Every 4 hours"), as wide in the headings and the totals.
TEST_F(ReportEngine, KeepsFiguresClearOfTheTextAfterThem)
{
    auto report = open(QStringLiteral(R"(<report title="Vital Signs">
      <data>SELECT 'Every 4 hours' AS Protocol, 98 AS O2, 'Marquez, Angelica' AS TakenBy, 36.5 AS Temp, 120 AS Pulse</data>
      <columns><column field="Protocol" heading="Monitoring" width="40mm"/>
               <column field="O2" heading="O2" width="12mm" align="right"/>
               <column field="TakenBy" heading="Taken By" width="40mm"/>
               <column field="Temp" heading="Temp." width="15mm" align="right"/>
               <column field="Pulse" heading="Pulse" width="12mm" align="right"/></columns>
      <summary><total column="O2" function="maximum" label="Highest:"/></summary>
    </report>)"));
    const Page &page = report->pages().pages.at(0);
    const auto find = [&](const QString &text, int nth) -> const PageText * {
        for (const PageText &t : page.texts)
            if (t.text == text && nth-- == 0)
                return &t;
        return nullptr;
    };
    // The room a text has to its right before the next text of its line may start.
    const auto gapAfter = [&](const QString &text) {
        const PageText *t = find(text, 0);
        double next = 1e9;
        for (const PageText &u : page.texts)
            if (t && qFuzzyCompare(u.rect.top(), t->rect.top()) && u.rect.left() > t->rect.left())
                next = std::min(next, u.rect.left());
        return t ? next - t->rect.right() : -1.0;
    };
    struct Case {
        const char *text;
        double atLeast, atMost;
    };
    const Case cases[] = {{"98", 8, 12}, {"O2", 8, 12}, {"36.5", 0, 5}, {"Temp.", 0, 5}};
    for (const Case &c : cases) {
        const double gap = gapAfter(QLatin1String(c.text));
        EXPECT_TRUE(gap >= c.atLeast && gap <= c.atMost) << c.text << ": " << gap;
    }
    // The total stands where its column's figures stand.
    const PageText *figure = find(QStringLiteral("98"), 0), *total = find(QStringLiteral("98"), 1);
    ASSERT_TRUE(figure && total);
    EXPECT_DOUBLE_EQ(total->rect.right(), figure->rect.right());
}

class HostileValues : public ReportEngine, public ::testing::WithParamInterface<test::HostileText> {};

TEST_P(HostileValues, AreShownVerbatimAndNeverChangeTheStatement)
{
    const QString &hostile = GetParam().text;
    auto report = open(QStringLiteral(R"(<report title="Values">
      <parameters><parameter name="Station"/><parameter name="Note"/></parameters>
      <data>SELECT P.IDNum FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID
            WHERE R.StationID = {?Station}</data>
      <pageHeader><text>{#Company}</text></pageHeader>
      <header><text>Station: {?Station}</text><text>Note: {?Note}</text></header>
      <columns><column field="IDNum" heading="Admission" width="30mm"/></columns>
    </report>)"));
    report->main().setParameterValue(0, hostile);
    report->main().setParameterValue(1, hostile);
    EXPECT_TRUE(report->data().rows.empty()); // no station has that name
    // The texts read on, past the page breaks and their headers, exactly as given.
    QString flat;
    for (const Page &page : report->pages().pages)
        for (const QString &line : lines(page))
            if (line != QLatin1String("San Rafael Medical Center"))
                flat += line;
    EXPECT_EQ(flat, QStringLiteral("Station: ") + hostile + QStringLiteral("Note: ") + hostile + QStringLiteral("Admission"));
    EXPECT_EQ(db.connection().execute(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient")).at(0, 0).toInt(), 7);

    // And they go into a spreadsheet cell as they are.
    auto echo = open(QStringLiteral(R"(<report title="Echo"><parameters><parameter name="Text"/></parameters>
      <data>SELECT {?Text} AS Said</data><columns><column field="Said" heading="Said" width="50mm"/></columns></report>)"));
    echo->main().setParameterValue(0, hostile);
    const QString file = dir.filePath(QStringLiteral("echo.xls"));
    exportSpreadsheet(*echo, file);
    EXPECT_EQ(test::readWorkbook(file)[QStringLiteral("A2")].value, hostile);
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileValues, ::testing::ValuesIn(test::hostileTexts()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportEngine, ConvertsValuesToTheFieldTypesAndRefusesWhatCannotBe)
{
    auto report = open(QStringLiteral(R"(<report><parameters>
        <parameter name="Amount" type="number"/><parameter name="From" type="date"/>
        <parameter name="Paid" type="boolean"/><parameter name="Name" type="text"/></parameters></report>)"));
    ReportSection &main = report->main();
    main.setParameterValue(0, QStringLiteral("1,250.50"));
    main.setParameterValue(1, QStringLiteral("3/9/2021"));
    main.setParameterValue(2, QStringLiteral("True"));
    main.setParameterValue(3, QDateTime(QDate(2021, 3, 9), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(main.parameterValue(0).toDouble(), 1250.5);
    EXPECT_EQ(main.parameterValue(1).toDateTime(), QDateTime(QDate(2021, 3, 9), QTime(0, 0)));
    EXPECT_EQ(main.parameterValue(2), QVariant(true));
    EXPECT_EQ(main.parameterValue(3).toString(), QStringLiteral("3/9/2021"));

    struct Refused {
        int field;
        const char *value;
    };
    for (const Refused &r : {Refused{0, "twelve"}, Refused{1, "03/32/2021"}, Refused{2, "maybe"}}) {
        try {
            main.setParameterValue(r.field, QString::fromLatin1(r.value));
            ADD_FAILURE() << r.value << " was taken";
        } catch (const ReportError &e) {
            EXPECT_EQ(e.number(), reporterrors::ValueRefused);
            EXPECT_TRUE(e.description().contains(QLatin1String(r.value)));
        }
    }
}

TEST_F(ReportEngine, SubreportsHaveTheirOwnValuesAndData)
{
    auto report = open(QStringLiteral(R"(<report title="Admission">
      <parameters><parameter name="IDNum"/></parameters>
      <data>SELECT IDNum, RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = {?IDNum}</data>
      <columns><column field="IDNum" heading="Admission" width="30mm"/><column field="RoomID" heading="Room" width="30mm"/></columns>
      <subreport name="Doctor">
        <parameters><parameter name="DoctorID"/></parameters>
        <data procedure="STATION..Nurse_Station"/>
        <header><text>Stations for {?DoctorID}</text></header>
        <columns><column field="Station" heading="Station" width="60mm"/></columns>
      </subreport>
      <subreport name="Note" position="start"><header><text>Before everything</text></header></subreport>
    </report>)"));
    report->main().setParameterValue(0, QStringLiteral("260002"));
    ReportSection &doctor = report->subreport(QStringLiteral("doctor"));
    doctor.setConnection(&db.connection());
    doctor.setParameterValue(0, QStringLiteral("D0001"));
    const QStringList page = lines(report->pages().pages.at(0));
    EXPECT_EQ(page, (QStringList{QStringLiteral("Before everything"), QStringLiteral("Admission  Room"), QStringLiteral("260002  201"),
                                 QStringLiteral("Stations for D0001"), QStringLiteral("Station"), QStringLiteral("Coronary Care Unit"),
                                 QStringLiteral("Intensive Care Unit"), QStringLiteral("Medical Ward - 2nd Floor"),
                                 QStringLiteral("Pediatric Ward")}));
    EXPECT_THROW(report->subreport(QStringLiteral("HospitalBill")), ReportError);
}

struct BrokenTemplate {
    const char *name;
    const char *xml;
    int line;
    const char *says;
};
void PrintTo(const BrokenTemplate &b, std::ostream *os) { *os << b.name; }

class BrokenTemplates : public ReportEngine, public ::testing::WithParamInterface<BrokenTemplate> {};

TEST_P(BrokenTemplates, AreReportedWithTheFileAndTheLine)
{
    const QString path = write(QStringLiteral("Broken.RPT"), QString::fromUtf8(GetParam().xml));
    try {
        Report::open(path);
        FAIL() << "opened";
    } catch (const ReportError &e) {
        EXPECT_EQ(e.number(), reporterrors::TemplateInvalid);
        EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QStringLiteral("line %1:").arg(GetParam().line))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(GetParam().says))) << e.description().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTemplates,
    ::testing::Values(
        BrokenTemplate{"unclosedElement", "<report>\n<columns>\n<column field=\"A\" width=\"10\">\n</columns>\n</report>", 4, "mismatch"},
        BrokenTemplate{"unknownElement", "<report>\n\n<colums/>\n</report>", 3, "<colums> does not belong here"},
        BrokenTemplate{"undeclaredParameter", "<report>\n<data>SELECT 1\nWHERE x = {?Station}</data>\n</report>", 3, "no parameter \"Station\""},
        BrokenTemplate{"quotedReference", "<report><parameters><parameter name=\"A\"/></parameters>\n<data>SELECT '{?A}'</data></report>", 2,
                       "takes no quotes"},
        BrokenTemplate{"unknownSpecial", "<report>\n<pageHeader>\n<text>{#Hospital}</text></pageHeader></report>", 3, "{#Hospital}"},
        BrokenTemplate{"tooWide", "<report page=\"Letter\">\n<columns>\n<column field=\"A\" width=\"300mm\"/></columns></report>", 3,
                       "wide"},
        BrokenTemplate{"badLength", "<report>\n<columns><column field=\"A\" width=\"wide\"/></columns></report>", 2, "length"},
        BrokenTemplate{"totalOfNoColumn", "<report>\n<summary>\n<total column=\"Amount\"/></summary></report>", 3, "\"Amount\""},
        BrokenTemplate{"notAReport", "\n<html/>", 2, "must start with <report>"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportEngine, AMissingTemplateOrFieldIsNamed)
{
    const QString missing = dir.filePath(QStringLiteral("Nowhere.RPT"));
    try {
        Report::open(missing);
        FAIL() << "opened";
    } catch (const ReportError &e) {
        EXPECT_EQ(e.number(), reporterrors::TemplateNotFound);
        EXPECT_TRUE(e.description().contains(missing));
    }
    auto report = open(QStringLiteral("<report>\n<data>SELECT 1 AS One</data>\n<columns>\n<column field=\"Two\" width=\"10\"/>\n</columns></report>"));
    try {
        report->pages();
        FAIL() << "laid out";
    } catch (const ReportError &e) {
        EXPECT_EQ(e.number(), reporterrors::DataMismatch);
        EXPECT_TRUE(e.description().contains(QStringLiteral("line 4: the data has no field \"Two\""))) << e.description().toStdString();
    }
}

TEST_F(ReportEngine, FindsTemplatesByTheWindowsPathsTheCallersBuild)
{
    QDir(dir.path()).mkdir(QStringLiteral("Reports"));
    write(QStringLiteral("Reports/Vital Signs.RPT"), QStringLiteral("<report title=\"Vital Signs\"/>"));
    const QString asWritten = dir.path() + QStringLiteral("\\Reports\\Vital Signs.rpt");
    EXPECT_EQ(Report::open(asWritten)->title(), QStringLiteral("Vital Signs"));
}

} // namespace
} // namespace caretide::reports
