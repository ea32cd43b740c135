#pragma once

// The chart of 260002 (Reyes, room 201 at MED2, admitted 01/07/2026 02:30 PM) open at MED2 for nurse 1001,
// who holds the discharge and transfer rights; the server's clock stands at 01/10/2026 09:00 AM.
#include "components/StrokeGuard/StrokeFilter.h"
#include "discharge/transfer/frmDischargeMenu.h"
#include "discharge/transfer/frmProcessNotification.h"
#include "hospitaldb/demo/DischargeOrderRows.h"
#include "hospitaldb/demo/HospitalBuilder.h"
#include "mainwindow/MainWindowFixture.h"
#include "platform/db/ServerClock.h"

namespace caretide::test {

class DischargeMenuTest : public MainWindowTest {
protected:
    static inline const QDateTime Admitted{QDate(2026, 1, 7), QTime(14, 30)};
    static inline const QDateTime Now{QDate(2026, 1, 10), QTime(9, 0)};

    void SetUp() override
    {
        db::ServerClock::setFixed(Now);
        MainWindowTest::SetUp();
        objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>();
        services().userRights(QStringLiteral("1001"), QStringLiteral("|1|4|5"));
        settings(false, false);
        openChart(QStringLiteral("260002"));
        messages.clear();
    }

    // The room-transfer switches of the control panel.
    void settings(bool validateRate, bool allowWithPending)
    {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsValidateRoomTransfer = ?, "
                                               "IsAllowRoomTransferWithPendingRequest = ?"),
                                {validateRate, allowWithPending});
        Load_HospitalInfo();
    }

    void dischargeOrder(const QString &status, const QString &idNum = QStringLiteral("260002"))
    {
        hospitaldb::DischargeNoticeRow n;
        n.idNum = idNum;
        n.recordStatus = status;
        n.orderedDate = Now.addSecs(-7200);
        n.billUpTo = QDateTime(Now.date(), QTime(0, 0));
        n.noticeDate = Now.addSecs(-3600);
        hospitaldb::DischargeOrderBuilder(db.connection()).notice(n);
    }

    void pendingRequest(const QString &idNum = QStringLiteral("260002"))
    {
        hospitaldb::RequestRow r;
        r.idNum = idNum;
        r.department = QStringLiteral("LB");
        r.itemId = QStringLiteral("0101");
        r.description = QStringLiteral("Complete Blood Count (CBC)");
        r.requested = Now.addSecs(-600);
        r.station = QStringLiteral("MED2");
        chart().request(r);
    }

    // Opens the window over the chart and lets the nurse work it; the window is closed afterwards if
    // the nurse's work left it open.
    void withWindow(const std::function<void(frmDischargeMenu &)> &nurse)
    {
        drivers.once(QStringLiteral("frmDischargeMenu"), [&](forms::Form &f) {
            nurse(static_cast<frmDischargeMenu &>(f));
            if (f.isLoaded())
                f.Unload();
        });
        frmDischargeMenu::instance().ShowModal();
    }

    // The next validation dialog: signed by the user, or cancelled with Esc when the user is empty.
    void validation(const QString &user)
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this, user](forms::Form &f) {
            if (user.isEmpty())
                pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape);
            else
                signInAs(f, user);
        });
    }

    // Orders in the chart's list that the log book refuses to take.
    void refusedOrders()
    {
        orders({QStringLiteral("LB"), QStringLiteral("XR")});
        db.connection().execute(QStringLiteral("CREATE TRIGGER STATION.tgRefuseAll BEFORE INSERT ON tbNurseCommunicationFile "
                                               "BEGIN SELECT RAISE(ABORT, 'the log book is closed'); END"));
    }

    // Offered the orders on the way out of the chart, the nurse sends them under the proposed requesting
    // doctor and signs the send.
    void sendsTheOrders()
    {
        messageAnswers(true);
        objTermDialog = std::make_unique<TermFind::TermDialog>(); // the requesting doctor's list
        objTermDialog->setConnection(&sharedConnection());
        objTermDialog->SearchMode = false;
        drivers.once(QStringLiteral("frmRequestingDoctor"), [](forms::Form &f) { click(f, QStringLiteral("cmdOption")); });
        validation(QStringLiteral("1001"));
    }

    db::Recordset admission(const QString &idNum = QStringLiteral("260002"))
    {
        return db.connection().execute(QStringLiteral("SELECT RoomID, RoomRate, DischargeDate, ResultID, DispositionID, DischargedBy, "
                                                      "BillingDate FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
                                       {idNum});
    }
};

} // namespace caretide::test
