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
    // A fault, or the program's refusal of a value it was given (an amount beyond what money holds),
    // whose description is the whole message for the person who gave it.
    enum Kind { Fault, Refusal };

    Error(long number, QString description, QString source = {}, Kind kind = Fault);

    long number() const { return m_number; }
    const QString &description() const { return m_description; }
    const QString &source() const { return m_source; }
    bool isRefusal() const { return m_kind == Refusal; }
    const char *what() const noexcept override { return m_what.constData(); }

    // The error as a message box states it: a refusal by its description alone, a fault in the given
    // form, where %1 is the number and %2 the description ("Error %1: %2").
    QString statedAs(const QString &faultForm) const;

private:
    long m_number;
    QString m_description;
    QString m_source;
    Kind m_kind;
    QByteArray m_what;
};

// Runtime errors with the numbers the desktop runtime used, so messages read the same.
namespace errors {
constexpr long TypeMismatch = 13;
constexpr long InvalidUseOfNull = 94;
constexpr long Overflow = 6;
constexpr long InvalidProcedureCall = 5;
constexpr long PermissionDenied = 70;
} // namespace errors

} // namespace caretide
