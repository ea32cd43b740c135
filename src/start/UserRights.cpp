#include "start/UserRights.h"

#include "components/WardLogon/SignOn.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

#include <QStringList>

namespace caretide {

bool Check_UserRights(const QString &RightCode, const QString &EmployeeID)
{
    QString employee = Trim(EmployeeID);
    if (employee.isEmpty() && objSignOn)
        employee = Trim(objSignOn->EmployeeCode);

    const QString rights = userRightsText(employee);
    if (rights.size() < 2)
        return false;
    // What stands before the first bar is not a code.
    const QStringList parts = rights.split(u'|');
    const QString wanted = Trim(RightCode);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (Trim(parts[i]) == wanted)
            return true;
    }
    return false;
}

QString userRightsText(const QString &employeeId)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT * FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {employeeId});
    return rs.eof() ? QString() : textOf(rs.value(QStringLiteral("EmployeeRights")));
}

QString lockedUserRightsText(const QString &employeeId)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WITH (UPDLOCK, HOLDLOCK) WHERE EmployeeID = ?"), {employeeId});
    return rs.eof() ? QString() : textOf(rs.value(QStringLiteral("EmployeeRights")));
}

db::Recordset rightsCatalogue()
{
    return sharedConnection().execute(QStringLiteral("Select * From  STATION..tbNurseUserSettings Where Status = 'A'"));
}

void saveUserRights(const QString &employeeId, const QString &rightsText, const QString &savedBy)
{
    sharedConnection().call(QStringLiteral("STATION..spNurse_SaveUserRights"), {employeeId, rightsText, savedBy});
}

} // namespace caretide
