// The notification for hemodialysis: the patient panel, the dialyzer pick list, the send read back from
// the database with each of its values, the refusals, the pending check, the station's list and the
// revoke. The chart of 260004 (Santos, Ana Mendoza; room 202 of MED2) is open.
#include "mainwindow/MainWindowFixture.h"

#include "hospitaldb/demo/HemodialysisRows.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "requests/flow/frmNotificationforHemodialysis.h"
#include "requests/flow/hemodialysis_data.h"

#include <functional>

namespace caretide {
namespace {

using forms::Form;

// Fixture for the hemodialysis window: each test opens chart 260004, drives the modal window
// through `inNotification`, and reads back what was written in HEMODIALYSIS..tbHemo_Communication.
class Hemodialysis : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        useCodeSearch();
        openChart(QStringLiteral("260004"));
        // Makes P the class on the further-data row for tests that don't set their own; if 260004
        // has no tbPatient2 row, this UPDATE changes nothing.
        sql(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET PatientClass = 'P' WHERE IDNum = '260004'"));
        // Drops the messages left by opening the chart, so each test's `prompts()` holds only its
        // own.
        messages.clear();
    }

    void sql(const QString &statement, const QVariantList &values = {}) { db.connection().execute(statement, values); }
    // The builder writes through the same connection that `notifications()` and `lastSent()` read.
    hospitaldb::HemodialysisBuilder hemo() { return hospitaldb::HemodialysisBuilder(db.connection()); }
    // A notification of 260004 sent at MED2 on 5 December 2026, 2:30 PM, still pending.
    hospitaldb::HemodialysisNotificationRow pendingNotification()
    {
        hospitaldb::HemodialysisNotificationRow row;
        row.idNum = QStringLiteral("260004");
        row.hospNum = QStringLiteral("1000004");
        row.station = QStringLiteral("MED2");
        row.sent = QDateTime(QDate(2026, 12, 5), QTime(14, 30));
        // The treatment is one day after the send, so for this row it is 12/06/2026 2:30 PM.
        row.treatment = row.sent.addDays(1);
        // The row is written at once, so a caller that runs this inside a dialog driver creates it
        // in the middle of a send.
        hemo().notification(row);
        return row;
    }

    // The window opened for 260004 as the chart menu opens it, the nurse's work, and "Close" unless the
    // window went by itself.
    void inNotification(const std::function<void(Form &)> &nurse, const QString &idNum = QStringLiteral("260004"))
    {
        // The handler is registered before `ShowModal` because the nurse's work runs inside the
        // modal call; `once` means it serves only this opening.
        drivers.once(QStringLiteral("frmNotificationforHemodialysis"), [&](Form &f) {
            nurse(f);
            // A successful send closes the window by itself, so Close is clicked only when the
            // nurse's work left it open.
            if (w.isLoaded())
                test::click(f, QStringLiteral("cmdOption(1)"));
        });
        // The ID can be replaced (999999 for an unknown admission) while the HospNum stays
        // 1000004.
        w.setIDNUM(idNum);
        w.setHospNum(QStringLiteral("1000004"));
        w.ShowModal();
    }

    // A complete request: the duration, a dialyzer picked from its list, the consultant searched by code,
    // heparin.
    void fill(Form &f)
    {
        w.txtDuration->setText(QStringLiteral("4 HRS"));
        w.txtDialyzer[0]->setText(QStringLiteral("fx 8"));
        // Enter in the dialyzer box lists the dialyzers matching "fx 8"; the click on row 1 picks
        // the first one, which the send stores as DZ02.
        test::pressKey(f, QStringLiteral("txtDialyzer(0)"), Qt::Key_Return);
        test::clickCell(*w.mshflexDialyzer, 1, 1);
        // The consultant is given by code; Enter looks it up, so the send stores D0002.
        w.txtConsultant[0]->setText(QStringLiteral("D0002"));
        test::pressKey(f, QStringLiteral("txtConsultant(0)"), Qt::Key_Return);
        w.txtHeparin->setText(QStringLiteral("2000 UNITS"));
    }

    int notifications()
    {
        // Counts every notification in the table, whatever the admission, so rows made for other
        // admissions count too.
        return db.connection().execute(QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemo_Communication")).at(0, 0).toInt();
    }

    // The last notification's columns, as the station sent them, joined by "|".
    QString lastSent()
    {
        // Ordering by RequestNum descending with LIMIT 1 takes the newest row. The 12-hour format
        // gives times such as 02:30:00 PM, and ISNULL turns a null status into an empty last
        // value.
        const db::Recordset rs = db.connection().execute(QStringLiteral(
            "SELECT HospNum, IDNum, StationID, RoomID, PatientClass, FORMAT(HemoDate, 'MM/dd/yyyy hh:mm:ss tt'), Duration, AccessType, "
            "DialyzerID, ConsultantID, ResidentID, Diagnosis, Dialysate, Heparin, ProtamineSulfate, Others, TransactionType, InOut, "
            "ISNULL(RecordStatus, '') FROM HEMODIALYSIS..tbHemo_Communication ORDER BY RequestNum DESC LIMIT 1"));
        QStringList values;
        // Reads the 19 columns of the SELECT in order; TransDate is not among them and is checked
        // on its own.
        for (int c = 0; c < 19; ++c)
            values << textOf(rs.at(0, c));
        return values.join(u'|');
    }

    frmNotificationforHemodialysis &w = frmNotificationforHemodialysis::instance();
};

TEST_F(Hemodialysis, ThePanelShowsTheAdmissionAndItsClass)
{
    // Each case sets the patient's sex in tbMaster and the further-data row, then reads the nine
    // panel labels in order.
    struct Case {
        const char *name;
        const char *sex;
        QVariant patientClass; // null: no row of further data
        const char *sexShown;
        const char *classShown;
    };
    // An unknown sex shows an empty label. An empty class shows "S-ervice Patient", but a missing
    // further-data row shows no class at all.
    const Case cases[] = {
        {"payFemale", "F", QStringLiteral("P"), "FEMALE", "P-ay Patient"},
        {"serviceMale", "M", QStringLiteral("S"), "MALE", "S-ervice Patient"},
        {"emptyClassUnknownSex", "X", QStringLiteral(""), "", "S-ervice Patient"},
        {"noFurtherData", "F", QVariant(), "FEMALE", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sql(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET Sex = ? WHERE HospNum = '1000004'"), {QLatin1String(c.sex)});
        // Deleting first means each case starts with one further-data row or none.
        sql(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '260004'"));
        if (!c.patientClass.isNull())
            sql(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, PatientClass) VALUES ('260004', ?)"), {c.patientClass});
        QStringList panel;
        inNotification([&](Form &) {
            for (controls::Label *value : w.lblData)
                panel << value->Caption();
        });
        // The age, label 4, depends on the day the test runs, so the expected list takes it from
        // the panel itself; the next check only makes sure it is there.
        EXPECT_EQ(panel, (QStringList{"Santos", "Ana", "Mendoza", "02/14/1985", panel.value(4), QLatin1String(c.sexShown), "MED2",
                                      "202", QLatin1String(c.classShown)}));
        EXPECT_FALSE(panel.value(4).isEmpty()) << "the admission's age";
    }

    // An admission the patient search does not know shows nobody's data.
    QStringList panel;
    // The placeholder proves the diagnosis box was actually read and found empty.
    QString diagnosis = QStringLiteral("unset");
    inNotification(
        [&](Form &) {
            for (controls::Label *value : w.lblData)
                panel << value->Caption();
            diagnosis = w.txtDiagnosis->Text();
        },
        QStringLiteral("999999"));
    // Joining the labels shows that every one of them is empty.
    EXPECT_EQ(panel.join(QString()), QString());
    EXPECT_EQ(diagnosis, QString());
}

TEST_F(Hemodialysis, OpeningSetsTheTreatmentsEarliestDateAndTimeAndHidesTheLists)
{
    inNotification([&](Form &) {
        // The date picker's minimum is the server's current day.
        EXPECT_EQ(w.dtpHemo[0]->MinDate(), dtServerDate.date());
        EXPECT_EQ(w.dtpHemo[0]->Value().date(), dtServerDate.date());
        // The time starts one hour past the server clock, and only the hour is compared; for
        // example, 09:40 on the server gives hour 10.
        EXPECT_EQ(w.dtpHemo[1]->Value().time().hour(), dtServerDate.addSecs(3600).time().hour());
        // The dialyzer list and the station's list start hidden, and the first option of each
        // group is selected.
        EXPECT_TRUE(w.Picture6->isHidden());
        EXPECT_FALSE(w.listShown());
        EXPECT_TRUE(w.optAccessType[0]->Value());
        EXPECT_TRUE(w.optDialysate[0]->Value());
        EXPECT_TRUE(w.optTransaction[0]->Value());
        // A date before today can't be chosen.
        w.dtpHemo[0]->setValue(QDateTime(dtServerDate.date().addDays(-3), QTime(0, 0)));
        EXPECT_EQ(w.dtpHemo[0]->Value().date(), dtServerDate.date());
    });
}

TEST_F(Hemodialysis, TheSendCarriesItsNineteenValues)
{
    struct Case {
        const char *name;
        std::function<void()> choose;
        const char *patientClass; // "-": no row of further data
        const char *expected;     // values 1, 2 and 4 to 19 as stored
    };
    // Three days ahead keeps the treatment date past the picker's minimum; `dayText` fills the %1
    // of each expected string.
    const QDate day = dtServerDate.date().addDays(3);
    const QString dayText = day.toString(QStringLiteral("MM/dd/yyyy"));
    // The cases show that the chosen option's index is the stored number: access type 3, dialysate
    // 4 and transaction 1 in "everyChoice", and 0 for each group in the defaults.
    const Case cases[] = {
        {"defaults", [] {}, "P",
         "1000004|260004|MED2|202|P|%1 02:30:00 PM|4 HRS|0|DZ02|D0002||RENAL FAILURE|0|2000 UNITS|||0|I|"},
        {"everyChoice",
         [this] {
             w.optAccessType[3]->setValue(true);
             w.optDialysate[4]->setValue(true);
             w.optTransaction[1]->setValue(true);
             w.txtResident[0]->setText(QStringLiteral("D0003"));
             // Enter in the resident box looks up D0003, so ResidentID is D0003; nothing else sets
             // a resident.
             test::pressKey(w, QStringLiteral("txtResident(0)"), Qt::Key_Return);
             // The spaces around " 50 MG " and the apostrophes and newline in the order are stored
             // exactly as typed.
             w.txtPS->setText(QStringLiteral(" 50 MG "));
             w.txtOthers->setText(QStringLiteral("O'NEIL'S ORDER\nline two"));
         },
         "S", "1000004|260004|MED2|202|S|%1 02:30:00 PM|4 HRS|3|DZ02|D0002|D0003|RENAL FAILURE|4|2000 UNITS| 50 MG |O'NEIL'S ORDER\nline two|1|I|"},
        {"noFurtherData", [] {}, "-",
         "1000004|260004|MED2|202||%1 02:30:00 PM|4 HRS|0|DZ02|D0002||RENAL FAILURE|0|2000 UNITS|||0|I|"},
        // Nothing is required: a heparin-free treatment goes without a dummy entry, and so does
        // everything else left empty.
        {"emptyFields",
         [this] {
             // With these boxes empty the send still goes, and it stores empty values for them.
             for (controls::TextBox *box : {w.txtDuration, w.txtDialyzer[0], w.txtConsultant[0], w.txtHeparin})
                 box->setText(QString());
             w.txtDiagnosis->setText(QString());
         },
         "P", "1000004|260004|MED2|202|P|%1 02:30:00 PM||0|||||0||||0|I|"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the table per case leaves only this case's row for `lastSent()` and the
        // TransDate query.
        sql(QStringLiteral("DELETE FROM HEMODIALYSIS..tbHemo_Communication"));
        sql(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '260004'"));
        // A "-" case keeps the further-data row away, so the stored class is empty.
        if (QLatin1String(c.patientClass) != QLatin1String("-"))
            sql(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, PatientClass) VALUES ('260004', ?)"), {QLatin1String(c.patientClass)});
        messages.clear();
        inNotification([&](Form &f) {
            fill(f);
            w.txtDiagnosis->setText(QStringLiteral("RENAL FAILURE"));
            // The treatment takes its day from `dtpHemo[0]` and its time from `dtpHemo[1]`: day at
            // 02:30:00 PM, whatever date the time picker holds.
            w.dtpHemo[0]->setValue(QDateTime(day, QTime(0, 0)));
            w.dtpHemo[1]->setValue(QDateTime(dtServerDate.date(), QTime(14, 30)));
            // Each case's choices come after `fill` and the diagnosis, so they override those
            // values.
            c.choose();
            test::click(f, QStringLiteral("cmdOption(0)"));
            EXPECT_FALSE(w.isLoaded()) << "a send closes the window";
        });
        // Compared as std::string so a failure prints both values readably.
        EXPECT_EQ(lastSent().toStdString(), QString::fromUtf8(c.expected).arg(dayText).toStdString());
        const QString sentAt = textOf(db.connection()
                                          .execute(QStringLiteral("SELECT FORMAT(TransDate, 'MM/dd/yyyy hh:mm:ss tt') FROM "
                                                                  "HEMODIALYSIS..tbHemo_Communication"))
                                          .at(0, 0));
        // TransDate must equal the server clock as formatted with this mask, to the second.
        EXPECT_EQ(sentAt, Format(dtServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"))) << "the server's clock at the send";
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Data Successfully Saved!")});
    }
}

// Only a name typed but not chosen is refused: its code is what goes, and what was typed would be lost.
TEST_F(Hemodialysis, ANameTypedButNotChosenIsRefusedAndKeepsTheForm)
{
    struct Case {
        const char *name;
        std::function<void()> spoil;
        const char *message;
    };
    // Each case spoils one name after a complete fill: the send must refuse, keep the window open,
    // and write nothing.
    const Case cases[] = {
        {"dialyzerTypedNotPicked", [this] { w.txtDialyzer[0]->setText(QStringLiteral("FX 80")); },
         "Please choose the dialyzer from the list (type its first letters and press <Enter>)."},
        // A name typed after the search is looked up again; the search's list is closed unchosen.
        {"consultantRetypedNotFound",
         [this] {
             // The retyped name is searched again at the send, and the driver cancels the search
             // list, so no doctor is chosen.
             w.txtConsultant[0]->setText(QStringLiteral("NOBODY"));
             drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) { test::click(list, QStringLiteral("cmdCancel")); });
         },
         "The consultant \"NOBODY\" was not found: please search the doctor and choose one from the list."},
        {"residentTypedNotFound",
         [this] {
             w.txtResident[0]->setText(QStringLiteral("NOBODY"));
             drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) { test::click(list, QStringLiteral("cmdCancel")); });
         },
         "The resident \"NOBODY\" was not found: please search the doctor and choose one from the list."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        inNotification([&](Form &f) {
            fill(f);
            w.txtDiagnosis->setText(QStringLiteral("RENAL FAILURE"));
            // The spoil runs after `fill`, so it overwrites a value that had been chosen properly.
            c.spoil();
            test::click(f, QStringLiteral("cmdOption(0)"));
            EXPECT_TRUE(w.isLoaded());
            EXPECT_EQ(w.txtHeparin->Text(), QStringLiteral("2000 UNITS")) << "the form keeps its values";
        });
        EXPECT_EQ(messages.prompts(), QStringList{QLatin1String(c.message)});
        EXPECT_EQ(notifications(), 0);
    }

    // A consultant typed by code and never searched is looked up at the send.
    inNotification([&](Form &f) {
        fill(f);
        // Typing a code clears the name box, because the name shown no longer belongs to the code.
        w.txtConsultant[0]->setText(QStringLiteral("D0003"));
        EXPECT_EQ(w.txtConsultant[1]->Text(), QString()) << "the typed name no longer names the code found";
        w.txtDiagnosis->setText(QStringLiteral("RENAL FAILURE"));
        test::click(f, QStringLiteral("cmdOption(0)"));
    });
    // Field 9 of `lastSent()` is ConsultantID, found for the code that was typed.
    EXPECT_EQ(lastSent().section(u'|', 9, 9), QStringLiteral("D0003"));
}

TEST_F(Hemodialysis, APendingNotificationRefusesASecondOne)
{
    // The pending notification was sent at 12/05/2026 02:30 PM, the time the refusal must quote.
    const hospitaldb::HemodialysisNotificationRow first = pendingNotification();
    // Done and revoked notifications are no hindrance; another admission's pending one neither.
    for (auto [idNum, status] : {std::pair{"260004", "X"}, {"260004", "R"}, {"260002", ""}}) {
        hospitaldb::HemodialysisNotificationRow other = first;
        other.idNum = QLatin1String(idNum);
        other.recordStatus = QLatin1String(status);
        // They are sent earlier, on 12/01, so the quoted time can only come from the pending
        // notification.
        other.sent = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
        hemo().notification(other);
    }
    inNotification([&](Form &f) {
        fill(f);
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_TRUE(w.isLoaded());
    });
    EXPECT_EQ(messages.prompts(),
              QStringList{QStringLiteral("A Notification is already been sent to HEMODIALYSIS at 12/05/2026 02:30:00 PM  and it is Pending....")});
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    // Four rows: the pending one and the three copies. The refused send added nothing.
    EXPECT_EQ(notifications(), 4);

    // Once 260004's notifications are marked done, none is pending for it, while 260002's row with
    // an empty status still counts as pending.
    sql(QStringLiteral("UPDATE HEMODIALYSIS..tbHemo_Communication SET RecordStatus = 'X' WHERE IDNum = '260004'"));
    EXPECT_FALSE(pendingHemodialysisRequest(QStringLiteral(" 260004 ")).has_value());
    EXPECT_TRUE(pendingHemodialysisRequest(QStringLiteral("260002")).has_value());
}

TEST_F(Hemodialysis, TheDialyzerSearchTakesItsTextLiterally)
{
    // Descriptions containing % and _ test that the search matches these characters as themselves.
    hemo().dialyzer(QStringLiteral("DZ90"), QStringLiteral("100% POLYSULFONE"));
    hemo().dialyzer(QStringLiteral("DZ91"), QStringLiteral("F_9 LOW FLUX"));
    struct Case {
        const char *typed;
        QStringList codes;
    };
    // "1%" finds nothing, although a wildcard % would match "100% POLYSULFONE". "F_H" and "[F]"
    // find nothing either, so _ and brackets have no pattern meaning.
    const Case cases[] = {
        {"polyflux", {"DZ05", "DZ06"}},
        {"100%", {"DZ90"}},
        {"1%", {}},
        {"F_", {"DZ91"}},
        {"F_H", {}},
        {"[F]", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList codes;
        // Walks the recordset until eof, collecting each row's Code.
        for (db::Recordset rs = listDialyzers(QLatin1String(c.typed)); !rs.eof(); rs.moveNext())
            codes << rs.value(QStringLiteral("Code")).toString();
        EXPECT_EQ(codes, c.codes);
    }
    // An empty search lists all ten dialyzers, including the two added above.
    EXPECT_EQ(listDialyzers(QString()).recordCount(), 10) << "nothing typed: every dialyzer";

    // The list opens under the box with what matched; a pick fills both boxes and closes it.
    inNotification([&](Form &f) {
        w.txtDialyzer[0]->setText(QStringLiteral("POLY"));
        test::click(f, QStringLiteral("cmdDialyzer"));
        EXPECT_FALSE(w.Picture6->isHidden());
        EXPECT_EQ(w.mshflexDialyzer->Rows(), 3);
        EXPECT_EQ(w.mshflexDialyzer->TextMatrix(0, 2), QStringLiteral("Description"));
        test::clickCell(*w.mshflexDialyzer, 2, 2);
        EXPECT_TRUE(w.Picture6->isHidden());
        EXPECT_EQ(w.txtDialyzer[0]->Text() + u'/' + w.txtDialyzer[1]->Text(), QStringLiteral("POLYFLUX 21L 2.1 M2/DZ06"));
    });
}

TEST_F(Hemodialysis, TheStationsListAndTheRevoke)
{
    // An empty list is disabled; the button grows the window and shrinks it back.
    inNotification([&](Form &f) {
        // Even an empty list has two rows, but it stays disabled so no line can be double-clicked.
        test::click(f, QStringLiteral("cmdList"));
        EXPECT_TRUE(w.listShown());
        EXPECT_EQ(w.mshflexLsitHemodialysis->Rows(), 2);
        EXPECT_FALSE(w.mshflexLsitHemodialysis->isEnabled());
        test::click(f, QStringLiteral("cmdList"));
        EXPECT_FALSE(w.listShown());
    });

    // Three notifications at MED2 and ICU: one pending at 8:00 today, one done an hour earlier,
    // and one pending at ICU.
    hospitaldb::HemodialysisNotificationRow row;
    row.idNum = QStringLiteral("260002");
    row.hospNum = QStringLiteral("1000002");
    row.station = QStringLiteral("MED2");
    row.room = QStringLiteral("201");
    row.sent = QDateTime(dtServerDate.date(), QTime(8, 0));
    row.treatment = row.sent.addDays(1);
    row.dialyzer = QStringLiteral("DZ01");
    row.consultant = QStringLiteral("D0002");
    const int pending = hemo().notification(row);
    // The same row is reused, so the done notification differs only in time and status.
    row.sent = row.sent.addSecs(-3600);
    row.recordStatus = QStringLiteral("X");
    const int done = hemo().notification(row);
    // The third goes to ICU, so it must not appear in MED2's list.
    row.station = QStringLiteral("ICU");
    row.recordStatus.clear();
    const int otherStation = hemo().notification(row);

    struct Case {
        const char *name;
        int number;
        bool answerYes;
        QStringList messages;
        const char *status; // the notification's status afterwards
    };
    const QString question = QStringLiteral("Are you sure you want to revoke this request?");
    const QString revoked = QStringLiteral("Request Successfully Revoked!");
    const QString notRevoked = QStringLiteral("The hemodialysis unit did not revoke the notification: its list shows it as before (a "
                                              "notification no longer pending stays as it is).\r\n"
                                              "Nothing was written; the window shows what is true now.");
    // The unit's procedure returns nothing and leaves alone a notification it will not revoke: the list,
    // read before and after the call, tells the nurse whether it did anything.
    const Case cases[] = {
        {"answeredNo", pending, false, {question}, ""},
        {"pending", pending, true, {question, revoked}, "R"},
        {"revokedAlready", pending, true, {question, notRevoked}, "R"},
        {"done", done, true, {question, notRevoked}, "X"},
    };
    // The cases share one window and run in order: "pending" revokes the notification, so
    // "revokedAlready" finds it already revoked.
    inNotification([&](Form &f) {
        test::click(f, QStringLiteral("cmdList"));
        controls::FlexGrid &grid = *w.mshflexLsitHemodialysis;
        EXPECT_TRUE(grid.isEnabled());
        ASSERT_EQ(grid.Rows(), 3) << "the station's own notifications";
        EXPECT_EQ(grid.TextMatrix(1, 2), QString::number(pending));
        EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("Reyes, Maria Lopez"));
        EXPECT_EQ(grid.TextMatrix(1, 10), QStringLiteral("PENDING"));
        EXPECT_EQ(grid.TextMatrix(2, 10), QStringLiteral("DONE"));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            messages.clear();
            messages.answer(c.answerYes ? vbYes : vbNo);
            // The line is found by request number because the list is read again after each
            // revoke.
            const int line = grid.TextMatrix(1, 2) == QString::number(c.number) ? 1 : 2;
            // Double-clicking the patient's name starts the revoke and asks for confirmation.
            test::doubleClickCell(grid, line, 3);
            EXPECT_EQ(messages.prompts(), c.messages);
            // The status is read straight from the table, not from the grid.
            const QString status = textOf(db.connection()
                                              .execute(QStringLiteral("SELECT ISNULL(RecordStatus, '') FROM HEMODIALYSIS..tbHemo_Communication "
                                                                      "WHERE RequestNum = ?"),
                                                       {c.number})
                                              .at(0, 0));
            EXPECT_EQ(status, QLatin1String(c.status));
        }
        EXPECT_EQ(grid.TextMatrix(1, 10), QStringLiteral("REVOKED")) << "the list is read again";
    });
    // The revoke also stamps RevokedDate on the pending notification.
    EXPECT_FALSE(db.connection()
                     .execute(QStringLiteral("SELECT RevokedDate FROM HEMODIALYSIS..tbHemo_Communication WHERE RequestNum = ?"), {pending})
                     .at(0, 0)
                     .isNull());
    // The ICU notification keeps its empty status.
    EXPECT_EQ(textOf(db.connection()
                         .execute(QStringLiteral("SELECT ISNULL(RecordStatus, '') FROM HEMODIALYSIS..tbHemo_Communication WHERE RequestNum = ?"),
                                  {otherStation})
                         .at(0, 0)),
              QString())
        << "another station's notification is not in this station's list";
}

// Another terminal sends a notification for the admission after this window's pending check, while the
// nurse picks the consultant typed by name: the send checks again in its transaction and sends nothing.
TEST_F(Hemodialysis, ANotificationSentAtAnotherTerminalMeanwhileIsNotSentTwice)
{
    inNotification([&](Form &f) {
        fill(f);
        w.txtDiagnosis->setText(QStringLiteral("RENAL FAILURE"));
        // A name rather than a code makes the send open the doctor search. The driver writes a
        // pending notification first, after the window's own pending check has passed, and only
        // then presses Enter to choose.
        w.txtConsultant[0]->setText(QStringLiteral("LACSON"));
        drivers.once(QStringLiteral("frmTermSearch"), [&](Form &list) {
            pendingNotification();
            test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Return);
        });
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_TRUE(w.isLoaded()) << "the form stays with what the nurse entered";
        EXPECT_EQ(w.txtHeparin->Text(), QStringLiteral("2000 UNITS"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("A Notification was sent to HEMODIALYSIS for the patient at another terminal "
                                                             "meanwhile (at 12/05/2026 02:30:00 PM) and it is Pending.\r\n"
                                                             "Nothing was written; the window shows what is true now.")});
    // One row only: the other terminal's notification. The send in its transaction wrote nothing.
    EXPECT_EQ(notifications(), 1) << "only the other terminal's";
}

} // namespace
} // namespace caretide
