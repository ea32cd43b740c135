/*
 * Runs the station's medicine statements on the shared connection: reads of the admission's
 * medicine lines, recorded doses and pharmacy issues, returned as recordsets read by field
 * position, and three writes. Each write opens a transaction, locks the admission and reads its
 * medicine line again. It then compares that line with what the window saw, and calls the save and
 * commits only when the line still allows it. A line removed or changed meanwhile ends in a
 * ChangedMeanwhile throw before the commit.
 */
#include "chart/administeredmeds_data.h"

#include "common/ChangedMeanwhile.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

void copyPatientMedicines(const QString &idNum)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), {idNum});
}

db::Recordset patientMedicines(const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Nurse_GetPatientMedicines"), {idNum});
}

db::Recordset administeredPerItem(const QString &idNum, const QString &itemCode)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_Patient_Administered_Medicines_PerItem"), {idNum, itemCode});
}

db::Recordset administeredDetails(const QString &requestNum, const QString &itemCode, const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_AdministeredMeds_Details"), {requestNum, itemCode, idNum});
}

db::Recordset postedDrugs(const QString &idNum, const QString &drugCode, const QString &transRequestNum)
{
    return sharedConnection().call(QStringLiteral("Inventory.dbo.Drug_ListPostedDrugs"),
                                   {idNum, QStringLiteral("3"), drugCode, transRequestNum});
}

namespace {

// A medicine line as the admission's list shows it now (the list's fields by position).
struct MedicineLineNow {
    // Cell texts as read, untrimmed except the description, so the writes compare them exactly
    // with the texts the window saw.
    QString description;
    QString qty;
    QString administered;
    QString fromPatient;
    QString ordered;
    QString unused;

    // What is left to give: the quantity posted less what came from the patient, less what was given.
    double leftToGive() const { return roundHalfAwayFromZero(Val(qty) - Val(fromPatient) - Val(administered), 4); }
    // The most that may be declared unused or going home.
    double unusedLimit() const { return roundHalfAwayFromZero(Val(qty) - Val(administered), 4); }
};

// Locks the admission for the caller's transaction and reads the line again.
MedicineLineNow lockedMedicineLine(const ChartToWrite &chart, const QString &requestNum)
{
    // Taken before the read and inside the caller's transaction, so the line is checked under the
    // same lock it is then written under.
    lockAdmission(chart);
    const db::Recordset rs = patientMedicines(Trim(chart.idNum()));
    // The line is matched on the trimmed request number in field 5, and the first match wins; no
    // match means the line was removed.
    for (int r = 0; r < rs.recordCount(); ++r) {
        if (Trim(textOf(rs.at(r, 5))) != Trim(requestNum))
            continue;
        // Fields 1, 3, 4, 6, 7 and 8 are the description, quantity, administered, from patient,
        // ordered date and unused quantity.
        return {Trim(textOf(rs.at(r, 1))), textOf(rs.at(r, 3)), textOf(rs.at(r, 4)), textOf(rs.at(r, 6)), textOf(rs.at(r, 7)),
                textOf(rs.at(r, 8))};
    }
    throw ChangedMeanwhile(QStringLiteral("The medicine line was removed from the patient's list at another terminal meanwhile."));
}

QString quantityText(double value)
{
    // Trimmed so the number reads cleanly inside a message.
    return Trim(Str(value));
}

// "Juan Cruz recorded 5 given at 01/09/2026 08:00:00 AM": the dose entered last on the line.
QString lastDoseText(const QString &requestNum, const QString &itemCode, const QString &idNum)
{
    const db::Recordset doses = administeredDetails(Trim(requestNum), Trim(itemCode), Trim(idNum));
    int last = -1;
    QDateTime lastEntered;
    // The first row is always taken; after that, a row replaces it only when its entered time
    // parses and is not earlier. Rows with equal times therefore go to the later row, and unparsed
    // times never displace a row.
    for (int r = 0; r < doses.recordCount(); ++r) {
        const std::optional<QDateTime> entered = parseDateTimeText(Trim(textOf(doses.at(r, 0))));
        if (last < 0 || (entered && *entered >= lastEntered)) {
            last = r;
            lastEntered = entered.value_or(lastEntered);
        }
    }
    // With no doses recorded the text is empty, and the refusal message then leaves out the
    // parenthesis.
    if (last < 0)
        return QString();
    // Fields 2, 3 and 1 give who recorded the dose, its quantity and when it was administered.
    return Trim(textOf(doses.at(last, 2))) + QStringLiteral(" recorded ") + Trim(textOf(doses.at(last, 3))) +
           QStringLiteral(" given at ") + Trim(textOf(doses.at(last, 1)));
}

} // namespace

void saveAdministeredDose(const ChartToWrite &chart, const AdministeredDose &dose)
{
    db::Connection &cn = sharedConnection();
    // The transaction spans the lock, the check and the save; a throw before commit() leaves
    // nothing committed.
    db::Transaction transaction(cn);
    const MedicineLineNow line = lockedMedicineLine(chart, dose.requestNum);
    // Example: a quantity of 10 with 2 from the patient and 5 given leaves 3, so a dose of 4 is
    // refused.
    if (line.leftToGive() < dose.quantity) {
        const QString who = lastDoseText(dose.requestNum, dose.itemCode, chart.idNum());
        throw ChangedMeanwhile(line.description + QStringLiteral(": only ") + quantityText(line.leftToGive()) +
                               QStringLiteral(" is left to give now; a dose was recorded at another terminal meanwhile") +
                               (who.isEmpty() ? QString() : QStringLiteral(" (") + who + u')') + u'.');
    }
    // The user goes twice, as the one who gave the dose and the one who entered it.
    cn.call(QStringLiteral("Station..sp_Nurse_Save_Patient_AdministeredMedicines"),
            {Trim(chart.idNum()), dose.itemCode, dose.quantity, dose.requestNum,
             formatDateTime(dose.administered, QLatin1String(DateFormat::DateTime)), dose.userID, dose.userID, dose.transRequestNum});
    transaction.commit();
}

void updatePatientMedicine(const ChartToWrite &chart, const QString &requestNum, double fromPatient,
                           const std::optional<QDateTime> &orderedDate, const QString &userID, const MedicineCorrectionSeen &seen)
{
    db::Connection &cn = sharedConnection();
    db::Transaction transaction(cn);
    const MedicineLineNow line = lockedMedicineLine(chart, requestNum);
    // Any difference in these two cell texts since the window read them refuses the correction.
    if (line.fromPatient != seen.fromPatient || line.ordered != seen.ordered)
        throw ChangedMeanwhile(line.description + QStringLiteral(": its quantity from the patient or its ordered date was corrected at "
                                                                 "another terminal meanwhile."));
    // The request number goes as a number, and a missing order date goes as a null value.
    cn.call(QStringLiteral("STATION..sp_Nurse_Update_PatientMedicines"),
            {Val(Trim(requestNum)), fromPatient,
             orderedDate ? QVariant(formatDateTime(*orderedDate, QLatin1String(DateFormat::DateTime))) : QVariant(), userID});
    transaction.commit();
}

bool saveUnusedQuantity(const ChartToWrite &chart, const UnusedDeclaration &declaration)
{
    db::Connection &cn = sharedConnection();
    db::Transaction transaction(cn);
    const MedicineLineNow line = lockedMedicineLine(chart, declaration.requestNum);
    // An exact text comparison, so any change of the declared quantity's text refuses the
    // declaration.
    if (line.unused != declaration.unusedSeen)
        throw ChangedMeanwhile(line.description + QStringLiteral(": ") + Trim(line.unused) +
                               QStringLiteral(" was declared unused or going home at another terminal meanwhile."));
    // Example: a quantity of 10 with 7 given allows at most 3; a dose given meanwhile lowers that
    // limit.
    if (declaration.quantity > line.unusedLimit())
        throw ChangedMeanwhile(line.description + QStringLiteral(": a dose was recorded at another terminal meanwhile; at most ") +
                               quantityText(line.unusedLimit()) + QStringLiteral(" may be declared now."));
    cn.execute(QStringLiteral("Update INVENTORY..tbInvStockCard  Set QuantityRec = ?,  HomeMeds = ?  Where SequenceNumber = ? and  RefNum = ?;"),
               {declaration.quantity, declaration.quantity > 0 ? 1 : 0, declaration.sequenceNumber, declaration.refNum});
    // When no stock-card line matched, the call returns false before commit(), so this call
    // commits nothing.
    if (cn.rowsAffected() == 0)
        return false;
    transaction.commit();
    return true;
}

} // namespace caretide
