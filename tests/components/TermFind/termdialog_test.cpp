/*
 * Tests TermDialog::SearchListing against a seeded test database for doctors, stations and each
 * examination kind. An exact active code fills that kind's record at once and shows no window; any
 * other text opens frmTermSearch. While that form is shown modally, a driver registered with
 * drivers.once types into it, presses keys or double-clicks it, and SearchListing returns only
 * after the form closes. Each CodeSearch test first connects the dialog to its own database and
 * turns SearchMode on. The cases cover filtering, choosing, giving up, literal wildcards and
 * hostile text, sections, inactive items, errors and Initialize_Classes.
 */
#include "components/TermFind/TermDialog.h"
#include "components/TermFind/frmTermSearch.h"
#include "platform/Error.h"
#include "platform/db/EmbeddedConnection.h"
#include "support/FormTesting.h"
#include "support/HostileText.h"
#include "support/TestDatabase.h"
#include "support/SchemaWidths.h"

#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>

namespace caretide::TermFind {
namespace {

using forms::Form;

class CodeSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection must be set before any search: AnUnknownKindOrAMissingConnectionRaises
        // shows that an unconnected dialog throws Error. SearchMode must be on for text that is
        // not a code to open the list; WithoutSearchModeOnlyACodeCounts covers the case with it
        // off.
        dialog.setConnection(&db.connection());
        dialog.SearchMode = true;
    }

    // The list's rows as shown: code and name of each.
    static QStringList listed(Form &form)
    {
        // The cast holds because every driver is registered under the name frmTermSearch, so the
        // form passed in is that window.
        auto &w = static_cast<frmTermSearch &>(form);
        QStringList rows;
        // Reading starts at row 1, and rows whose code cell is blank are left out. A grid that
        // matches nothing therefore yields an empty list rather than blank entries.
        for (int r = 1; r < w.grdList->Rows(); ++r) {
            if (!w.grdList->TextMatrix(r, 1).isEmpty())
                rows << w.grdList->TextMatrix(r, 1) + u'|' + w.grdList->TextMatrix(r, 2);
        }
        return rows;
    }

    test::TestDatabase db;
    test::ScriptedMessages messages;
    test::ModalDrivers drivers;
    // Members are destroyed in reverse order, so the dialog goes first, while the database whose
    // connection it holds still exists.
    TermDialog dialog;
};

TEST_F(CodeSearch, AnExactCodeChoosesWithoutTheList)
{
    // No driver is registered: a list shown here would fail the test.
    for (const char *typed : {"D0001", " d0001  "}) {
        // Both the plain code and the padded lower-case one choose D0001. The typed text is
        // therefore trimmed and matched without regard to case before any list would be shown.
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
    // The lambda runs while the form is shown. It records the list before and after typing, then
    // moves down one row and chooses it.
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        before = listed(form);
        // "an" keeps Tan and Villanueva, whose names contain it. It drops Lacson, Teresita Ramos,
        // which does not.
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("an"));
        after = listed(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Down);
        // The current row starts on the first match, Tan. Down moves it to Villanueva, so Enter
        // chooses D0001.
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.SearchListing(QString(), 1));
    // Rows are ordered by last name and read "Last, First Middle". The middle name is left off
    // when it is empty, as with Tan.
    EXPECT_EQ(before, (QStringList{QStringLiteral("D0002|Lacson, Teresita Ramos"), QStringLiteral("D0003|Tan, Paolo"),
                                   QStringLiteral("D0001|Villanueva, Ramon Cruz")}));
    EXPECT_EQ(after, (QStringList{QStringLiteral("D0003|Tan, Paolo"), QStringLiteral("D0001|Villanueva, Ramon Cruz")}));
    EXPECT_EQ(dialog.DoctorRecord().ResultCode, QStringLiteral("D0001"));
}

TEST_F(CodeSearch, AnUnmatchedTextOpensTheListWithItAndEscGivesUp)
{
    // A first choice is made so the test can later check that giving up leaves it in place.
    ASSERT_TRUE(dialog.SearchListing(QStringLiteral("D0002"), 1));
    QString filter;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        // The search box is read on arrival, so the text SearchListing passed in can be checked:
        // it arrives trimmed.
        filter = static_cast<frmTermSearch &>(form).txtSearch->Text();
        EXPECT_TRUE(listed(form).isEmpty());
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Escape);
    });
    // Escape closes the list without a choice, so SearchListing returns false.
    EXPECT_FALSE(dialog.SearchListing(QStringLiteral(" Nobody "), 1));
    EXPECT_EQ(filter, QStringLiteral("Nobody"));
    EXPECT_EQ(dialog.DoctorRecord().ResultCode, QStringLiteral("D0002")); // the earlier choice stays
    EXPECT_FALSE(frmTermSearch::instance().isLoaded());
}

TEST_F(CodeSearch, ADoubleClickChoosesAndEnterOnAnEmptyListDoesNothing)
{
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        // "zz" matches no doctor, so the Enter that follows has no row to choose.
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("zz"));
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return); // nothing listed: stays open
        EXPECT_TRUE(form.isLoaded());
        auto &w = static_cast<frmTermSearch &>(form);
        // The text is set directly and not typed. The double click then chooses the current row,
        // which the expected result shows to be D0003.
        w.txtSearch->setText(QStringLiteral("D0003"));
        w.grdList->DblClick();
    });
    ASSERT_TRUE(dialog.SearchListing(QString(), 1));
    EXPECT_EQ(dialog.DoctorRecord().ResultCode, QStringLiteral("D0003"));
    // Tan has no middle name, so the chosen record's MiddleName is empty, as in the listed row
    // "Tan, Paolo".
    EXPECT_EQ(dialog.DoctorRecord().MiddleName, QString());
}

TEST_F(CodeSearch, WithoutSearchModeOnlyACodeCounts)
{
    dialog.SearchMode = false;
    // With SearchMode off, no list opens, since no driver is registered. Empty text and a name
    // both return false; only the code D0003 succeeds.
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
    // Kind 10 searches stations. Four are listed, "pedia" narrows them, and Enter chooses PEDIA,
    // whose record is read through StationRecord rather than DoctorRecord.
    ASSERT_TRUE(dialog.SearchListing(QString(), 10));
    EXPECT_EQ(dialog.StationRecord().ResultCode, QStringLiteral("PEDIA"));
    EXPECT_EQ(dialog.StationRecord().Station, QStringLiteral("Pediatric Ward"));
}

TEST_F(CodeSearch, AnUnknownKindOrAMissingConnectionRaises)
{
    // An unlisted kind raises Error even on a connected dialog. A dialog with no connection raises
    // even for the doctor kind.
    EXPECT_THROW(dialog.SearchListing(QStringLiteral("x"), 99), Error);
    TermDialog unconnected;
    EXPECT_THROW(unconnected.SearchListing(QStringLiteral("x"), 1), Error);
}

// Runs the CodeSearch fixture once for each hostile text.
class HostileSearch : public CodeSearch, public ::testing::WithParamInterface<test::HostileText> {};

// A doctor whose last name is the hostile text is found by it, and only that doctor: wildcards and
// quotes the nurse types are taken as the characters they are.
TEST_P(HostileSearch, TextIsSearchedLetterForLetter)
{
    // The name as long as the doctor's last name's column keeps.
    const QString text = test::fitting(GetParam().text, QStringLiteral("BUILD_FILE..tbCoDoctor.Lastname"));
    // A second doctor with a plain name is added, so a search that matched everything would list
    // two rows instead of one.
    db.build().doctor({QStringLiteral("H0001"), text, QStringLiteral("Hostile"), QString(), QString()});
    db.build().doctor({QStringLiteral("H0002"), QStringLiteral("Decoy"), QStringLiteral("Plain"), QString(), QString()});
    QStringList found;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        found = listed(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.SearchListing(text, 1));
    // The failure message is cut to 200 characters because the listed rows may hold long hostile
    // text.
    ASSERT_EQ(found.size(), 1) << found.join(u';').left(200).toStdString();
    EXPECT_EQ(dialog.DoctorRecord().ResultCode, QStringLiteral("H0001"));
    EXPECT_EQ(dialog.DoctorRecord().Lastname, text);
    // Five rows means the three seeded doctors plus the two added here. The hostile text added or
    // removed no row.
    EXPECT_EQ(db.connection().execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoDoctor")).value(0).toInt(), 5);
}

// Each instance is named after the HostileText's name so a failing text can be identified.
INSTANTIATE_TEST_SUITE_P(Texts, HostileSearch, ::testing::ValuesIn(test::hostileTexts()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CodeSearch, TypedWildcardsAreCharacters)
{
    // W0001 and W0002 differ only where '_' would match any one character, so a pattern-style
    // match of "z_S" would list both.
    db.build().doctor({QStringLiteral("W0001"), QStringLiteral("Cruz_Santos"), QStringLiteral("A"), QString(), QString()});
    db.build().doctor({QStringLiteral("W0002"), QStringLiteral("CruzXSantos"), QStringLiteral("B"), QString(), QString()});
    // Likewise "100%" as a pattern would also match "Full 1000". Taken literally, it matches only
    // W0003.
    db.build().doctor({QStringLiteral("W0003"), QStringLiteral("Full 100%"), QStringLiteral("C"), QString(), QString()});
    db.build().doctor({QStringLiteral("W0004"), QStringLiteral("Full 1000"), QStringLiteral("D"), QString(), QString()});
    QStringList underscore, percent;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("z_S"));
        underscore = listed(form);
        // The box is cleared so "100%" is searched by itself and not after "z_S".
        static_cast<frmTermSearch &>(form).txtSearch->setText(QString());
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("100%"));
        percent = listed(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Escape);
    });
    // The lists are captured inside the driver; Escape then makes the call return false.
    EXPECT_FALSE(dialog.SearchListing(QString(), 1));
    EXPECT_EQ(underscore, QStringList{QStringLiteral("W0001|Cruz_Santos, A")});
    EXPECT_EQ(percent, QStringList{QStringLiteral("W0003|Full 100%, C")});
}

// ---- Every kind the callers use: an exact code fills the kind's record ----

struct KindCase {
    // Names the test instance and is what PrintTo prints.
    const char *name;
    // The kind number passed to SearchListing.
    int kind;
    const char *code;
    // Copied into OtherSectionID before the search; empty for kinds that do not use a section.
    const char *section;
    // Checks run on the dialog after the search, reading the record for this kind.
    std::function<void(const TermDialog &)> expect;
};
// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const KindCase &c, std::ostream *os) { *os << c.name; }

const KindCase kindCases[] = {
    {"Diets", 6, "cl", "", [](const TermDialog &d) {
         EXPECT_EQ(d.DietRecord().ResultCode, QStringLiteral("CL"));
         EXPECT_EQ(d.DietRecord().Diet, QStringLiteral("CLEAR LIQUID"));
         EXPECT_EQ(d.DietRecord().Remarks, QStringLiteral("No milk"));
     }},
    {"CT", 14, "C001", "", [](const TermDialog &d) {
         EXPECT_EQ(d.CTExamRecord().CTExam, QStringLiteral("CRANIAL CT SCAN, PLAIN"));
         EXPECT_EQ(d.CTExamRecord().RateA, Money::fromDouble(4500));
         EXPECT_EQ(d.CTExamRecord().RateE, Money::fromDouble(7200));
     }},
    {"Dosages", 16, "TID", "", [](const TermDialog &d) {
         EXPECT_EQ(d.DosageRecord().ResultCode, QStringLiteral("TID"));
         EXPECT_DOUBLE_EQ(d.DosageRecord().Frequency, 3);
     }},
    {"HeartStation", 17, "H001", "", [](const TermDialog &d) { EXPECT_EQ(d.HSExamRecord().HSExam, QStringLiteral("ECG, 12 LEADS")); }},
    {"Laboratory", 18, "L025", "", [](const TermDialog &d) {
         const LabExamRecordType &r = d.LabExamRecord();
         EXPECT_EQ(r.ResultCode, QStringLiteral("L025"));
         EXPECT_EQ(r.LabExam, QStringLiteral("CK-MB"));
         EXPECT_EQ(r.LabSectionID, QStringLiteral("BC"));
         // The eight expected rates, from a to h.
         const double expected[] = {900, 1035, 1170, 1260, 1440, 900, 1125, 1350};
         for (int i = 0; i < 8; ++i)
             EXPECT_EQ(r.Rate(QString(QChar(u'a' + i))), Money::fromDouble(expected[i])) << i;
         EXPECT_EQ(r.Rate(QStringLiteral("I")), Money::fromDouble(0));
     }},
    {"Nuclear", 20, "N001", "", [](const TermDialog &d) { EXPECT_EQ(d.NuclearExamRecord().NuclearExam, QStringLiteral("THYROID SCAN")); }},
    {"OtherRevenueOfTheSection", 21, "HC001", "HC", [](const TermDialog &d) {
         EXPECT_EQ(d.OtherRevenueRecord().OtherRevenue, QStringLiteral("EAR IRRIGATION"));
         EXPECT_EQ(d.OtherRevenueRecord().RateH, Money::fromDouble(675));
     }},
    {"Rehabilitation", 23, "P003", "", [](const TermDialog &d) { EXPECT_EQ(d.PTExamRecord().PTExam, QStringLiteral("HOT MOIST PACK")); }},
    {"Pulmonary", 25, "R001", "", [](const TermDialog &d) { EXPECT_EQ(d.RTSExamRecord().RTSExam, QStringLiteral("NEBULIZATION")); }},
    {"Ultrasound", 27, "U003", "", [](const TermDialog &d) { EXPECT_EQ(d.UltrasoundRecord().UltraExam, QStringLiteral("KUB ULTRASOUND")); }},
    {"Xray", 29, "X001", "", [](const TermDialog &d) {
         EXPECT_EQ(d.XrayExamRecord().XrayExam, QStringLiteral("CHEST PA"));
         EXPECT_EQ(d.XrayExamRecord().RateB, Money::fromDouble(400));
     }},
};

class EveryKind : public CodeSearch, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EveryKind, AnExactCodeFillsTheKindsRecord)
{
    // Set before every search, so kinds with an empty section run with OtherSectionID empty.
    dialog.OtherSectionID = QLatin1String(GetParam().section);
    ASSERT_TRUE(dialog.SearchListing(QLatin1String(GetParam().code), GetParam().kind));
    GetParam().expect(dialog);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, ::testing::ValuesIn(kindCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CodeSearch, OtherRevenueIsSearchedInTheSectionOnly)
{
    // The padding around EC shows that the section ID is trimmed before use.
    dialog.OtherSectionID = QStringLiteral(" EC ");
    QStringList shown;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        shown = listed(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Escape);
    });
    // HC001 exists, but only in section HC, so it neither matches as a code nor appears in the EC
    // list.
    EXPECT_FALSE(dialog.SearchListing(QStringLiteral("HC001"), 21)); // a code of another section is no match
    EXPECT_EQ(shown, QStringList()); // and the list holds no item of that text in this section
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        shown = listed(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.SearchListing(QString(), 21));
    // The EC items are ordered by name, not by code, so the first row, and the one Enter chooses,
    // is EC003.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("EC003|FUNDOSCOPY"), QStringLiteral("EC002|TONOMETRY"),
                                  QStringLiteral("EC001|VISUAL ACUITY TEST")}));
    EXPECT_EQ(dialog.OtherRevenueRecord().ResultCode, QStringLiteral("EC003"));
}

TEST_F(CodeSearch, InactiveItemsAreNotOffered)
{
    // Status 'I' marks the doctor inactive. With SearchMode off no list opens, so false means the
    // code itself no longer matches.
    db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoDoctor SET Status = 'I' WHERE DoctorID = 'D0003'"));
    dialog.SearchMode = false;
    EXPECT_FALSE(dialog.SearchListing(QStringLiteral("D0003"), 1));
}

TEST_F(CodeSearch, InitializeClassesForgetsTheChosenRecords)
{
    ASSERT_TRUE(dialog.SearchListing(QStringLiteral("D0001"), 1));
    ASSERT_TRUE(dialog.SearchListing(QStringLiteral("L001"), 18));
    // Both the doctor and the lab record are cleared, including lab rates, which go back to zero.
    dialog.Initialize_Classes();
    EXPECT_EQ(dialog.DoctorRecord().ResultCode, QString());
    EXPECT_EQ(dialog.LabExamRecord().ResultCode, QString());
    EXPECT_TRUE(dialog.LabExamRecord().RateA.isZero());
}

} // namespace
} // namespace caretide::TermFind
