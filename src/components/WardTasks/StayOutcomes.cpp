/*
 * Answers GetConfinementResults by choosing a statement from the kind and running it with the
 * trimmed admission number as its only parameter. The three radiology kinds share
 * examinationsStatement, which takes its table and column names from a RadiologyTables entry.
 * Medicines have their own statement, which reads only pharmacy requests with status X.
 */
#include "components/WardTasks/StayOutcomes.h"

#include "components/Component.h"
#include "components/WardTasks/WardTaskTables.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"

namespace caretide::WardTasks {

namespace {

QString examinationsStatement(const RadiologyTables &t)
{
    // The names come only from the fixed RadiologyTables constants, so idNum stays the one
    // parameter. The left join keeps a result whose item is not in the catalogue, with a Null
    // Examination.
    return QStringLiteral("SELECT E.%4 AS Examination, X.TransDate AS [Exam. Date], X.Interpretation AS Interpretation "
                          "FROM %1 X LEFT OUTER JOIN %2 E ON E.%3 = X.ItemCode "
                          "WHERE X.IDNum = ? AND X.ResultDate IS NOT NULL ORDER BY X.TransDate, X.Requestnum")
        .arg(QLatin1String(t.results), QLatin1String(t.catalogue), QLatin1String(t.codeColumn), QLatin1String(t.nameColumn));
}

// Medicines are the pharmacy requests the pharmacy has processed (issued).
QString medicinesStatement()
{
    // Dosage shows the catalogue's text when the slip's value matches a DosageID, and otherwise
    // the slip's own value.
    return QStringLiteral("SELECT C.ProcessDate AS TransDate, C.Description AS [Drug Name], "
                          "ISNULL(D.Dosage, C.Dosage) AS Dosage, C.Quantity AS Quantity "
                          "FROM STATION..tbNurseCommunicationFile C "
                          "LEFT OUTER JOIN BUILD_FILE..tbCoDosage D ON D.DosageID = C.Dosage "
                          "WHERE C.IDNum = ? AND C.RevenueID = 'PH' AND C.RecordStatus = 'X' "
                          "ORDER BY C.ProcessDate, C.RequestNum");
}

} // namespace

db::Recordset StayOutcomes::GetConfinementResults(const QString &connectionString, const QString &idNum,
                                                  const QString &kind)
{
    db::Connection &connection = components::connectionFor(connectionString);
    // The kind is trimmed, so " 2 " selects x-ray, but the error message quotes the kind as
    // passed.
    const QString k = Trim(kind);
    QString sql;
    if (k == QLatin1String("1"))
        sql = medicinesStatement();
    else if (k == QLatin1String("2"))
        sql = examinationsStatement(XrayTables);
    else if (k == QLatin1String("3"))
        sql = examinationsStatement(UltrasoundTables);
    else if (k == QLatin1String(CTKind))
        sql = examinationsStatement(CTTables);
    else
        throw Error(errors::InvalidProcedureCall, QStringLiteral("There is no result of kind \"%1\".").arg(kind));
    return connection.execute(sql, {Trim(idNum)});
}

} // namespace caretide::WardTasks
