// The vital-signs tab: key filters and Enter checks, the save's refusals, the save with its monitor
// marker in one transaction, the list after a save, and the printout.
#include "ChartTabFixture.h"

#include "chart/vitalsigns_data.h"
#include "platform/reports/Report.h"

#include <cstring>

namespace caretide {
namespace {

using forms::Form;
using test::ChartTabTest;

// Index of the vital-signs page in the chart's tab strip. The fixture opens the chart on it, and
// the chart-switch case returns to it by the same number.
constexpr int VitalSignsTab = 3;
// The blood pressure is typed in two boxes of one control array: element 0 is the systolic and
// element 1 the diastolic. The save joins them with a slash, so 120 and 80 are stored as "120/80".
const QString Systolic = QStringLiteral("txtBloodPressure(0)");
const QString Diastolic = QStringLiteral("txtBloodPressure(1)");

// Each case starts on patient 260002's chart, already open on the vital-signs tab. The helpers
// reach the tab's boxes by control name and count what the save wrote to the readings and marker
// tables.
class VitalSigns : public ChartTabTest {
protected:
    void SetUp() override
    {
        ChartTabTest::SetUp();
        openOnTab(QStringLiteral("260002"), VitalSignsTab);
    }

    // Looks the box up among the main form's controls by its control-array name, such as
    // "txtBloodPressure(1)".
    controls::TextBox *box(const QString &name) { return test::controlOf<controls::TextBox>(main, name); }

public: // for the cases' own arrangements
    using ChartTabTest::main;
    // Sets the text directly, with no keystrokes, so neither the key filter nor the Enter checks
    // run. This is how the save's own checks receive values that Enter would refuse. It is public
    // so the refusal cases' lambdas, which take the fixture by reference, can call it.
    void fill(const QString &name, const QString &text) { box(name)->setText(text); }

protected:

    // A complete reading in the boxes, the profile chosen.
    void typical(int profile = 3)
    {
        // With the default 3 the profile is "Every 4 hours", stored with the number 4. Every value
        // filled below lies inside the range its box allows on Enter, so this reading alone saves
        // without a message.
        main.cmbProfile->setListIndex(profile);
        fill(Systolic, QStringLiteral("120"));
        fill(Diastolic, QStringLiteral("80"));
        fill(QStringLiteral("txtTemperature"), QStringLiteral("37.5"));
        fill(QStringLiteral("txtRespiratoryrate"), QStringLiteral("18"));
        fill(QStringLiteral("txtPulserate"), QStringLiteral("76"));
        fill(QStringLiteral("txtO2Sat"), QStringLiteral("98"));
    }

    // Counts rows for patient 260002 only. The refusal and failure cases expect both counts to
    // stay 0, so a half-written save cannot go unseen.
    int readings() { return scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseVitalSigns WHERE IDNum = '260002'")).toInt(); }
    int markers() { return scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseMonitorMarker WHERE IDNum = '260002'")).toInt(); }

    // Returns the patient's first stored reading as eleven strings in the order of the SELECT: 0
    // date, 1 pressure, 2 temperature, 3 pulse, 4 respiration, 5 encoder, 6 oxygen, 7 protocol, 8
    // item, 9 status, 10 scan mark. When no row exists it returns an empty list, which the size
    // checks then catch.
    QStringList savedReading()
    {
        const db::Recordset rs = db.connection().execute(QStringLiteral(
            "SELECT TransDate, BloodPressure, Temperature, PulseRate, RespiratoryRate, Encoder, OxygenSaturation, Protocol, "
            "ItemID, Status, ScanMark FROM STATION..tbNurseVitalSigns WHERE IDNum = '260002'"));
        QStringList values;
        // Only field 0 is formatted, as a 12-hour date and time with AM or PM. The other fields
        // are compared as plain text.
        if (!rs.eof())
            for (int f = 0; f < rs.fieldCount(); ++f)
                values << (f == 0 ? Format(rs.value(f), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")) : textOf(rs.value(f)));
        return values;
    }
};

// ---- Keys ----

TEST_F(VitalSigns, EveryBoxTakesOnlyDigitsPointsAndSlashes)
{
    // Each box gets the same mixed text. Letters, the space, the minus and the apostrophe are
    // dropped and only "1./" stays, so all six boxes share one filter of digits, point and slash.
    for (const char *name : {"txtBloodPressure(0)", "txtBloodPressure(1)", "txtTemperature", "txtRespiratoryrate", "txtPulserate", "txtO2Sat"}) {
        SCOPED_TRACE(name);
        test::typeInto(main, QLatin1String(name), QStringLiteral("a -'x1./"));
        EXPECT_EQ(box(QLatin1String(name))->Text(), QStringLiteral("1./"));
    }
    // Backspace passes too.
    test::pressKey(main, QStringLiteral("txtO2Sat"), Qt::Key_Backspace);
    // Backspace is a control key that the filter lets through, so the last character goes: "1./"
    // becomes "1.".
    EXPECT_EQ(box(QStringLiteral("txtO2Sat"))->Text(), QStringLiteral("1."));
}

// Describes one Enter press in one box and what it must leave behind. The systolic is set every
// time because the diastolic is judged against it.
struct EnterCase {
    const char *box;
    const char *systolic; // put in the systolic box first
    const char *typed;
    const char *message;  // "" for none
    const char *left;     // the box's text afterwards
    const char *focus;    // where the focus is afterwards
};

TEST_F(VitalSigns, EnterMovesOnOrRefusesByEachBoxsRange)
{
    // The rows show the rules. An empty systolic, diastolic or respiratory rate passes, but an
    // empty temperature does not. Temperatures of 35 and 42 pass, while 34.9 and 42.1 do not. A
    // diastolic of 90 over a systolic of 80 is refused and emptied. A diastolic of 201 is refused
    // with "Invalid Entry", yet keeps its text and sends the focus back to the systolic. "37/5"
    // passes Enter, though the save refuses it.
    const EnterCase cases[] = {
        {"txtBloodPressure(0)", "", "200", "", "200", "txtBloodPressure(1)"},
        {"txtBloodPressure(0)", "", "", "", "", "txtBloodPressure(1)"},
        {"txtBloodPressure(0)", "", "301", "Please Verify the Systolic", "", "txtBloodPressure(0)"},
        {"txtBloodPressure(1)", "120", "80", "", "80", "txtTemperature"},
        {"txtBloodPressure(1)", "120", "", "", "", "txtTemperature"},
        {"txtBloodPressure(1)", "80", "90", "Please Enter Valid BP Range 0 - 200", "", "txtBloodPressure(1)"},
        {"txtBloodPressure(1)", "120", "201", "Invalid Entry", "201", "txtBloodPressure(0)"},
        {"txtTemperature", "", "35", "", "35", "txtRespiratoryrate"},
        {"txtTemperature", "", "42", "", "42", "txtRespiratoryrate"},
        {"txtTemperature", "", "37/5", "", "37/5", "txtRespiratoryrate"},
        {"txtTemperature", "", "34.9", "Please Enter Valid Temperatue Range 35 - 42", "", "txtTemperature"},
        {"txtTemperature", "", "42.1", "Please Enter Valid Temperatue Range 35 - 42", "", "txtTemperature"},
        {"txtTemperature", "", ".", "Please Enter Valid Temperatue Range 35 - 42", "", "txtTemperature"},
        {"txtTemperature", "", "", "Please Enter Valid Temperatue Range 35 - 42", "", "txtTemperature"},
        {"txtRespiratoryrate", "", "50", "", "50", "txtPulserate"},
        {"txtRespiratoryrate", "", "", "", "", "txtPulserate"},
        {"txtRespiratoryrate", "", "51", "Please Enter Valid Respiratory Rate Range 0 - 50", "", "txtRespiratoryrate"},
        {"txtPulserate", "", "200", "", "200", "txtO2Sat"},
        {"txtPulserate", "", "201", "Please Enter Valid Pulse Rate Range 0 - 200", "", "txtPulserate"},
        {"txtO2Sat", "", "100", "", "100", "cmdSaveVitalSign"},
        {"txtO2Sat", "", "101", "Please Enter Valid Oxygen Saturation Value Range 0 - 100", "", "txtO2Sat"},
    };
    // The message log is cleared per case, so the count of one message or none belongs to this
    // press alone. The systolic is filled every time, "" included, so no case inherits the
    // previous one's value.
    for (const EnterCase &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.typed + "\"");
        messages.clear();
        fill(Systolic, QLatin1String(c.systolic));
        fill(QLatin1String(c.box), QLatin1String(c.typed));
        // The focus is put on the box before the key, so where the focus ends up is what Enter
        // chose.
        box(QLatin1String(c.box))->SetFocus();
        test::pressKey(main, QLatin1String(c.box), Qt::Key_Return);
        // A non-empty expected message means exactly one critical box under the application's
        // title.
        if (*c.message) {
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.last().prompt, QLatin1String(c.message));
            EXPECT_EQ(messages.last().icon(), vbCritical);
            EXPECT_EQ(messages.last().title, appTitle());
        } else {
            EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
        }
        EXPECT_EQ(box(QLatin1String(c.box))->Text(), QLatin1String(c.left));
        EXPECT_EQ(focusedName().toStdString(), c.focus);
    }
}

// A systolic above 200 is unusual but a patient can have it: the nurse confirms it or it is emptied.
TEST_F(VitalSigns, AnUnusualSystolicIsConfirmedOnEnter)
{
    // A systolic of 220 gets a Yes/No question, unlike 301, which the Enter table refuses
    // outright. No empties the box and keeps the focus there; Yes keeps 220 and moves on to the
    // diastolic.
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "confirmed" : "not confirmed");
        messages.clear();
        // The answer is queued before the key so the scripted message box returns it when the
        // question comes.
        messages.answer(confirmed ? vbYes : vbNo);
        fill(Systolic, QStringLiteral("220"));
        box(Systolic)->SetFocus();
        test::pressKey(main, Systolic, Qt::Key_Return);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("Please Verify the Systolic")));
        EXPECT_EQ(messages.last().buttonSet(), vbYesNo);
        EXPECT_EQ(box(Systolic)->Text(), confirmed ? QStringLiteral("220") : QString());
        EXPECT_EQ(focusedName(), confirmed ? Diastolic : Systolic);
    }
}

// ---- The save's refusals ----

struct RefusalCase {
    // Holds the steps that spoil the typical reading. Icon is 0 where the message is shown with
    // none of the icon flags, and focus is the control holding the focus after the refusal.
    const char *name;
    std::function<void(VitalSigns &)> arrange;
    const char *message;
    int icon;
    const char *focus;
};

// The rows show the order of the checks. The profile is asked for before any box, even when the
// boxes are empty. A missing systolic leaves the focus on the save button, while a missing
// temperature or respiratory rate moves it to that box. A systolic of 200, which Enter takes
// without a question, makes the save ask, and so does a diastolic of 50.
TEST_F(VitalSigns, TheSaveRefusesAnIncompleteOrUnconfirmedReading)
{
    const RefusalCase cases[] = {
        {"no profile, even with empty boxes", [](VitalSigns &t) {
             t.main.cmbProfile->setListIndex(-1);
             t.fill(Systolic, QString());
             t.fill(QStringLiteral("txtTemperature"), QString());
         }, "Please Select Monitoring Protocol", vbInformation, "cmbProfile"},
        {"no chart open: the chart's number found no admission", [](VitalSigns &t) {
             t.main.txtId->setText(QStringLiteral("999999"));
             setLoadedChart({});
         },
         "No patient's chart is open.", vbInformation, "cmdSaveVitalSign"},
        {"no systolic", [](VitalSigns &t) { t.fill(Systolic, QString()); }, "Can't Save Data", vbCritical, "cmdSaveVitalSign"},
        {"no temperature", [](VitalSigns &t) { t.fill(QStringLiteral("txtTemperature"), QString()); }, "Can't Save Data", vbCritical,
         "txtTemperature"},
        {"no respiratory rate", [](VitalSigns &t) { t.fill(QStringLiteral("txtRespiratoryrate"), QString()); }, "Can't Save Data",
         vbCritical, "txtRespiratoryrate"},
        {"a systolic that is no number", [](VitalSigns &t) { t.fill(Systolic, QStringLiteral("1//")); }, "Please Verify the Systolic",
         0, "txtBloodPressure(0)"},
        {"a systolic of 200 not confirmed", [](VitalSigns &t) { t.fill(Systolic, QStringLiteral("200")); }, "Please Verify the Systolic",
         vbQuestion, "txtBloodPressure(0)"},
        {"no diastolic", [](VitalSigns &t) { t.fill(Diastolic, QString()); }, "Please Verify the Diastolic", 0, "txtBloodPressure(1)"},
        {"a diastolic of 50 not confirmed", [](VitalSigns &t) { t.fill(Diastolic, QStringLiteral("50")); },
         "Please Verify the Diastolic", vbQuestion, "txtBloodPressure(1)"},
    };
    // Taken once, before any case, so each case can restore the chart that the "no chart open"
    // case replaced.
    const LoadedChart opened = loadedChart();
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        typical();
        // The patient number is put back too, since the no-chart case changed it.
        main.txtId->setText(QStringLiteral("260002"));
        setLoadedChart(opened);
        c.arrange(*this);
        // Queued for the cases that ask about an unusual pressure. No means the nurse did not
        // confirm, so the save stops.
        messages.answer(vbNo); // to a question about an unusual pressure
        test::click(main, QStringLiteral("cmdSaveVitalSign"));
        ASSERT_GE(messages.shown().size(), 1u);
        // Only the start of the prompt is compared, with its length taken from the expected text,
        // because the questions carry more text after the checked words. Only the first message
        // counts, since more may follow it.
        EXPECT_EQ(messages.shown().front().prompt.left(static_cast<int>(strlen(c.message))), QLatin1String(c.message));
        EXPECT_EQ(messages.shown().front().icon(), c.icon);
        EXPECT_EQ(focusedName().toStdString(), c.focus);
        // A refusal writes to neither table, and the oxygen box still holds the 98 that typical()
        // put there.
        EXPECT_EQ(readings(), 0);
        EXPECT_EQ(markers(), 0);
        EXPECT_EQ(box(QStringLiteral("txtO2Sat"))->Text(), QStringLiteral("98")) << "what was typed stays";
    }
}

// A reading typed without Enter in its box never met its range: the save checks each one it stores as
// a number within the range Enter would have allowed, names the first that is not, and keeps every box.
TEST_F(VitalSigns, TheSaveChecksEachReadingAsANumberInItsRange)
{
    struct Case {
        const char *box;
        const char *typed;
        const char *message;
    };
    // Each row spoils one box of the typical 120/80 reading. "3..7", "37/5", "5/", "1.." and "9/8"
    // pass the key filter but are not numbers, and "37/5" even passes Enter in the temperature
    // box, so only the save stops them.
    const Case cases[] = {
        {"txtBloodPressure(1)", "130", "Please Enter Valid BP Range 0 - 200"}, // above the systolic of 120
        {"txtTemperature", "34", "Please Enter Valid Temperatue Range 35 - 42"},
        {"txtTemperature", "43", "Please Enter Valid Temperatue Range 35 - 42"},
        {"txtTemperature", "3..7", "Please Enter Valid Temperatue Range 35 - 42"},
        {"txtTemperature", "37/5", "Please Enter Valid Temperatue Range 35 - 42"},
        {"txtRespiratoryrate", "51", "Please Enter Valid Respiratory Rate Range 0 - 50"},
        {"txtRespiratoryrate", "5/", "Please Enter Valid Respiratory Rate Range 0 - 50"},
        {"txtPulserate", "999", "Please Enter Valid Pulse Rate Range 0 - 200"},
        {"txtPulserate", "1..", "Please Enter Valid Pulse Rate Range 0 - 200"},
        {"txtO2Sat", "101", "Please Enter Valid Oxygen Saturation Value Range 0 - 100"},
        {"txtO2Sat", "9/8", "Please Enter Valid Oxygen Saturation Value Range 0 - 100"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.typed + "\"");
        messages.clear();
        typical();
        // The focus starts on the save button, so a focus found on the spoiled box afterwards was
        // put there by the save.
        main.cmdSaveVitalSign->SetFocus();
        fill(QLatin1String(c.box), QLatin1String(c.typed));
        test::click(main, QStringLiteral("cmdSaveVitalSign"));
        // Exactly one message appears: the save stops at the first box out of range and names no
        // other.
        ASSERT_EQ(messages.shown().size(), 1u) << messages.prompts().join(u'\n').toStdString();
        EXPECT_EQ(messages.last().prompt, QLatin1String(c.message));
        EXPECT_EQ(messages.last().icon(), vbCritical);
        EXPECT_EQ(focusedName().toStdString(), c.box);
        EXPECT_EQ(box(QLatin1String(c.box))->Text(), QLatin1String(c.typed)) << "what was typed stays";
        EXPECT_EQ(readings(), 0);
        EXPECT_EQ(markers(), 0);
    }
}

// Text pasted, dropped or put in by an input method passes each box's key filter as typed text does, so
// the save stores only what typing could have put there.
TEST_F(VitalSigns, PastedTextPassesTheKeyFilterAsTypedTextDoes)
{
    // Held is what the box keeps of the pasted text once the filter drops what typing could not
    // enter. "12O" keeps "12", since its last character is the letter O. "1e3" keeps "13" and "-5"
    // keeps "5". The oxygen text loses its emoji, accented letter, control character and tab,
    // leaving "97".
    struct Case {
        const char *box;
        QString pasted;
        QString held;
    };
    const Case cases[] = {
        {"txtTemperature", QStringLiteral("abc"), QString()},
        {"txtRespiratoryrate", QStringLiteral("-5"), QStringLiteral("5")},
        {"txtPulserate", QStringLiteral("1e3"), QStringLiteral("13")},
        {"txtO2Sat", QString::fromUtf8("😀ñ\x01" "9\t7"), QStringLiteral("97")},
        {"txtBloodPressure(0)", QStringLiteral("12O"), QStringLiteral("12")},
    };
    // Runs every case by every road the helpers know. The box is emptied first, so its text
    // afterwards comes from the paste alone.
    for (const test::TextRoad road : test::AllTextRoads) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.box) + " by " + test::roadName(road));
            fill(QLatin1String(c.box), QString());
            test::pasteInto(main, QLatin1String(c.box), c.pasted, road);
            // Ctrl+V is a control key, which the filter drops, and the paste with it.
            EXPECT_EQ(box(QLatin1String(c.box))->Text(), road == test::TextRoad::CtrlV ? QString() : c.held);
        }
    }

    // The pasted values are then saved over a typical reading. The temperature is left out because
    // its paste keeps nothing, and the save refuses an empty temperature. The systolic is left out
    // because its "12" would sit under the diastolic of 80, which the save refuses, as in the
    // 130-over-120 case.
    typical();
    for (const Case &c : cases)
        if (QLatin1String(c.box) != QLatin1String("txtTemperature") && QLatin1String(c.box) != Systolic) {
            fill(QLatin1String(c.box), QString());
            // Pasted by the helper's default road.
            test::pasteInto(main, QLatin1String(c.box), c.pasted);
        }
    test::click(main, QStringLiteral("cmdSaveVitalSign"));
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
    const QStringList saved = savedReading();
    ASSERT_EQ(saved.size(), 11);
    // Fields 1 to 4 of the stored row are the typed pressure and temperature, then the filtered
    // pulse 13 and respiratory rate 5. Field 6 is the oxygen's 97.
    EXPECT_EQ(saved.mid(1, 4), (QStringList{"120/80", "37.5", "13", "5"}));
    EXPECT_EQ(saved[6], QStringLiteral("97"));
}

// ---- The save ----

struct ProfileCase {
    // Index is the profile's place in the combo. Text and number are what the reading stores as
    // its protocol and item. DueInSeconds is how long after the save's server time the marker
    // falls due.
    int index;
    const char *text;
    const char *number;
    int dueInSeconds; // from the save
};

TEST_F(VitalSigns, TheSaveWritesTheReadingAndTheMarkerAndListsIt)
{
    // For the shift row the save stands 125 seconds after Now, so the marker falls due exactly
    // four hours after Now: Now + 125 + (14400 − 125) = Now + 14400 s. The texts, double space
    // included, must match the combo's entries character for character.
    const ProfileCase cases[] = {{0, "Once Every Shift", "1", 4 * 3600 - 125}, // the 2 PM shift
                                 {1, "Every Hour", "2", 3600},
                                 {3, "Every 4 hours", "4", 4 * 3600},
                                 {4, "Every 15  minutes", "5", 15 * 60},
                                 {5, "Every 30 minutes", "6", 30 * 60}};
    // The server clock is fixed at Now plus 125 seconds, so every due time can be checked to the
    // second. The time picker is also reset to this instant after the save.
    const QDateTime saved = Now.addSecs(125);
    db::ServerClock::setFixed(saved);
    for (const ProfileCase &c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        // Readings are deleted between cases so savedReading, which reads the first row, sees this
        // case's row.
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseVitalSigns"));
        typical(c.index);
        // The picked date and time become the reading's TransDate, shown back as the 12-hour text
        // in the first expected field.
        main.dtpVitalSigns[0]->setDate(QDate(2026, 1, 9));
        main.dtpVitalSigns[1]->setTime(QTime(14, 5, 9));
        // Pulse and oxygen are optional. Emptied here, they are stored as empty fields 3 and 6,
        // and the marker's pulse stays empty between its bars.
        fill(QStringLiteral("txtPulserate"), QString());
        fill(QStringLiteral("txtO2Sat"), QString());
        test::click(main, QStringLiteral("cmdSaveVitalSign"));
        EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();

        // With no scan mark set, the status is DONE and the last field is empty; the encoder is
        // 1001 in every case.
        EXPECT_EQ(savedReading(), (QStringList{"01/09/2026 02:05:09 PM", "120/80", "37.5", "", "18", "1001", "", QLatin1String(c.text),
                                               QLatin1String(c.number), "DONE", ""}));
        // The marker's fields are joined with bars into one text, so a single comparison covers
        // them. NextDue is read separately as a date and time.
        const db::Recordset marker = db.connection().execute(QStringLiteral(
            "SELECT CONCAT(BloodPressure, '|', Temperature, '|', PulseRate, '|', RespiratoryRate, '|', Encoder, '|', Protocol, '|', "
            "ProtocolID, '|', Status), NextDue FROM STATION..tbNurseMonitorMarker WHERE IDNum = '260002'"));
        ASSERT_FALSE(marker.eof());
        EXPECT_EQ(textOf(marker.value(0)), QStringLiteral("120/80|37.5||18|1001|%1|%2|DONE").arg(QLatin1String(c.text), QLatin1String(c.number)));
        // Worked for "Every Hour": NextDue is the fixed server time plus 3600 s.
        EXPECT_EQ(marker.value(1).toDateTime(), saved.addSecs(c.dueInSeconds));

        // The boxes are emptied for the next reading; the profile and the date stay; the list shows it.
        for (const char *name : {"txtBloodPressure(0)", "txtBloodPressure(1)", "txtTemperature", "txtRespiratoryrate", "txtPulserate", "txtO2Sat"})
            EXPECT_TRUE(box(QLatin1String(name))->Text().isEmpty()) << name;
        // After a save the focus goes back to the systolic for the next reading.
        EXPECT_EQ(focusedName(), Systolic);
        EXPECT_EQ(main.cmbProfile->ListIndex(), c.index);
        EXPECT_EQ(main.dtpVitalSigns[0]->date(), QDate(2026, 1, 9));
        // The time picker shows the server time of the save, not the 14:05:09 set before it.
        EXPECT_EQ(main.dtpVitalSigns[1]->time(), saved.time());
        // The list is the fourth processed grid. One stored reading gives three rows, as after the
        // refresh below, with row 1 holding it: column 2 the pressure, column 7 a name and column
        // 9 the protocol.
        controls::FlexGrid &list = *main.mshflexProcessed[3];
        ASSERT_EQ(list.Rows(), 3);
        EXPECT_EQ(list.TextMatrix(1, 2), QStringLiteral("120/80"));
        EXPECT_EQ(list.TextMatrix(1, 7), QStringLiteral("Santos, Maria"));
        EXPECT_EQ(list.TextMatrix(1, 9), QLatin1String(c.text));
    }
}

TEST_F(VitalSigns, AnUnusualPressureConfirmedIsSavedWithTheScanMark)
{
    // StrScanMark is carried into the stored reading's last field.
    strScanMark = QStringLiteral("SCANNED");
    typical();
    // Both values are unusual: 220 raises the systolic question and 40 the diastolic one. The two
    // queued Yes answers are taken in that order.
    fill(Systolic, QStringLiteral("220"));
    fill(Diastolic, QStringLiteral("40"));
    messages.answer(vbYes);
    messages.answer(vbYes);
    test::click(main, QStringLiteral("cmdSaveVitalSign"));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[0].prompt.startsWith(QStringLiteral("Please Verify the Systolic")));
    EXPECT_TRUE(messages.shown()[1].prompt.startsWith(QStringLiteral("Please Verify the Diastolic")));
    const QStringList saved = savedReading();
    ASSERT_EQ(saved.size(), 11);
    EXPECT_EQ(saved[1], QStringLiteral("220/40"));
    EXPECT_EQ(saved[10], QStringLiteral("SCANNED"));
}

TEST_F(VitalSigns, AReadingTypedAndNotSavedGoesWithItsChart)
{
    typical();
    // The boxes filled for 260002 must not reach 260004's chart.
    chooseAnotherPatient(QStringLiteral("260004"));
    // Choosing another patient may leave a different tab current, so the vital-signs tab is chosen
    // again by its index.
    main.tabSSTab1->setTab(VitalSignsTab);
    for (const char *name : {"txtBloodPressure(0)", "txtBloodPressure(1)", "txtTemperature", "txtRespiratoryrate", "txtPulserate", "txtO2Sat"})
        EXPECT_TRUE(box(QLatin1String(name))->Text().isEmpty()) << name;
    // The monitoring profile is an order for one patient: the next chart asks for its own.
    EXPECT_EQ(main.cmbProfile->ListIndex(), -1);
    // Compared with the earlier count rather than with zero, since 260004 may already hold
    // readings.
    const QString before = scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseVitalSigns WHERE IDNum = '260004'"));
    messages.clear();
    test::click(main, QStringLiteral("cmdSaveVitalSign"));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Please Select Monitoring Protocol")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseVitalSigns WHERE IDNum = '260004'")), before);
}

TEST_F(VitalSigns, ASaveThatFailsHalfwayWritesNothingAndSaysSo)
{
    // The reading is written first and the marker second, in one transaction, so the marker's
    // failure takes the reading back with it.
    failWritesTo(QStringLiteral("STATION"), QStringLiteral("tbNurseMonitorMarker")); // the second statement fails
    typical();
    test::click(main, QStringLiteral("cmdSaveVitalSign"));
    ASSERT_EQ(messages.shown().size(), 1u);
    // The prompt is the fixed lead "Error While Saving Vital Signs", then two spaces, then the
    // database's own error text.
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Error While Saving Vital Signs  The table is out of order."));
    EXPECT_EQ(messages.last().icon(), vbCritical);
    EXPECT_EQ(readings(), 0) << "the reading went with the marker";
    EXPECT_EQ(markers(), 0);
    // The boxes keep their values, so the nurse can save again without retyping; the list's first
    // row stays empty.
    EXPECT_EQ(box(Systolic)->Text(), QStringLiteral("120"));
    EXPECT_EQ(box(QStringLiteral("txtO2Sat"))->Text(), QStringLiteral("98"));
    EXPECT_EQ(main.mshflexProcessed[3]->TextMatrix(1, 1), QString());

    // Once the fault is gone the same entry saves.
    db.connection().execute(QStringLiteral("DROP TRIGGER STATION.failInsert"));
    test::click(main, QStringLiteral("cmdSaveVitalSign"));
    EXPECT_EQ(readings(), 1);
    EXPECT_EQ(markers(), 1);
}

// ---- The other buttons ----

TEST_F(VitalSigns, RefreshReloadsAndCloseLeavesThePatient)
{
    // The reading is inserted straight into the database, so the list does not show it until
    // refreshed: two rows before, three after.
    chart().vitalSigns({QStringLiteral("260002"), QDateTime(QDate(2026, 1, 9), QTime(18, 0)), QStringLiteral("100/60"),
                        QStringLiteral("36.6"), QStringLiteral("80"), QStringLiteral("18"), QStringLiteral("98"),
                        QStringLiteral("1001"), std::nullopt, QString(), QString()});
    EXPECT_EQ(main.mshflexProcessed[3]->Rows(), 2);
    // CmdVitalExit(1) reloads the list from the database.
    test::click(main, QStringLiteral("cmdVitalExit(1)"));
    EXPECT_EQ(main.mshflexProcessed[3]->Rows(), 3);
    EXPECT_EQ(main.mshflexProcessed[3]->TextMatrix(1, 2), QStringLiteral("100/60"));

    // CmdVitalExit(0) leaves the chart; the enabled timer shows the patient list is back.
    test::click(main, QStringLiteral("cmdVitalExit(0)"));
    EXPECT_TRUE(main.Timer1->Enabled()) << "back to the patient list";
}

TEST_F(VitalSigns, ThePrintoutListsTheReadingsUnderThePatientsHeader)
{
    // Stored with a protocol text and number, so the printout has a protocol to show.
    chart().vitalSigns({QStringLiteral("260002"), QDateTime(QDate(2026, 1, 9), QTime(18, 0)), QStringLiteral("100/60"),
                        QStringLiteral("36.6"), QStringLiteral("80"), QStringLiteral("18"), QStringLiteral("98"),
                        QStringLiteral("1001"), std::nullopt, QStringLiteral("Every 4 hours"), QStringLiteral("4")});
    QString caption, page;
    QVariantList values;
    // Handles the viewer the moment it opens: keeps its caption, each report parameter and the
    // first page's text, then unloads it so the click can return.
    drivers.once(QStringLiteral("frmReportViewer"), [&](Form &f) {
        caption = f.Caption();
        for (int i = 0; i < objReport->main().parameterCount(); ++i)
            values << objReport->main().parameterValue(i);
        page = objReport->pages().pages[0].text();
        f.Unload();
    });
    test::click(main, QStringLiteral("cmdPrintVitalSigns"));
    EXPECT_EQ(caption, QStringLiteral("Vital Signs"));
    // The eight parameters in order. The admission number appears twice and four of them are read
    // from the chart's boxes, so the header matches whatever the chart shows.
    EXPECT_EQ(values, (QVariantList{"260002", main.txtPatient->Text(), main.txtDateAdmitted->Text(), "260002", "1000002", "201",
                                    main.txtSex->Text(), main.txtAge->Text()}));
    // Each text must appear somewhere on the first page; on a miss the whole page is printed.
    for (const char *text : {"VITAL SIGNS", "Reyes, Maria", "Admission #: 260002", "01/09/2026", "06:00 PM", "100/60", "36.6",
                             "Every 4 hours", "Santos, Maria Reyes"})
        EXPECT_TRUE(page.contains(QLatin1String(text))) << text << "\n" << page.toStdString();
}

} // namespace
} // namespace caretide
