/*
 * Runs the request tab's reads and writes on the shared connection, each as one statement or
 * procedure call with its parameters bound in order. The catalogue, profile and specimen reads
 * hand back the recordset as it comes. The two price reads pass their result through amountText.
 * The flag, cash-basis and stat reads turn an empty result into no value, so callers can tell an
 * unknown admission or examination from a false or blank flag.
 */
#include "requests/entry/requestentry_data.h"

#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/compat/Money.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset examCatalogue(const QString &table)
{
    // The table names are the program's own, never typed text.
    return sharedConnection().execute(QStringLiteral("SELECT * FROM ") + table);
}

db::Recordset profileMembers(const QString &profileId)
{
    // The code is trimmed before binding, so trailing blanks carried over from a grid cell do not
    // stop the match.
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Get_ProfileList"), {Trim(profileId)});
}

namespace {

// The Amount of a price row as the orders list shows it; empty when there is no row or no amount.
QString amountText(const db::Recordset &rs)
{
    // A missing price row and a blank Amount both give empty text, so callers cannot tell the two
    // apart.
    if (rs.eof())
        return QString();
    const QVariant amount = rs.value(QStringLiteral("Amount"));
    if (amount.isNull())
        return QString(); // a price left blank reads as no price
    const Money money = Money::fromVariant(amount);
    // The blank stands where a negative amount has its minus sign: 350 gives " 350", while -20
    // gives "-20" with nothing added.
    return money.units() < 0 ? money.decimalText() : QStringLiteral(" ") + money.decimalText();
}

} // namespace

QString examAmount(const QString &department, const QString &rateClass, const QString &code)
{
    // Department and code are trimmed, but the rate class is bound as given, so the caller must
    // pass the bare letter.
    return amountText(sharedConnection().call(QStringLiteral("STATION..Nurse_GetExamAmount"), {Trim(department), rateClass, Trim(code)}));
}

QString catalogueRateF(const QString &statement, const QString &code)
{
    // Only the code is bound here; the statement text, with its single parameter, is the caller's.
    return amountText(sharedConnection().execute(statement, {Trim(code)}));
}

// The column name is placed into the SQL text with arg rather than bound, and isnull makes a Null
// flag read as 0.
std::optional<bool> patientOkeyFlag(const QString &column, const QString &idNum)
{
    // The column is one of the program's two names, never typed text.
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("Select isnull(%1,0) OkeyMRI from PATIENT_DATA..tbPatient2 where IDNum = ?").arg(column), {Trim(idNum)});
    if (rs.eof())
        return std::nullopt;
    return rs.value(QStringLiteral("OkeyMRI")).toBool();
}

std::optional<DepartmentCashBasis> otherDepartmentCashBasis(const QString &idNum, const QString &department)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Check_OtherDept_If_CashBasis"),
                                                     {Trim(idNum), Trim(department)});
    // No row means the procedure knows neither the admission nor the department; a row with
    // CashBasis false is a real "no".
    if (rs.eof())
        return std::nullopt;
    return DepartmentCashBasis{rs.value(QStringLiteral("CashBasis")).toBool(), textOf(rs.value(QStringLiteral("Department")))};
}

std::optional<LabStatFlag> labStatFlag(const QString &labExamId)
{
    // GETDATE is read in the same statement, so the STAT rule uses the server's clock and not the
    // terminal's.
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("Select isnull(stat,'') AS Stat, GETDATE() AS ServerNow from BUILD_FILE..tbcoLabExam Where LabexamID = ?"),
        {labExamId});
    if (rs.eof())
        return std::nullopt;
    return LabStatFlag{textOf(rs.value(QStringLiteral("Stat"))), CDate(rs.value(QStringLiteral("ServerNow")))};
}

db::Recordset labSpecimens(const QString &labExamId)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {Trim(labExamId)});
}

void updateOtherInfo(const ChartToWrite &chart, const QString &transplantId, const QString &dialysisId)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"), {chart.idNum(), transplantId, dialysisId, QStringLiteral("I")});
}

std::pair<QString, QString> storedOtherInfo(const QString &idNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT ISNULL(transplantID, '0') AS transplantID, ISNULL(dialysisID, '0') AS dialysisID FROM PATIENT_DATA..tbPatient2 "
                       "WHERE IDNum = ?"),
        {idNum});
    // No row gives "0" for both codes, the same as the ISNULL defaults for Null columns.
    if (rs.eof())
        return {QStringLiteral("0"), QStringLiteral("0")};
    return {Trim(textOf(rs.value(QStringLiteral("transplantID")))), Trim(textOf(rs.value(QStringLiteral("dialysisID"))))};
}

} // namespace caretide
