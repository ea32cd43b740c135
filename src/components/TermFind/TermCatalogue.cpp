#include "components/TermFind/TermCatalogue.h"

#include "platform/db/Connection.h"

#include <array>

namespace caretide::TermFind {

namespace {

const std::array kinds = {
    CatalogueKind{1, "Doctors", "BUILD_FILE..tbCoDoctor", "DoctorID",
                  "RTRIM(CONCAT(Lastname, ', ', ISNULL(Firstname, ''), ' ', ISNULL(Middlename, '')))",
                  "DoctorID, Lastname, Firstname, Middlename", "ISNULL(Status, 'A') = 'A'", ""},
    CatalogueKind{10, "Stations", "BUILD_FILE..tbcoStation", "StationID", "Station", "StationID, Station",
                  "ISNULL(Status, 'A') = 'A'", ""},
};

QString conditions(const CatalogueKind &kind, const QString &section, const QString &first)
{
    QString where = QStringLiteral(" WHERE ") + first;
    if (*kind.activeCondition)
        where += QStringLiteral(" AND ") + QLatin1String(kind.activeCondition);
    if (*kind.sectionColumn && !section.isEmpty())
        where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(kind.sectionColumn));
    return where;
}

} // namespace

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
    const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(kind.fields), QLatin1String(kind.table))
                        + conditions(kind, section, QStringLiteral("%1 = ?").arg(QLatin1String(kind.codeColumn)));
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
    const QString sql = QStringLiteral("SELECT %1 AS Code, %2 AS Name FROM %3").arg(code, name, QLatin1String(kind.table))
                        + conditions(kind, section,
                                     QStringLiteral("(%1 LIKE ? ESCAPE '\\' OR %2 LIKE ? ESCAPE '\\')").arg(code, name))
                        + QStringLiteral(" ORDER BY Name, Code");
    QVariantList values{likePattern(QStringLiteral("%1%"), text), likePattern(QStringLiteral("%%1%"), text)};
    if (*kind.sectionColumn && !section.isEmpty())
        values << section;
    return connection.execute(sql, values);
}

QString likePattern(const QString &shape, const QString &text)
{
    QString literal;
    literal.reserve(text.size() * 2);
    for (const QChar c : text) {
        // The server also reads [ as the start of a set of characters.
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            literal += u'\\';
        literal += c;
    }
    return QString(shape).replace(QStringLiteral("%1"), literal);
}

} // namespace caretide::TermFind
