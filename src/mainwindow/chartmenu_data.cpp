#include "mainwindow/chartmenu_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

std::optional<Money> remoteControlCharges(const QString &idNum)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("Station..sp_Check_RemoteControl_Charges"), {idNum});
    if (rs.eof())
        return std::nullopt;
    return Money::fromVariant(rs.value(QStringLiteral("Amount")));
}

std::vector<AssessableDepartment> clinicalDepartments(const QString &idNum, bool withoutValidation)
{
    db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Get_Assess_ClinicalDeparment"),
                                               {idNum, withoutValidation ? 1 : 0});
    std::vector<AssessableDepartment> departments;
    for (; !rs.eof(); rs.moveNext())
        departments.push_back({textOf(rs.value(QStringLiteral("RevenueID"))), textOf(rs.value(QStringLiteral("ItemName")))});
    return departments;
}

} // namespace caretide
