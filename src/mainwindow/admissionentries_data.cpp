#include "mainwindow/admissionentries_data.h"

#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

std::optional<CurrentDiet> currentDiet(const QString &idNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("Select P.DietID,P.DietRemarks,D.Diet from PATIENT_DATA..tbPatient2 P "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoDiet D ON D.DietID = P.DietID where P.idnum = ?"),
        {idNum});
    if (rs.eof())
        return std::nullopt;
    return CurrentDiet{textOf(rs.value(QStringLiteral("DietID"))), textOf(rs.value(QStringLiteral("DietRemarks"))),
                       textOf(rs.value(QStringLiteral("Diet")))};
}

void appendDiet(const ChartToWrite &chart, const DietPosting &posting)
{
    sharedConnection().call(QStringLiteral("STATION..Nurse_AppendDiet"),
                            {chart.idNum(), chart.hospNum(), posting.dietCode, posting.posted, posting.remarks, posting.user,
                             posting.extraMeal ? QStringLiteral("Y") : QStringLiteral("")});
}

void updatePatientHistory(const ChartToWrite &chart, const QString &dietCode, const QString &admittingDiagnosis,
                          const QString &chiefComplaint)
{
    sharedConnection().call(QStringLiteral("STATION..Nurse_UpdatePatientHistory"),
                            {chart.idNum(), dietCode, admittingDiagnosis, chiefComplaint});
}

} // namespace caretide
