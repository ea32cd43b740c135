#include "charges/ChargeWindowTesting.h"
#include "charges/frmCharge.h"
#include "start/Validation.h"

namespace caretide {
namespace {

using forms::Form;

const QString Confirm = QStringLiteral("Are you sure you want to Cancel this Charge?");
const QString Retry = QStringLiteral("Selected charge(s) will not be cancelled! \r\nAre you sure you want to Cancel this Charge(s)?");
const QString NoRight = QStringLiteral("Sorry you don't have access right to Cancel Charge(s)!");
const QString Zero = QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero!");
const QString ItselfCancellation = QStringLiteral("Can't Cancel this Charges. This line is itself a cancellation.");
const QString Meanwhile =
    QStringLiteral("Can't Cancel this Charges. It was cancelled meanwhile at another terminal; nothing more was written.");
const QString Failed = QStringLiteral("The charge could not be cancelled; nothing of the cancellation was written.");

// The chart of 260002 (hospital number 1000002, room 201 at MED2) open in the main window. The list of
// charges posted: 1 an IV insertion and 2 a stock item (two IV cannulas from central supply) on slip
// C101N, 3 a wound dressing on C102N and 4 its cancellation, 5 a suctioning charged at zero on C103N.
class ChargeCancel : public test::ChargeChart {
protected:
    void SetUp() override
    {
        ChargeChart::SetUp();
        sql("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowAmount = 1, IsPrintChargeSlip = 0, "
            "IsAllowSupervisorCodeForCancellationOfCharges = 0, IsAllowEntryOfReasonForCancellation = 0");
        sql("INSERT INTO BUILD_FILE..tbCoARCode (RevenueID, ItemID, Kind, ARCode) VALUES ('MED2', NULL, '2', '4130-MED2')");
    }

    // The admission's charges as the list shows them, written afresh.
    void post()
    {
        sql("DELETE FROM BILLING..tbBillDailyBill WHERE IDNum = '260002'");
        sql("DELETE FROM INVENTORY..tbInvStockCard WHERE IDNum = '260002'");
        sql("DELETE FROM BILLING..tbBillAdjustInfo");
        sql("UPDATE INVENTORY..tbInvStock SET StockOnHand = 50 WHERE LocationID = '21' AND ItemID = '200002'");
        hospitaldb::PostedChargeRow line = test::postMed2Charges(db.connection());
        line.itemId = QStringLiteral("NS006");
        line.description = QStringLiteral("OROPHARYNGEAL SUCTIONING");
        line.amount = 0;
        line.when = line.when.addDays(1);
        line.slip = QStringLiteral("C103N");
        hospitaldb::PostedChargesBuilder(db.connection()).charge(line);
    }

    frmCharge &window = frmCharge::instance();
};

// How the nurse goes through the dialogs; each validation is a reason and the user signed in, or Esc.
struct Validation {
    const char *reason; // nullptr: Esc
    const char *user = "1001";
};

TEST_F(ChargeCancel, EveryPathOfACancellationWritesAllOrNothingOnTheClickedLine)
{
    struct Case {
        const char *name;
        int row;
        const char *before;      // a statement before the window opens, or ""
        const char *afterOpen;   // a statement after the list is shown, before the double-click, or ""
        bool supervisorOn;
        std::vector<int> answers; // the message boxes, in order
        std::vector<Validation> validations;
        std::vector<bool> supervisors; // true: 2001 signs in; false: Close
        const char *meanwhile;  // a statement while the validation dialog is open (another terminal), or ""
        QStringList prompts;
        const char *dailyBill;  // the new cancellations on the daily bill
        const char *stockCard;  // the new reversals on the stock card
        const char *adjustments;
        const char *reasonAfter;
    };
    const char *none = "";
    const Case cases[] = {
        {"zero amount", 5, none, none, false, {}, {}, {}, none, {Zero}, none, none, none, ""},
        {"the cancellation line, nothing left", 4, none, none, false, {}, {}, {}, none, {Zero}, none, none, none, ""},
        {"the cancellation line, something left", 4, "UPDATE BILLING..tbBillDailyBill SET Amount = 500 WHERE ItemID = 'NS004' AND Amount > 0",
         none, false, {}, {}, {}, none, {ItselfCancellation}, none, none, none, ""},
        // The check finds no row for the line: it is cancelled like any other.
        {"no verification row", 1, none, "DELETE FROM BILLING..tbBillDailyBill WHERE ItemID = 'NS001'", false, {vbYes},
         {{"Wrong entry"}}, {}, none, {Confirm}, "C101N|NS|NS001||-1.0|-350|1001|1000002||201|4130-MED2|-|Wrong entry|C", none, none,
         "Wrong entry"},
        {"declined", 1, none, none, false, {vbNo}, {}, {}, none, {Confirm}, none, none, none, ""},
        {"validation given up", 1, none, none, false, {vbYes, vbNo}, {{nullptr}}, {}, none, {Confirm, Retry}, none, none, none, ""},
        {"right missing", 1, "UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3' WHERE EmployeeID = '1001'", none, false,
         {vbYes, vbOK}, {{"Wrong entry"}}, {}, none, {Confirm, NoRight}, none, none, none, "Wrong entry"},
        {"service line, no supervisor asked, after a refusal", 1, none, none, false, {vbYes, vbYes}, {{nullptr}, {"Wrong entry"}}, {},
         none, {Confirm, Retry}, "C101N|NS|NS001|IV INSERTION|-1.0|-350|1001|1000002|MED2|201|4130-MED2|-|Wrong entry|C", none, none,
         "Wrong entry"},
        {"service line, supervisor approves after a refusal", 1, none, none, true, {vbYes, vbYes}, {{"Wrong patient"}}, {false, true},
         none, {Confirm, Retry}, "C101N|NS|NS001|IV INSERTION|-1.0|-350|1001|1000002|MED2|201|4130-MED2|2001|Wrong patient|C", none,
         none, "Wrong patient"},
        {"supervisor given up", 1, none, none, true, {vbYes, vbNo}, {{"Wrong patient"}}, {false}, none, {Confirm, Retry}, none, none,
         none, ""},
        // The bill takes the reversal from the stock card, as the hospital's billing does: no station, no AR code.
        {"stock line", 2, none, none, true, {vbYes}, {{"Item not used"}}, {true}, none, {Confirm},
         "C101N|CS|200002|IV CANNULA G22|-2.0|-190|1001|1000002||201||-||C", "1000002|260002|200002|C101N|-2|-190|1001|21|201|CS|CS|D|I|1|52", "260002|CS|200002|-190|2001|-2.0|C101N|Item not used",
         "Item not used"},
        {"cancelled meanwhile at another terminal", 1, none, none, false, {vbYes, vbOK}, {{"Wrong entry"}}, {},
         "INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, "
         "StationID, EntrySide) VALUES ('C101N', '260002', 'NS', 'NS001', 'IV INSERTION', -1, -350, GETDATE(), '1002', 'MED2', 'C')",
         {Confirm, Meanwhile}, "C101N|NS|NS001|IV INSERTION|-1.0|-350|1002||MED2|||-||C", none, none, "Wrong entry"},
        // Last: the table stays dropped.
        {"a fault after the stock-card line", 2, "DROP TABLE BILLING..tbBillAdjustInfo", none, false, {vbYes, vbOK}, {{"Item not used"}},
         {}, none, {Confirm, Failed}, none, none, nullptr, "Item not used"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        post();
        messages.clear();
        strCancelReason.clear();
        sql("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3|22' WHERE EmployeeID = '1001'");
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowSupervisorCodeForCancellationOfCharges = ?"),
                                {c.supervisorOn ? 1 : 0});
        if (*c.before)
            sql(c.before);
        for (int answer : c.answers)
            messages.answer(answer);
        QStringList clicked;
        QStringList current;
        test::postCharges(drivers, [&](Form &f) {
            for (const Validation &v : c.validations) {
                drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&, v](Form &dialog) {
                    if (!v.reason) {
                        test::pressKey(dialog, QStringLiteral("txtUserID"), Qt::Key_Escape);
                        return;
                    }
                    if (*c.meanwhile)
                        sql(c.meanwhile);
                    // Another terminal posts a line listed before the clicked one; the window reads the
                    // list again when the dialog closes.
                    sql("INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, "
                        "TransDate, UserID, StationID, EntrySide) VALUES ('C100N', '260002', 'NS', 'NS002', 'NG TUBE', 1, 450, "
                        "'2026-01-01 08:00:00', '1002', 'MED2', 'D')");
                    test::typeInto(dialog, QStringLiteral("txtRemarks"), QLatin1String(v.reason));
                    signIn(dialog, QLatin1String(v.user), QStringLiteral("caretide"));
                    test::activate(f);
                });
            }
            for (bool accept : c.supervisors) {
                drivers.once(QStringLiteral("frmSupervisorAccessCode"), [&, accept](Form &dialog) {
                    if (!accept) {
                        test::click(dialog, QStringLiteral("cmdOption(1)"));
                        return;
                    }
                    signIn(dialog, QStringLiteral("2001"), QStringLiteral("caretide"));
                    test::activate(f);
                });
            }
            if (*c.afterOpen)
                sql(c.afterOpen);
            for (int col = 1; col < window.mshflexList->Cols(); ++col)
                clicked << window.mshflexList->TextMatrix(c.row, col);
            test::doubleClickCell(*window.mshflexList, c.row, 3);
            const int row = window.mshflexList->Row();
            for (int col = 1; col < window.mshflexList->Cols(); ++col)
                current << window.mshflexList->TextMatrix(row, col);
        });
        // A failure's message goes on with the database's own words.
        const QStringList shown = messages.prompts();
        ASSERT_EQ(shown.size(), c.prompts.size()) << shown.join(u'/').toStdString();
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i].startsWith(c.prompts[i])) << shown[i].toStdString();
        EXPECT_EQ(rows("SELECT CONCAT(RefNum, '|', RevenueID, '|', ItemID, '|', Description, '|', Quantity, '|', Amount, '|', UserID, '|', "
                       "ISNULL(HospNum, ''), '|', StationID, '|', ISNULL(RoomID, ''), '|', ISNULL(ARCode, ''), '|', ISNULL(SupervisorID, '-'), "
                       "'|', ISNULL(Remarks, ''), '|', EntrySide) FROM BILLING..tbBillDailyBill WHERE EntrySide = 'C' AND ItemID <> 'NS004'"),
                  c.dailyBill);
        EXPECT_EQ(rows("SELECT CONCAT(K.HospNum, '|', K.IDNum, '|', K.ItemID, '|', K.RefNum, '|', K.Quantity, '|', K.Amount, '|', K.UserID, "
                       "'|', K.LocationID, '|', K.RoomID, '|', K.RevenueID, '|', K.SummaryCode, '|', K.Reversal, '|', K.InOut, '|', "
                       "K.TransType, '|', S.StockOnHand) FROM INVENTORY..tbInvStockCard K JOIN INVENTORY..tbInvStock S "
                       "ON S.ItemID = K.ItemID AND S.LocationID = K.LocationID WHERE K.IDNum = '260002' AND K.Quantity < 0"),
                  c.stockCard);
        if (c.adjustments) {
            EXPECT_EQ(rows("SELECT CONCAT(IDNum, '|', RevenueID, '|', ItemID, '|', Amount, '|', SupervisorID, '|', Quantity, '|', Refnum, "
                           "'|', Remarks) FROM BILLING..tbBillAdjustInfo"),
                      c.adjustments);
        }
        EXPECT_EQ(strCancelReason, QLatin1String(c.reasonAfter));
        // (A line whose bill row was taken away meanwhile is no longer listed after the refresh.)
        if (!c.validations.empty() && c.validations.back().reason && !*c.afterOpen) {
            EXPECT_EQ(current, clicked) << "the clicked line stays the current one after the refreshes";
        }
    }
}

} // namespace
} // namespace caretide
