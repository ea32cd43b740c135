/*
 * Answers GetResults by choosing a statement from the kind and running it with the trimmed
 * admission number as its only parameter. Kinds 1 to 3 use radiologyStatement with the x-ray,
 * ultrasound or CT entry of WardTaskTables. Kind 4 reads laboratory results with their exam and
 * section names. Each list keeps only rows that have a result date, newest result first.
 */
#include "components/WardTasks/TaskOutcomes.h"

#include "components/Component.h"
#include "components/WardTasks/WardTaskTables.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"

namespace caretide::WardTasks {

namespace {

QString radiologyStatement(const RadiologyTables &t)
{
    // Both joins are left outer, so a result whose exam or radiologist is missing from its
    // catalogue still appears, with Null name columns.
    return QStringLiteral("SELECT X.Requestnum AS [TRANS. NO], E.%4 AS [EXAM. NAME], X.TransDate AS [TRANS. DATE], "
                          "X.ResultDate AS [RESULT DATE], D.Lastname AS [DR. LASTNAME], D.Firstname AS [DR. FIRSTNAME], "
                          "D.Middlename AS [Dr. MiddleName], X.Interpretation AS Interpretation "
                          "FROM %1 X LEFT OUTER JOIN %2 E ON E.%3 = X.ItemCode "
                          "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = X.RadiologistID "
                          "WHERE X.IDNum = ? AND X.ResultDate IS NOT NULL ORDER BY X.ResultDate DESC, X.Requestnum DESC")
        .arg(QLatin1String(t.results), QLatin1String(t.catalogue), QLatin1String(t.codeColumn), QLatin1String(t.nameColumn));
}

QString laboratoryStatement()
{
    // The section is joined through the exam, so an unknown exam also leaves SectionName Null.
    return QStringLiteral("SELECT L.RequestNum AS RequestNum, L.Resultdate AS Resultdate, L.LabExamID AS LabExamID, "
                          "E.Description AS LabExam, S.SectionName AS SectionName, L.Reference AS Reference "
                          "FROM LABORATORY..tbLabResult L "
                          "LEFT OUTER JOIN BUILD_FILE..tbCoLabExam E ON E.LabexamID = L.LabExamID "
                          "LEFT OUTER JOIN BUILD_FILE..tbCoLabSection S ON S.SectionID = E.LabSectionID "
                          "WHERE L.IDNum = ? AND L.Resultdate IS NOT NULL ORDER BY L.Resultdate DESC, L.RequestNum DESC");
}

} // namespace

db::Recordset TaskOutcomes::GetResults(const QString &connectionString, const QString &idNum, const QString &kind)
{
    db::Connection &connection = components::connectionFor(connectionString);
    const QString k = Trim(kind);
    QString sql;
    // These kinds are not those of StayOutcomes: here 1 is x-ray, 2 ultrasound, 3 CT and 4
    // laboratory.
    if (k == QLatin1String("1"))
        sql = radiologyStatement(XrayTables);
    else if (k == QLatin1String("2"))
        sql = radiologyStatement(UltrasoundTables);
    else if (k == QLatin1String("3"))
        sql = radiologyStatement(CTTables);
    else if (k == QLatin1String("4"))
        sql = laboratoryStatement();
    else
        throw Error(errors::InvalidProcedureCall, QStringLiteral("There is no result list of kind \"%1\".").arg(kind));
    // Any kind other than 1 to 4 has already raised, so only a built statement reaches the
    // connection.
    return connection.execute(sql, {Trim(idNum)});
}

} // namespace caretide::WardTasks
