// The ear and eye care request entry: the nurse's keys in the entry grid, the item's checks and price,
// F3 and "&Delete", and the save to the station log book in one transaction. The chart of 260004 is
// open; its room 202 has rate class B, which prices EAR IRRIGATION (HC001) at 520 and VISUAL ACUITY TEST
// (EC001) at 230.
#include "mainwindow/MainWindowFixture.h"

#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "requests/flow/NurseLogBook.h"
#include "requests/flow/frmEyeCare.h"
#include "start/Validation.h"
#include "support/ChartDoor.h"

#include <functional>

namespace caretide {
namespace {

using forms::Form;
using C = frmEyeCare::Column;

class EyeCare : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        useCodeSearch();
        openChart(QStringLiteral("260004"));
        messages.clear();
    }

    void sql(const QString &statement, const QVariantList &values = {}) { db.connection().execute(statement, values); }

    // The window as the chart menu opens it, the nurse's work in it, and "&Close" unless it went.
    void inEntry(const std::function<void(Form &)> &nurse)
    {
        drivers.once(QStringLiteral("frmEyeCare"), [&](Form &f) {
            test::activate(f);
            nurse(f);
            if (w.isLoaded())
                test::click(f, QStringLiteral("cmdMedOption(1)"));
        });
        w.ShowModal();
    }

    void key(Form &f, int qtKey) { test::pressKey(f, QStringLiteral("txtEntry"), qtKey); }
    // Types into the box as the nurse does (through its key filter) and presses Enter.
    void enter(Form &f, const QString &text)
    {
        w.txtEntry->setText(QString());
        test::typeInto(f, QStringLiteral("txtEntry"), text);
        key(f, Qt::Key_Return);
    }
    // A complete row: department, item by its code, quantity and remarks.
    void row(Form &f, const QString &dept, const QString &code, const QString &qty, const QString &remarks)
    {
        enter(f, dept);
        enter(f, code);
        enter(f, qty);
        enter(f, remarks);
    }

    // Columns 0 to 8 of a row.
    QString cells(int r) const
    {
        QStringList texts;
        for (int c = 0; c <= C::UnitPriceCol; ++c)
            texts << w.mshflexEntry->TextMatrix(r, c);
        return texts.join(u'|');
    }
    QString at() const
    {
        return QStringLiteral("%1,%2%3")
            .arg(w.mshflexEntry->Row())
            .arg(w.mshflexEntry->Col())
            .arg(w.txtEntry->isVisible() ? QString() : QStringLiteral(" no box"));
    }

    // The log book's rows of 260004, the values this window writes.
    QStringList logBook()
    {
        QStringList rows;
        const db::Recordset rs = db.connection().execute(QStringLiteral(
            "SELECT HospNum, IDNum, InOut, ItemID, Amount, Quantity, ISNULL(Dosage, ''), SectionID, RevenueID, DoctorID, UserID, Remarks, "
            "Description, StationID, Stat, Specimen, TransplantID, DialysisID, AMPickUp, ReqDoctorName, "
            "FORMAT(RequestDate, 'MM/dd/yyyy hh:mm:ss tt') FROM STATION..tbNurseCommunicationFile WHERE IDNum = '260004' "
            "AND RevenueID IN ('EC', 'HC') ORDER BY RequestNum"));
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList values;
            for (int c = 0; c < 21; ++c)
                values << textOf(rs.at(r, c));
            rows << values.join(u'|');
        }
        return rows;
    }

    // The requesting doctor is confirmed; meanwhile runs while the dialog is open.
    void doctorAnswers(const std::function<void()> &meanwhile = {})
    {
        drivers.once(QStringLiteral("frmRequestingDoctor"), [meanwhile](Form &f) {
            if (meanwhile)
                meanwhile();
            test::click(f, QStringLiteral("cmdOption"));
            if (strReqDoctorCode.isEmpty()) {
                strReqDoctorCode = QStringLiteral("0");
                strReqDoctorName = QStringLiteral("O'Neil, Ann");
            }
        });
    }

    frmEyeCare &w = frmEyeCare::instance();
};

TEST_F(EyeCare, TheNurseFillsARowWithTheKeyboard)
{
    inEntry([&](Form &f) {
        EXPECT_EQ(at(), QStringLiteral("1,1"));
        EXPECT_EQ(w.lblMessage->Caption(), QStringLiteral("Type Department Code: \n     HC - EAR CARE CENTER       EC - EYE CARE CENTER"));
        // The department: upper-cased as typed; an unknown one empties the box and the cell keeps its text.
        struct Dept {
            const char *typed;
            const char *box;
            const char *cell;
            const char *where;
        };
        const Dept departments[] = {{"EX", "", "", "1,1"}, {"hc", "", "HC", "1,2"}};
        for (const Dept &d : departments) {
            SCOPED_TRACE(d.typed);
            w.mshflexEntry->setCell(1, C::DeptCol);
            enter(f, QLatin1String(d.typed));
            EXPECT_EQ(w.mshflexEntry->TextMatrix(1, C::DeptCol), QLatin1String(d.cell));
            EXPECT_EQ(at(), QLatin1String(d.where));
            if (QLatin1String(d.where) == QLatin1String("1,1")) {
                EXPECT_EQ(w.txtEntry->Text(), QLatin1String(d.box));
            }
        }
        EXPECT_EQ(w.lblMessage->Caption(), QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>...."));

        // Left and Right drop what was typed; the item found fills the row, priced by the class.
        test::typeInto(f, QStringLiteral("txtEntry"), QStringLiteral("ab"));
        EXPECT_EQ(w.txtEntry->Text(), QStringLiteral("AB"));
        key(f, Qt::Key_Left);
        EXPECT_EQ(w.txtEntry->Text(), QString());
        enter(f, QStringLiteral("hc001"));
        EXPECT_EQ(cells(1), QStringLiteral("1|HC|HC001|EAR IRRIGATION||1|520||520"));
        EXPECT_EQ(cells(2), QStringLiteral("2||||||||")) << "a complete row gets the next below it";
        EXPECT_EQ(at(), QStringLiteral("1,5"));

        // The quantity takes digits only, and prices the row.
        w.txtEntry->setText(QString());
        test::typeInto(f, QStringLiteral("txtEntry"), QStringLiteral("-2a"));
        EXPECT_EQ(w.txtEntry->Text(), QStringLiteral("2"));
        key(f, Qt::Key_Return);
        EXPECT_EQ(cells(1), QStringLiteral("1|HC|HC001|EAR IRRIGATION||2|1040||520"));
        EXPECT_EQ(at(), QStringLiteral("1,7"));
        enter(f, QStringLiteral("left ear"));
        EXPECT_EQ(w.mshflexEntry->TextMatrix(1, C::RemarksCol), QStringLiteral("LEFT EAR"));
        EXPECT_EQ(at(), QStringLiteral("2,1")) << "the remarks lead to the next row";

        // Home, End, Up and Down move between the columns with a box and the rows.
        struct Move {
            int fromRow;
            int fromCol;
            int key;
            const char *to;
        };
        const Move moves[] = {
            {1, C::DeptCol, Qt::Key_Home, "1,1"},    {1, C::RemarksCol, Qt::Key_Home, "1,5"}, {1, C::DeptCol, Qt::Key_End, "1,2"},
            {1, C::CodeCol, Qt::Key_End, "1,5"},     {1, C::QtyCol, Qt::Key_End, "1,5"},      {1, C::RemarksCol, Qt::Key_End, "1,7"},
            {1, C::CodeCol, Qt::Key_Up, "1,2"},      {1, C::CodeCol, Qt::Key_Down, "2,2"},    {2, C::CodeCol, Qt::Key_Down, "2,2"},
            {2, C::QtyCol, Qt::Key_Right, "2,5"},
        };
        for (const Move &m : moves) {
            SCOPED_TRACE(QStringLiteral("%1,%2 key %3").arg(m.fromRow).arg(m.fromCol).arg(m.key).toStdString());
            w.mshflexEntry->setCell(m.fromRow, m.fromCol);
            key(f, m.key);
            EXPECT_EQ(at(), QLatin1String(m.to));
        }
        w.mshflexEntry->setCell(1, C::QtyCol);
        EXPECT_EQ(w.txtEntry->Text(), QStringLiteral("2")) << "the box shows the cell it stands on";
    });
}

TEST_F(EyeCare, AnItemThatCantBeRequestedLeavesTheRowWithoutIt)
{
    // HC002 is pending for the admission already.
    NurseLogBookEntry pending;
    pending.ItemID = QStringLiteral("HC002");
    pending.Amount = QStringLiteral("745");
    pending.Quantity = QStringLiteral("1");
    pending.RequestDate = QStringLiteral("12/01/2026 09:00:00 AM");
    pending.RevenueID = QStringLiteral("HC");
    pending.StationID = QStringLiteral("MED2");
    appendNurseLogBook(test::chartThroughTheDoor(), pending);

    inEntry([&](Form &f) {
        row(f, QStringLiteral("HC"), QStringLiteral("HC001"), QStringLiteral("1"), QString());
        // The same item on another row; the row itself is no duplicate.
        enter(f, QStringLiteral("HC"));
        enter(f, QStringLiteral("HC001"));
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Can't Request the Same Exam!")});
        EXPECT_EQ(cells(2), QStringLiteral("2|HC|||||||"));
        EXPECT_EQ(w.txtEntry->Text(), QString());
        w.mshflexEntry->setCell(1, C::CodeCol);
        messages.clear();
        enter(f, QStringLiteral("HC001"));
        EXPECT_EQ(messages.prompts(), QStringList());
        EXPECT_EQ(cells(1), QStringLiteral("1|HC|HC001|EAR IRRIGATION||1|520||520"));

        // A pending item.
        w.mshflexEntry->setCell(2, C::CodeCol);
        messages.clear();
        enter(f, QStringLiteral("HC002"));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The same exam had been requested at")));
        EXPECT_EQ(cells(2), QStringLiteral("2|HC|||||||"));

        // A quantity of 0, or one before the item, is refused.
        w.mshflexEntry->setCell(2, C::QtyCol);
        messages.clear();
        enter(f, QStringLiteral("0"));
        enter(f, QStringLiteral("3"));
        EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Quantity should be greater than zero!"),
                                                   QStringLiteral("Choose the item first, then type its quantity.")}));
        EXPECT_EQ(cells(2), QStringLiteral("2|HC|||||||"));

        // A department changed under an item takes the item out.
        w.mshflexEntry->setCell(1, C::DeptCol);
        enter(f, QStringLiteral("EC"));
        EXPECT_EQ(cells(1), QStringLiteral("1|EC|||||||"));

        // A room without a rate class prices nothing: the item is not taken at 0.
        sql(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = NULL WHERE RoomID = '202'"));
        messages.clear();
        enter(f, QStringLiteral("EC001"));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last().prompt, QStringLiteral("VISUAL ACUITY TEST can't be priced: the patient's rate class () is none of A to "
                                                         "H.\r\nPlease notify the Billing staff."));
        EXPECT_EQ(cells(1), QStringLiteral("1|EC|||||||"));
        EXPECT_FALSE(w.CompleteRow(1));
    });
}

TEST_F(EyeCare, AFailingCheckIsReportedAndKeepsTheRows)
{
    inEntry([&](Form &f) {
        row(f, QStringLiteral("EC"), QStringLiteral("EC001"), QStringLiteral("1"), QStringLiteral("OD"));
        enter(f, QStringLiteral("HC"));
        sql(QStringLiteral("DROP TABLE STATION..tbNurseCommunicationFile"));
        messages.clear();
        enter(f, QStringLiteral("HC001"));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("Error While Selecting Ear Care and Eye Care  ")))
            << messages.last().prompt.toStdString();
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(cells(1), QStringLiteral("1|EC|EC001|VISUAL ACUITY TEST||1|230|OD|230"));
        EXPECT_EQ(w.mshflexEntry->TextMatrix(2, C::DeptCol), QStringLiteral("HC"));
    });
}

TEST_F(EyeCare, F3AndDeleteTakeRowsOut)
{
    inEntry([&](Form &f) {
        // "&Delete" on an untouched row, answered No, and Yes on the only row.
        test::click(f, QStringLiteral("cmdMedOption(2)"));
        enter(f, QStringLiteral("HC"));
        messages.answer(vbNo);
        test::click(f, QStringLiteral("cmdMedOption(2)"));
        EXPECT_EQ(cells(1), QStringLiteral("1|HC|||||||"));
        messages.answer(vbYes);
        test::click(f, QStringLiteral("cmdMedOption(2)"));
        EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Row cannot be deleted because there are no entries yet."),
                                                   QStringLiteral("Are you sure to delete the request?"),
                                                   QStringLiteral("Are you sure to delete the request?")}));
        EXPECT_EQ(cells(1), QStringLiteral("1||||||||"));
        EXPECT_EQ(w.mshflexEntry->Rows(), 2);

        // F3 on a later row takes it out; on the first row it empties the entry columns and keeps the
        // remarks.
        w.mshflexEntry->setCell(1, C::DeptCol);
        row(f, QStringLiteral("HC"), QStringLiteral("HC001"), QStringLiteral("1"), QStringLiteral("AS"));
        row(f, QStringLiteral("EC"), QStringLiteral("EC001"), QStringLiteral("1"), QStringLiteral("OD"));
        ASSERT_EQ(w.mshflexEntry->Rows(), 4);
        w.mshflexEntry->setCell(2, C::CodeCol);
        key(f, Qt::Key_F3);
        EXPECT_EQ(w.mshflexEntry->Rows(), 3);
        EXPECT_EQ(cells(2), QStringLiteral("2||||||||"));
        w.mshflexEntry->setCell(1, C::CodeCol);
        key(f, Qt::Key_F3);
        EXPECT_EQ(w.mshflexEntry->Rows(), 3);
        EXPECT_EQ(cells(1), QStringLiteral("1|||||||AS|520"));
        EXPECT_EQ(at(), QStringLiteral("2,1"));
    });
}

// Another terminal requests an item of the grid for the patient while the nurse names the requesting
// doctor: the save checks every row again in its transaction and writes nothing; the rows stay.
TEST_F(EyeCare, AnItemRequestedAtAnotherTerminalMeanwhileIsNotSentTwice)
{
    inEntry([&](Form &f) {
        row(f, QStringLiteral("HC"), QStringLiteral("HC001"), QStringLiteral("2"), QStringLiteral("left ear"));
        row(f, QStringLiteral("EC"), QStringLiteral("EC001"), QStringLiteral("1"), QString());
        const QString description = w.mshflexEntry->TextMatrix(2, C::DescriptionCol);
        doctorAnswers([&] {
            sql(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, Description, "
                               "RequestDate, StationID, UserID) VALUES ('NS00000077', '260004', 'EC', 'EC001', ?, "
                               "'2026-01-09 10:05:00.000', 'MED2', '1002')"),
                {description});
        });
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(w.mshflexEntry->TextMatrix(2, C::CodeCol), QStringLiteral("EC001")) << "the rows stay";
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last().prompt, description + QStringLiteral(" was requested for the patient at another terminal meanwhile (at "
                                                                       "01/09/2026 10:05:00 AM) and is pending. Remove it from the list "
                                                                       "to send the others.\r\nNothing was written; the window shows what "
                                                                       "is true now."));
    });
    EXPECT_EQ(logBook().size(), 1) << "only the other terminal's";
}

TEST_F(EyeCare, TheSaveWritesEveryRowToTheLogBookInOneTransaction)
{
    // A row with an item chosen but not complete is pointed out (left out, the nurse would believe it sent);
    // no row with an item is no request. Nothing is sent.
    struct Refusal {
        const char *name;
        std::function<void(Form &)> rows;
        const char *message;
    };
    const Refusal refusals[] = {
        {"nothing", [](Form &) {}, "There is no request to save yet."},
        {"departmentOnly", [this](Form &f) { enter(f, QStringLiteral("HC")); }, "There is no request to save yet."},
        {"itemWithoutAmount",
         [this](Form &f) {
             row(f, QStringLiteral("HC"), QStringLiteral("HC001"), QStringLiteral("1"), QString());
             w.mshflexEntry->setTextMatrix(1, 6, QString());
         },
         "The request on row 1 is not complete: it needs the department, the item and the quantity.\r\nComplete the row or delete it, then save again."},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.name);
        messages.clear();
        inEntry([&](Form &f) {
            r.rows(f);
            test::click(f, QStringLiteral("cmdMedOption(0)"));
            EXPECT_TRUE(w.isLoaded());
        });
        EXPECT_EQ(messages.prompts().value(0), QLatin1String(r.message));
        EXPECT_EQ(logBook(), QStringList());
    }

    // A row the log book refuses midway: nothing is written, the rows stay for another try, and no
    // transaction is left open.
    sql(QStringLiteral("CREATE TRIGGER STATION.tgRefuseEC001 BEFORE INSERT ON tbNurseCommunicationFile "
                       "WHEN NEW.ItemID = 'EC001' BEGIN SELECT RAISE(ABORT, 'the eye care desk is closed'); END"));
    messages.clear();
    inEntry([&](Form &f) {
        row(f, QStringLiteral("HC"), QStringLiteral("HC001"), QStringLiteral("2"), QStringLiteral("left ear"));
        row(f, QStringLiteral("EC"), QStringLiteral("EC001"), QStringLiteral("1"), QString());
        doctorAnswers();
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(w.mshflexEntry->Rows(), 4);
        EXPECT_EQ(sharedConnection().transactionDepth(), 0);
    });
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("the eye care desk is closed"))) << messages.last().prompt.toStdString();
    EXPECT_EQ(logBook(), QStringList());

    // Both rows, with the same request time, the requesting doctor and the signed-on user; the next row,
    // a department typed and no item, is passed over.
    sql(QStringLiteral("DROP TRIGGER STATION.tgRefuseEC001"));
    messages.clear();
    QString doctorCode;
    QString doctorName;
    inEntry([&](Form &f) {
        row(f, QStringLiteral("HC"), QStringLiteral("HC001"), QStringLiteral("2"), QStringLiteral("left ear"));
        row(f, QStringLiteral("EC"), QStringLiteral("EC001"), QStringLiteral("1"), QStringLiteral("it's urgent"));
        enter(f, QStringLiteral("HC"));
        doctorAnswers();
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        doctorCode = strReqDoctorCode;
        doctorName = strReqDoctorName;
        EXPECT_FALSE(w.isLoaded()) << "a save closes the window";
    });
    EXPECT_EQ(messages.prompts(), QStringList());
    const QStringList rows = logBook();
    ASSERT_EQ(rows.size(), 2);
    const QString when = rows[0].section(u'|', 20);
    EXPECT_EQ(when, rows[1].section(u'|', 20)) << "one request time for the save";
    EXPECT_EQ(rows[0], QStringLiteral("1000004|260004|I|HC001|1040|2|| |HC|%1|1001|LEFT EAR|EAR IRRIGATION|MED2|N|0|0|0|0|%2|%3")
                           .arg(doctorCode, doctorName, when));
    EXPECT_EQ(rows[1], QStringLiteral("1000004|260004|I|EC001|230|1|| |EC|%1|1001|IT'S URGENT|VISUAL ACUITY TEST|MED2|N|0|0|0|0|%2|%3")
                           .arg(doctorCode, doctorName, when));
    EXPECT_FALSE(doctorCode.isEmpty());
    // An item request's 23 values: what only the main window's requests pass is left to the log book.
    EXPECT_EQ(db.connection()
                  .execute(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = '260004' AND RevenueID IN "
                                          "('EC', 'HC') AND Portable IS NULL AND Reason IS NULL AND DoctorText IS NULL AND OnCall IS NULL"))
                  .value(0)
                  .toInt(),
              2);
}

} // namespace
} // namespace caretide
