// The discharge order's professional fees: the saved fees or the admission's doctors as loaded, picking
// and typing doctors, the amount's keys and format, and the attending doctor's fee against the PHIC
// professional fee.
#include "OrderFixture.h"

namespace caretide {
namespace {

// Every data row as "code|name|amount".
QStringList feeRows(frmHBPS &order)
{
    // Row 0 is the header, so the data rows start at 1 and end one below Rows(), which counts the
    // header too.
    QStringList rows;
    for (int row = 1; row < order.mshflxPF->Rows(); ++row)
        rows << order.mshflxPF->TextMatrix(row, 0) + u'|' + order.mshflxPF->TextMatrix(row, 1) + u'|' + order.mshflxPF->TextMatrix(row, 2);
    return rows;
}

// Each test sets the admission's doctors in the database first, then opens the order and drives
// its single entry box over the fee grid.
class ProfessionalFees : public test::OrderGridsTest {
protected:
    // Takes the SQL SET clause as text and splices it into the statement as it stands; only the
    // test's own literals are passed here.
    void doctors(const char *assignments)
    {
        // All ten doctor columns are cleared first, so a case sees only the doctors it names and
        // nothing left from the previous case.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr1 = NULL, AttendingDr2 = NULL, AttendingDr5 = NULL, "
                                               "AttendingDr6 = NULL, AttendingDr7 = NULL, AdmittingDr = NULL, ReferringDr = NULL, "
                                               "AttendingDr8 = NULL, AttendingDr9 = NULL, AttendingDr10 = NULL WHERE IDNum = ?"),
                                {Admission});
        // An empty clause leaves every doctor NULL; running the second UPDATE with it would
        // produce "SET" with nothing after it.
        if (*assignments)
            db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET %1 WHERE IDNum = ?").arg(QLatin1String(assignments)),
                                    {Admission});
    }
    // Typing goes key by key through the entry box, so its key filter applies; setText elsewhere
    // puts text in without that filter.
    void type(frmHBPS &order, const QString &text) { test::typeInto(order, QStringLiteral("txtEntry"), text); }
    void enter(frmHBPS &order) { test::pressKey(order, QStringLiteral("txtEntry"), Qt::Key_Return); }
};

TEST_F(ProfessionalFees, Loads)
{
    const struct {
        const char *name;
        bool saved;
        const char *doctors;
        QStringList rows;
    } cases[] = {
        {"savedFeesAsSavedInTheirOrder", true, "AttendingDr1 = 'D0003'",
         {QStringLiteral("D0001|Villanueva, Ramon Cruz|5,000"), QStringLiteral("0|O'Brien, Sean|0"), QStringLiteral("D0002|Lacson, Teresita Ramos|12,000"),
          QStringLiteral("D0003|Tan, Paolo|1,501")}},
        {"theAdmissionsDoctorsEachOnce", false,
         "AttendingDr1 = 'D0001', AttendingDr2 = 'D0002', AdmittingDr = 'd0001', ReferringDr = 'DX99', AttendingDr8 = 'D0003', AttendingDr9 = 'D0002'",
         {QStringLiteral("D0001|Villanueva, Ramon Cruz|"), QStringLiteral("D0002|Lacson, Teresita Ramos|"), QStringLiteral("DX99||"),
          QStringLiteral("D0003|Tan, Paolo|")}},
        {"noDoctorOfTheSevenKeepsRowOneEmpty", false, "AttendingDr8 = 'D0003'", {QStringLiteral("||"), QStringLiteral("D0003|Tan, Paolo|")}},
        {"noDoctorAtAll", false, "", {QStringLiteral("||")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Saved fees are cleared for every case, so only the "saved" case has stored fees to load
        // instead of the admission's doctors.
        db.connection().execute(QStringLiteral("DELETE FROM STATION..TBNURSEPROFFEES"));
        doctors(c.doctors);
        if (c.saved) {
            // The last argument is the order number: the fees are inserted as 3, 1, 2, 4 and read
            // back as 1, 2, 3, 4. The stored amounts "5000" and "1500.5" come back formatted as
            // "5,000" and "1,501".
            diagnoses().fee(Admission, QStringLiteral("D0002"), QStringLiteral("Lacson, Teresita Ramos"), QStringLiteral("12,000"), 3);
            diagnoses().fee(Admission, QStringLiteral("D0001"), QStringLiteral("Villanueva, Ramon Cruz"), QStringLiteral("5000"), 1);
            diagnoses().fee(Admission, QStringLiteral("0"), QStringLiteral("O'Brien, Sean"), QStringLiteral("0"), 2);
            diagnoses().fee(Admission, QStringLiteral("D0003"), QStringLiteral("Tan, Paolo"), QStringLiteral("1500.5"), 4);
        }
        frmHBPS &order = openOrder();
        // In the saved case, AttendingDr1 = 'D0003' is ignored: the saved fees are shown. In the
        // doctors case, 'd0001' and the second D0002 add no rows, and the unknown DX99 keeps an
        // empty name.
        EXPECT_EQ(feeRows(order), c.rows);
        EXPECT_EQ(order.mshflxPF->TextMatrix(0, 1), QStringLiteral("Doctor's Name"));
        // The entry box stays hidden until a cell is clicked.
        EXPECT_FALSE(order.txtEntry->isVisibleTo(order.window()));
        EXPECT_TRUE(messages.shown().empty());
        // Unloading lets the next case open a freshly loaded order.
        order.Unload();
    }
}

TEST_F(ProfessionalFees, PickingTypingAndTakingDoctorsOff)
{
    doctors("AttendingDr1 = 'D0001'");
    frmHBPS &order = openOrder();
    controls::FlexGrid &grid = *order.mshflxPF;

    // The attending doctor's amount: the key filter lets digits through, refuses letters and the point.
    test::clickCell(grid, 1, 2);
    ASSERT_TRUE(order.txtEntry->isVisibleTo(order.window()));
    // The letters and the point are dropped, leaving 125000. The box shows it with a separator,
    // and the grid cell is updated while typing, before Enter.
    type(order, QStringLiteral("1a2.5000"));
    EXPECT_EQ(order.txtEntry->Text(), QStringLiteral("125,000"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("125,000"));
    // Enter on the amount of the last row appends a row (header plus two) and moves to the code
    // column of that new row.
    enter(order);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 0);

    // A doctor picked by code, then the same doctor again on another row.
    type(order, QStringLiteral("d0003"));
    enter(order);
    // The name comes back with a trailing space, and the cursor moves straight on to the amount
    // column.
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("Tan, Paolo "));
    EXPECT_EQ(grid.Col(), 2);
    type(order, QStringLiteral("0"));
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("0"));
    enter(order);
    // D0001 is already on row 1, so the code is refused and row 3's code cell stays empty.
    type(order, QStringLiteral("D0001"));
    enter(order);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Name of doctor already exists. Please double-check the list."));
    EXPECT_EQ(grid.TextMatrix(3, 0), QString());

    // Code "0": a doctor typed by name, kept as typed; such rows may repeat.
    order.txtEntry->setText(QStringLiteral("0"));
    // With code "0" the cursor goes to the name column instead of the amount, so a name can be
    // typed in.
    enter(order);
    EXPECT_EQ(grid.Col(), 1);
    order.txtEntry->setText(QStringLiteral("DE LA CRUZ-O'NEIL, MA. LUISA"));
    enter(order);
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("DE LA CRUZ-O'NEIL, MA. LUISA"));
    EXPECT_EQ(grid.Col(), 2);

    // The name of a picked doctor is not editable; a cancelled search takes the row off.
    test::clickCell(grid, 2, 1);
    // Clicking the name of a doctor picked by code leaves the entry box hidden.
    EXPECT_FALSE(order.txtEntry->isVisibleTo(order.window()));
    // Row 2 holds D0003. An unknown name in its code cell ends the search with no match.
    test::clickCell(grid, 2, 0);
    order.txtEntry->setText(QStringLiteral("NOBODY"));
    enter(order);
    EXPECT_FALSE(order.txtEntry->isVisibleTo(order.window()));
    // Row 2 is gone and the typed-name row has moved up. Its amount was never entered, so it stays
    // empty.
    EXPECT_EQ(feeRows(order), (QStringList{QStringLiteral("D0001|Villanueva, Ramon Cruz|125,000"), QStringLiteral("0|DE LA CRUZ-O'NEIL, MA. LUISA|")}));
}

TEST_F(ProfessionalFees, TheAttendingDoctorsFeeIsNotBelowThePhicProfessionalFee)
{
    doctors("AttendingDr1 = 'D0001', AttendingDr2 = 'D0002'");
    frmHBPS &order = openOrder();
    controls::FlexGrid &grid = *order.mshflxPF;
    // The PHIC professional fee is read from this label's caption, with its thousands separator.
    order.lblPF->setCaption(QStringLiteral("3,000"));

    // Row 1 holds AttendingDr1, the attending doctor the rule applies to.
    test::clickCell(grid, 1, 2);
    type(order, QStringLiteral("2999"));
    // 2999 is one below 3,000, so the amount is refused, the box is emptied and the cursor stays
    // on row 1.
    enter(order);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("The professional fee of the attending doctor must not be less than the Total PHIC prof. rate."));
    EXPECT_EQ(order.txtEntry->Text(), QString());
    EXPECT_EQ(grid.Row(), 1);
    type(order, QStringLiteral("3000"));
    // An amount equal to the PHIC fee passes.
    enter(order);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("3,000"));

    // Another row may be lower.
    messages.clear();
    // Row 2 is AttendingDr2. The comparison applies only to row 1, so 500 passes without a
    // message.
    test::clickCell(grid, 2, 2);
    type(order, QStringLiteral("500"));
    enter(order);
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("500"));
    EXPECT_TRUE(messages.shown().empty());

    // Left without Enter, a low attending doctor's fee is caught as well.
    test::clickCell(grid, 1, 2);
    // The box is emptied first, so the typed "100" is the whole amount rather than text added to
    // the 3,000.
    order.txtEntry->setText(QString());
    type(order, QStringLiteral("100"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("100"));
    // Called directly, as when focus leaves the box. The check then empties the grid cell it had
    // already mirrored.
    order.txtEntry_LostFocus();
    EXPECT_EQ(messages.last().prompt, QStringLiteral("The professional fee of the attending doctor must not be less than the Total PHIC prof. rate."));
    EXPECT_EQ(grid.TextMatrix(1, 2), QString());

    // Without a PHIC professional fee any amount passes.
    messages.clear();
    // An empty caption turns the comparison off, so even an amount of 1 is kept.
    order.lblPF->setCaption(QString());
    type(order, QStringLiteral("1"));
    enter(order);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("1"));
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
} // namespace caretide
