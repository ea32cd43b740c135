#include "hospitaldb/demo/StationServicesRows.h"
#include "platform/compat/Convert.h"
#include "platform/db/EmbeddedConnection.h"
#include "start/UserRights.h"
#include "start/frmUserRights.h"
#include "start/modStart.h"
#include "support/FormTesting.h"
#include "support/HostileText.h"
#include "support/TestDatabase.h"
#include "support/SchemaWidths.h"

#include <QTest>
#include <gtest/gtest.h>

namespace caretide {
namespace {

class UserRightsEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.signOn(QStringLiteral("9001"), QStringLiteral("MED2"));
        strStationID = QStringLiteral("MED2");
        // A catalogue of our own: three offered rights, one withdrawn, one without a description.
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseUserSettings"));
        rows.rightItem(QStringLiteral("1"), QStringLiteral("Request Examinations"));
        rows.rightItem(QStringLiteral("7"), QStringLiteral("Withdrawn"), QStringLiteral("I"));
        rows.rightItem(QStringLiteral("4"), QStringLiteral("Discharge Patients"));
        rows.rightItem(QStringLiteral("16"), QStringLiteral("Print Results"));
        rows.rightItem(QStringLiteral("22"), QVariant());
        editor.Show();
    }

    QStringList ticked() const
    {
        QStringList codes;
        for (int i = 0; i < editor.lstRights->ListCount(); ++i)
            if (editor.lstRights->Selected(i))
                codes << editor.lstRights->List(i).right(2).trimmed();
        return codes;
    }
    void tick(int index) { editor.lstRights->setSelected(index, true); }

    void search(const QString &text)
    {
        editor.txtEmployeeID->setText(QString());
        test::typeInto(editor, QStringLiteral("txtEmployeeID"), text);
        test::pressKey(editor, QStringLiteral("txtEmployeeID"), Qt::Key_Return);
    }
    int rowOf(const QString &code) const
    {
        for (int r = 1; r < editor.grdUsers->Rows(); ++r)
            if (editor.grdUsers->TextMatrix(r, 1) == code)
                return r;
        return -1;
    }
    void doubleClickRow(int row)
    {
        controls::FlexGrid *grid = editor.grdUsers;
        const QRect cell = grid->visualRect(grid->model().index(row, 2));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        test::pumpEvents();
    }
    // Searches for the user and picks him with Enter in the grid.
    void pick(const QString &code)
    {
        search(code);
        const int row = rowOf(code);
        ASSERT_GT(row, 0) << code.toStdString();
        editor.grdUsers->setRow(row);
        test::pressKey(editor, QStringLiteral("grdUsers"), Qt::Key_Return);
    }
    QVariant stored(const QString &code, const char *column = "EmployeeRights")
    {
        const db::Recordset rs = db.connection().execute(QStringLiteral("SELECT * FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {code});
        return rs.eof() ? QVariant(QStringLiteral("<no row>")) : rs.value(QLatin1String(column));
    }

    test::TestDatabase db;
    hospitaldb::StationServicesBuilder rows{db.connection()};
    test::ScriptedMessages messages;
    frmUserRights &editor = frmUserRights::instance();
};

TEST_F(UserRightsEditor, OpensWithTheOfferedRightsAndNothingToSaveYet)
{
    ASSERT_EQ(editor.lstRights->ListCount(), 4);
    EXPECT_EQ(editor.lstRights->List(0), QStringLiteral("Request Examinations") + QString(120, u' ') + QStringLiteral("1"));
    EXPECT_EQ(editor.lstRights->List(2), QStringLiteral("Print Results") + QString(120, u' ') + QStringLiteral("16"));
    EXPECT_EQ(editor.lstRights->List(3), QString(120, u' ') + QStringLiteral("22"));
    EXPECT_FALSE(editor.fraRights->isEnabled());
    EXPECT_FALSE(editor.cmdSave->isEnabled());
    EXPECT_TRUE(editor.fmeUsers->isHidden());
}

TEST_F(UserRightsEditor, APickTicksTheUsersRightsAndSaveStoresTheTicksInListOrder)
{
    // " 4 " is stored with blanks: the editor ticks codes as stored, so it stays unticked
    rows.userRights(QStringLiteral("1001"), QStringLiteral("|16| 4 |1"));
    search(QStringLiteral("1001"));
    EXPECT_FALSE(editor.fmeUsers->isHidden());
    EXPECT_TRUE(editor.grdUsers->isEnabled());
    EXPECT_EQ(editor.grdUsers->TextMatrix(1, 2), QStringLiteral("Santos, Maria Reyes"));
    EXPECT_EQ(editor.grdUsers->TextMatrix(1, 3), QStringLiteral("Staff Nurse"));
    doubleClickRow(1);
    EXPECT_EQ(editor.txtEmployee->Text(), QStringLiteral("Santos, Maria Reyes"));
    EXPECT_TRUE(editor.fmeUsers->isHidden());
    EXPECT_TRUE(editor.fraRights->isEnabled());
    EXPECT_TRUE(editor.cmdSave->isEnabled());
    EXPECT_EQ(ticked(), (QStringList{QStringLiteral("1"), QStringLiteral("16")}));

    tick(1);
    test::click(editor, QStringLiteral("cmdSave"));
    EXPECT_EQ(stored(QStringLiteral("1001")), QVariant(QStringLiteral("|1|4|16")));
    EXPECT_EQ(stored(QStringLiteral("1001"), "UpdatedBy"), QVariant(QStringLiteral("9001")));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("User Rights successfully updated!"));
    EXPECT_EQ(messages.last().buttons, vbOKOnly + vbInformation);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification"));
    EXPECT_FALSE(editor.isLoaded());
    EXPECT_TRUE(Check_UserRights(QStringLiteral("4"), QStringLiteral("1001")));
}

TEST_F(UserRightsEditor, SelectAllAndNoTicksStoresAnEmptyText)
{
    pick(QStringLiteral("1001"));
    test::click(editor, QStringLiteral("chkSelectAll"));
    EXPECT_EQ(ticked().size(), 4);
    test::click(editor, QStringLiteral("chkSelectAll"));
    EXPECT_TRUE(ticked().isEmpty());
    test::click(editor, QStringLiteral("cmdSave"));
    EXPECT_EQ(stored(QStringLiteral("1001")), QVariant(QString()));
    EXPECT_FALSE(Check_UserRights(QStringLiteral("1"), QStringLiteral("1001")));
}

TEST_F(UserRightsEditor, ASecondPickShowsOnlyThatUsersRights)
{
    rows.userRights(QStringLiteral("1001"), QStringLiteral("|1|16"));
    rows.userRights(QStringLiteral("2001"), QStringLiteral("|4"));
    pick(QStringLiteral("1001"));
    pick(QStringLiteral("2001"));
    EXPECT_EQ(ticked(), QStringList{QStringLiteral("4")});
}

TEST_F(UserRightsEditor, TheUserListTakesTheFocusOnlyWhenItListsAUser)
{
    test::activate(editor);
    editor.txtEmployeeID->SetFocus();
    test::pressKey(editor, QStringLiteral("txtEmployeeID"), Qt::Key_Down);
    EXPECT_EQ(test::focusedControl(), editor.txtEmployeeID);

    search(QStringLiteral("nobody here"));
    EXPECT_FALSE(editor.fmeUsers->isHidden()); // an empty, greyed list
    EXPECT_FALSE(editor.fmeUsers->isEnabled());
    EXPECT_FALSE(editor.grdUsers->isEnabled());
    EXPECT_EQ(editor.grdUsers->TextMatrix(1, 1), QString());
    EXPECT_FALSE(editor.cmdSave->isEnabled());

    // A search that finds someone after one that found nobody: the list is enabled before it is
    // given the focus, so Enter then picks instead of searching again.
    search(QStringLiteral("Santos"));
    EXPECT_TRUE(editor.fmeUsers->isEnabled());
    EXPECT_EQ(test::focusedControl(), editor.grdUsers);
    test::pressKey(editor, QStringLiteral("grdUsers"), Qt::Key_Return);
    EXPECT_EQ(editor.txtEmployee->Text(), QStringLiteral("Santos, Maria Reyes"));
    EXPECT_TRUE(editor.cmdSave->isEnabled());

    search(QStringLiteral("Santos"));
    editor.txtEmployeeID->SetFocus();
    test::pressKey(editor, QStringLiteral("txtEmployeeID"), Qt::Key_Down);
    EXPECT_EQ(test::focusedControl(), editor.grdUsers);
}

// Between the pick and the save, another terminal changes the user's rights: the save writes nothing over
// them, the nurse is told, the list shows the rights as stored now, and the editor stays open.
TEST_F(UserRightsEditor, RightsChangedAtAnotherTerminalMeanwhileAreNotWrittenOver)
{
    rows.userRights(QStringLiteral("1001"), QStringLiteral("|16"));
    auto other = db.openAnother();
    pick(QStringLiteral("1001"));
    tick(0);
    other->execute(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|4|16' WHERE EmployeeID = '1001'"));
    test::click(editor, QStringLiteral("cmdSave"));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("The rights of this user were changed at another terminal meanwhile.\r\n"
                                                             "Nothing was written; the window shows what is true now.")});
    EXPECT_EQ(stored(QStringLiteral("1001")), QVariant(QStringLiteral("|4|16"))) << "nothing written";
    ASSERT_TRUE(editor.isLoaded());
    EXPECT_EQ(ticked(), (QStringList{QStringLiteral("4"), QStringLiteral("16")})) << "read anew";

    // Read anew, the same save goes through.
    messages.clear();
    tick(0);
    test::click(editor, QStringLiteral("cmdSave"));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("User Rights successfully updated!")});
    EXPECT_EQ(stored(QStringLiteral("1001")), QVariant(QStringLiteral("|1|4|16")));
}

TEST_F(UserRightsEditor, HostileSearchTextsAndCodesAreBound)
{
    const auto &texts = test::hostileTexts();
    for (size_t i = 0; i < texts.size(); ++i) {
        hospitaldb::EmployeeRow e;
        e.id = QStringLiteral("H%1").arg(i);
        e.lastName = test::fitting(texts[i].text, QStringLiteral("BUILD_FILE..tbCoEmployee.Lastname"));
        e.station = QStringLiteral("MED2");
        db.build().employee(e);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].name);
        const QString typed = QString(texts[i].text).remove(u'\''); // the editor drops the apostrophe key
        search(texts[i].text);
        EXPECT_EQ(editor.txtEmployeeID->Text(), typed);
        EXPECT_EQ(rowOf(QStringLiteral("H%1").arg(i)) > 0,
                  test::fitting(texts[i].text, QStringLiteral("BUILD_FILE..tbCoEmployee.Lastname")).contains(typed));
    }

}

// The ticks shown are the picked user's: a code typed over it afterwards, another user's or anything
// else, is refused at the save with nothing written for either; picked, that user's own rights show and
// save.
TEST_F(UserRightsEditor, ACodeTypedOverThePickedUserIsNotGivenItsTicks)
{
    rows.userRights(QStringLiteral("1001"), QStringLiteral("|16"));
    rows.userRights(QStringLiteral("2001"), QStringLiteral("|4"));
    const auto &hostile = test::hostileTexts();
    const QString typedCodes[] = {QStringLiteral("2001"), QString(), hostile[0].text, hostile[3].text, hostile[6].text};
    pick(QStringLiteral("1001"));
    tick(0);
    for (const QString &typed : typedCodes) {
        SCOPED_TRACE(typed.toStdString());
        messages.clear();
        editor.txtEmployeeID->setText(QString());
        test::typeInto(editor, QStringLiteral("txtEmployeeID"), typed);
        test::click(editor, QStringLiteral("cmdSave"));
        ASSERT_TRUE(editor.isLoaded());
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("The rights shown are those of user 1001, not of user ") +
                                                  Trim(QString(typed).remove(u'\'')) +
                                                  QStringLiteral(". Nothing was saved: search for the user and pick it from the list to see "
                                                                 "and change its rights.")});
        EXPECT_EQ(stored(QStringLiteral("1001")).toString(), QStringLiteral("|16"));
        EXPECT_EQ(stored(QStringLiteral("2001")).toString(), QStringLiteral("|4"));
        EXPECT_EQ(stored(Trim(QString(typed).remove(u'\''))).toString(), typed == QLatin1String("2001") ? QStringLiteral("|4")
                                                                                                         : QStringLiteral("<no row>"));
    }
    pick(QStringLiteral("2001"));
    EXPECT_EQ(ticked(), QStringList{QStringLiteral("4")});
    tick(0);
    messages.clear();
    test::click(editor, QStringLiteral("cmdSave"));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("User Rights successfully updated!")});
    EXPECT_EQ(stored(QStringLiteral("2001")).toString(), QStringLiteral("|1|4"));
    EXPECT_EQ(stored(QStringLiteral("1001")).toString(), QStringLiteral("|16"));
}

} // namespace
} // namespace caretide
