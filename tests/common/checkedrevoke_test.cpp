// A revoke or cancel through the hospital's procedure, which answers nothing and quietly leaves alone a
// record it will not revoke, is reported done only when the record changed.
#include "common/CheckedRevoke.h"
#include "platform/compat/Convert.h"
#include "platform/db/EmbeddedConnection.h"
#include "support/ChartDoor.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace caretide {
namespace {

class CheckedRevokeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.signOn();
        db.connection().execute(QStringLiteral("INSERT INTO STATION..TBNURSEHOMEMEDS (REQUESTNUM, IDNUM, ITEMID) VALUES ('TH1', '260002', '100001')"));
    }

    // The request's status and remarks, as stored.
    QString stored()
    {
        return textOf(db.connection()
                          .execute(QStringLiteral("SELECT CONCAT(ISNULL(RECORDSTATUS, '-'), '|', ISNULL(REMARKS, '-')) FROM STATION..TBNURSEHOMEMEDS "
                                                  "WHERE REQUESTNUM = 'TH1'"))
                          .at(0, 0));
    }

    test::TestDatabase db;
};

TEST_F(CheckedRevokeTest, ARevokeThatChangesNothingKeepsNothingAndSaysSo)
{
    struct Case {
        const char *name;
        bool pending;           // the record may still be revoked when read
        const char *procedure;  // what the revoke's statement does
        const char *refusal;    // what reaches the caller; "" when the revoke is done
        const char *afterwards; // the record as stored then
    };
    const Case cases[] = {
        {"revoked", true, "RECORDSTATUS = 'R', REMARKS = 'revoked'", "", "R|revoked"},
        // The procedure wrote around the record without revoking it: that goes too.
        {"left as it was", true, "REMARKS = 'touched'", "not revoked", "-|-"},
        {"no longer pending", false, "RECORDSTATUS = 'R', REMARKS = 'revoked'", "settled", "X|-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db.connection().execute(QStringLiteral("UPDATE STATION..TBNURSEHOMEMEDS SET RECORDSTATUS = ?, REMARKS = NULL WHERE REQUESTNUM = 'TH1'"),
                                {c.pending ? QVariant() : QVariant(QStringLiteral("X"))});
        bool called = false;
        CheckedRevoke<QString> steps;
        steps.read = [&] {
            return textOf(sharedConnection()
                              .execute(QStringLiteral("SELECT ISNULL(RECORDSTATUS, '') FROM STATION..TBNURSEHOMEMEDS WHERE REQUESTNUM = 'TH1'"))
                              .at(0, 0));
        };
        steps.refuse = [](const QString &status) {
            if (!status.isEmpty())
                throw ChangedMeanwhile(QStringLiteral("settled"));
        };
        steps.revoke = [&] {
            called = true;
            sharedConnection().execute(QStringLiteral("UPDATE STATION..TBNURSEHOMEMEDS SET %1 WHERE REQUESTNUM = 'TH1'").arg(QLatin1String(c.procedure)));
        };
        steps.unchanged = QStringLiteral("not revoked");
        QString refusal;
        try {
            checkedRevoke(test::chartThroughTheDoor(test::chartAsLoaded(QStringLiteral("260002"), QStringLiteral("1000002"), QString())), steps);
        } catch (const ChangedMeanwhile &change) {
            refusal = change.message();
        }
        EXPECT_EQ(refusal, QLatin1String(c.refusal));
        EXPECT_EQ(called, c.pending) << "a record no longer to be revoked is left to the procedure never";
        EXPECT_EQ(stored(), QLatin1String(c.afterwards));
        EXPECT_EQ(sharedConnection().transactionDepth(), 0);
    }
}

} // namespace
} // namespace caretide
