/*
 * Tests the station log: the text builders for doctor, diet and height/weight changes, and saving
 * an entry into STATION..tbNurseStationLogs. The save test writes each hostile text through the
 * chart door. It reads the rows back in LogID order and compares them one by one with the text as
 * the column keeps it. It also checks the chart ID, the validated user, the station and a filled
 * date.
 */
#include "start/StationLog.h"
#include "start/Validation.h"
#include "StationDialogs.h"
#include "support/ChartDoor.h"
#include "support/HostileText.h"
#include "support/SchemaWidths.h"

namespace caretide {
namespace {

using test::StationDialogs;

TEST(StationLogText, EachBuilderWritesItsValuesAsTheyAre)
{
    // The doctor's code loses its blanks, while the ten fields are joined with nine commas and " -
    // DOCTORS" is appended.
    EXPECT_EQ(doctorsLogText({QStringLiteral(" D0002 "), {}, {}, {}, {}, {}, {}, {}, {}, {}}),
              QStringLiteral("D0002,,,,,,,,, - DOCTORS"));
    EXPECT_EQ(dietLogText(QStringLiteral("SOFT"), QStringLiteral("low salt"), QStringLiteral("NPO"), QString()),
              QStringLiteral("OLDDIET:SOFT OLDREMARKS:low salt NEWDIET:NPO NEWREMARKS:"));
    // The new height keeps its leading blank, so only the doctors' builder trims.
    EXPECT_EQ(heightWeightLogText(QStringLiteral("160"), QStringLiteral("55.5"), QStringLiteral(" 161"), QStringLiteral("56")),
              QStringLiteral("OLDH:160 OLDW:55.5 NEWH: 161 NEWW:56"));
}

// Reuses the station dialog fixture, so the chart, the user and the station globals are set up as
// in the dialog tests.
class StationLog : public StationDialogs {};

TEST_F(StationLog, TheOpenChartsEntryIsWrittenWithTheValidatedUser)
{
    openChart(QStringLiteral("260002"), QStringLiteral("Reyes, Maria Lopez"));
    // The box holds the ID with blanks, yet the saved IDNum below is "260002" without them.
    frmFinal::instance().txtId->setText(QStringLiteral(" 260002 "));
    strValidUserID = QStringLiteral("1001 ");
    // Each text as long as the log's column keeps.
    const auto logText = [](const QString &text) { return test::fitting(text, QStringLiteral("STATION..tbNurseStationLogs.LogText")); };
    for (const auto &hostile : test::hostileTexts())
        saveStationLog(test::chartThroughTheDoor(), logText(hostile.text));

    const db::Recordset rows = db.connection().execute(
        QStringLiteral("SELECT IDNum, LogText, UserID, StationID, LogDate FROM STATION..tbNurseStationLogs ORDER BY LogID"));
    // One row per hostile text, so no save was lost or split into more rows.
    ASSERT_EQ(rows.recordCount(), static_cast<int>(test::hostileTexts().size()));
    for (int r = 0; r < rows.recordCount(); ++r) {
        EXPECT_EQ(rows.at(r, 0).toString(), QStringLiteral("260002"));
        EXPECT_EQ(rows.at(r, 1).toString(), logText(test::hostileTexts()[static_cast<size_t>(r)].text));
        EXPECT_EQ(rows.at(r, 2).toString(), QStringLiteral("1001 ")); // as the validation handed it back
        EXPECT_EQ(rows.at(r, 3).toString(), QStringLiteral("MED2"));
        // The date is filled by the save itself, since the test never gives one.
        EXPECT_FALSE(rows.at(r, 4).isNull());
    }
}

} // namespace
} // namespace caretide
