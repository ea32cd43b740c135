/*
 * Tests the ICD diagnosis lookup of DiagnosisFinder against the test database. A code already in
 * the catalogue is taken as it is; otherwise the term search window opens, and a scripted driver
 * types into it, reads its grid and presses keys. Each test arms drivers.once before calling
 * ValidateICDCode, because only the armed callback can act inside that window. SetUp points the
 * finder at the test database's connection before any lookup runs.
 */
#include "components/DiagnosisLookup/DiagnosisFinder.h"
#include "components/TermFind/frmTermSearch.h"
#include "platform/Error.h"
#include "platform/db/EmbeddedConnection.h"
#include "support/FormTesting.h"
#include "support/HostileText.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace caretide::DiagnosisLookup {
namespace {

using forms::Form;
using TermFind::frmTermSearch;

class IcdSearch : public ::testing::Test {
protected:
    void SetUp() override { finder.setActiveConnection(&db.connection()); }

    // Reads the grid from row 1, so the header row 0 is skipped. Only rows with a filled column 1
    // are kept, each written as "code|description". When nothing is listed, the result is empty.
    static QStringList listed(Form &form)
    {
        auto &w = static_cast<frmTermSearch &>(form);
        QStringList rows;
        for (int r = 1; r < w.grdList->Rows(); ++r)
            if (!w.grdList->TextMatrix(r, 1).isEmpty())
                rows << w.grdList->TextMatrix(r, 1) + u'|' + w.grdList->TextMatrix(r, 2);
        return rows;
    }

    test::TestDatabase db;
    test::ScriptedMessages messages;
    test::ModalDrivers drivers;
    DiagnosisFinder finder;
};

TEST_F(IcdSearch, ACodeOfTheCatalogueIsConfirmedWithoutTheList)
{
    // No driver is armed here, so the code must be accepted without the list. The input is trimmed
    // and upper-cased: " j18.9 " becomes "J18.9".
    finder.clsICD.isphilhealth = true;
    ASSERT_TRUE(finder.ValidateICDCode(QStringLiteral(" j18.9 "), QStringLiteral("Diagnosis")));
    EXPECT_EQ(finder.clsICD.ICDCode, QStringLiteral("J18.9"));
}

TEST_F(IcdSearch, TheListMarksPhilhealthCodesAndEnterChooses)
{
    finder.clsICD.isphilhealth = true;
    QStringList shown;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("pneumonia"));
        shown = listed(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
    });
    // Enter, with no row moved, takes the first listed row, J15.9. That sets ICDCode.
    ASSERT_TRUE(finder.ValidateICDCode());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("J15.9|Bacterial pneumonia, unspecified (PHIC)"),
                                  QStringLiteral("J18.9|Pneumonia, unspecified (PHIC)")}));
    EXPECT_EQ(finder.clsICD.ICDCode, QStringLiteral("J15.9"));

    // With isphilhealth cleared, the descriptions carry no (PHIC) mark, and the seed "bronchitis"
    // lists a single row.
    finder.clsICD.isphilhealth = false;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        shown = listed(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Down);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
    });
    ASSERT_TRUE(finder.ValidateICDCode(QStringLiteral("bronchitis"), QStringLiteral("Diagnosis")));
    EXPECT_EQ(shown, QStringList{QStringLiteral("J20.9|Acute bronchitis, unspecified")});
    EXPECT_EQ(finder.clsICD.ICDCode, QStringLiteral("J20.9")); // Down stops at the last row
}

TEST_F(IcdSearch, GivingUpKeepsTheEarlierCode)
{
    // A valid code is set first, so that every refused search afterwards can be checked not to
    // overwrite it.
    ASSERT_TRUE(finder.ValidateICDCode(QStringLiteral("A90"), QStringLiteral("Diagnosis")));
    for (const test::HostileText &h : test::hostileTexts()) {
        QStringList shown = {QStringLiteral("not run")};
        drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
            shown = listed(form);
            test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Escape);
        });
        EXPECT_FALSE(finder.ValidateICDCode(h.text, QStringLiteral("Diagnosis"))) << h.name;
        // The list must be empty rather than still "not run". This proves the callback ran and
        // that no text listed any row.
        EXPECT_TRUE(shown.isEmpty()) << h.name;
    }
    EXPECT_EQ(finder.clsICD.ICDCode, QStringLiteral("A90"));
}

TEST_F(IcdSearch, OnlyTheDiagnosisCatalogueExists)
{
    // Any catalogue other than "Diagnosis" raises Error, and so does a finder whose connection was
    // never set.
    EXPECT_THROW(finder.ValidateICDCode(QStringLiteral("A90"), QStringLiteral("Procedure")), Error);
    DiagnosisFinder unconnected;
    EXPECT_THROW(unconnected.ValidateICDCode(QStringLiteral("A90")), Error);
}

} // namespace
} // namespace caretide::DiagnosisLookup
