#include "discharge/order/dischargeorder_write.h"

#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

namespace {

void deleteFees(db::Connection &cn, const QString &idNum)
{
    cn.execute(QStringLiteral("DELETE FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ?"), {idNum});
}

void deleteCodes(db::Connection &cn, const QString &idNum)
{
    cn.execute(QStringLiteral("DELETE FROM PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ?"), {idNum});
    cn.execute(QStringLiteral("DELETE FROM STATION..tbPxICDRVS WHERE IDNUM = ?"), {idNum});
}

// The diagnoses are numbered in the order written, the first one primary; every row keeps its tag.
void replaceCodes(db::Connection &cn, const QString &idNum, const std::vector<DischargeOrderCode> &codes)
{
    deleteCodes(cn, idNum);
    int written = 0;
    for (const DischargeOrderCode &code : codes) {
        if (code.icd.isEmpty())
            continue;
        ++written;
        cn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS) "
                                  "VALUES (?, ?, ?, ?)"),
                   {idNum, code.icd, written, written == 1 ? QStringLiteral("Y") : QStringLiteral("N")});
    }
    for (const DischargeOrderCode &code : codes)
        cn.execute(QStringLiteral("INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD) VALUES (?, ?, ?, ?)"),
                   {idNum, code.caseType, code.rvs, code.icd});
}

// Inside the caller's transaction: the stored order, locked to the commit, as it stands now.
DischargeNoticeState lockedNotice(const QString &idNum)
{
    lockDischargeNotice(idNum);
    return dischargeNoticeState(dischargeNotice(idNum));
}

} // namespace

DischargeOrderWrite writeDischargeOrder(const DischargeOrder &order, const DischargeNoticeState &expected)
{
    db::Connection &cn = sharedConnection();
    db::Transaction transaction(cn);
    if (DischargeNoticeState found = lockedNotice(order.idNum); found != expected)
        return {false, std::move(found)};

    deleteFees(cn, order.idNum);
    for (const DischargeOrderFee &fee : order.fees)
        cn.execute(QStringLiteral("INSERT INTO STATION..TBNURSEPROFFEES (IDNUM, DOCTORID, DOCTORNAME, PF, ORDERNUMBER) VALUES (?, ?, ?, ?, ?)"),
                   {order.idNum, fee.doctorId, fee.doctorName, fee.amount, fee.orderNumber});

    if (order.coded)
        replaceCodes(cn, order.idNum, order.codes);

    cn.call(QStringLiteral("STATION..Nurse_SendDcrNotice"),
            {order.idNum, order.user, order.noticeDate, order.ordered, order.billUpTo, order.operation, order.finalDiagnosis, order.procedures,
             order.feesText, order.remarks, order.status, order.patientName, QStringLiteral("I"), QVariant(), order.autoOrderTime ? 1 : 0});

    if (order.doneItems) {
        cn.execute(QStringLiteral("DELETE FROM STATION..tbNurse_BillingCheckList WHERE IDNum = ?"), {order.idNum});
        for (int item : *order.doneItems)
            cn.call(QStringLiteral("STATION..sp_Nurse_Save_Patient_BillingCheckList"), {order.idNum, item, order.user});
    }

    transaction.commit();
    return {true, expected};
}

void writeFinalDiagnosis(const QString &IDNum, const std::vector<DischargeOrderCode> &codes, const QString &finalDiagnosis)
{
    db::Connection &cn = sharedConnection();
    db::Transaction transaction(cn);
    replaceCodes(cn, IDNum, codes);
    cn.execute(QStringLiteral("UPDATE PATIENT_DATA..TBPATIENTHISTORY SET FINALDIAGNOSIS = ? WHERE IDNUM = ?"), {finalDiagnosis, IDNum});
    cn.execute(QStringLiteral("UPDATE STATION..TBNURSEDISCHARGENOTICE SET FINALDIAGNOSIS = ? WHERE IDNUM = ?"), {finalDiagnosis, IDNum});
    transaction.commit();
}

DischargeOrderWrite revokeDischargeOrder(const QString &IDNum, const QString &user, const QString &reason, bool coded,
                                         const DischargeNoticeState &expected)
{
    db::Connection &cn = sharedConnection();
    db::Transaction transaction(cn);
    if (DischargeNoticeState found = lockedNotice(IDNum); found != expected)
        return {false, std::move(found)};
    deleteFees(cn, IDNum);
    if (coded)
        deleteCodes(cn, IDNum);
    cn.call(QStringLiteral("Billing..sp_Billing_RevokeHBPS"), {IDNum, user, reason});
    transaction.commit();
    return {true, expected};
}

} // namespace caretide
