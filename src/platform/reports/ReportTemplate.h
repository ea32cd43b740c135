#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A report template as read from its file (the format is described in Reports/README.md). Everything is
// checked when the file is read, so that a mistake is reported with the file and the line before any
// data is read or any page is drawn.
namespace caretide::reports {

enum class ParameterType { Text, Number, Date, DateTime, Boolean };

struct ParameterDef {
    QString name;
    ParameterType type = ParameterType::Text;
    int line = 0;
};

// A text of the template with references in braces: {?Parameter}, {Field}, {#Company}; each may carry a
// format after a colon ({AdmDate:mm/dd/yyyy}) and, after a bar, what it reads when it holds no value
// ({FinalDiagnosis|none}).
//
// A caption is the literal right before a reference that ends in a colon ("Discharged: "), from the value
// before it or from a run of two blanks: it prints only with its value. Where the value and what follows
// it up to the next caption hold nothing, the caption goes with them, so no paper says "Discharged:" of a
// patient still confined; a reference that reads something when empty keeps its caption.
struct TextPiece {
    enum class Kind { Literal, Parameter, Field, Special };
    Kind kind = Kind::Literal;
    QString text;      // the literal text, or the referenced name
    QString format;    // empty: the value's own form
    QString whenEmpty; // what the value reads when it holds nothing but blanks
    bool caption = false; // a literal that captions the value after it
};

struct TextTemplate {
    std::vector<TextPiece> pieces;
    int line = 0;
    bool empty() const { return pieces.empty(); }
    // Whether it refers to the page number or count, which are known only once the pages are laid out.
    bool refersToPages() const;
    // Whether it holds a caption: a text that prints nothing then left out its captions with their values.
    bool hasCaptions() const;
};

enum class Align { Left, Center, Right };

struct TextStyle {
    double size = 9; // points
    bool bold = false;
    bool italic = false;
};

// One text of a line; the texts of one line share the line, each aligned in the full width.
struct TextCell {
    TextTemplate text;
    Align align = Align::Left;
    TextStyle style;
};

struct Total {
    enum class Function { Sum, Count, Average, Minimum, Maximum };
    Function function = Function::Sum;
    QString column; // the field of the column under which the value stands
    QString format; // empty: the column's format (count: a whole number)
    TextTemplate label;
    int line = 0;
};

// A line printed only while a field or parameter holds a value ({Field}, {?Parameter}), or, negated,
// only while it holds none: so one form prints the parts that its record has.
struct LineCondition {
    TextPiece reference;
    bool negated = false;
    int line = 0;
};

// A line of a band: texts, or one total with its label.
struct BandLine {
    std::vector<TextCell> texts;
    std::optional<Total> total;
    bool separator = false; // a rule across the width above the line
    std::optional<LineCondition> condition;
};

struct Band {
    std::vector<BandLine> lines;
    bool empty() const { return lines.empty(); }
};

struct Column {
    QString field;
    QString heading;
    double width = 0; // points
    Align align = Align::Left;
    QString format;
    QString whenEmpty; // what a row without a value reads under the heading ("none"); empty: nothing
    bool grow = false; // long values wrap onto more lines instead of being cut
    int line = 0;
};

struct Group {
    QString field;
    bool sorted = true; // rows are put in the order of the group's value first
    Band header;
    Band footer;
    int line = 0;
};

// A line chart of the rows, drawn after the header: one line per value of the series field (one line
// when there is none), the x field's dates along the bottom and the y field's numbers up the side. Rows
// whose y value does not begin with a number, or whose x value is no date, are left out of it.
struct Chart {
    QString x;
    QString y;
    QString series;
    double height = 0; // points
    TextTemplate title;
    QString xTitle;
    QString yTitle;
    int line = 0;
};

// Where the rows come from: a statement with {?Parameter} where values go, or a stored procedure with
// its arguments. Both are run with the values bound, never pasted into the statement.
struct DataSource {
    enum class Kind { None, Statement, Procedure };
    Kind kind = Kind::None;
    QString sql;                  // the statement with "?" for each reference, or the procedure's name
    QStringList statementParameters; // the parameter bound at each "?", in order
    struct Argument {
        QString parameter; // a parameter's name, or empty for a constant
        QString constant;
    };
    std::vector<Argument> arguments;
    int line = 0;
};

// What a report and each of its subreports have: parameters, data, a header printed once, columns,
// groups and a summary.
struct Body {
    QString name;
    std::vector<ParameterDef> parameters;
    DataSource data;
    Band header;
    std::optional<Chart> chart;
    std::vector<Column> columns;
    std::vector<Group> groups;
    Band summary;
    int line = 0;

    int parameterIndex(const QString &name) const;
    const Column *column(const QString &field) const;
};

struct Subreport : Body {
    enum class Position { Start, End };
    Position position = Position::End;
};

struct PageSetup {
    enum class Paper { Letter, A4 };
    Paper paper = Paper::Letter;
    bool landscape = false;
    double margin = 36; // points, on every side

    QSizeF size() const; // points, turned for landscape
};

struct ReportTemplate {
    QString path;
    QString title;
    PageSetup page;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 9;
    Body main;
    Band pageHeader;
    Band pageFooter;
    std::vector<Subreport> subreports;

    const Subreport *subreport(const QString &name) const;
};

// Reads a template file; raises ReportError naming the file (and the line) when it is missing or
// malformed. Paths written the way the windows build them ("...\Reports\Name.RPT") are accepted, and a
// file name that differs only in case is found, as the workstations' file system did.
ReportTemplate loadTemplate(const QString &path);

// The same from text (path only names it in messages).
ReportTemplate parseTemplate(const QByteArray &xml, const QString &path);

// The file a template path refers to on this system; empty when there is none.
QString resolveTemplatePath(const QString &path);

} // namespace caretide::reports
