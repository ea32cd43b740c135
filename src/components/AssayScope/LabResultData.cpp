/*
 * Reads the verified laboratory result lines of an admission's charge slip with one parameterised
 * statement and turns each returned row into a LabResultLine. The lines keep the order the
 * statement sorts them in, and the result window builds its section and examination headings from
 * that order.
 */
#include "components/AssayScope/LabResultData.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"

namespace caretide::AssayScope {

namespace {

// Each result is left-joined to its detail lines, so an examination without detail rows comes back
// as one line carrying its own result and normal value, with its description as the test name. An
// empty request number makes the third condition true, which selects every request of the charge
// slip.
QString labResultStatement()
{
    return QStringLiteral(
        "SELECT ISNULL(S.SectionName, '') AS Section, ISNULL(E.Description, L.LabExamID) AS Examination, "
        "L.RequestNum AS RequestNum, L.Resultdate AS Resultdate, L.VerifiedBy AS VerifiedBy, "
        "ISNULL(D.TestName, ISNULL(E.Description, L.LabExamID)) AS Test, "
        "CASE WHEN D.RequestNum IS NULL THEN L.Result ELSE D.Result END AS Result, "
        "D.Unit AS Unit, CASE WHEN D.RequestNum IS NULL THEN L.NormalValue ELSE D.NormalValue END AS NormalValue, "
        "ISNULL(D.Flag, '') AS Flag "
        "FROM LABORATORY..tbLabResult L "
        "LEFT JOIN LABORATORY..tbLabResultDetail D ON D.RequestNum = L.RequestNum "
        "LEFT JOIN BUILD_FILE..tbCoLabExam E ON E.LabexamID = L.LabExamID "
        "LEFT JOIN BUILD_FILE..tbCoLabSection S ON S.SectionID = E.LabSectionID "
        "WHERE L.IDNum = ? AND L.Reference = ? AND (? = '' OR L.RequestNum = ?) AND L.Resultdate IS NOT NULL "
        "ORDER BY 1, 2, L.RequestNum, D.[LineNo]");
}

} // namespace

std::vector<LabResultLine> labResultLines(db::Connection &connection, const QString &idNum, const QString &csNumber,
                                          const QString &requestNum)
{
    // requestNum is bound twice: once for the empty test and once for the match.
    db::Recordset rs = connection.execute(labResultStatement(), {idNum, csNumber, requestNum, requestNum});
    std::vector<LabResultLine> lines;
    for (; !rs.eof(); rs.moveNext()) {
        LabResultLine line;
        line.section = textOf(rs.value(QStringLiteral("Section")));
        line.examination = textOf(rs.value(QStringLiteral("Examination")));
        line.requestNum = textOf(rs.value(QStringLiteral("RequestNum")));
        line.resulted = CDate(rs.value(QStringLiteral("Resultdate")));
        line.verifiedBy = textOf(rs.value(QStringLiteral("VerifiedBy")));
        line.test = textOf(rs.value(QStringLiteral("Test")));
        line.result = textOf(rs.value(QStringLiteral("Result")));
        line.unit = textOf(rs.value(QStringLiteral("Unit")));
        line.normalValue = textOf(rs.value(QStringLiteral("NormalValue")));
        // The flag is trimmed so that a blank flag reads as empty and leaves the row uncoloured in
        // the window.
        line.flag = Trim(textOf(rs.value(QStringLiteral("Flag"))));
        lines.push_back(line);
    }
    return lines;
}

} // namespace caretide::AssayScope
