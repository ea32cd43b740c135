#pragma once

#include "components/TermFind/SearchList.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::TermFind {

// One list the code search offers: where its rows live and how they are shown. Every text here is a
// constant of the program; what the user types only ever travels as a bound value.
struct CatalogueKind {
    int kind;
    const char *title;          // what the search window says it lists
    const char *table;          // the hospital's three-part name
    const char *codeColumn;
    const char *nameExpression; // the name shown in the list and searched by its letters
    const char *fields;         // the columns a chosen record is read from, the prices aside
    const char *activeCondition; // rows that may be chosen; empty when every row may
    const char *sectionColumn;  // the column OtherSectionID restricts; empty when none does
    bool rated;                 // priced by rate class: RateA to RateH are read too
};

// The list of a kind, or nullptr for a kind the code search does not know.
const CatalogueKind *catalogueKind(int kind);

// The one record whose code is code (compared as the server compares texts), in the section when the
// kind has sections and section is not empty; no row when there is none.
db::Recordset findByCode(db::Connection &connection, const CatalogueKind &kind, const QString &code,
                         const QString &section);

// Code and Name of the records whose code begins with text or whose name holds it, by name. The typed
// text is taken letter for letter: % and _ are searched as themselves, not as wildcards.
db::Recordset listMatching(db::Connection &connection, const CatalogueKind &kind, const QString &text,
                           const QString &section);

// The search window's list of one kind: code and name of each record.
class CatalogueSearch : public SearchList {
public:
    CatalogueSearch(db::Connection &connection, const CatalogueKind &kind, const QString &section)
        : m_connection(connection), m_kind(kind), m_section(section)
    {
    }

    QString title() const override { return QLatin1String(m_kind.title); }
    std::vector<Column> columns() const override;
    db::Recordset rows(const QString &text) const override { return listMatching(m_connection, m_kind, text, m_section); }

private:
    db::Connection &m_connection;
    const CatalogueKind &m_kind;
    QString m_section;
};

// text as a LIKE pattern of the given shape ("%1%" for "holds", "%1" for "begins with") that matches
// its characters literally; the statement gives ESCAPE '\'.
QString likePattern(const QString &shape, const QString &text);

} // namespace caretide::TermFind
