// The room-transfer tab: the room check with its rate and pending rules, the transfer time, the transfer
// written with its room history and the road back to the patient list.
#include "DischargeMenuFixture.h"

#include "hospitaldb/demo/ExamCatalogueRows.h"
#include "requests/entry/OrderRow.h"

namespace caretide {
namespace {

using forms::Form;
using test::DischargeMenuTest;

// Refusal shown when the rate check is on and the new room costs more than the current one. Tests
// compare the prompts to this text exactly, line breaks included.
const QString DearerRoom = QStringLiteral(
    "You can't transfer this Patient to other room at this time!\n\r \n\rCall BILLING Department for approval of Room Transfer.");
// Refusal shown when the admission has pending requests, the new room lies in another station, and
// the setting does not allow it.
const QString PendingElsewhere = QStringLiteral(
    "You can`t transfer this Patient to other stations at this time! There are still pending requests.\n\r \n\r"
    "Please verify to the department(s) concern to process your pending request(s) of this patient.");

// One room-check case: the admission, the text typed, the two settings, whether a pending request
// is made first, and the expected outcome.
struct RoomCase {
    const char *name;
    const char *admission; // 260002 lies in 201 (800 a day, MED2), 260004 in 202 (1800, MED2)
    const char *typed;
    // validateRate and allowWithPending go to settings() in that order. pending makes a request
    // for the admission before the window opens.
    bool validateRate, allowWithPending, pending;
    QString refusal;       // empty: accepted
    const char *station;   // the new station shown when accepted
};
// Lets gtest print a failing parameter by its name rather than its bytes.
void PrintTo(const RoomCase &c, std::ostream *os) { *os << c.name; }

class RoomCheck : public DischargeMenuTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomCheck, AcceptsOrRefusesTheNewRoom)
{
    const RoomCase &c = GetParam();
    const QString idNum = QLatin1String(c.admission);
    // Cases on 260002 keep the chart as it stands. Any other admission is chosen first, before the
    // settings and the pending request are applied.
    if (idNum != QLatin1String("260002"))
        chooseAnotherPatient(idNum);
    settings(c.validateRate, c.allowWithPending);
    if (c.pending)
        pendingRequest(idNum);
    withWindow([&](frmDischargeMenu &w) {
        w.txtNewRoom->setText(QLatin1String(c.typed));
        bool cancel = false;
        w.txtNewRoom_Validate(cancel);
        EXPECT_FALSE(cancel) << "only an unknown room holds the focus";
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(messages.shown().empty());
            // An accepted room is trimmed and upper-cased in the box, so " ped-01 " becomes
            // "PED-01", and the new station's name is filled in.
            EXPECT_EQ(w.txtNewRoom->Text(), QString::fromLatin1(c.typed).trimmed().toUpper());
            EXPECT_EQ(w.txtNewStation->Text(), QLatin1String(c.station));
        } else {
            // A refusal shows exactly one critical message and empties both the room and the
            // station boxes, so the refused room cannot be saved.
            EXPECT_EQ(messages.prompts(), QStringList{c.refusal});
            EXPECT_EQ(messages.last().icon(), vbCritical);
            EXPECT_EQ(w.txtNewRoom->Text(), QString());
            EXPECT_EQ(w.txtNewStation->Text(), QString());
        }
    });
}

// A dearer room is refused only while the rate check is on, and an equal or cheaper rate passes. A
// pending request refuses another station unless the setting allows it, but never refuses the same
// station. ICU-01 with a pending request gets the rate refusal, so the rate is checked first.
INSTANTIATE_TEST_SUITE_P(
    Rules, RoomCheck,
    ::testing::Values(
        RoomCase{"dearerRefusedWhenValidated", "260002", "202", true, false, false, DearerRoom, ""},
        RoomCase{"dearerAllowedWhenNotValidated", "260002", "202", false, false, false, {}, "Medical Ward - 2nd Floor"},
        RoomCase{"equalRateElsewhere", "260002", " ped-01 ", true, false, false, {}, "Pediatric Ward"},
        RoomCase{"cheaperRoom", "260004", "201", true, false, false, {}, "Medical Ward - 2nd Floor"},
        RoomCase{"pendingHoldsAnotherStation", "260002", "PED-01", true, false, true, PendingElsewhere, ""},
        RoomCase{"pendingAllowedBySetting", "260002", "PED-01", true, true, true, {}, "Pediatric Ward"},
        RoomCase{"pendingNeverHoldsTheSameStation", "260004", "201", false, false, true, {}, "Medical Ward - 2nd Floor"},
        RoomCase{"theRateRuleComesFirst", "260002", "ICU-01", true, false, true, DearerRoom, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DischargeMenuTest, AnUnknownRoomHoldsTheFocusSilentlyButEnterNeverDoes)
{
    withWindow([&](frmDischargeMenu &w) {
        w.txtNewRoom->setText(QStringLiteral("999"));
        bool cancel = false;
        // An unknown room cancels validation, which holds the focus, yet no message is shown.
        w.txtNewRoom_Validate(cancel);
        EXPECT_TRUE(cancel);
        // Keys typed into the box are upper-cased as they arrive, so x is appended as X.
        test::typeInto(w, QStringLiteral("txtNewRoom"), QStringLiteral("x"));
        EXPECT_EQ(w.txtNewRoom->Text(), QStringLiteral("999X")) << "typed in capitals";
        // Enter neither clears nor reports the unknown room.
        test::pressKey(w, QStringLiteral("txtNewRoom"), Qt::Key_Return);
        EXPECT_EQ(w.txtNewRoom->Text(), QStringLiteral("999X"));
        EXPECT_TRUE(messages.shown().empty());
    });
}

TEST_F(DischargeMenuTest, TheTransferTimeLiesBetweenTheAdmissionAndNow)
{
    // Admitted this morning, so that a time of today can fall before the admission.
    hospitaldb::AdmissionRow today;
    today.idNum = QStringLiteral("260010");
    today.hospNum = QStringLiteral("1000004");
    // The admission at 7:45:10 today is the lower bound. The server's time, which the cases put at
    // 9:00:00, is the upper bound.
    today.admitted = QDateTime(Now.date(), QTime(7, 45, 10));
    today.room = QStringLiteral("202");
    today.attending1 = QStringLiteral("D0001");
    db.build().admission(today);
    chooseAnotherPatient(QStringLiteral("260010"));
    withWindow([&](frmDischargeMenu &w) {
        // Both bounds are inclusive. One second before the admission (7:45:09) and one second
        // after now (9:00:01) are refused, while the admission time and now itself are accepted.
        const struct {
            QTime time;
            bool valid;
        } cases[] = {{QTime(7, 45, 9), false}, {QTime(7, 45, 10), true}, {QTime(9, 0, 0), true}, {QTime(9, 0, 1), false}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.time.toString().toStdString());
            messages.clear();
            // The picker's own day plays no part.
            w.dtpTimeTransfer->setValue(QDateTime(QDate(2025, 6, 1), c.time));
            bool cancel = false;
            w.dtpTimeTransfer_Validate(cancel);
            // cancel is set exactly when the time is refused, and each refusal shows a single
            // message.
            EXPECT_EQ(cancel, !c.valid);
            EXPECT_EQ(messages.prompts(), c.valid ? QStringList() : QStringList{QStringLiteral("Invalid Transfer Time!")});
            if (!c.valid) {
                EXPECT_EQ(w.dtpTimeTransfer->Value().time(), QTime(9, 0, 0)) << "set back to the server's time";
            }
        }
    });
}

// One saved transfer: the destination room, the rate the admission should carry afterwards, and
// the history row's expected status.
struct TransferCase {
    const char *name;
    const char *room;
    double rate;
    const char *status; // of the history row: "C" within the station, "" a notice to the new station
};
void PrintTo(const TransferCase &c, std::ostream *os) { *os << c.name; }

class TransferSave : public DischargeMenuTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(TransferSave, MovesThePatientKeepsTheHistoryAndGoesBackToTheList)
{
    const TransferCase &c = GetParam();
    const QString room = QLatin1String(c.room);
    // The validation dialog returns signer 1001, which the history row must record as
    // TransferredBy.
    validation(QStringLiteral("1001"));
    // Yes answers the confirmation question asked before the write.
    messages.answer(vbYes);
    withWindow([&](frmDischargeMenu &w) {
        test::typeInto(w, QStringLiteral("txtNewRoom"), room);
        w.dtpTimeTransfer->setValue(QDateTime(Now.date(), QTime(8, 20, 5)));
        test::click(w, QStringLiteral("cmdTransfer(0)"));
        // A completed transfer unloads the window.
        EXPECT_FALSE(w.isLoaded());
    });
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Are you sure you want to Transfer this patient  to Room ") + room,
                                               QStringLiteral("Patient Successfully Transfered to ") + room}));
    // The admission carries the new room and its rate: 1800 for 202, 800 for PED-01.
    const db::Recordset patient = admission();
    EXPECT_EQ(patient.value(QStringLiteral("RoomID")).toString(), room);
    EXPECT_EQ(Money::fromVariant(patient.value(QStringLiteral("RoomRate"))), Money::fromDouble(c.rate));
    const db::Recordset history = db.connection().execute(
        QStringLiteral("SELECT OriginalRoomID, DestinationRoomID, TransferDate, TransferredBy, ISNULL(RecordStatus, ''), RoomRate, "
                       "OriginalRoomRate FROM PATIENT_DATA..tbRoom_Transfer_Communication WHERE IDNum = '260002'"));
    ASSERT_EQ(history.recordCount(), 1);
    // The history row keeps the room left (201) and, in column 6, that room's rate of 800, next to
    // the new room and rate. The time recorded is the picker's, not the moment of the save.
    EXPECT_EQ(history.at(0, 0).toString(), QStringLiteral("201"));
    EXPECT_EQ(history.at(0, 1).toString(), room);
    EXPECT_EQ(history.at(0, 2).toDateTime(), QDateTime(Now.date(), QTime(8, 20, 5)));
    EXPECT_EQ(history.at(0, 3).toString(), QStringLiteral("1001"));
    // Compared through ISNULL, so a missing status reads as an empty string and matches the
    // toAnotherStation case.
    EXPECT_EQ(history.at(0, 4).toString(), QLatin1String(c.status));
    EXPECT_EQ(Money::fromVariant(history.at(0, 5)), Money::fromDouble(c.rate));
    EXPECT_EQ(Money::fromVariant(history.at(0, 6)), Money::fromDouble(800));
    // The main chart shows the new room, and its timer runs again so the list comes back.
    EXPECT_EQ(main.txtRoom->Text(), room);
    EXPECT_TRUE(main.Timer1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Rooms, TransferSave,
                         ::testing::Values(TransferCase{"withinTheStation", "202", 1800, "C"},
                                           TransferCase{"toAnotherStation", "PED-01", 800, ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DischargeMenuTest, OrdersNotSentAreOfferedOnLeavingAndNeverReachTheNextPatient)
{
    // An order row and CountRequests make the chart hold an unsent order before the transfer
    // starts.
    OrderRow lab;
    lab.dept = QStringLiteral("LB");
    lab.code = QStringLiteral("L001");
    lab.qty = QStringLiteral("1");
    addOrderRow(*main.mshflexOrders, lab);
    main.CountRequests();
    validation(QStringLiteral("1001"));
    messages.answer(vbYes);
    bool offered = false;
    // The test fails unless the window offers the unsent orders through frmMessage after the
    // transfer.
    drivers.once(QStringLiteral("frmMessage"), [&offered](Form &f) {
        offered = true;
        test::click(f, QStringLiteral("cmdOption(1)")); // not sent
    });
    withWindow([&](frmDischargeMenu &w) {
        w.txtNewRoom->setText(QStringLiteral("202"));
        w.dtpTimeTransfer->setValue(QDateTime(Now.date(), QTime(8, 20, 5)));
        test::click(w, QStringLiteral("cmdTransfer(0)"));
    });
    EXPECT_TRUE(offered);

    // Choosing 260004 and one clock tick let the list's timer load the next chart. That chart must
    // start with no order rows and a total of zero.
    listChooses(QStringLiteral("260004"));
    clock.advance(1);
    EXPECT_EQ(main.txtId->Text(), QStringLiteral("260004"));
    EXPECT_TRUE(isOrdersGridEmpty(*main.mshflexOrders));
    EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("0"));
}

// No orders were left, yet the request tab holds what the chart left (a tick on a list) and the catalogue
// has changed at another terminal since it was read: the next chart's request tab starts afresh all the
// same, as on every other road off a chart.
TEST_F(DischargeMenuTest, ATransferWithoutOrdersStartsTheNextChartsRequestTabAfresh)
{
    // A tick in the X-ray list and a catalogue item added after the list was read stand for what
    // the chart leaves behind. hasUnsentOrders must be false, so the transfer takes the path
    // without the order offer.
    main.lstListXray->setSelected(0, true);
    hospitaldb::ExamCatalogueBuilder(db.connection()).item(hospitaldb::ExamList::Xray, "X999", "ZYGOMA SERIES", "A", "Y");
    ASSERT_FALSE(main.hasUnsentOrders());
    validation(QStringLiteral("1001"));
    messages.answer(vbYes);
    withWindow([&](frmDischargeMenu &w) {
        test::typeInto(w, QStringLiteral("txtNewRoom"), QStringLiteral("202"));
        w.dtpTimeTransfer->setValue(QDateTime(Now.date(), QTime(8, 20, 5)));
        test::click(w, QStringLiteral("cmdTransfer(0)"));
    });
    // A running timer shows the transfer went back to the list.
    ASSERT_TRUE(main.Timer1->Enabled());

    listChooses(QStringLiteral("260004"));
    clock.advance(1);
    // An assertion, because the list checks below mean nothing on any other chart.
    ASSERT_EQ(loadedChart().idNum, QStringLiteral("260004"));
    const controls::ListBox &xray = *main.lstListXray;
    // No entry of the next chart's X-ray list may still be ticked.
    for (int i = 0; i < xray.ListCount(); ++i)
        EXPECT_FALSE(xray.Selected(i)) << xray.List(i).toStdString();
    // The list was read anew, so the item added after the first read appears, in the letter case
    // the list displays.
    EXPECT_TRUE(test::listLines(xray).join(u'|').contains(QStringLiteral("Zygoma series")));
}

// The orders offered after the transfer fail to go: the patient is moved, but the chart stays open with
// the orders, as the error message says, instead of going back to the list without them.
TEST_F(DischargeMenuTest, AFailedSendOfTheOrdersAfterTheTransferKeepsThemOnTheChart)
{
    // Fixture helpers that set up orders whose send fails; the expected error and the XR row in
    // row 2 follow from them.
    refusedOrders();
    messages.answer(vbYes);             // transfer to 202
    validation(QStringLiteral("1001")); // signs the transfer
    sendsTheOrders();
    withWindow([&](frmDischargeMenu &w) {
        test::typeInto(w, QStringLiteral("txtNewRoom"), QStringLiteral("202"));
        w.dtpTimeTransfer->setValue(QDateTime(Now.date(), QTime(8, 20, 5)));
        test::click(w, QStringLiteral("cmdTransfer(0)"));
        EXPECT_FALSE(w.isLoaded());
    });
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Are you sure you want to Transfer this patient  to Room 202"),
                                               QStringLiteral("Patient Successfully Transfered to 202"),
                                               QStringLiteral("Error While Saving Request  the log book is closed\r\n"
                                                              "Nothing was sent; the requests stay in the list.")}));
    // The room change is already written when the send fails; only the return to the list is
    // withheld.
    EXPECT_EQ(admission().value(QStringLiteral("RoomID")).toString(), QStringLiteral("202"));
    ASSERT_TRUE(main.isLoaded());
    // The orders stay unsent on the still-loaded chart of the same admission. The timer stays off,
    // so the list does not cover them.
    EXPECT_TRUE(main.hasUnsentOrders());
    EXPECT_EQ(main.mshflexOrders->TextMatrix(2, 1), QStringLiteral("XR"));
    EXPECT_FALSE(main.Timer1->Enabled()) << "the list is not shown over the orders";
    EXPECT_EQ(main.txtId->Text(), QStringLiteral("260002"));
}

// Between the room check and the transfer's write, another terminal moves or discharges the patient, or
// makes a request that holds a transfer to another station back: the transfer is not recorded, no success
// is shown, and the nurse is told. A patient moved or discharged elsewhere is no longer the one the chart
// shows: the chart is left for the patient list, its header emptied.
TEST_F(DischargeMenuTest, ATransferChangedAtAnotherTerminalMeanwhileIsNotRecorded)
{
    // Each case changes the patient from a second connection during the validation dialog, after
    // the room check and before the write. stays says whether the window remains open; roomShown
    // is the room the admission ends with.
    const struct {
        const char *name;
        std::function<void(db::Connection &)> meanwhile;
        QString told;
        bool stays;
        const char *roomShown;
    } cases[] = {
        {"movedElsewhere",
         [](db::Connection &cn) { cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = '202' WHERE IDNum = '260002'")); },
         QStringLiteral("Patient is transfered to room 202  -MED2\r\nNothing was written; choose the patient again in the Patient List."),
         false, "202"},
        {"dischargedElsewhere",
         [](db::Connection &cn) {
             cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-01-10 08:30:00' WHERE IDNum = '260002'"));
         },
         QStringLiteral("Nothing was written for admission 260002: the patient was discharged on 01/10/2026 08:30:00 AM, at another "
                        "terminal after this chart was opened. Choose a patient in the Patient List."),
         false, "201"},
        {"requestMadeMeanwhile",
         [](db::Connection &cn) {
             hospitaldb::RequestRow r;
             r.idNum = QStringLiteral("260002");
             r.department = QStringLiteral("LB");
             r.itemId = QStringLiteral("0101");
             r.description = QStringLiteral("Complete Blood Count (CBC)");
             r.requested = Now.addSecs(-60);
             r.station = QStringLiteral("MED2");
             hospitaldb::ChartBuilder(cn).request(r);
         },
         QStringLiteral("This transfer is no longer allowed: it changed at another terminal meanwhile. Nothing was saved.\n\r \n\r"
                        "You can`t transfer this Patient to other stations at this time! There are still pending requests.\n\r \n\r"
                        "Please verify to the department(s) concern to process your pending request(s) of this patient."),
         true, "201"},
    };
    // The second connection stands for the other terminal and is opened once for all cases.
    auto other = db.openAnother();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first puts the patient back in 201, undischarged, since the case before
        // changed one of these.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = '201', DischargeDate = NULL WHERE IDNum = '260002'"));
        if (loadedChart().idNum.isEmpty()) { // the case before left the chart: the nurse chooses the patient again
            listChooses(QStringLiteral("260002"));
            // The timer is enabled and ticked once so the list loads the chosen chart.
            main.Timer1->setEnabled(true);
            clock.advance(1);
        }
        // The header room and the timer are reset, so each case starts from a chart on 201 with
        // the list hidden.
        main.txtRoom->setText(QStringLiteral("201"));
        main.Timer1->setEnabled(false);
        messages.clear();
        // Yes to the confirmation, then OK to the message that reports the change.
        messages.answer(vbYes);
        messages.answer(vbOK);
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &f) {
            // Runs the other terminal's change at the moment of signing, so every earlier check in
            // the window saw the old data.
            c.meanwhile(*other);
            signInAs(f, QStringLiteral("1001"));
        });
        bool stayed = false;
        withWindow([&](frmDischargeMenu &w) {
            test::typeInto(w, QStringLiteral("txtNewRoom"), QStringLiteral("PED-01"));
            test::click(w, QStringLiteral("cmdTransfer(0)"));
            stayed = w.isLoaded();
            if (stayed) {
                // When the window stays, it has re-read the admission: its old room shows the
                // current room, and the new-room box is empty.
                EXPECT_EQ(w.txtOldRoom->Text(), QLatin1String(c.roomShown)) << "read anew";
                EXPECT_EQ(w.txtNewRoom->Text(), QString());
            }
        });
        EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Are you sure you want to Transfer this patient  to Room PED-01"), c.told}));
        EXPECT_EQ(stayed, c.stays);
        // The timer runs exactly when the chart was left, and the header room is then empty.
        EXPECT_EQ(main.Timer1->Enabled(), !c.stays);
        EXPECT_EQ(main.txtRoom->Text(), c.stays ? QLatin1String(c.roomShown) : QLatin1String(""));
        // The admission keeps what the other terminal left: 202 when moved there, 201 otherwise,
        // and never PED-01.
        EXPECT_EQ(admission().value(QStringLiteral("RoomID")).toString(), QLatin1String(c.roomShown));
        EXPECT_TRUE(db.connection().execute(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbRoom_Transfer_Communication WHERE IDNum = '260002'")).eof())
            << "no transfer recorded";
    }
}

TEST_F(DischargeMenuTest, ARefusedRoomLeavesNoRateBehindAndAnUncheckedRoomIsCheckedAtTheSave)
{
    // Rate check on; pending requests do not allow a move to another station.
    settings(true, false);
    validation(QStringLiteral("1001"));
    messages.answer(vbOK);  // the dearer room refused
    messages.answer(vbYes); // transfer
    withWindow([&](frmDischargeMenu &w) {
        w.txtNewRoom->setText(QStringLiteral("ICU-01"));
        bool cancel = false;
        // ICU-01 is refused as dearer, which empties the box; its rate must not stay behind for
        // the save.
        w.txtNewRoom_Validate(cancel);
        // Typed, never checked on leaving the box: the save checks it before it sends its rate.
        w.txtNewRoom->setText(QStringLiteral("PED-01"));
        // PED-01 is saved without leaving the box, so the save runs the room check itself. Three
        // messages are shown in all, the ICU-01 refusal among them.
        test::click(w, QStringLiteral("cmdTransfer(0)"));
    });
    ASSERT_EQ(messages.shown().size(), 3u);
    // The admission carries PED-01 at 800, a rate equal to 201's, not ICU-01's rate.
    EXPECT_EQ(Money::fromVariant(admission().value(QStringLiteral("RoomRate"))), Money::fromDouble(800));
    EXPECT_EQ(admission().value(QStringLiteral("RoomID")).toString(), QStringLiteral("PED-01"));
}

TEST_F(DischargeMenuTest, ATimeCheckedBeforeMidnightKeepsItsDayWhenSavedAfterIt)
{
    // The server clock stands ten seconds before midnight.
    db::ServerClock::setFixed(QDateTime(Now.date(), QTime(23, 59, 50)));
    validation(QStringLiteral("1001"));
    messages.answer(vbYes);
    withWindow([&](frmDischargeMenu &w) {
        w.txtNewRoom->setText(QStringLiteral("202"));
        bool cancel = false;
        w.txtNewRoom_Validate(cancel);
        // 23:59:45 lies between the admission and now, so it passes.
        w.dtpTimeTransfer->setValue(QDateTime(Now.date(), QTime(23, 59, 45)));
        w.dtpTimeTransfer_Validate(cancel);
        ASSERT_FALSE(cancel);
        // Thirty seconds later the server is past midnight when the save runs.
        db::ServerClock::advance(30 * 1000);
        test::click(w, QStringLiteral("cmdTransfer(0)"));
    });
    const db::Recordset history = db.connection().execute(
        QStringLiteral("SELECT TransferDate FROM PATIENT_DATA..tbRoom_Transfer_Communication WHERE IDNum = '260002'"));
    ASSERT_FALSE(history.eof());
    // The stored time keeps the checked time on today's date, not on the following day.
    EXPECT_EQ(history.value(0).toDateTime(), QDateTime(Now.date(), QTime(23, 59, 45)));
}

TEST_F(DischargeMenuTest, ATransferNotMadeLeavesTheRoomAndTheWindow)
{
    // Each failed save below must leave the window loaded.
    const auto save = [&](const QString &room) {
        withWindow([&](frmDischargeMenu &w) {
            test::typeInto(w, QStringLiteral("txtNewRoom"), room);
            test::click(w, QStringLiteral("cmdTransfer(0)"));
            EXPECT_TRUE(w.isLoaded());
        });
    };
    // The room, the header, the timer and the empty history together show that nothing changed.
    const auto unchanged = [&] {
        EXPECT_EQ(admission().value(QStringLiteral("RoomID")).toString(), QStringLiteral("201"));
        EXPECT_EQ(main.txtRoom->Text(), QStringLiteral("201"));
        EXPECT_FALSE(main.Timer1->Enabled());
        EXPECT_TRUE(db.connection().execute(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbRoom_Transfer_Communication WHERE IDNum = '260002'")).eof());
    };
    {
        SCOPED_TRACE("the statement fails");
        // A trigger makes the RoomID update fail, so the transfer's statement fails.
        db.connection().execute(QStringLiteral("CREATE TRIGGER PATIENT_DATA.moveFails BEFORE UPDATE OF RoomID ON tbPatient "
                                               "BEGIN SELECT RAISE(ABORT, 'The disk is full'); END"));
        validation(QStringLiteral("1001"));
        messages.answer(vbYes);
        save(QStringLiteral("202"));
        // Two messages: the confirmation, then the error, which starts with the fixed prefix
        // followed by the database's text.
        ASSERT_EQ(messages.shown().size(), 2u);
        EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("Error While Transferring Patient  ")));
        unchanged();
        // The trigger is dropped so the later cases can write.
        db.connection().execute(QStringLiteral("DROP TRIGGER PATIENT_DATA.moveFails"));
    }
    {
        SCOPED_TRACE("the signer lacks the transfer right");
        messages.clear();
        // Signer 2001 is given rights without the transfer right.
        services().userRights(QStringLiteral("2001"), QStringLiteral("|4"));
        validation(QStringLiteral("2001"));
        messages.answer(vbYes);
        save(QStringLiteral("202"));
        EXPECT_EQ(messages.last().prompt, QStringLiteral("Sorry, you don't have access right to Transfer patient to other room!"));
        unchanged();
    }
    {
        SCOPED_TRACE("nobody signs");
        messages.clear();
        // An empty validation stands for nobody signing. The window then asks whether to go on,
        // and No keeps the patient where they are.
        validation(QString());
        messages.answer(vbYes);
        messages.answer(vbNo);
        save(QStringLiteral("202"));
        EXPECT_EQ(messages.last().prompt,
                  QStringLiteral("Selected patient will not be transfered to room 202 \r\nAre you sure you want to transfer this patient?"));
        unchanged();
    }
    {
        SCOPED_TRACE("no room given");
        messages.clear();
        // An empty room is refused with its own message before any question or validation.
        save(QString());
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Please provide new room.")});
        unchanged();
    }
    {
        SCOPED_TRACE("No to the question closes the window");
        messages.clear();
        // No to the confirmation closes the window even though nothing is written.
        messages.answer(vbNo);
        withWindow([&](frmDischargeMenu &w) {
            test::typeInto(w, QStringLiteral("txtNewRoom"), QStringLiteral("202"));
            test::click(w, QStringLiteral("cmdTransfer(0)"));
            EXPECT_FALSE(w.isLoaded());
        });
        unchanged();
    }
}

} // namespace
} // namespace caretide
