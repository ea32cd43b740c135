// The discharge order's coded final diagnosis: stored diagnoses, tags and posted procedures as loaded,
// the tagging rules against colours, totals and the attending doctor's fee, amounts that round, and
// entering codes.
#include "OrderFixture.h"

#include "platform/forms/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace caretide {
namespace {

const char *tagOf(frmHBPS &order, int row)
{
    // Like the editor test's tagOf, only column 3's back colour decides the tag.
    const QColor back = order.mshflxICD->model().cell(row, 3).back;
    if (back == forms::vbColor(0xC0FFC0))
        return "first";
    if (back == forms::vbColor(0xFFFFC0))
        return "second";
    return "none";
}

// The row as shown: ICD|RVS|description|case rate|hospital fee|professional fee|tag.
QString rowText(frmHBPS &order, int row)
{
    controls::FlexGrid &g = *order.mshflxICD;
    return QStringList{g.TextMatrix(row, 1), g.TextMatrix(row, 2), g.TextMatrix(row, 3), g.TextMatrix(row, 5),
                       g.TextMatrix(row, 6), g.TextMatrix(row, 7), QLatin1String(tagOf(order, row))}
        .join(u'|');
}

void rightClick(controls::FlexGrid &grid, int row)
{
    // Sends only a right-button press, with no release. The test expects the menu to be handled on
    // the press.
    QWidget *target = grid.viewport();
    QPoint at;
    if (row == 0) {
        // Row 0 is hit on the header's viewport, 5 pixels into column 3, since the heading is not
        // a row of the grid's viewport.
        target = grid.horizontalHeader()->viewport();
        at = QPoint(grid.columnViewportPosition(3) + 5, 5);
    } else {
        // Scrolled back to the top so that the row's cell has a visible rectangle to aim at.
        grid.setTopRow(1);
        at = grid.visualRect(grid.model().index(row, 3)).center();
    }
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

class FinalDiagnosis : public test::OrderGridsTest {};

TEST_F(FinalDiagnosis, WithoutStoredDiagnosesNineEmptyRowsWithTheirSearchButtons)
{
    frmHBPS &order = openOrder();
    // One heading row plus nine empty rows.
    ASSERT_EQ(order.mshflxICD->Rows(), 10);
    EXPECT_EQ(order.mshflxICD->TextMatrix(0, 3), QStringLiteral("Description/Diagnosis"));
    for (int row = 1; row < 10; ++row)
        EXPECT_EQ(rowText(order, row), QStringLiteral("||||||none")) << row;
    // Beside each row shown, and over nothing under the grid.
    ASSERT_EQ(order.cmdICDSearch.size(), 10u);
    // The first search button shows; the loop below checks only the buttons that are visible.
    EXPECT_TRUE(order.cmdICDSearch[0]->isVisibleTo(order.window()));
    for (int i = 0; i < 9; ++i) {
        if (!order.cmdICDSearch[i]->isVisibleTo(order.window()))
            continue;
        EXPECT_TRUE(order.cmdICDSearch[i]->isEnabled()) << i;
        EXPECT_LE(order.cmdICDSearch[i]->geometry().bottom(), order.mshflxICD->geometry().bottom()) << i;
        // Level with its row: the same top and height.
        EXPECT_EQ(order.cmdICDSearch[i]->geometry().top(),
                  order.mshflxICD->y() + order.mshflxICD->viewport()->y() + order.mshflxICD->rowViewportPosition(i + 1))
            << i;
        // Button i sits beside grid row i + 1, so its height must match that row's.
        EXPECT_EQ(order.cmdICDSearch[i]->height(), order.mshflxICD->rowHeight(i + 1)) << i;
    }
    // The tenth button has no row of its own among the nine and stays hidden.
    EXPECT_FALSE(order.cmdICDSearch[9]->isVisibleTo(order.window()));
    EXPECT_EQ(order.lblHF->Caption(), QString());
    EXPECT_EQ(order.lblPF->Caption(), QString());
}

TEST_F(FinalDiagnosis, StoredDiagnosesTagsAndPostedProceduresLoad)
{
    diagnoses().diagnoses(Admission, {QStringLiteral("A91"), QStringLiteral("N39.0"), QStringLiteral("K35.8"), QStringLiteral("R50.9"),
                                      QStringLiteral("I10")});
    diagnoses().tag(Admission, QStringLiteral("1"), QString(), QStringLiteral("A91"));
    diagnoses().tag(Admission, QStringLiteral("2"), QString(), QStringLiteral("N39.0"));
    diagnoses().tag(Admission, QStringLiteral("1"), QStringLiteral("44950"), QStringLiteral("K35.8")); // not posted: not restored
    diagnoses().tag(Admission, QString(), QStringLiteral("49505"), QStringLiteral("I10"));               // pairs with a posted one
    diagnoses().tag(Admission, QStringLiteral("2"), QStringLiteral("47562"), QString());
    posted("49505", "REPAIR OF INGUINAL HERNIA");
    posted("47562", "LAPAROSCOPIC CHOLECYSTECTOMY");
    posted("31500", "ENDOTRACHEAL INTUBATION, EMERGENCY");

    frmHBPS &order = openOrder();
    // Stored diagnoses come first, in the order stored. Posted procedures not paired with a stored
    // code follow them, with 31500 ahead of 47562 although it was posted last.
    const QStringList expected = {
        QStringLiteral("A91||Dengue haemorrhagic fever|DENGUE I (DENGUE FEVER AND DHF GRADES I AND II)|7,000|3,000|first"),
        QStringLiteral("N39.0||Urinary tract infection|URINARY TRACT INFECTION|2,450|1,050|second"),
        QStringLiteral("K35.8||Acute appendicitis, surgical|APPENDECTOMY|15,600|8,400|none"),
        QStringLiteral("R50.9||Fever, unspecified|No case rate.|||none"),
        QStringLiteral("I10|49505|REPAIR OF INGUINAL HERNIA|HERNIORRHAPHY|14,700|6,300|none"),
        QStringLiteral("|31500|ENDOTRACHEAL INTUBATION, EMERGENCY||||none"),
        QStringLiteral("|47562|LAPAROSCOPIC CHOLECYSTECTOMY|CHOLECYSTECTOMY|10,850|4,650|second"),
        QStringLiteral("||||||none"),
    };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rowText(order, i + 1), expected[i]) << "row " << i + 1;
    EXPECT_EQ(order.mshflxICD->Rows(), 10); // the posted hernia repair is not taken over twice
    // A row without a case rate draws its case-rate cell in a fore colour other than a row with
    // one.
    EXPECT_EQ(order.mshflxICD->model().cell(4, 5).fore, forms::vbColor(0x0000FF));
    EXPECT_EQ(order.mshflxICD->model().cell(1, 5).fore, forms::vbColor(0xFF0000));
    // The sum of the tagged rows: 7,000 for A91, 2,450 for N39.0 and 10,850 for 47562 make 20,300.
    // The professional fees 3,000, 1,050 and 4,650 make 8,700.
    EXPECT_EQ(order.lblHF->Caption(), QStringLiteral("20,300"));
    EXPECT_EQ(order.lblPF->Caption(), QStringLiteral("8,700"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(FinalDiagnosis, NineStoredDiagnosesPutTheProceduresBelowTheLast)
{
    QStringList codes;
    for (const char *code : {"A90", "A91", "J18.9", "J15.9", "I10", "I21.9", "E11.9", "A09", "I63.9", "K80.2"})
        codes << QLatin1String(code);
    diagnoses().diagnoses(Admission, codes);
    posted("47562", "LAPAROSCOPIC CHOLECYSTECTOMY");
    frmHBPS &order = openOrder();
    // Ten stored diagnoses, one posted procedure and one empty row under them, plus the heading,
    // make 13 rows.
    ASSERT_EQ(order.mshflxICD->Rows(), 13);
    EXPECT_EQ(order.mshflxICD->TextMatrix(10, 1), QStringLiteral("K80.2"));
    EXPECT_EQ(order.mshflxICD->TextMatrix(11, 2), QStringLiteral("47562"));
    EXPECT_EQ(rowText(order, 12), QStringLiteral("||||||none"));
}

// The admission has dengue tagged first, hypertension (a second case rate allowed), myocardial
// infarction (never a second case rate), a fever without case rate and an empty row. The attending
// doctor's fee is 9,999 before each step.
struct TagStep {
    int row;
    const char *choice; // a menu caption, or "" to dismiss the menu
};
struct TagCase {
    const char *name;
    std::vector<TagStep> steps;
    const char *tags; // rows 1 to 3
    const char *hospitalFee;
    const char *professionalFee;
    // Whether the attending doctor's fee cell is emptied. In these cases it is emptied exactly
    // when the first tag ends on a row other than row 1.
    bool feeEmptied;
    const char *message; // the last message, or ""
};

TEST_F(FinalDiagnosis, TaggingRules)
{
    diagnoses().diagnoses(Admission, {QStringLiteral("A91"), QStringLiteral("I10"), QStringLiteral("I21.9"), QStringLiteral("R50.9")});
    diagnoses().tag(Admission, QStringLiteral("1"), QString(), QStringLiteral("A91"));
    const std::vector<TagCase> cases = {
        {"firstMovesToAnotherRow", {{2, "PHIC First Case Rate"}}, "none first none", "6,300", "2,700", true, ""},
        {"firstAgainKeepsTheFee", {{1, "PHIC First Case Rate"}}, "first none none", "7,000", "3,000", false, ""},
        {"secondBesideTheFirst", {{2, "PHIC Second Case Rate"}}, "first second none", "13,300", "5,700", false, ""},
        {"theFirstTaggedSecondLeavesNoFirst", {{1, "PHIC Second Case Rate"}}, "second none none", "3,500", "1,500", false, ""},
        {"secondMovesAndFirstStays", {{2, "PHIC Second Case Rate"}, {1, "PHIC First Case Rate"}, {3, "PHIC First Case Rate"}},
         "none second first", "25,900", "11,100", true, ""},
        {"theSecondTaggedFirstLeavesNoSecond", {{2, "PHIC Second Case Rate"}, {2, "PHIC First Case Rate"}}, "none first none", "6,300", "2,700",
         true, ""},
        {"untag", {{1, "Untag"}}, "none none none", "", "", false, ""},
        {"refusedSecondLeavesEveryRow",
         {{2, "PHIC Second Case Rate"}, {3, "PHIC Second Case Rate"}},
         "first second none",
         "13,300",
         "5,700",
         false,
         "Case rate ACUTE MYOCARDIAL INFARCTION is not allowed for PHIC Case 2.\r\nThis won't be included in PHIC computation."},
        {"noCaseRate", {{4, ""}}, "first none none", "7,000", "3,000", false, "Selected final diagnosis has no corresponding case rate."},
        {"noDescription", {{5, ""}}, "first none none", "7,000", "3,000", false, "Invalid selection. Please select final diagnosis."},
        {"headingRow", {{0, "PHIC First Case Rate"}}, "first none none", "7,000", "3,000", false, ""},
        {"menuDismissed", {{2, ""}}, "first none none", "7,000", "3,000", false, ""},
    };
    for (const TagCase &c : cases) {
        SCOPED_TRACE(c.name);
        frmHBPS &order = openOrder();
        // The attending doctor's fee is set to 9,999 so that each case can show whether tagging
        // emptied it.
        order.mshflxPF->setTextMatrix(1, 2, QStringLiteral("9,999"));
        for (const TagStep &step : c.steps) {
            // The choice is queued before the click, because the menu opens and is answered during
            // the right-click. An empty choice dismisses the menu.
            if (*step.choice)
                popups.choose(QLatin1String(step.choice));
            else
                popups.choose(QString());
            rightClick(*order.mshflxICD, step.row);
        }
        // Only rows 1 to 3 are compared: A91, I10 and I21.9.
        EXPECT_EQ(QStringLiteral("%1 %2 %3").arg(QLatin1String(tagOf(order, 1)), QLatin1String(tagOf(order, 2)), QLatin1String(tagOf(order, 3))),
                  QLatin1String(c.tags));
        EXPECT_EQ(order.lblHF->Caption(), QLatin1String(c.hospitalFee));
        EXPECT_EQ(order.lblPF->Caption(), QLatin1String(c.professionalFee));
        EXPECT_EQ(order.mshflxPF->TextMatrix(1, 2), c.feeEmptied ? QString() : QStringLiteral("9,999"));
        if (*c.message) {
            ASSERT_FALSE(messages.shown().empty());
            EXPECT_EQ(messages.last().prompt, QLatin1String(c.message));
        } else {
            EXPECT_TRUE(messages.shown().empty());
        }
        order.Unload();
        // Cleared so that no menu offered in one case remains in the list for the next.
        popups.offered.clear();
    }
}

TEST_F(FinalDiagnosis, UntagIsOfferedOnlyOnATaggedRow)
{
    diagnoses().diagnoses(Admission, {QStringLiteral("A91"), QStringLiteral("I10")});
    diagnoses().tag(Admission, QStringLiteral("1"), QString(), QStringLiteral("A91"));
    frmHBPS &order = openOrder();
    rightClick(*order.mshflxICD, 1);
    rightClick(*order.mshflxICD, 2);
    ASSERT_EQ(popups.offered.size(), 2u);
    // Row 1 is tagged first and is offered Untag; untagged row 2 is offered only the two case
    // rates.
    EXPECT_EQ(popups.offered[0], (QStringList{QStringLiteral("PHIC First Case Rate"), QStringLiteral("PHIC Second Case Rate"), QStringLiteral("Untag")}));
    EXPECT_EQ(popups.offered[1], (QStringList{QStringLiteral("PHIC First Case Rate"), QStringLiteral("PHIC Second Case Rate")}));
    EXPECT_EQ(order.intCaseRateChoice, 3);
}

TEST_F(FinalDiagnosis, TotalsAddTheAmountsNotTheirRoundedTexts)
{
    orders().package({QStringLiteral("T01"), QStringLiteral("ODD PACKAGE ONE"), QStringLiteral("10001"), QStringLiteral("3333.5"), QVariant(),
                      QVariant(), 100, true});
    orders().package({QStringLiteral("T02"), QStringLiteral("ODD PACKAGE TWO"), QStringLiteral("5000"), QStringLiteral("1000.5"), QVariant(),
                      QVariant(), 100, true});
    orders().diagnosisCaseRate(QStringLiteral("Z99.1"), QStringLiteral("T01"), QStringLiteral("Odd one"));
    orders().diagnosisCaseRate(QStringLiteral("Z99.2"), QStringLiteral("T02"), QStringLiteral("Odd two"));
    diagnoses().diagnoses(Admission, {QStringLiteral("Z99.1"), QStringLiteral("Z99.2")});
    diagnoses().tag(Admission, QStringLiteral("1"), QString(), QStringLiteral("Z99.1"));
    diagnoses().tag(Admission, QStringLiteral("2"), QString(), QStringLiteral("Z99.2"));
    frmHBPS &order = openOrder();
    // The hospital fee is the package's 10001 less its 3333.5, that is 6,667.5, which shows as
    // 6,668. The professional fee of 3,333.5 shows as 3,334.
    EXPECT_EQ(rowText(order, 1), QStringLiteral("Z99.1||Odd one|ODD PACKAGE ONE|6,668|3,334|first"));
    // Likewise 5000 less 1000.5 is 3,999.5, shown as 4,000, and 1,000.5 is shown as 1,001.
    EXPECT_EQ(rowText(order, 2), QStringLiteral("Z99.2||Odd two|ODD PACKAGE TWO|4,000|1,001|second"));
    // 6,667.5 + 3,999.5 and 3,333.5 + 1,000.5: not 10,668 and 4,335 as the texts would add.
    EXPECT_EQ(order.lblHF->Caption(), QStringLiteral("10,667"));
    EXPECT_EQ(order.lblPF->Caption(), QStringLiteral("4,334"));
}

TEST_F(FinalDiagnosis, EnteringCodes)
{
    diagnoses().diagnoses(Admission, {QStringLiteral("A91")});
    diagnoses().tag(Admission, QStringLiteral("1"), QString(), QStringLiteral("A91"));
    diagnoses().tag(Admission, QStringLiteral("2"), QStringLiteral("47562"), QString());
    posted("47562", "LAPAROSCOPIC CHOLECYSTECTOMY");
    frmHBPS &order = openOrder();
    controls::FlexGrid &grid = *order.mshflxICD;
    ASSERT_EQ(grid.TextMatrix(2, 2), QStringLiteral("47562"));

    // Typing over the tagged diagnosis empties the row and its tag at the first key; the totals drop.
    test::clickCell(grid, 1, 1);
    ASSERT_TRUE(order.txtDiagEntry->isVisibleTo(order.window()));
    order.txtDiagEntry->setText(QString());
    // The entry shows the typed text in capitals, and the first key clears the row underneath it.
    test::typeInto(order, QStringLiteral("txtDiagEntry"), QStringLiteral("j1"));
    EXPECT_EQ(rowText(order, 1), QStringLiteral("||||||none"));
    // What remains is the procedure row tagged second, 10,850.
    EXPECT_EQ(order.lblHF->Caption(), QStringLiteral("10,850"));
    EXPECT_EQ(order.txtDiagEntry->Text(), QStringLiteral("J1"));

    // With only two characters, Enter is refused and the grid stays enabled.
    test::pressKey(order, QStringLiteral("txtDiagEntry"), Qt::Key_Return);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Please enter at least three characters for the keyword."));
    EXPECT_TRUE(grid.isEnabled());

    // Appended to "J1", this completes J18.9.
    test::typeInto(order, QStringLiteral("txtDiagEntry"), QStringLiteral("8.9"));
    test::pressKey(order, QStringLiteral("txtDiagEntry"), Qt::Key_Return);
    EXPECT_EQ(rowText(order, 1), QStringLiteral("J18.9||Pneumonia, moderate risk|PNEUMONIA I (MODERATE RISK)|10,500|4,500|none"));
    EXPECT_FALSE(order.txtDiagEntry->isVisibleTo(order.window()));
    // After a code is accepted, the entry box closes and the grid moves on to the description
    // column.
    EXPECT_EQ(grid.Col(), 3);

    // The same code again in the procedure row is refused; another keeps the procedure's tag and fees.
    test::clickCell(grid, 2, 1);
    test::typeInto(order, QStringLiteral("txtDiagEntry"), QStringLiteral("J18.9"));
    test::pressKey(order, QStringLiteral("txtDiagEntry"), Qt::Key_Return);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("PNEUMONIA, UNSPECIFIED diagnosis is already selected. Please double-check the code."));
    // After the refusal, the entry box stays open for another code.
    EXPECT_TRUE(order.txtDiagEntry->isVisibleTo(order.window()));
    order.txtDiagEntry->setText(QString());
    test::typeInto(order, QStringLiteral("txtDiagEntry"), QStringLiteral("K80.2"));
    test::pressKey(order, QStringLiteral("txtDiagEntry"), Qt::Key_Return);
    // The code is filled in, but the RVS, the procedure's description, its second tag and its fees
    // stay.
    EXPECT_EQ(rowText(order, 2), QStringLiteral("K80.2|47562|LAPAROSCOPIC CHOLECYSTECTOMY|CHOLECYSTECTOMY|10,850|4,650|second"));
    EXPECT_EQ(order.lblHF->Caption(), QStringLiteral("10,850"));
}

TEST_F(FinalDiagnosis, ACodeInTheLastRowAddsARowAndKeepsItInView)
{
    QStringList codes;
    for (const char *code : {"A90", "A91", "J18.9", "J15.9", "I10", "I21.9", "E11.9", "A09", "I63.9"})
        codes << QLatin1String(code);
    diagnoses().diagnoses(Admission, codes);
    frmHBPS &order = openOrder();
    controls::FlexGrid &grid = *order.mshflxICD;
    // Nine stored diagnoses fill every data row, so row 9 is the last one.
    ASSERT_EQ(grid.Rows(), 10);
    grid.setTopRow(5);
    test::clickCell(grid, 9, 1);
    order.txtDiagEntry->setText(QString());
    test::typeInto(order, QStringLiteral("txtDiagEntry"), QStringLiteral("K80.2"));
    test::pressKey(order, QStringLiteral("txtDiagEntry"), Qt::Key_Return);
    // A code entered in the last row adds one row, giving 11, and the grid scrolls from top row 5
    // to top row 3.
    EXPECT_EQ(grid.Rows(), 11);
    EXPECT_EQ(grid.TopRow(), 3);
}

} // namespace
} // namespace caretide
