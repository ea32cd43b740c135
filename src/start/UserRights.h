#pragma once

#include <QLatin1String>
#include <QString>

namespace caretide {

namespace db {
class Recordset;
}

// The right codes that the program tests (the catalogue's ItemID values), with what each guards. The
// catalogue may offer further codes; the rights editor stores them like any other.
namespace UserRightCode {
inline constexpr QLatin1String Request{"1"};             // examinations, medicines and supplies
inline constexpr QLatin1String CancelRequest{"2"};       // a pending request
inline constexpr QLatin1String PostCharges{"3"};         // from the chart menu
inline constexpr QLatin1String Discharge{"4"};           // also room transfer from the chart menu, with 5
inline constexpr QLatin1String RoomTransfer{"5"};
inline constexpr QLatin1String DischargeOrder{"6"};      // and posting a new diet
inline constexpr QLatin1String AdmittingDiagnosis{"8"};
inline constexpr QLatin1String CashAssessment{"9"};
inline constexpr QLatin1String ViewResults{"10"};
inline constexpr QLatin1String PatientProfile{"11"};
inline constexpr QLatin1String ScheduleOperation{"12"};
inline constexpr QLatin1String PrintResults{"16"};
inline constexpr QLatin1String PrintStatementOfAccount{"17"};
inline constexpr QLatin1String DetailedIncomeReport{"18"};
inline constexpr QLatin1String StatementOfAccount{"19"};
inline constexpr QLatin1String SummaryIncomeReport{"21"};
inline constexpr QLatin1String CancelCharges{"22"};      // charges and assessments, for the validated user
} // namespace UserRightCode

// True when the user holds the right. An empty EmployeeID means the signed-on user. A user without a
// rights row, or with a rights text shorter than two characters, holds none. Database failures reach
// the caller. The work a right guards asks it through its rule (mainwindow/GatedWork.h).
bool Check_UserRights(const QString &RightCode, const QString &EmployeeID = QString());

// The statements of user rights, over the shared connection.

// A user's rights text as stored ("|1|4|16"); empty when the user has no row or the text is NULL.
QString userRightsText(const QString &employeeId);
// The same inside a save's transaction: the user's row (or its absence) stays as read to the commit.
QString lockedUserRightsText(const QString &employeeId);

// The rights the editor offers (Status 'A'), in the order the table gives them.
db::Recordset rightsCatalogue();

// Stores a user's rights text and who saved it.
void saveUserRights(const QString &employeeId, const QString &rightsText, const QString &savedBy);

} // namespace caretide
