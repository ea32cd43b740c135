#include "common/ChangedMeanwhile.h"

#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/modStart.h"

namespace caretide {

ChangedMeanwhile::ChangedMeanwhile(QString what) : m_what(std::move(what)) {}

void tellChangedMeanwhile(const ChangedMeanwhile &change)
{
    MsgBox(change.message() + QStringLiteral("\r\nNothing was written; the window shows what is true now."),
           vbExclamation, QStringLiteral("Notification!"));
}

void lockAdmission(const QString &IDNum)
{
    db::Connection &cn = sharedConnection();
    if (cn.transactionDepth() == 0)
        throw Error(errors::InvalidProcedureCall, QStringLiteral("An admission is locked only inside a transaction."));
    cn.execute(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ?"), {Trim(IDNum)});
}

} // namespace caretide
