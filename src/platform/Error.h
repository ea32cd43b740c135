#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace caretide {

// An error as the windows report it: a number and a description, and optionally the routine that raised it.
// Database failures, conversion failures and the program's own refusals all travel as this type, so one
// handler shows any of them the same way.
class Error : public std::exception {
public:
    Error(long number, QString description, QString source = {});

    long number() const { return m_number; }
    const QString &description() const { return m_description; }
    const QString &source() const { return m_source; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    long m_number;
    QString m_description;
    QString m_source;
    QByteArray m_what;
};

// Runtime errors with the numbers the desktop runtime used, so messages read the same.
namespace errors {
constexpr long TypeMismatch = 13;
constexpr long InvalidUseOfNull = 94;
constexpr long Overflow = 6;
constexpr long InvalidProcedureCall = 5;
} // namespace errors

} // namespace caretide
