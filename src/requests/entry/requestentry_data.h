#pragma once

#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>

namespace caretide {

class ChartToWrite;

// The statements of the request tab's reset and of the laboratory profiles, on the shared connection.
// Database failures reach the caller.

// One examination catalogue, whole ("STATION..LaboratoryExams", ...): every row and column, in no order
// (the sorted lists order the lines).
db::Recordset examCatalogue(const QString &table);

// The members of a laboratory profile (ExamID, ExamName, ProfileID, ProfileName); no row when the code
// is no profile.
db::Recordset profileMembers(const QString &profileId);

// The price of a department's examination for a rate class, as the orders list shows it: the amount in
// its shortest decimal form with a blank before it when it is not negative (" 350", " 1250.5"); empty
// when the examination has no price for that class.
QString examAmount(const QString &department, const QString &rateClass, const QString &code);
// The same for the special rate class "F", read from a department catalogue's rateF: the statement
// selects "Code" and "Amount" and binds the examination's code to its one parameter.
QString catalogueRateF(const QString &statement, const QString &code);

// An admission's own credit flag for MRI ("okeymri") or the Centre for Women ("okeymammo"), Null read as
// false; none when the admission has no further data.
std::optional<bool> patientOkeyFlag(const QString &column, const QString &idNum);

// Whether a department has placed an admission under cash basis, and the department's name; none when
// the admission or the department is unknown.
struct DepartmentCashBasis {
    bool cashBasis = false;
    QString department;
};
std::optional<DepartmentCashBasis> otherDepartmentCashBasis(const QString &idNum, const QString &department);

// What the STAT rule of a laboratory examination reads: its stat flag ("Y", "N" or empty) and the
// server's clock. None when the laboratory does not know the examination.
struct LabStatFlag {
    QString stat;
    QDateTime serverNow;
};
std::optional<LabStatFlag> labStatFlag(const QString &labExamId);

// The specimens a laboratory examination may take (Code, Description).
db::Recordset labSpecimens(const QString &labExamId);

// Stores the transplant and dialysis codes of an admission ("I": an in-patient's).
void updateOtherInfo(const ChartToWrite &chart, const QString &transplantId, const QString &dialysisId);
// The admission's transplant and dialysis codes as stored, "0" for none (also without a row of further
// data), trimmed.
std::pair<QString, QString> storedOtherInfo(const QString &idNum);

} // namespace caretide
