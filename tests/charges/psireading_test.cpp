/*
 * Exercises frmPSIReading, the dialog that records an oxygen tank's PSI readings for one row of a
 * charge grid, against tank-use history seeded in SetUp. showReading resets the row and
 * intPSIConsumed, points the dialog at a local FlexGrid, and shows it modally while a driver acts
 * as the nurse. The tests cover the tank look-up by client, the key filter, the Enter guidance
 * between boxes, saving with its checks and rounding, and the ways of closing. They also cover
 * hostile and failing look-ups. After a save, the row's columns 11 to 14 hold the flag, the
 * initial reading, the last reading and the tank, and intPSIConsumed holds initial minus last.
 */
#include "charges/frmPSIReading.h"
#include "hospitaldb/demo/ChargesRows.h"
#include "platform/controls/FlexGrid.h"
#include "start/StationDialogs.h"
#include "support/HostileText.h"

namespace caretide {
namespace {

using forms::Form;
using test::StationDialogs;

// Title of the critical reading messages; the look-up's information messages use "Notification"
// without the '!'.
const QString Notification = QStringLiteral("Notification!");

class PSIReading : public StationDialogs {
protected:
    void SetUp() override
    {
        StationDialogs::SetUp();
        hospitaldb::ChargesBuilder tanks(db.connection());
        // A fixed time, so each use is stamped now minus its days and the uses of one tank have a
        // clear newest.
        const QDateTime now(QDate(2026, 1, 10), QTime(8, 0));
        const auto use = [&](const char *item, const char *tank, int daysAgo, double initial, double last) {
            hospitaldb::OxygenTankUseRow row;
            row.itemId = QLatin1String(item);
            row.tankNum = QLatin1String(tank);
            row.when = now.addDays(-daysAgo);
            row.initialReading = initial;
            row.lastReading = last;
            tanks.oxygenTankUse(row);
        };
        // 1001: in use, 1500 left after its newest use; 1004: emptied; 1005: read inconsistently;
        // 1006: in use for another item; 1007: in use for an item the catalogue does not know.
        use("OX001", "1001", 3, 2000, 1700);
        // 1001's newest use ended at 1500, which the look-up fills in as the initial reading.
        use("OX001", "1001", 1, 1700, 1500);
        use("OX001", "1004", 2, 600, 0);
        use("OX001", "1005", 2, 800, 1200);
        // OX002's tank; under ZRU the message names OX002's description, "OXYGEN, PORTABLE TANK
        // (PER PSI)".
        use("OX002", "1006", 1, 1000, 650);
        // OXZZZ has no description, so the ZRU message names an empty item.
        use("OXZZZ", "1007", 1, 1000, 650);

        // Row 1 of a 3-row, 17-column grid is the oxygen line: column 1 revenue, 2 code, 3
        // description.
        grid.setRows(3);
        grid.setCols(17);
        grid.setTextMatrix(Row, 1, QStringLiteral("OX"));
        grid.setTextMatrix(Row, 2, QStringLiteral("OX001"));
        grid.setTextMatrix(Row, 3, QStringLiteral("OXYGEN, LARGE TANK (PER PSI)"));
    }

    void setClient(const QString &client)
    {
        // Clientname picks the rules: under ZRU emptied tanks and other items' tanks are refused,
        // while under SRMC they are treated as new tanks; Load_HospitalInfo rereads the setting.
        db.build().setHospitalInfo(QStringLiteral("Clientname"), client);
        Load_HospitalInfo();
    }

    // Shows the dialog for the grid's oxygen row as every caller does, with the driver as the nurse.
    void showReading(const std::function<void(Form &)> &nurse)
    {
        // Each call starts as a fresh oxygen line: flag 1 in column 11, no readings, nothing
        // consumed.
        intPSIConsumed = 0;
        grid.setTextMatrix(Row, 11, QStringLiteral("1"));
        for (int c : {12, 13, 14})
            grid.setTextMatrix(Row, c, QString());
        // The dialog takes the code, description, grid and row from its caller, as every caller
        // sets them.
        dialog.Code = grid.TextMatrix(Row, 2);
        dialog.Description = grid.TextMatrix(Row, 3);
        dialog.Grid = &grid;
        dialog.SelectedRow = Row;
        // Registered before ShowModal; activate gives the shown dialog focus before the nurse
        // acts.
        drivers.once(dialog.name(), [&](Form &f) {
            test::activate(f);
            nurse(f);
        });
        dialog.ShowModal();
    }

    static void enter(Form &f, const QString &box, const QString &text = QString())
    {
        test::typeInto(f, box, text); // the box takes the focus first, as when the nurse is in it
        test::pressKey(f, box, Qt::Key_Return);
    }

    // Columns 11 to 14 of the oxygen row.
    QStringList row() const
    {
        // Flag, initial reading, last reading and tank number.
        return {grid.TextMatrix(Row, 11), grid.TextMatrix(Row, 12), grid.TextMatrix(Row, 13), grid.TextMatrix(Row, 14)};
    }

    // Empty when no control has focus.
    static QString focusName() { return test::focusedControl() ? test::focusedControl()->objectName() : QString(); }

    static constexpr int Row = 1;
    controls::FlexGrid grid;
    frmPSIReading &dialog = frmPSIReading::instance();
};

struct LookupCase {
    const char *name;
    const char *client;
    const char *tank;
    QString message; // empty for none
    const char *initial;
    bool initialOpen;  // enabled and unlocked
    // Enabled and unlocked.
    bool lastOpen;
    // Enabled, locked or not.
    bool lastEnabled;
    // The tank box's text after the look-up; a refusal can clear it.
    const char *tankAfter;
    // The control holding focus after the look-up.
    const char *focus;
};

TEST_F(PSIReading, TheTanksNewestUseDecidesWhichReadingsAreTyped)
{
    const QString consumed = QStringLiteral("This Tank # is already consumed. Please enter a new Tank #.");
    // Builds the message that names the description of the item the tank was last used for.
    const auto tankOf = [](const char *item) {
        return QStringLiteral("This tank number is for ") + QLatin1String(item)
            + QStringLiteral(". Please make sure the right tank is entered and the corresponding measurement is correct.");
    };
    // For SRMC, 1001 fills 1500, locks it and moves to the last box; 1004, 1005 and 1006 open both
    // boxes as new. Under ZRU, an emptied tank clears the tank box and disables the last box.
    // Another item's tank, or one with no description, keeps the number but leaves both boxes
    // locked.
    const LookupCase cases[] = {
        {"NewTank", "SRMC", "9999", {}, "", true, true, true, "9999", "txtInitialReading"},
        {"InUseStartsWhereItWasLeft", "SRMC", "1001", {}, "1500", false, true, true, "1001", "txtLastReading"},
        {"EmptiedIsANewTank", "SRMC", "1004", {}, "", true, true, true, "1004", "txtInitialReading"},
        {"InconsistentTakesBoth", "SRMC", "1005", {}, "", true, true, true, "1005", "txtInitialReading"},
        {"AnotherItemsTankIsNewHere", "SRMC", "1006", {}, "", true, true, true, "1006", "txtInitialReading"},
        {"NoTankTyped", "SRMC", "", QStringLiteral("Please enter Tank #."), "", false, false, true, "", "txtTank"},
        {"ZRUInUse", "ZRU", "1001", {}, "1500", false, true, true, "1001", "txtLastReading"},
        {"ZRUNewTank", "ZRU", "9999", {}, "", true, true, true, "9999", "txtInitialReading"},
        {"ZRURefusesAnEmptiedTank", "ZRU", "1004", consumed, "", false, false, false, "", "txtTank"},
        {"ZRURefusesAnotherItemsTank", "ZRU", "1006", tankOf("OXYGEN, PORTABLE TANK (PER PSI)"), "", false, false, true, "1006", "txtTank"},
        {"ZRUUnknownItemReadsEmpty", "ZRU", "1007", tankOf(""), "", false, false, true, "1007", "txtTank"},
    };
    for (const LookupCase &c : cases) {
        SCOPED_TRACE(c.name);
        setClient(QLatin1String(c.client));
        messages.clear();
        QString initial, tankAfter, focus;
        bool initialOpen = false, lastOpen = false, lastEnabled = false;
        showReading([&](Form &f) {
            enter(f, QStringLiteral("txtTank"), QLatin1String(c.tank));
            initial = dialog.txtInitialReading->Text();
            // Open means enabled and not locked, so typing reaches it.
            initialOpen = dialog.txtInitialReading->isEnabled() && !dialog.txtInitialReading->Locked();
            lastOpen = dialog.txtLastReading->isEnabled() && !dialog.txtLastReading->Locked();
            lastEnabled = dialog.txtLastReading->isEnabled();
            tankAfter = dialog.txtTank->Text();
            focus = focusName();
            // Close, so no case saves anything.
            test::click(f, QStringLiteral("lblExit(0)"));
        });
        EXPECT_EQ(initial, QLatin1String(c.initial));
        EXPECT_EQ(initialOpen, c.initialOpen);
        EXPECT_EQ(lastOpen, c.lastOpen);
        EXPECT_EQ(lastEnabled, c.lastEnabled);
        EXPECT_EQ(tankAfter, QLatin1String(c.tankAfter));
        EXPECT_EQ(focus, QLatin1String(c.focus));
        // A look-up message is an information box titled "Notification".
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'|').toStdString();
        } else {
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.last().prompt, c.message);
            EXPECT_EQ(messages.last().icon(), vbInformation);
            EXPECT_EQ(messages.last().title, QStringLiteral("Notification"));
        }
    }
}

TEST_F(PSIReading, BoxesTakeOnlyDigitsPointAndSlash)
{
    QString tank, initial;
    showReading([&](Form &f) {
        // Each key is filtered: from "a1'0-0/2.x9" only digits, '.' and '/' remain, giving
        // "100/2.9".
        test::typeInto(f, QStringLiteral("txtTank"), QStringLiteral("a1'0-0/2.x9"));
        tank = dialog.txtTank->Text();
        // Enter looks the unrecorded tank up, which opens the initial box for the next line.
        enter(f, QStringLiteral("txtTank"));
        // The quote, the 'e' and the space are dropped, leaving 2000.
        test::typeInto(f, QStringLiteral("txtInitialReading"), QStringLiteral("2'0e0 0"));
        initial = dialog.txtInitialReading->Text();
        test::click(f, QStringLiteral("lblExit(0)"));
    });
    EXPECT_EQ(tank, QStringLiteral("100/2.9"));
    EXPECT_EQ(initial, QStringLiteral("2000"));
}

struct GuideCase {
    const char *name;
    const char *initial;
    const char *last;
    const char *box; // where Enter is pressed
    // The single expected message, or empty for none.
    const char *message;
    // lblConsumed afterwards.
    const char *consumed;
    // Focus after Enter.
    const char *focus;
};

TEST_F(PSIReading, EnterInAReadingGuidesTheTyping)
{
    // Enter in the initial box checks it against zero and against the last box; equal passes and
    // focus moves on. Enter in the last box requires a value below the initial reading. It then
    // shows initial minus last and moves focus to Save (lblExit(1)). A '/' ends the number read:
    // "12/5" reads as 12, and 12 − 2 = 10.
    const GuideCase cases[] = {
        {"InitialNotAboveZero", "", "", "txtInitialReading", "INVALID Initial Reading! It should be > 0", "", "txtInitialReading"},
        {"InitialBelowLast", "1500", "2000", "txtInitialReading", "INVALID Initial Reading! It should be > Last Reading", "",
         "txtInitialReading"},
        {"InitialEqualToLastIsAccepted", "2000", "2000", "txtInitialReading", "", "", "txtLastReading"},
        {"InitialMovesOn", "2000", "", "txtInitialReading", "", "", "txtLastReading"},
        {"LastBelowInitialGivesTheConsumption", "2000", "1500", "txtLastReading", "", "500", "lblExit(1)"},
        {"ASlashEndsTheNumber", "12/5", "2", "txtLastReading", "", "10", "lblExit(1)"},
        {"DecimalsKept", "2000.5", "1750.25", "txtLastReading", "", "250.25", "lblExit(1)"},
        {"LastEqualToInitial", "2000", "2000", "txtLastReading", "INVALID Last Reading! It should be < Initial Reading", "",
         "txtLastReading"},
    };
    for (const GuideCase &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        QString consumed, focus, selected;
        showReading([&](Form &f) {
            // 9999 was never recorded, so both boxes open.
            enter(f, QStringLiteral("txtTank"), QStringLiteral("9999"));
            // Both boxes are filled before Enter so each check sees the other's value.
            test::typeInto(f, QStringLiteral("txtLastReading"), QLatin1String(c.last));
            test::typeInto(f, QStringLiteral("txtInitialReading"), QLatin1String(c.initial));
            enter(f, QLatin1String(c.box));
            consumed = dialog.lblConsumed->Caption();
            focus = focusName();
            test::click(f, QStringLiteral("lblExit(0)"));
        });
        // Exactly the expected message, or none at all.
        EXPECT_EQ(messages.prompts(), c.message[0] != '\0' ? QStringList{QLatin1String(c.message)} : QStringList{});
        if (!messages.shown().empty()) {
            // Reading errors are critical and titled "Notification!".
            EXPECT_EQ(messages.last().icon(), vbCritical);
            EXPECT_EQ(messages.last().title, Notification);
        }
        EXPECT_EQ(consumed, QLatin1String(c.consumed));
        EXPECT_EQ(focus, QLatin1String(c.focus));
    }
}

struct SaveCase {
    const char *name;
    const char *tank;
    const char *initial; // typed when the look-up opened the box
    const char *last;
    // The single expected message; empty means the save goes through.
    const char *message;
    // intPSIConsumed afterwards.
    int consumed;
};

TEST_F(PSIReading, SaveWritesTheReadingsOnlyWhenBothCheckOut)
{
    // Save checks initial > 0, then last present, then initial above last, and shows the first
    // failure. Consumption is rounded to whole numbers with halves to even: 250.5 gives 250 and
    // 251.5 gives 252. 49900 is above 32767 and still comes back whole. TankInUse saves 1500 − 900
    // = 600.
    const SaveCase cases[] = {
        {"NothingTyped", "9999", "", "", "INVALID Initial Reading! It should be greater than 0", 0},
        {"LastMissing", "9999", "2000", "", "INVALID Last Reading! It should be zero or greater.", 0},
        {"LastAboveInitial", "9999", "1500", "2000", "INVALID Initial Reading! It should be greater than the Last Reading", 0},
        {"InitialEqualToLast", "9999", "2000", "2000", "INVALID Last Reading! It should be less than the Initial Reading", 0},
        {"NewTank", "9999", "2000", "1500", "", 500},
        {"TankInUse", "1001", "", "900", "", 600},
        {"EmptiedToZero", "9999", "1000", "0", "", 1000},
        {"HalfGoesToEvenDown", "9999", "2000.5", "1750", "", 250},
        {"HalfGoesToEvenUp", "9999", "2001.5", "1750", "", 252},
        {"BeyondSixteenBitsHandedBackWhole", "9999", "50000", "100", "", 49900},
    };
    for (const SaveCase &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        bool stillOpen = false;
        showReading([&](Form &f) {
            enter(f, QStringLiteral("txtTank"), QLatin1String(c.tank));
            // The initial reading is typed only when the look-up opened its box; for 1001 it stays
            // at the filled-in 1500.
            if (dialog.txtInitialReading->isEnabled())
                test::typeInto(f, QStringLiteral("txtInitialReading"), QLatin1String(c.initial));
            test::typeInto(f, QStringLiteral("txtLastReading"), QLatin1String(c.last));
            test::click(f, QStringLiteral("lblExit(1)"));
            // A failed check keeps the dialog loaded; Close then ends it and resets the row.
            stillOpen = dialog.isLoaded();
            if (stillOpen)
                test::click(f, QStringLiteral("lblExit(0)"));
        });
        const bool saved = QLatin1String(c.message).isEmpty();
        EXPECT_EQ(stillOpen, !saved);
        EXPECT_EQ(messages.prompts(), saved ? QStringList{} : QStringList{QLatin1String(c.message)});
        if (saved) {
            // An empty initial in the case stands for the 1500 the look-up filled in.
            const QString initial = QLatin1String(c.initial).isEmpty() ? QStringLiteral("1500") : QLatin1String(c.initial);
            EXPECT_EQ(row(), (QStringList{QStringLiteral("1"), initial, QLatin1String(c.last), QLatin1String(c.tank)}));
        } else {
            EXPECT_EQ(row(), (QStringList{QStringLiteral("0"), QString(), QString(), QString()})); // closed afterwards
        }
        EXPECT_EQ(intPSIConsumed, c.consumed);
    }
}

TEST_F(PSIReading, TheWholeReadingCanBeDoneFromTheKeyboard)
{
    showReading([&](Form &f) {
        // Enter on 1001 fills 1500 and moves to the last box; Enter there with 900 moves focus to
        // Save, and Enter on Save saves 1500 − 900 = 600.
        enter(f, QStringLiteral("txtTank"), QStringLiteral("1001"));
        enter(f, QStringLiteral("txtLastReading"), QStringLiteral("900"));
        ASSERT_EQ(focusName(), QStringLiteral("lblExit(1)"));
        test::pressKey(f, QStringLiteral("lblExit(1)"), Qt::Key_Return);
    });
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(row(), (QStringList{QStringLiteral("1"), QStringLiteral("1500"), QStringLiteral("900"), QStringLiteral("1001")}));
    EXPECT_EQ(intPSIConsumed, 600);
}

TEST_F(PSIReading, AChangedTankDropsTheReadingsOfTheOtherAndSaveLooksItUp)
{
    QStringList afterChange;
    showReading([&](Form &f) {
        enter(f, QStringLiteral("txtTank"), QStringLiteral("1001"));
        test::typeInto(f, QStringLiteral("txtLastReading"), QStringLiteral("900"));
        // The change clears both readings and locks the last box, since the 1500 belonged to 1001.
        test::typeInto(f, QStringLiteral("txtTank"), QStringLiteral("9")); // now 10019, a new tank
        afterChange = {dialog.txtInitialReading->Text(), dialog.txtLastReading->Text(),
                       dialog.txtLastReading->Locked() ? QStringLiteral("locked") : QStringLiteral("open")};
        // 10019 is new, so it has no initial reading; the "greater than 0" check fails and focus
        // goes to the initial box.
        test::click(f, QStringLiteral("lblExit(1)")); // looks 10019 up, then wants its readings
        ASSERT_TRUE(dialog.isLoaded());
        EXPECT_EQ(focusName(), QStringLiteral("txtInitialReading"));
        test::typeInto(f, QStringLiteral("txtInitialReading"), QStringLiteral("2000"));
        test::typeInto(f, QStringLiteral("txtLastReading"), QStringLiteral("1200"));
        // Saves 2000 − 1200 = 800.
        test::click(f, QStringLiteral("lblExit(1)"));
    });
    EXPECT_EQ(afterChange, (QStringList{QString(), QString(), QStringLiteral("locked")}));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("INVALID Initial Reading! It should be greater than 0")});
    EXPECT_EQ(row(), (QStringList{QStringLiteral("1"), QStringLiteral("2000"), QStringLiteral("1200"), QStringLiteral("10019")}));
    EXPECT_EQ(intPSIConsumed, 800);
}

TEST_F(PSIReading, SaveOfATankTypedWithoutEnterTakesItsReadingFirst)
{
    showReading([&](Form &f) {
        test::typeInto(f, QStringLiteral("txtTank"), QStringLiteral("1001"));
        // Save looks 1001 up first, filling 1500 and moving to the last box; the empty last
        // reading then fails with the "zero or greater" message.
        test::click(f, QStringLiteral("lblExit(1)"));
        EXPECT_EQ(dialog.txtInitialReading->Text(), QStringLiteral("1500"));
        EXPECT_EQ(focusName(), QStringLiteral("txtLastReading"));
        test::typeInto(f, QStringLiteral("txtLastReading"), QStringLiteral("1000"));
        // Saves 1500 − 1000 = 500.
        test::click(f, QStringLiteral("lblExit(1)"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("INVALID Last Reading! It should be zero or greater.")});
    EXPECT_EQ(row(), (QStringList{QStringLiteral("1"), QStringLiteral("1500"), QStringLiteral("1000"), QStringLiteral("1001")}));
    EXPECT_EQ(intPSIConsumed, 500);
}

TEST_F(PSIReading, CloseAndTheExitPictureLeaveTheRowWithoutReadings)
{
    // Close and the exit picture both discard: the flag goes back to 0, the readings empty, and
    // intPSIConsumed is 0 whatever it held.
    for (const char *command : {"lblExit(0)", "imgLegend(1)"}) {
        SCOPED_TRACE(command);
        showReading([&](Form &f) {
            enter(f, QStringLiteral("txtTank"), QStringLiteral("9999"));
            test::typeInto(f, QStringLiteral("txtInitialReading"), QStringLiteral("2000"));
            test::typeInto(f, QStringLiteral("txtLastReading"), QStringLiteral("1500"));
            intPSIConsumed = 77; // whatever it held
            test::click(f, QLatin1String(command));
        });
        EXPECT_FALSE(dialog.isLoaded());
        EXPECT_EQ(row(), (QStringList{QStringLiteral("0"), QString(), QString(), QString()}));
        EXPECT_EQ(intPSIConsumed, 0);
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST_F(PSIReading, TheTankIsBoundAndAFailingLookUpLeavesTheRowAlone)
{
    // Each hostile text is put in with setText, so no keystroke reaches the filter; none matches a
    // recorded tank, so the dialog opens the initial box as for a new tank, with no message.
    for (const test::HostileText &h : test::hostileTexts()) {
        SCOPED_TRACE(h.name);
        bool opened = false;
        showReading([&](Form &f) {
            dialog.txtTank->setText(h.text); // pasted
            enter(f, QStringLiteral("txtTank"));
            opened = dialog.txtInitialReading->isEnabled() && !dialog.txtInitialReading->Locked();
            test::click(f, QStringLiteral("imgLegend(1)"));
        });
        EXPECT_TRUE(opened) << "a tank never recorded";
        EXPECT_TRUE(messages.shown().empty());
    }
    // Still the six seeded uses: the look-ups wrote nothing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbCSROxygen")), QStringLiteral("6"));

    // With the table gone the look-up fails.
    db.connection().execute(QStringLiteral("DROP TABLE INVENTORY..tbCSROxygen"));
    QStringList during;
    showReading([&](Form &f) {
        enter(f, QStringLiteral("txtTank"), QStringLiteral("1001"));
        // A failed look-up leaves the row as showReading set it, flag 1 and nothing else, and the
        // initial box stays locked; one critical message follows.
        during = row();
        EXPECT_TRUE(dialog.txtInitialReading->Locked());
        test::click(f, QStringLiteral("lblExit(0)"));
    });
    EXPECT_EQ(during, (QStringList{QStringLiteral("1"), QString(), QString(), QString()}));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The tank's readings could not be read.")));
    EXPECT_EQ(messages.last().icon(), vbCritical);
}

TEST_F(PSIReading, OpensWithTheItemAndOnlyTheTankToType)
{
    showReading([&](Form &f) {
        EXPECT_EQ(dialog.lblPSI->Caption(), QStringLiteral("PSI READING"));
        // Code and description are shown with a leading space.
        EXPECT_EQ(dialog.lblCode->Caption(), QStringLiteral(" OX001"));
        EXPECT_EQ(dialog.lblDescription->Caption(), QStringLiteral(" OXYGEN, LARGE TANK (PER PSI)"));
        EXPECT_TRUE(dialog.txtInitialReading->Locked());
        EXPECT_TRUE(dialog.txtLastReading->Locked());
        EXPECT_FALSE(dialog.txtTank->Locked());
        EXPECT_EQ(dialog.lblConsumed->Caption(), QString());
        EXPECT_TRUE(dialog.lblExit[0]->isVisible());
        EXPECT_EQ(dialog.imgLegend[1]->ToolTipText(), QStringLiteral("Exit"));
        f.window()->close(); // no control box: the window refuses
        EXPECT_TRUE(dialog.isLoaded());
        test::click(f, QStringLiteral("lblExit(0)"));
    });
}

} // namespace
} // namespace caretide
