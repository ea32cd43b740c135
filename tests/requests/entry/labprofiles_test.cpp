// The laboratory profiles' routines on a small pair of grids: a profile grid and a request-entry grid
// (code in column 1). The test hospital's profiles: P10 (FBS L010, BUN L015, creatinine L014, uric
// acid L016) and DIAB5 (FBS L010, HbA1c L012) share the fasting blood sugar.
#include "support/QtPrinting.h"
#include "platform/controls/FlexGrid.h"
#include "requests/entry/LabProfiles.h"
#include "support/FormTesting.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace caretide {
namespace {

const QString Chemistry = QStringLiteral("CHEMISTRY PANEL (FBS, BUN, CREA, URIC ACID)");
const QString Diabetic = QStringLiteral("DIABETIC PANEL (FBS, HBA1C)");

// Works on bare grids with no main window. The database is signed on, the profile grid is laid out
// by the code under test, and the entry grid gets 17 columns with one blank row under its header.
class LabProfiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.signOn();
        layOutProfileGrid(profiles);
        entry.setCols(17);
        entry.setRows(2);
    }

    // The profile grid's rows, "ExamID ExamName ProfileID ProfileName" each.
    QStringList profileRows() const
    {
        QStringList rows;
        for (int r = 1; r < profiles.Rows(); ++r)
            rows << QStringList{profiles.TextMatrix(r, 1), profiles.TextMatrix(r, 2), profiles.TextMatrix(r, 3), profiles.TextMatrix(r, 4)}.join(u'|');
        return rows;
    }
    QStringList entryCodes() const
    {
        QStringList codes;
        for (int r = 1; r < entry.Rows(); ++r)
            codes << entry.TextMatrix(r, 1);
        return codes;
    }
    // Every other column of a row gets "x" and its number, so a test can see which columns an
    // emptying clears. Column 0 is left alone.
    void enter(const QStringList &codes)
    {
        entry.setRows(static_cast<int>(codes.size()) + 1);
        for (int r = 0; r < codes.size(); ++r)
            for (int c = 1; c < entry.Cols(); ++c)
                entry.setTextMatrix(r + 1, c, c == 1 ? codes[r] : QStringLiteral("x%1").arg(c));
    }

    test::TestDatabase db;
    test::ScriptedMessages messages;
    controls::FlexGrid profiles;
    controls::FlexGrid entry;
};

TEST_F(LabProfiles, LoadingAProfileFillsTheBlankRowThenAppends)
{
    EXPECT_EQ(profiles.Cols(), 5);
    EXPECT_EQ((std::vector<int>{profiles.ColWidth(0), profiles.ColWidth(1), profiles.ColWidth(2), profiles.ColWidth(3), profiles.ColWidth(4)}),
              (std::vector<int>{1, 700, 2000, 700, 2000}));
    // L001 is not a profile, so the call returns false and the grid keeps its one blank row.
    EXPECT_FALSE(Load_ProfileList(QStringLiteral("L001"), profiles));
    EXPECT_EQ(profileRows(), QStringList{QStringLiteral("|||")});

    // Blanks around the ID are trimmed. The first profile fills the blank row and the second
    // appends, so FBS L010 appears under both profiles.
    EXPECT_TRUE(Load_ProfileList(QStringLiteral(" P10 "), profiles));
    EXPECT_TRUE(Load_ProfileList(QStringLiteral("DIAB5"), profiles));
    EXPECT_EQ(profileRows(), (QStringList{"L010|FASTING BLOOD SUGAR|P10|" + Chemistry, "L015|BLOOD UREA NITROGEN|P10|" + Chemistry,
                                          "L014|CREATININE|P10|" + Chemistry, "L016|URIC ACID|P10|" + Chemistry,
                                          "L010|FASTING BLOOD SUGAR|DIAB5|" + Diabetic,
                                          "L012|GLYCOSYLATED HEMOGLOBIN (HBA1C)|DIAB5|" + Diabetic}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LabProfiles, AMemberIsRefusedWhileAProfileOfItIsOrdered)
{
    ASSERT_TRUE(Load_ProfileList(QStringLiteral("P10"), profiles));
    ASSERT_TRUE(Load_ProfileList(QStringLiteral("DIAB5"), profiles));
    // L010 is refused with the first profile that holds it, the chemistry panel. L099 and an empty
    // code pass without a prompt, hence exactly one message.
    EXPECT_TRUE(Check_ExamInProfile(QStringLiteral("L010"), profiles));
    EXPECT_FALSE(Check_ExamInProfile(QStringLiteral("L099"), profiles));
    EXPECT_FALSE(Check_ExamInProfile(QString(), profiles));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, "This Exam FASTING BLOOD SUGAR is included in this Profile(" + Chemistry + ")");
    EXPECT_EQ(messages.last().icon(), vbExclamation);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));

    // The chemistry panel goes: its members with it, but the shared one stays refused for the other.
    Remove_ProfileRows(QStringLiteral("P10 "), profiles);
    EXPECT_EQ(profileRows().size(), 2);
    EXPECT_FALSE(Check_ExamInProfile(QStringLiteral("L015"), profiles));
    EXPECT_TRUE(Check_ExamInProfile(QStringLiteral("L010"), profiles));
    EXPECT_EQ(messages.last().prompt, "This Exam FASTING BLOOD SUGAR is included in this Profile(" + Diabetic + ")");

    // A code that is no ordered profile changes nothing; the last profile leaves one blank row.
    Remove_ProfileRows(QStringLiteral("L010"), profiles);
    EXPECT_EQ(profileRows().size(), 2);
    Remove_ProfileRows(QStringLiteral("DIAB5"), profiles);
    EXPECT_EQ(profileRows(), QStringList{QStringLiteral("|||")});
    // Removing a profile that is no longer there leaves the single blank row as it is.
    Remove_ProfileRows(QStringLiteral("DIAB5"), profiles);
    EXPECT_EQ(profileRows(), QStringList{QStringLiteral("|||")});
    EXPECT_FALSE(Check_ExamInProfile(QStringLiteral("L010"), profiles));
}

TEST_F(LabProfiles, OrderedMembersAreAnnouncedOnceAndTakenOutOfTheEntryGrid)
{
    ASSERT_TRUE(Load_ProfileList(QStringLiteral("P10"), profiles));
    // The entry grid holds an x-ray code, a member, a non-member, and FBS with a trailing blank.
    enter({QStringLiteral("X001"), QStringLiteral("L014"), QStringLiteral("L030"), QStringLiteral("L010 ")});
    // Only creatinine, the first member in entry order, is announced, although FBS is a member
    // too.
    EXPECT_TRUE(Check_ProfileInOrders(profiles, entry, 1));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, "The Exam CREATININE in the ORDER LIST is included in this Profile(" + Chemistry + ")");
    EXPECT_EQ(messages.last().icon(), vbExclamation);

    Remove_ProfileFromOrders(profiles, entry, 1);
    // Both members go, "L010 " included despite its blank, and the remaining codes keep their
    // order.
    EXPECT_EQ(entryCodes(), (QStringList{"X001", "L030"}));
    EXPECT_FALSE(Check_ProfileInOrders(profiles, entry, 1));

    // The only row is emptied up to column 15 instead of removed.
    enter({QStringLiteral("L016")});
    // With a single data row, the row is kept and only columns 1 to 15 are emptied.
    Remove_ProfileFromOrders(profiles, entry, 1);
    ASSERT_EQ(entry.Rows(), 2);
    for (int c = 1; c <= 15; ++c)
        EXPECT_EQ(entry.TextMatrix(1, c), QString()) << c;
    EXPECT_EQ(entry.TextMatrix(1, 16), QStringLiteral("x16"));
    EXPECT_FALSE(Check_ProfileInOrders(profiles, entry, 1));
    // Neither the removals nor the later check added a prompt.
    EXPECT_EQ(messages.shown().size(), 1u);
}

} // namespace
} // namespace caretide
