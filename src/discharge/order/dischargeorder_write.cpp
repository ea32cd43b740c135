/*
 * Writes, rewrites and withdraws an admission's discharge order with its fees, coded diagnoses,
 * case-rate tags and checklist, each inside writeOverLoaded or checkedRevoke. Every write first
 * locks the notice and then rereads the stored order, under update locks, in the shape of the
 * state the window loaded. That keeps its comparison with the loaded state true until commit.
 * storedCoding and dischargeOrderState build that state in a fixed row order, and
 * dischargeOrderChange turns a mismatch into the nurse's message.
 */
#include "discharge/order/dischargeorder_write.h"

#include "common/CheckedRevoke.h"
#include "common/WriteOverLoaded.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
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
    // Rows are deleted and then inserted, so the input order decides the numbering. For example,
    // rows (no ICD, RVS A), (ICD X), (ICD Y) write X as number 1 with "Y" and Y as number 2 with
    // "N".
    deleteCodes(cn, idNum);
    int written = 0;
    for (const DischargeOrderCode &code : codes) {
        // A row with only an RVS code writes no diagnosis and uses no order number.
        if (code.icd.isEmpty())
            continue;
        ++written;
        cn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS) "
                                  "VALUES (?, ?, ?, ?)"),
                   {idNum, code.icd, written, written == 1 ? QStringLiteral("Y") : QStringLiteral("N")});
    }
    // Every row gets a tag row, including rows with no ICD code and rows with an empty case type.
    for (const DischargeOrderCode &code : codes)
        cn.execute(QStringLiteral("INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD) VALUES (?, ?, ?, ?)"),
                   {idNum, code.caseType, code.rvs, code.icd});
}

// Inside the caller's transaction, after the admission's lock: the stored order, locked to the commit.
DischargeOrderState lockedOrder(const QString &idNum, const DischargeOrderState &shape)
{
    // The notice lock comes first, so the coding and benefits read under ForUpdate belong to the
    // same locked order until commit.
    lockDischargeNotice(idNum);
    return dischargeOrderState(idNum, shape, CodingRead::ForUpdate);
}

// A row's columns as texts, a Null as an empty text.
QStringList rowTexts(const db::Recordset &rs, int row)
{
    QStringList texts;
    for (int field = 0; field < rs.fieldCount(); ++field)
        texts << textOf(rs.at(row, field));
    return texts;
}

QList<QStringList> rowsOf(const db::Recordset &rs)
{
    QList<QStringList> rows;
    for (int row = 0; row < rs.recordCount(); ++row)
        rows << rowTexts(rs, row);
    return rows;
}

QString lockedIf(CodingRead how)
{
    // The hint is appended after the table name; a Show read takes no lock.
    return how == CodingRead::ForUpdate ? QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)") : QString();
}

} // namespace

WriteOverLoaded<DischargeOrderState> writeDischargeOrder(const ChartToWrite &chart, const DischargeOrder &order,
                                                         const DischargeOrderState &loaded)
{
    db::Connection &cn = sharedConnection();
    const QString idNum = Trim(chart.idNum());
    // The first lambda rereads the locked order for writeOverLoaded to compare with loaded; the
    // second holds every write, so they all share that one check.
    return writeOverLoaded(chart, loaded, [&] { return lockedOrder(idNum, loaded); }, [&] {
        // Fees are replaced whole: all stored rows go, then the order's rows are inserted with
        // their order numbers, and an empty list leaves none.
        deleteFees(cn, idNum);
        for (const DischargeOrderFee &fee : order.fees)
            cn.execute(QStringLiteral("INSERT INTO STATION..TBNURSEPROFFEES (IDNUM, DOCTORID, DOCTORNAME, PF, ORDERNUMBER) VALUES (?, ?, ?, ?, ?)"),
                       {idNum, fee.doctorId, fee.doctorName, fee.amount, fee.orderNumber});

        if (order.coded)
            replaceCodes(cn, idNum, order.codes);

        // autoOrderTime travels as 1 or 0; the other values follow the procedure's parameter
        // order.
        cn.call(QStringLiteral("STATION..Nurse_SendDcrNotice"),
                {idNum, order.user, order.noticeDate, order.ordered, order.billUpTo, order.operation, order.finalDiagnosis, order.procedures,
                 order.feesText, order.remarks, order.status, order.patientName, QStringLiteral("I"), QVariant(), order.autoOrderTime ? 1 : 0});

        if (order.doneItems) {
            // A present list, even an empty one, clears the stored checklist first; each item is
            // then saved through the station procedure.
            cn.execute(QStringLiteral("DELETE FROM STATION..tbNurse_BillingCheckList WHERE IDNum = ?"), {idNum});
            for (int item : *order.doneItems)
                cn.call(QStringLiteral("STATION..sp_Nurse_Save_Patient_BillingCheckList"), {idNum, item, order.user});
        }
    });
}

StoredCoding storedCoding(const QString &IDNum, CodingRead how)
{
    db::Connection &cn = sharedConnection();
    StoredCoding coding;
    // The fixed ORDER BY on both reads makes two reads of the same stored rows give equal lists,
    // which the state comparison relies on.
    coding.diagnoses = rowsOf(cn.execute(QStringLiteral("SELECT DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS FROM PATIENT_DATA..TBPATIENTDIAGNOSIS%1 "
                                                        "WHERE IDNUM = ? ORDER BY ORDERNUMBER, DIAGNOSISID")
                                             .arg(lockedIf(how)),
                                         {Trim(IDNum)}));
    coding.tags = rowsOf(cn.execute(
        QStringLiteral("SELECT CASETYPE, RVS, ICD FROM STATION..tbPxICDRVS%1 WHERE IDNUM = ? ORDER BY ICD, RVS, CASETYPE").arg(lockedIf(how)),
        {Trim(IDNum)}));
    return coding;
}

DischargeOrderState dischargeOrderState(const QString &IDNum, const DischargeOrderState &shape, CodingRead how)
{
    DischargeOrderState state;
    state.notice = dischargeNoticeState(dischargeNotice(IDNum));
    // Only the parts the shape holds are read, so the result compares like for like with the
    // loaded state.
    if (shape.coding)
        state.coding = storedCoding(IDNum, how);
    if (shape.benefitsComputed)
        state.benefitsComputed = !sharedConnection()
                                      .execute(QStringLiteral("SELECT 1 FROM MEDICARE..TBMEDACTUAL%1 WHERE IDNUM = ?").arg(lockedIf(how)),
                                               {Trim(IDNum)})
                                      .eof();
    return state;
}

QString dischargeOrderChange(const DischargeOrderState &loaded, const DischargeOrderState &found, const QString &patient)
{
    // The notice is checked first, then the coding. Equal states also fall through to the benefits
    // message, so it fits only states that differ.
    if (found.notice != loaded.notice) {
        const std::optional<QString> status = found.notice.exists ? std::optional<QString>(found.notice.status) : std::nullopt;
        return QStringLiteral("The discharge order of ") + patient + QStringLiteral(" was changed at another terminal meanwhile; it is now ") +
               dischargeNoticeMeaning(status) + u'.';
    }
    if (found.coding != loaded.coding)
        return QStringLiteral("The final diagnosis of ") + patient + QStringLiteral(" was changed at another terminal meanwhile.");
    return QStringLiteral("The PhilHealth benefits of ") + patient + QStringLiteral(" were computed at another terminal meanwhile.");
}

WriteOverLoaded<DischargeOrderState> writeFinalDiagnosis(const ChartToWrite &chart, const std::vector<DischargeOrderCode> &codes,
                                                         const QString &finalDiagnosis, const DischargeOrderState &loaded)
{
    db::Connection &cn = sharedConnection();
    // The admission number is used untrimmed here, unlike in the order's write and revoke.
    const QString &IDNum = chart.idNum();
    return writeOverLoaded(chart, loaded, [&] { return lockedOrder(IDNum, loaded); }, [&] {
        replaceCodes(cn, IDNum, codes);
        // Both rows get the same text; an admission without a history or notice row has zero rows
        // updated.
        cn.execute(QStringLiteral("UPDATE PATIENT_DATA..TBPATIENTHISTORY SET FINALDIAGNOSIS = ? WHERE IDNUM = ?"), {finalDiagnosis, IDNum});
        cn.execute(QStringLiteral("UPDATE STATION..TBNURSEDISCHARGENOTICE SET FINALDIAGNOSIS = ? WHERE IDNUM = ?"), {finalDiagnosis, IDNum});
    });
}

WriteOverLoaded<DischargeOrderState> revokeDischargeOrder(const ChartToWrite &chart, const QString &user, const QString &reason, bool coded,
                                                          const DischargeOrderState &loaded)
{
    db::Connection &cn = sharedConnection();
    const QString IDNum = Trim(chart.idNum());
    // A local type, so the catch below takes only the refuse step's mismatch, and every other
    // exception, ChangedMeanwhile included, reaches the caller.
    struct NotAsRead {
        DischargeOrderState found;
    };
    CheckedRevoke<DischargeOrderState> steps;
    steps.read = [&] { return lockedOrder(IDNum, loaded); };
    steps.refuse = [&](const DischargeOrderState &found) {
        if (!(found == loaded))
            throw NotAsRead{found};
    };
    steps.revoke = [&] {
        deleteFees(cn, IDNum);
        if (coded)
            deleteCodes(cn, IDNum);
        cn.call(QStringLiteral("Billing..sp_Billing_RevokeHBPS"), {IDNum, user, reason});
    };
    // Billing's procedure withdraws the order by its notice; the fees and codes go whatever it does.
    steps.verify = [](const DischargeOrderState &before, const DischargeOrderState &after) {
        if (after.notice == before.notice)
            throw ChangedMeanwhile(QStringLiteral("Billing did not withdraw the discharge order: it is stored as before."));
    };
    try {
        checkedRevoke(chart, steps);
    } catch (NotAsRead &changed) {
        // The mismatch becomes a not-written result that carries the order as found at the locked
        // reread.
        return {false, std::move(changed.found)};
    }
    // After the withdrawal, the state is read again without locks, in the loaded shape, for the
    // window to keep.
    return {true, dischargeOrderState(IDNum, loaded, CodingRead::Show)};
}

} // namespace caretide
