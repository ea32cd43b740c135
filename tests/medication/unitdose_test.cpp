// Continuing and stopping the unit-dose medicines of the chart open in the main window.
#include "medication/frmStopMeds.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/VbConstants.h"
#include "start/StationDialogs.h"
#include "start/Validation.h"

namespace caretide {
namespace {

using forms::Form;

class UnitDose : public test::StationDialogs {
protected:
    void SetUp() override
    {
        StationDialogs::SetUp();
        openChart(QStringLiteral("260002"), QStringLiteral("O'Brien, Maria"));
    }

    // Unit-dose lines of the open admission, each with its stored status.
    void lines(const QStringList &statuses)
    {
        for (int i = 0; i < statuses.size(); ++i)
            db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNurseUnitDose (IDNum, ItemID, DrugName, Dosage, Quantity, Status) "
                                                   "VALUES ('260002', ?, ?, 'TID', 1, ?)"),
                                    {QStringLiteral("10000%1").arg(i + 1), QStringLiteral("DRUG %1").arg(i + 1), statuses[i]});
    }
    QString stored() { return scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT('[', Status, ']', ISNULL(UserID, '')), ',') FROM "
                                                    "(SELECT Status, UserID FROM STATION..tbNurseUnitDose ORDER BY UnitDoseID)")); }
    QString flags() const
    {
        QStringList out;
        for (int r = 1; r < window.mshflexMeds->Rows(); ++r)
            out << window.mshflexMeds->TextMatrix(r, frmStopMeds::ContinueCol);
        return out.join(u',');
    }
    void open(const std::function<void(Form &)> &nurse)
    {
        drivers.once(QStringLiteral("frmStopMeds"), [&](Form &f) {
            test::activate(f);
            nurse(f);
            if (window.isLoaded())
                window.Unload();
        });
        window.ShowModal();
    }
    void sign() { drivers.once(QStringLiteral("frmTransaction_UserValidation"), [](Form &f) { signIn(f, QStringLiteral("2001"), QStringLiteral("caretide")); }); }

    frmStopMeds &window = frmStopMeds::instance();
};

TEST_F(UnitDose, TogglesAndAllSetTheFlagsThatSaveSends)
{
    lines({QStringLiteral(" "), QStringLiteral("R"), QString()});
    const struct {
        const char *step;
        std::function<void(Form &)> act;
        const char *flags;
    } steps[] = {
        {"as listed", [](Form &) {}, "YES,NO,YES"},
        {"double-click a continued line", [](Form &) { test::doubleClickCell(*frmStopMeds::instance().mshflexMeds, 1, 0); }, "NO,NO,YES"},
        {"Enter on a stopped line", [](Form &f) {
             test::clickCell(*frmStopMeds::instance().mshflexMeds, 2, 0);
             test::pressKey(f, QStringLiteral("mshflexMeds"), Qt::Key_Return);
         }, "NO,YES,YES"},
        {"Discontinue  All", [](Form &f) { test::click(f, QStringLiteral("optOption(1)")); }, "NO,NO,NO"},
        {"Continue  All", [](Form &f) { test::click(f, QStringLiteral("optOption(0)")); }, "YES,YES,YES"},
        {"one line after all", [](Form &) { test::doubleClickCell(*frmStopMeds::instance().mshflexMeds, 3, 0); }, "YES,YES,NO"},
    };
    sign();
    open([&](Form &f) {
        EXPECT_EQ(window.mshflexMeds->TextMatrix(1, 0), QStringLiteral("DRUG 1"));
        for (const auto &s : steps) {
            SCOPED_TRACE(s.step);
            s.act(f);
            EXPECT_EQ(flags(), QLatin1String(s.flags));
        }
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_FALSE(window.isLoaded());
    });
    // Every line is sent, changed or not, as the user who signed.
    EXPECT_EQ(stored(), QStringLiteral("[ ]2001,[ ]2001,[R]2001"));
}

TEST_F(UnitDose, ASingleLineCanBeDecidedAnEmptyListOnlyClosed)
{
    open([&](Form &) {
        EXPECT_FALSE(window.mshflexMeds->isEnabled());
        EXPECT_FALSE(window.cmdOption[0]->isEnabled());
    });
    lines({QStringLiteral(" ")});
    sign();
    open([&](Form &f) {
        EXPECT_TRUE(window.mshflexMeds->isEnabled());
        EXPECT_TRUE(window.cmdOption[0]->isEnabled());
        test::doubleClickCell(*window.mshflexMeds, 1, 0);
        test::click(f, QStringLiteral("cmdOption(0)"));
    });
    EXPECT_EQ(stored(), QStringLiteral("[R]2001"));
}

TEST_F(UnitDose, AFailureOrAGivenUpSignatureKeepsEveryLine)
{
    lines({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")});
    db.connection().execute(QStringLiteral("CREATE TRIGGER STATION.tgRefuseDose BEFORE UPDATE ON tbNurseUnitDose WHEN NEW.ItemID = '100002' "
                                           "BEGIN SELECT RAISE(ABORT, 'the pharmacy refused the line'); END"));
    sign();
    open([&](Form &f) {
        test::click(f, QStringLiteral("optOption(1)"));
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_TRUE(window.isLoaded());
        EXPECT_EQ(flags(), QStringLiteral("NO,NO,NO"));
    });
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_TRUE(messages.prompts()[0].startsWith(QStringLiteral("Error While Saving Unit Dose  ")));
    EXPECT_TRUE(messages.prompts()[0].contains(QStringLiteral("the pharmacy refused the line")));
    EXPECT_EQ(stored(), QStringLiteral("[ ],[ ],[ ]"));

    // The validation closed unsigned and the question answered No: the window stays, nothing is sent.
    messages.clear();
    drivers.once(QStringLiteral("frmTransaction_UserValidation"), [](Form &f) { f.Unload(); });
    messages.answer(vbNo);
    open([&](Form &f) {
        test::click(f, QStringLiteral("optOption(1)"));
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_TRUE(window.isLoaded());
    });
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_EQ(messages.prompts()[0], QStringLiteral("Transaction Data will not be saved! \r\nAre you sure you want to save this transaction?"));
    EXPECT_EQ(stored(), QStringLiteral("[ ],[ ],[ ]"));
}

// Another terminal stops a line after the list was read here: the save checks every line again in its
// transaction, sends nothing, says which line changed and reads the list again. The line is named by its
// key, the list's column 1: besides the flag, the one column the server promises.
TEST_F(UnitDose, ALineDecidedAtAnotherTerminalMeanwhileIsNotOverwritten)
{
    lines({QStringLiteral(" "), QStringLiteral(" ")});
    sign();
    QString flagsAfter;
    open([&](Form &f) {
        test::doubleClickCell(*window.mshflexMeds, 1, 0); // DRUG 1 stopped here
        db.connection().execute(QStringLiteral("UPDATE STATION..tbNurseUnitDose SET Status = 'R', UserID = '1002' WHERE ItemID = '100002'"));
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_TRUE(window.isLoaded());
        flagsAfter = flags();
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("The unit-dose line 2 was discontinued at another terminal meanwhile.\r\n"
                                                             "Nothing was written; the window shows what is true now.")});
    EXPECT_EQ(stored(), QStringLiteral("[ ],[R]1002")) << "nothing of this save";
    EXPECT_EQ(flagsAfter, QStringLiteral("YES,NO")) << "the list as it is now";
}

} // namespace
} // namespace caretide
