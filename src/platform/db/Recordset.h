#pragma once

#include <QStringList>
#include <QVariant>
#include <vector>

namespace caretide::db {

// A client-side recordset: every row is fetched when the statement runs, so it stays usable after the
// statement and its connection have moved on. Values are QVariants; SQL NULL is a null QVariant, never an
// empty text. Field names are matched without regard to case, as the hospital's server does.
class Recordset {
public:
    using Row = QVariantList;

    Recordset() = default;
    Recordset(QStringList fields, std::vector<Row> rows);

    bool eof() const { return m_position >= recordCount() || recordCount() == 0; }
    bool bof() const { return m_position < 0 || recordCount() == 0; }
    void moveNext();
    void movePrevious();
    void moveFirst() { m_position = 0; }
    void moveLast() { m_position = recordCount() - 1; }
    int position() const { return m_position; }
    void setPosition(int row) { m_position = row; }

    int recordCount() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const QStringList &fields() const { return m_fields; }
    QString fieldName(int index) const { return m_fields.value(index); }
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    int fieldIndex(const QString &name) const;

    // The current row's value; a missing field or no current row raises DbError.
    QVariant value(const QString &field) const;
    QVariant value(int index) const;
    bool isNull(const QString &field) const { return value(field).isNull(); }
    QVariant operator[](const QString &field) const { return value(field); }

    // Any row, without moving.
    QVariant at(int row, int column) const;
    // Every row at once, for handing the result on whole (to a grid, a report).
    const std::vector<Row> &rows() const { return m_rows; }

    // The procedure whose result this is, as called; empty for a statement's.
    const QString &source() const { return m_source; }
    void setSource(const QString &procedure) { m_source = procedure; }

private:
    void requireCurrentRow() const;
    void noteRead(int column, bool byName) const;

    QStringList m_fields;
    std::vector<Row> m_rows;
    int m_position = 0;
    QString m_source;
    mutable quint64 m_askedByName = 0; // the columns (of the first 64) whose place was asked for by name
};

// Told of each field the program reads from a procedure's result: by its name, or by its place (a place
// asked for by name first counts as a read by name). Tests hold the reads to what the hospital's
// procedures return; nothing watches in the program.
using FieldReadObserver = void (*)(const Recordset &, int column, bool byName);
void setFieldReadObserver(FieldReadObserver observer);

} // namespace caretide::db
