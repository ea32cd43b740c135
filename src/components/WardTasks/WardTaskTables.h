#pragma once

#include <QString>

namespace caretide::WardTasks {

// Where the results of one radiology department are kept and how its examinations are named.
struct RadiologyTables {
    const char *results;   // one row per request: Requestnum, IDNum, ItemCode, TransDate, ResultDate, ...
    const char *catalogue; // the department's examination catalogue
    const char *codeColumn;
    const char *nameColumn;
};

inline constexpr RadiologyTables XrayTables{"RADIOLOGY..tbXRResult", "BUILD_FILE..tbCoXrayExam", "XrayExamID", "XrayExam"};
inline constexpr RadiologyTables UltrasoundTables{"RADIOLOGY..tbUlResult", "BUILD_FILE..tbCoUltraExam", "UltraExamID",
                                                  "UltraExam"};
inline constexpr RadiologyTables CTTables{"RADIOLOGY..tbCTResult", "BUILD_FILE..tbCoCTExam", "CTExamID", "CTExam"};

// The statement text of an employee's name ("Santos, Maria") for a join of BUILD_FILE..tbCoEmployee under
// alias, or the code itself when the catalogue does not know the employee.
inline QString employeeName(const char *alias, const char *codeColumn)
{
    return QStringLiteral("CASE WHEN %1.EmployeeID IS NULL THEN %2 "
                          "ELSE RTRIM(ISNULL(%1.Lastname, '') + ', ' + ISNULL(%1.FirstName, '')) END")
        .arg(QLatin1String(alias), QLatin1String(codeColumn));
}

inline QString employeeJoin(const char *alias, const char *codeColumn)
{
    return QStringLiteral("LEFT OUTER JOIN BUILD_FILE..tbCoEmployee %1 ON %1.EmployeeID = %2 ")
        .arg(QLatin1String(alias), QLatin1String(codeColumn));
}

} // namespace caretide::WardTasks
