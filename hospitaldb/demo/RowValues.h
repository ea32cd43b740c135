#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace caretide::hospitaldb {

// How the builders write a value that may be missing: an empty text or no date is stored as NULL.
inline QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

inline QVariant dateOrNull(const std::optional<QDateTime> &moment)
{
    return moment ? QVariant(*moment) : QVariant();
}

} // namespace caretide::hospitaldb
