/*
 * Implements the recordset's cursor and reads. Stepping past either end, or reading with no
 * current row or an unknown field, raises DbError, but at() answers a null QVariant. Reads of a
 * procedure's result go to the installed observer, and a column first found by name is remembered
 * in m_askedByName.
 */
#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"

namespace caretide::db {

namespace {

FieldReadObserver fieldReadObserver = nullptr;

} // namespace

void setFieldReadObserver(FieldReadObserver observer)
{
    fieldReadObserver = observer;
}

void Recordset::noteRead(int column, bool byName) const
{
    // Results with an empty source are never reported. Example: fieldIndex found column 2 and set
    // bit value 4, so value(2) calls noteRead(2, false), (4 >> 2) & 1 is 1, and the read is
    // reported as by name.
    if (fieldReadObserver && !m_source.isEmpty())
        fieldReadObserver(*this, column, byName || (column < 64 && (m_askedByName >> column) & 1u));
}

Recordset::Recordset(QStringList fields, std::vector<Row> rows)
    : m_fields(std::move(fields)), m_rows(std::move(rows))
{
}

void Recordset::moveNext()
{
    if (eof())
        throw DbError(dberrors::NoCurrentRecord,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    // From the last row this reaches recordCount(), which is eof, and the next call throws.
    ++m_position;
}

void Recordset::movePrevious()
{
    if (bof())
        throw DbError(dberrors::NoCurrentRecord,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    --m_position;
}

int Recordset::fieldIndex(const QString &name) const
{
    // A plain walk, and of two fields with one name the first wins. Case folding keeps a text's length,
    // so only names as long as the one asked for are compared.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].size() == name.size() && m_fields[i].compare(name, Qt::CaseInsensitive) == 0) {
            // Only 64 bits are kept, so a later column is still found but is not remembered.
            if (i < 64)
                m_askedByName |= quint64(1) << i;
            return i;
        }
    return -1;
}

void Recordset::requireCurrentRow() const
{
    if (eof() || bof())
        throw DbError(dberrors::NoCurrentRecord,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}

QVariant Recordset::value(const QString &field) const
{
    const int index = fieldIndex(field);
    if (index < 0)
        throw DbError(dberrors::ItemNotFound,
                      QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                     "name or ordinal. (%1)").arg(field));
    return value(index);
}

QVariant Recordset::value(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw DbError(dberrors::ItemNotFound,
                      QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                     "name or ordinal. (%1)").arg(index));
    requireCurrentRow();
    noteRead(index, false);
    return m_rows[static_cast<size_t>(m_position)].value(index);
}

QVariant Recordset::at(int row, int column) const
{
    // A bad row or column answers a null QVariant, which reads like SQL NULL, and the cursor plays
    // no part.
    if (row < 0 || row >= recordCount() || column < 0 || column >= fieldCount())
        return {};
    noteRead(column, false);
    return m_rows[static_cast<size_t>(row)].value(column);
}

} // namespace caretide::db
