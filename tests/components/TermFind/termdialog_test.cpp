#include "components/TermFind/TermDialog.h"
#include "components/TermFind/frmTermSearch.h"
#include "platform/Error.h"
#include "platform/db/EmbeddedConnection.h"
#include "support/FormTesting.h"
#include "support/HostileText.h"
#include "support/TestDatabase.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace caretide::TermFind {
namespace {

using forms::Form;

class CodeSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.setConnection(&db.connection());
        dialog.SearchMode = true;
    }

    // The list's rows as shown: code and name of each.
    static QStringList listed(Form &form)
    {
        auto &w = static_cast<frmTermSearch &>(form);
        QStringList rows;
        for (int r = 1; r < w.grdList->Rows(); ++r) {
            if (!w.grdList->TextMatrix(r, 1).isEmpty())
                rows << w.grdList->TextMatrix(r, 1) + u'|' + w.grdList->TextMatrix(r, 2);
        }
        return rows;
    }

    test::TestDatabase db;
    test::ScriptedMessages messages;
    test::ModalDrivers drivers;
    TermDialog dialog;
};

TEST_F(CodeSearch, AnExactCodeChoosesWithoutTheList)
{
    // No driver is registered: a list shown here would fail the test.
    for (const char *typed : {"D0001", " d0001  "}) {
        ASSERT_TRUE(dialog.SearchListing(QLatin1String(typed), 1)) << typed;
        EXPECT_EQ(dialog.DoctorRecord().ResultCode, QStringLiteral("D0001"));
        EXPECT_EQ(dialog.DoctorRecord().Lastname, QStringLiteral("Villanueva"));
        EXPECT_EQ(dialog.DoctorRecord().FirstName, QStringLiteral("Ramon"));
        EXPECT_EQ(dialog.DoctorRecord().MiddleName, QStringLiteral("Cruz"));
    }
}

TEST_F(CodeSearch, TypingNarrowsTheListAndEnterChoosesTheCurrentRow)
{
    QStringList before, after;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        before = listed(form);
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("an"));
        after = listed(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Down);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.SearchListing(QString(), 1));
    EXPECT_EQ(before, (QStringList{QStringLiteral("D0002|Lacson, Teresita Ramos"), QStringLiteral("D0003|Tan, Paolo"),
                                   QStringLiteral("D0001|Villanueva, Ramon Cruz")}));
    EXPECT_EQ(after, (QStringList{QStringLiteral("D0003|Tan, Paolo"), QStringLiteral("D0001|Villanueva, Ramon Cruz")}));
    EXPECT_EQ(dialog.DoctorRecord().ResultCode, QStringLiteral("D0001"));
}

TEST_F(CodeSearch, AnUnmatchedTextOpensTheListWithItAndEscGivesUp)
{
    ASSERT_TRUE(dialog.SearchListing(QStringLiteral("D0002"), 1));
    QString filter;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        filter = static_cast<frmTermSearch &>(form).txtSearch->Text();
        EXPECT_TRUE(listed(form).isEmpty());
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.SearchListing(QStringLiteral(" Nobody "), 1));
    EXPECT_EQ(filter, QStringLiteral("Nobody"));
    EXPECT_EQ(dialog.DoctorRecord().ResultCode, QStringLiteral("D0002")); // the earlier choice stays
    EXPECT_FALSE(frmTermSearch::instance().isLoaded());
}

TEST_F(CodeSearch, ADoubleClickChoosesAndEnterOnAnEmptyListDoesNothing)
{
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("zz"));
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return); // nothing listed: stays open
        EXPECT_TRUE(form.isLoaded());
        auto &w = static_cast<frmTermSearch &>(form);
        w.txtSearch->setText(QStringLiteral("D0003"));
        w.grdList->DblClick();
    });
    ASSERT_TRUE(dialog.SearchListing(QString(), 1));
    EXPECT_EQ(dialog.DoctorRecord().ResultCode, QStringLiteral("D0003"));
    EXPECT_EQ(dialog.DoctorRecord().MiddleName, QString());
}

TEST_F(CodeSearch, WithoutSearchModeOnlyACodeCounts)
{
    dialog.SearchMode = false;
    EXPECT_FALSE(dialog.SearchListing(QString(), 1));
    EXPECT_FALSE(dialog.SearchListing(QStringLiteral("Tan"), 1));
    EXPECT_TRUE(dialog.SearchListing(QStringLiteral("D0003"), 1));
}

TEST_F(CodeSearch, StationsAreAKindToo)
{
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        EXPECT_EQ(listed(form).size(), 4);
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("pedia"));
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.SearchListing(QString(), 10));
    EXPECT_EQ(dialog.StationRecord().ResultCode, QStringLiteral("PEDIA"));
    EXPECT_EQ(dialog.StationRecord().Station, QStringLiteral("Pediatric Ward"));
}

TEST_F(CodeSearch, AnUnknownKindOrAMissingConnectionRaises)
{
    EXPECT_THROW(dialog.SearchListing(QStringLiteral("x"), 99), Error);
    TermDialog unconnected;
    EXPECT_THROW(unconnected.SearchListing(QStringLiteral("x"), 1), Error);
}

class HostileSearch : public CodeSearch, public ::testing::WithParamInterface<test::HostileText> {};

// A doctor whose last name is the hostile text is found by it, and only that doctor: wildcards and
// quotes the nurse types are taken as the characters they are.
TEST_P(HostileSearch, TextIsSearchedLetterForLetter)
{
    const QString text = GetParam().text;
    db.build().doctor({QStringLiteral("H0001"), text, QStringLiteral("Hostile"), QString(), QString()});
    db.build().doctor({QStringLiteral("H0002"), QStringLiteral("Decoy"), QStringLiteral("Plain"), QString(), QString()});
    QStringList found;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        found = listed(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.SearchListing(text, 1));
    ASSERT_EQ(found.size(), 1) << found.join(u';').left(200).toStdString();
    EXPECT_EQ(dialog.DoctorRecord().ResultCode, QStringLiteral("H0001"));
    EXPECT_EQ(dialog.DoctorRecord().Lastname, text);
    EXPECT_EQ(db.connection().execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoDoctor")).value(0).toInt(), 5);
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileSearch, ::testing::ValuesIn(test::hostileTexts()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CodeSearch, TypedWildcardsAreCharacters)
{
    db.build().doctor({QStringLiteral("W0001"), QStringLiteral("Cruz_Santos"), QStringLiteral("A"), QString(), QString()});
    db.build().doctor({QStringLiteral("W0002"), QStringLiteral("CruzXSantos"), QStringLiteral("B"), QString(), QString()});
    db.build().doctor({QStringLiteral("W0003"), QStringLiteral("Full 100%"), QStringLiteral("C"), QString(), QString()});
    db.build().doctor({QStringLiteral("W0004"), QStringLiteral("Full 1000"), QStringLiteral("D"), QString(), QString()});
    QStringList underscore, percent;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("z_S"));
        underscore = listed(form);
        static_cast<frmTermSearch &>(form).txtSearch->setText(QString());
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("100%"));
        percent = listed(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.SearchListing(QString(), 1));
    EXPECT_EQ(underscore, QStringList{QStringLiteral("W0001|Cruz_Santos, A")});
    EXPECT_EQ(percent, QStringList{QStringLiteral("W0003|Full 100%, C")});
}

} // namespace
} // namespace caretide::TermFind
