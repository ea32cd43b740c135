// "Height and Weight Entry": the keys, the validation, the save with its station log, and a failing save.
#include "chart/frmHtWt.h"
#include "platform/compat/Convert.h"
#include "start/StationDialogs.h"
#include "start/frmTransaction_UserValidation.h"

namespace caretide {
namespace {

using forms::Form;
using test::StationDialogs;

// Admission 260001 with a height of 170 cm and a weight of 68 kg in the main window's header.
class HeightWeight : public StationDialogs {
protected:
    // The header's height and weight are set after the chart opens, so the window shows them when
    // it opens.
    void SetUp() override
    {
        StationDialogs::SetUp();
        openChart(QStringLiteral("260001"), QStringLiteral("Dela Cruz, Juan Santos"));
        main.txtHt->setText(QStringLiteral("170"));
        main.txtWt->setText(QStringLiteral("68"));
    }

    // The handler is registered before ShowModal, so the nurse's steps run while the window is
    // shown. Each caller ends those steps by closing the window, either with a button or with
    // Unload.
    void show(const std::function<void(Form &)> &nurse)
    {
        drivers.once(window.name(), [&](Form &f) {
            test::activate(f);
            nurse(f);
        });
        window.ShowModal();
    }

    // When the validation window appears, the given user signs in.
    void validates(const QString &user)
    {
        drivers.once(frmTransaction_UserValidation::instance().name(),
                     [user](Form &f) { signIn(f, user, QStringLiteral("caretide")); });
    }

    // Reads one column of 260001's history row as text.
    QString history(const char *column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = '260001'").arg(QLatin1String(column)));
    }
    // The log's admission number, text, user and station are joined with '|', and the newest log
    // comes first by LogID.
    QString lastLog() { return scalar(QStringLiteral("SELECT CONCAT(IDNum, '|', LogText, '|', UserID, '|', StationID) FROM "
                                                     "STATION..tbNurseStationLogs ORDER BY LogID DESC")); }

    frmHtWt &window = frmHtWt::instance();
    frmFinal &main = frmFinal::instance();
};

TEST_F(HeightWeight, OpensWithTheHeadersValuesAndTakesOnlyNumbers)
{
    show([&](Form &f) {
        // txtHeight[1] holds the height and txtHeight[0] holds the weight.
        EXPECT_EQ(window.txtHeight[1]->Text(), QStringLiteral("170"));
        EXPECT_EQ(window.txtHeight[0]->Text(), QStringLiteral("68"));
        for (int i : {0, 1}) {
            SCOPED_TRACE(i);
            window.txtHeight[static_cast<size_t>(i)]->setText(QString());
            // Of "a -'1x6.5/", only the digits, the point and the slash stay. The letters, the
            // blank, the minus and the apostrophe are dropped.
            test::typeInto(f, QStringLiteral("txtHeight(%1)").arg(i), QStringLiteral("a -'1x6.5/"));
            EXPECT_EQ(window.txtHeight[static_cast<size_t>(i)]->Text(), QStringLiteral("16.5/"));
        }
        // cmdOption(1) closes the window without saving.
        test::click(f, QStringLiteral("cmdOption(1)"));
    });
    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(main.txtHt->Text(), QStringLiteral("170")) << "Close saves nothing";
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(HeightWeight, ACancelledValidationSavesNothingAndKeepsTheWindow)
{
    show([&](Form &f) {
        window.txtHeight[1]->setText(QStringLiteral("171"));
        drivers.once(frmTransaction_UserValidation::instance().name(),
                     [](Form &v) { test::pressKey(v, QStringLiteral("txtUserID"), Qt::Key_Escape); });
        test::click(f, QStringLiteral("cmdOption(0)"));
        // A cancelled validation leaves the window open with the typed height.
        EXPECT_TRUE(window.isLoaded());
        EXPECT_EQ(window.txtHeight[1]->Text(), QStringLiteral("171"));
        window.Unload();
    });
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(history("Height"), QStringLiteral("170"));
    EXPECT_EQ(main.txtHt->Text(), QStringLiteral("170"));
}

TEST_F(HeightWeight, TheSaveStoresBothLogsTheChangeAndUpdatesTheHeader)
{
    const struct {
        const char *height;
        const char *weight;
        const char *log;
    } cases[] = {{"171", "56.5", "OLDH:170 OLDW:68 NEWH:171 NEWW:56.5"},
                 {"171", "56.5", "OLDH:171 OLDW:56.5 NEWH:171 NEWW:56.5"}, // unchanged: both statements still run
                 {"", "", "OLDH:171 OLDW:56.5 NEWH: NEWW:"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.log);
        // Messages are cleared so each case counts only its own notice.
        messages.clear();
        // The header's admission number is given with blanks, and the log must show it trimmed.
        main.txtId->setText(QStringLiteral(" 260001 ")); // blanks reach the log trimmed
        show([&](Form &f) {
            window.txtHeight[1]->setText(QLatin1String(c.height));
            window.txtHeight[0]->setText(QLatin1String(c.weight));
            validates(QStringLiteral("2001"));
            test::click(f, QStringLiteral("cmdOption(0)"));
        });
        EXPECT_FALSE(window.isLoaded());
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last().prompt, QStringLiteral("Height and Weight Saved! "));
        EXPECT_EQ(messages.last().icon(), vbInformation);
        EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
        EXPECT_EQ(history("Height"), QLatin1String(c.height));
        EXPECT_EQ(history("Weight"), QLatin1String(c.weight));
        // The log row holds the admission number, the text, the validating user and the station.
        EXPECT_EQ(lastLog(), QStringLiteral("260001|%1|2001|MED2").arg(QLatin1String(c.log)));
        EXPECT_EQ(main.txtHt->Text(), QLatin1String(c.height));
        EXPECT_EQ(main.txtWt->Text(), QLatin1String(c.weight));
    }
}

// Between the window's opening and its save, another terminal stores another weight: nothing is written
// over it, nothing is logged, the nurse is told, and the window and the header show what is stored now.
TEST_F(HeightWeight, ValuesChangedAtAnotherTerminalMeanwhileAreNotWrittenOver)
{
    // A second connection stands for the other terminal.
    auto other = db.openAnother();
    const QString logBefore = lastLog();
    show([&](Form &f) {
        window.txtHeight[1]->setText(QStringLiteral("171"));
        drivers.once(frmTransaction_UserValidation::instance().name(), [&](Form &v) {
            // The other weight is stored during the validation, after the window has read its
            // values but before the save.
            other->execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET Weight = '66.5' WHERE IDNum = '260001'"));
            signIn(v, QStringLiteral("2001"), QStringLiteral("caretide"));
        });
        test::click(f, QStringLiteral("cmdOption(0)"));
        ASSERT_TRUE(window.isLoaded());
        // The window is read again, so the typed 171 gives way to the stored 170.
        EXPECT_EQ(window.txtHeight[1]->Text(), QStringLiteral("170")) << "read anew";
        EXPECT_EQ(window.txtHeight[0]->Text(), QStringLiteral("66.5"));
        window.Unload();
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("The height or weight of this patient was changed at another terminal meanwhile.\r\n"
                                                             "Nothing was written; the window shows what is true now.")});
    EXPECT_EQ(history("Height"), QStringLiteral("170")) << "nothing written";
    EXPECT_EQ(history("Weight"), QStringLiteral("66.5"));
    // No log row was added.
    EXPECT_EQ(lastLog(), logBefore);
    EXPECT_EQ(main.txtWt->Text(), QStringLiteral("66.5"));
}

TEST_F(HeightWeight, AFailingLogKeepsTheOldValuesAndTheWindow)
{
    // The trigger makes every insert into the station log fail, so the save breaks at its log.
    db.connection().execute(QStringLiteral("CREATE TRIGGER STATION.failLog BEFORE INSERT ON tbNurseStationLogs BEGIN "
                                           "SELECT RAISE(ABORT, 'The log is out of order.'); END"));
    show([&](Form &f) {
        window.txtHeight[1]->setText(QStringLiteral("171"));
        validates(QStringLiteral("1001"));
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_TRUE(window.isLoaded());
        window.Unload();
    });
    ASSERT_EQ(messages.shown().size(), 1u);
    // The database's error text is shown as the notice, with the information icon.
    EXPECT_EQ(messages.last().prompt, QStringLiteral("The log is out of order."));
    EXPECT_EQ(messages.last().icon(), vbInformation);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    // The new height is not kept when its log cannot be written.
    EXPECT_EQ(history("Height"), QStringLiteral("170")) << "an untraceable change is not kept";
    EXPECT_EQ(main.txtHt->Text(), QStringLiteral("170"));
}

} // namespace
} // namespace caretide
