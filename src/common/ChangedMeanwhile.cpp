#include "common/ChangedMeanwhile.h"

#include "mainwindow/ChartState.h"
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

AdmissionToWrite::AdmissionToWrite(const ChartToWrite &chart) : m_idNum(chart.idNum()) {}

AdmissionToWrite AdmissionToWrite::pickedFromList(const QString &IDNum)
{
    return AdmissionToWrite(IDNum);
}

void lockAdmission(const AdmissionToWrite &admission)
{
    db::Connection &cn = sharedConnection();
    if (cn.transactionDepth() == 0)
        throw Error(errors::InvalidProcedureCall, QStringLiteral("An admission is locked only inside a transaction."));
    cn.execute(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ?"), {Trim(admission.idNum())});
}

} // namespace caretide
