#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace caretide::db {

// A data type of the hospital's server, as a column, a CONVERT or a procedure's parameter declares it.
struct ServerType {
    enum Kind { Other, TinyInt, SmallInt, Int, BigInt, Bit, Decimal, Float, Real, Money, SmallMoney, DateTime, SmallDateTime, Date, DateTime2 };
    Kind kind = Other;
    int precision = 18; // Decimal only
    int scale = 0;

    // "int", "DECIMAL(9,4)", "money", "datetime"; Other for a character type or a name the server has not.
    static ServerType parse(QStringView declared);
    static ServerType parse(QByteArrayView declared);
    // The server's name of the type in its messages: "int", "numeric", "money", "datetime".
    QString name() const;
    // The type as a declaration reads it back: "numeric(9,4)", "int".
    QString declaration() const;
    bool isNumber() const { return kind >= TinyInt && kind <= SmallMoney; }
    bool isDate() const { return kind >= DateTime; }
};

// A value as the embedded database holds it: nothing, a whole number, a real number or a text.
struct SqlValue {
    enum Kind { Null, Integer, Real, Text };
    Kind kind = Null;
    qint64 integer = 0;
    double real = 0;
    QString text;

    static SqlValue ofInteger(qint64 v) { return {Integer, v, 0, {}}; }
    static SqlValue ofReal(double v) { return {Real, 0, v, {}}; }
    static SqlValue ofText(QString v) { return {Text, 0, 0, std::move(v)}; }
    bool operator==(const SqlValue &other) const = default;
};

// A refusal the embedded database reports in the server's words, with the server's number.
struct ServerRefusal {
    long number;
    QString description;
};

// What the server makes of a value converted to a type (by CONVERT, or where a value meets a column or a
// parameter of the type), or its refusal: a text that is no number of the type (245, 8114, 235) or no date
// (241), a value beyond the type's range (220, 244, 248, 8115 for numbers, 242 for dates). A number keeps
// what the type keeps (a whole number cut, a decimal rounded to its scale); a date becomes the form the
// embedded database keeps. An empty text is the server's zero of the type (an error for decimal); a type
// the server converts to as text (Other) takes the value as it is.
struct Conversion {
    SqlValue value;
    std::optional<ServerRefusal> refusal;
};
Conversion convertTo(const SqlValue &value, const ServerType &type);

// a + b, a - b or a * b (op) of whole numbers of an integer type, as the server reckons them: a result
// beyond the type is refused (8115), where SQLite would go on in 64 bits. Values of other kinds are first
// converted to the type.
Conversion wholeArithmetic(const SqlValue &a, char op, const SqlValue &b, const ServerType &type);

// The server's number of a refusal the embedded database reported in the server's words (the message of
// an SQLite error raised by the server's functions and column checks).
std::optional<ServerRefusal> serverRefusal(const QString &sqliteMessage);

// The server's words for a text that is no date (241), as a column or a conversion refuses it.
inline constexpr char NotADateRefusal[] = "Conversion failed when converting date and/or time from character string.";

// The server's words for a division by zero (8134).
inline constexpr char DivideByZeroRefusal[] = "Divide by zero error encountered.";

} // namespace caretide::db
