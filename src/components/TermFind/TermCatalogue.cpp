/*
 * Holds the catalogue kinds the code search knows and builds the statements that read them. Each
 * kind supplies its table, code column, name expression, fields, active condition and optional
 * section column. catalogueKind finds a kind by number. findByCode reads one record by exact code,
 * adding RateA to RateH for rated kinds. listMatching reads the Code and Name pairs the search
 * window shows. Every piece of SQL text comes from the constants here, while typed text and the
 * section are passed as bound values in the order their placeholders appear.
 */
#include "components/TermFind/TermCatalogue.h"

#include "platform/db/Connection.h"

#include <array>

namespace caretide::TermFind {

namespace {

// A row with a null Status counts as active; any other status than 'A' is left out.
constexpr const char *Active = "ISNULL(Status, 'A') = 'A'";

// Fields of the kinds priced by rate class: the item's own fields come first, then RateA to RateH.
const std::array kinds = {
    CatalogueKind{1, "Doctors", "BUILD_FILE..tbCoDoctor", "DoctorID",
                  "RTRIM(ISNULL(Lastname, '') + ', ' + ISNULL(Firstname, '') + ' ' + ISNULL(Middlename, ''))",
                  "DoctorID, Lastname, Firstname, Middlename", Active, "", false},
    CatalogueKind{6, "Diets", "BUILD_FILE..tbCoDiet", "DietID", "Diet", "DietID, Diet, Remarks", Active, "", false},
    CatalogueKind{10, "Stations", "BUILD_FILE..tbcoStation", "StationID", "Station", "StationID, Station", Active, "", false},
    CatalogueKind{14, "CT Examinations", "BUILD_FILE..tbCoCTExam", "CTExamID", "CTExam", "CTExamID, CTExam", Active, "", true},
    CatalogueKind{16, "Dosages", "BUILD_FILE..tbCoDosage", "DosageID", "Dosage", "DosageID, Dosage, Frequency", Active, "", false},
    CatalogueKind{17, "Heart Station Examinations", "BUILD_FILE..tbCoHSExam", "HSExamID", "HSExam", "HSExamID, HSExam",
                  Active, "", true},
    CatalogueKind{18, "Laboratory Examinations", "BUILD_FILE..tbCoLabExam", "LabexamID", "Description",
                  "LabexamID, Description, LabSectionID", Active, "", true},
    CatalogueKind{20, "Nuclear Medicine Examinations", "BUILD_FILE..tbCoNucExam", "NucExamID", "NucExam",
                  "NucExamID, NucExam", Active, "", true},
    CatalogueKind{21, "Services", "BUILD_FILE..tbCoOtherRevenue", "OtherRevenueID", "OtherRevenue",
                  "OtherRevenueID, OtherRevenue, OtherSectionID", Active, "OtherSectionID", true},
    CatalogueKind{23, "Rehabilitation Examinations", "BUILD_FILE..tbCoPTExam", "PTExamID", "PTExam", "PTExamID, PTExam",
                  Active, "", true},
    CatalogueKind{25, "Pulmonary Examinations", "BUILD_FILE..tbCoRTSExam", "RTSExamID", "RTSExam", "RTSExamID, RTSExam",
                  Active, "", true},
    CatalogueKind{27, "Ultrasound Examinations", "BUILD_FILE..tbCoUltraExam", "UltraExamID", "UltraExam",
                  "UltraExamID, UltraExam", Active, "", true},
    CatalogueKind{29, "X-ray Examinations", "BUILD_FILE..tbCoXrayExam", "XrayExamID", "XrayExam", "XrayExamID, XrayExam",
                  Active, "", true},
};

// Builds the WHERE clause in a fixed order: first, then the active condition, then the section
// placeholder. Callers must add the section value last, and only under the same test, or the
// placeholders and values stop lining up. For kind 21 with section "03" the clause is " WHERE
// OtherRevenueID = ? AND ISNULL(Status, 'A') = 'A' AND OtherSectionID = ?".
QString conditions(const CatalogueKind &kind, const QString &section, const QString &first)
{
    QString where = QStringLiteral(" WHERE ") + first;
    // An empty constant has a zero first character, so testing *pointer skips the clause without a
    // string comparison.
    if (*kind.activeCondition)
        where += QStringLiteral(" AND ") + QLatin1String(kind.activeCondition);
    if (*kind.sectionColumn && !section.isEmpty())
        where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(kind.sectionColumn));
    return where;
}

} // namespace

// A linear scan over the thirteen entries. The pointer returned points into the static array, so
// it stays valid for the life of the program.
const CatalogueKind *catalogueKind(int kind)
{
    for (const CatalogueKind &k : kinds) {
        if (k.kind == kind)
            return &k;
    }
    return nullptr;
}

db::Recordset findByCode(db::Connection &connection, const CatalogueKind &kind, const QString &code,
                         const QString &section)
{
    // A rated kind reads its eight prices after its own fields, which is the order fillRated
    // expects by name. Kind 14 gives "CTExamID, CTExam, RateA, ..., RateH".
    const QString fields = QLatin1String(kind.fields)
                           + (kind.rated ? QStringLiteral(", RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH") : QString());
    const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(fields, QLatin1String(kind.table))
                        + conditions(kind, section, QStringLiteral("%1 = ?").arg(QLatin1String(kind.codeColumn)));
    // The code binds to the "= ?" of the first condition, and the section binds to the last
    // placeholder.
    QVariantList values{code};
    if (*kind.sectionColumn && !section.isEmpty())
        values << section;
    return connection.execute(sql, values);
}

db::Recordset listMatching(db::Connection &connection, const CatalogueKind &kind, const QString &text,
                           const QString &section)
{
    const QString code = QLatin1String(kind.codeColumn);
    const QString name = QLatin1String(kind.nameExpression);
    // The aliases Code and Name give every kind the same two fields, matching the two columns of
    // CatalogueSearch, and the list is sorted by them.
    const QString sql = QStringLiteral("SELECT %1 AS Code, %2 AS Name FROM %3").arg(code, name, QLatin1String(kind.table))
                        + conditions(kind, section,
                                     QStringLiteral("(%1 LIKE ? ESCAPE '\\' OR %2 LIKE ? ESCAPE '\\')").arg(code, name))
                        + QStringLiteral(" ORDER BY Name, Code");
    // For the text "ab" the patterns are "ab%" (code begins with) and "%ab%" (name holds). An
    // empty text gives "%" and "%%".
    QVariantList values{likePattern(QStringLiteral("%1%"), text), likePattern(QStringLiteral("%%1%"), text)};
    if (*kind.sectionColumn && !section.isEmpty())
        values << section;
    return connection.execute(sql, values);
}

std::vector<SearchList::Column> CatalogueSearch::columns() const
{
    // The widths total 7200 twips, so the window's grid takes 7620 with its frame, a little above
    // its 7560 minimum.
    return {{QStringLiteral("Code"), 1500}, {QStringLiteral("Name"), 5700}};
}

QString likePattern(const QString &shape, const QString &text)
{
    // The reserve covers the worst case, where every character needs an escape.
    QString literal;
    literal.reserve(text.size() * 2);
    // For "10%_A" the literal becomes "10\%\_A", so LIKE treats % and _ as plain characters.
    for (const QChar c : text) {
        // The server also reads [ as the start of a set of characters.
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            literal += u'\\';
        literal += c;
    }
    // The copy of shape is needed because replace changes the string in place. "%1%" becomes the
    // literal followed by %, and "%%1%" puts % on both sides.
    return QString(shape).replace(QStringLiteral("%1"), literal);
}

} // namespace caretide::TermFind
