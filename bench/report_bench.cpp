// Report output: a 2,000-row list with one group level, filled and laid out, then written as a PDF and as
// a spreadsheet.
#include "hospitaldb/HospitalDatabase.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportRender.h"
#include "platform/reports/SpreadsheetExport.h"
#include "support/BenchSupport.h"

#include <QTemporaryDir>
#include <QTextStream>

using namespace caretide;

namespace {

// Bound on the rows the list statement returns: it fills the template's Rows parameter, so the
// report holds the newest 2,000 admissions, or fewer on a hospital with fewer.
constexpr int Rows = 2000;
constexpr int Runs = 5;

// The report definition, written to a file so that it is opened as a saved report would be;
// {?Rows} takes parameter 0, and each station group ends in a count and a room-rate sum.
const char *listTemplate = R"(<report title="Admissions by Station" page="Letter">
  <parameters><parameter name="Rows" type="number"/></parameters>
  <data>
    SELECT R.StationID, P.IDNum, P.HospNum,
           CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS Patient,
           P.AdmDate, R.RoomRate
    FROM PATIENT_DATA..tbPatient P
    JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID
    JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
    ORDER BY P.AdmDate DESC LIMIT {?Rows}
  </data>
  <pageHeader>
    <text align="center" bold="true" size="12">{#Company}</text>
    <text align="center" bold="true">{#Title}</text>
    <rule/>
  </pageHeader>
  <columns>
    <column field="IDNum" heading="Admission #" width="25mm"/>
    <column field="HospNum" heading="Hospital #" width="25mm"/>
    <column field="Patient" heading="Patient" width="70mm" grow="true"/>
    <column field="AdmDate" heading="Admitted" width="38mm" format="mm/dd/yyyy hh:mm AM/PM"/>
    <column field="RoomRate" heading="Room Rate" width="28mm" align="right" format="#,##0.00"/>
  </columns>
  <group field="StationID">
    <header><text bold="true">Station {StationID}</text></header>
    <footer><total function="count" column="IDNum" label="Admissions:"/><total function="sum" column="RoomRate" label="Room rates"/></footer>
  </group>
  <summary><rule/><total function="count" column="IDNum" label="All admissions:"/></summary>
  <pageFooter><row><text>Printed {#PrintDate}</text><text align="right">Page {#Page} of {#Pages}</text></row></pageFooter>
</report>)";

// One measuring run on the hospital of the scale given, which prints its figures: five of each, one on the
// test hospital (the short run).
int measure(const QStringList &arguments)
{
    const hospitaldb::Scale scale = hospitaldb::scaleFromName(arguments.value(0));
    // The test hospital gets a single run of each figure, which keeps the short run quick.
    const int runs = scale == hospitaldb::Scale::Test ? 1 : Runs;
    auto cn = hospitaldb::open(bench::databaseFolder(scale));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Admissions.RPT"));
    {
        // The file sits in its own block so it is closed, with its text flushed, before
        // Report::open reads it.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(listTemplate);
    }
    // Each call opens the template anew, so the fill and layout timings below also include opening
    // the file and setting the connection and parameter.
    const auto opened = [&] {
        auto report = reports::Report::open(path);
        report->setCompany(QStringLiteral("San Rafael Medical Center"));
        report->main().setConnection(cn.get());
        report->main().setParameterValue(0, Rows);
        return report;
    };

    // This report is filled and laid out once here; the PDF and spreadsheet timings reuse it, so
    // they time only the output. `pages` refers into it, so it must outlive them.
    auto report = opened();
    const reports::LaidOutReport &pages = report->pages();
    bench::note(QStringLiteral("%1 rows, %2 pages; no goal is set for report output, the figures are for comparison")
                    .arg(report->data().rows.size())
                    .arg(pages.pages.size()));
    // Runs `fn` the set number of times and prints the spread of those runs in milliseconds.
    const auto timed = [runs](const QString &what, const std::function<void()> &fn) {
        bench::Sample sample;
        for (int run = 0; run < runs; ++run)
            sample.add(bench::millisecondsOf(fn));
        bench::printSample(what, sample, QStringLiteral("ms"));
    };
    timed(QStringLiteral("fill (statement and grouping)"), [&] { opened()->data(); });
    // Timed beside the fill alone above, so the difference between the two shows the cost of
    // layout.
    timed(QStringLiteral("fill and lay out"), [&] { opened()->pages(); });
    timed(QStringLiteral("render to PDF"), [&] { reports::writePdf(pages, dir.filePath(QStringLiteral("list.pdf"))); });
    timed(QStringLiteral("export to spreadsheet"), [&] { reports::exportSpreadsheet(*report, dir.filePath(QStringLiteral("list.xls"))); });
    return 0;
}

int compare()
{
    // One fresh process on the demo hospital, whose measure prints its own figures; nothing is
    // judged against a goal.
    bench::freshRuns(1, {QStringLiteral("demo")});
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Gui, measure, compare, {QStringLiteral("test")});
}
