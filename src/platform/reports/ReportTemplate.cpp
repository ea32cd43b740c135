#include "platform/reports/ReportTemplate.h"

#include "platform/reports/ReportError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <tuple>

namespace caretide::reports {

bool TextTemplate::refersToPages() const
{
    for (const TextPiece &p : pieces)
        if (p.kind == TextPiece::Kind::Special && (p.text == QLatin1String("Page") || p.text == QLatin1String("Pages")))
            return true;
    return false;
}

bool TextTemplate::hasCaptions() const
{
    return std::any_of(pieces.begin(), pieces.end(), [](const TextPiece &p) { return p.caption; });
}

int Body::parameterIndex(const QString &name) const
{
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

const Column *Body::column(const QString &field) const
{
    for (const Column &c : columns)
        if (c.field.compare(field, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QSizeF PageSetup::size() const
{
    const QSizeF portrait = paper == Paper::A4 ? QSizeF(595.276, 841.89) : QSizeF(612, 792);
    return landscape ? portrait.transposed() : portrait;
}

const Subreport *ReportTemplate::subreport(const QString &name) const
{
    for (const Subreport &s : subreports)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

namespace {

// A value's form as a template writes it, "format|what it reads when empty": the two apart.
std::pair<QString, QString> valueForm(const QString &written)
{
    const qsizetype bar = written.indexOf(u'|');
    if (bar < 0)
        return {written, QString()};
    return {written.left(bar), written.mid(bar + 1)};
}

// Splits the captions off the literals: the words ending in a colon right before a reference, from the
// value before them or from the last run of two blanks, which goes with the caption.
void markCaptions(TextTemplate &t)
{
    static const QRegularExpression twoBlanks(QStringLiteral("\\s{2,}"));
    static const QRegularExpression captionWords(QStringLiteral("\\p{L}[^{}]*:\\s*$"));
    for (size_t i = 0; i + 1 < t.pieces.size(); ++i) {
        TextPiece &literal = t.pieces[i];
        if (literal.kind != TextPiece::Kind::Literal || t.pieces[i + 1].kind == TextPiece::Kind::Literal)
            continue;
        qsizetype start = 0;
        for (QRegularExpressionMatchIterator runs = twoBlanks.globalMatch(literal.text); runs.hasNext();) {
            const QRegularExpressionMatch run = runs.next();
            if (run.capturedEnd() < literal.text.size())
                start = run.capturedStart();
        }
        if (!captionWords.match(literal.text.mid(start)).hasMatch())
            continue;
        TextPiece caption{TextPiece::Kind::Literal, literal.text.mid(start), {}, {}, true};
        if (start == 0) {
            literal = caption;
        } else {
            literal.text.truncate(start);
            t.pieces.insert(t.pieces.begin() + static_cast<std::ptrdiff_t>(++i), caption);
        }
    }
}

const QStringList specialFields = {QStringLiteral("Company"), QStringLiteral("Address"), QStringLiteral("Title"),
                                   QStringLiteral("PrintDate"), QStringLiteral("User"), QStringLiteral("Page"),
                                   QStringLiteral("Pages")};

class Parser {
public:
    Parser(const QByteArray &xml, QString path) : m_xml(xml), m_path(std::move(path)) {}

    ReportTemplate parse()
    {
        ReportTemplate t;
        t.path = m_path;
        if (!nextElement())
            fail(QStringLiteral("the file holds no report"));
        if (m_xml.name() != QLatin1String("report"))
            fail(QStringLiteral("the file must start with <report>, not <%1>").arg(m_xml.name().toString()));
        allowAttributes({"title", "page", "orientation", "margin", "font", "size"});
        t.title = attribute("title");
        t.page.paper = choice("page", {"Letter", "A4"}, 0) == 1 ? PageSetup::Paper::A4 : PageSetup::Paper::Letter;
        t.page.landscape = choice("orientation", {"portrait", "landscape"}, 0) == 1;
        if (hasAttribute("margin"))
            t.page.margin = length("margin");
        if (hasAttribute("font"))
            t.fontFamily = attribute("font");
        if (hasAttribute("size"))
            t.fontSize = number("size", 4, 72);
        m_defaultSize = t.fontSize;
        t.main.line = line();

        // References in the page header and footer are to the main report's parameters.
        std::vector<std::pair<TextTemplate *, const Body *>> pageTexts;
        while (nextChild()) {
            const QString name = m_xml.name().toString();
            if (name == QLatin1String("pageHeader"))
                t.pageHeader = band(false);
            else if (name == QLatin1String("pageFooter"))
                t.pageFooter = band(false);
            else if (name == QLatin1String("subreport")) {
                Subreport s;
                s.line = line();
                allowAttributes({"name", "position"});
                s.name = required("name");
                if (t.subreport(s.name))
                    fail(QStringLiteral("a second subreport named \"%1\"").arg(s.name));
                s.position = choice("position", {"end", "start"}, 0) == 1 ? Subreport::Position::Start : Subreport::Position::End;
                while (nextChild())
                    if (!bodyElement(s))
                        unexpected();
                t.subreports.push_back(std::move(s));
            } else if (!bodyElement(t.main)) {
                unexpected();
            }
        }
        checkBody(t.main, t);
        for (const Subreport &s : t.subreports)
            checkBody(s, t);
        checkReferences(t.pageHeader, t.main);
        checkReferences(t.pageFooter, t.main);
        if (m_xml.hasError())
            fail(m_xml.errorString());
        return t;
    }

private:
    [[noreturn]] void fail(const QString &what, int atLine = 0) const
    {
        throw ReportError(reporterrors::TemplateInvalid, QStringLiteral("The report template \"%1\" has an error at line %2: %3.")
                                                             .arg(m_path)
                                                             .arg(atLine > 0 ? atLine : line())
                                                             .arg(what));
    }
    [[noreturn]] void unexpected() const
    {
        fail(QStringLiteral("<%1> does not belong here").arg(m_xml.name().toString()));
    }

    int line() const { return static_cast<int>(m_xml.lineNumber()); }

    // The next start element anywhere; false at the end of the document.
    bool nextElement()
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement())
                return true;
        }
        if (m_xml.hasError())
            fail(m_xml.errorString());
        return false;
    }

    // The next child of the current element; false when the element ends.
    bool nextChild()
    {
        while (true) {
            if (m_xml.hasError() || m_xml.atEnd())
                fail(m_xml.hasError() ? m_xml.errorString() : QStringLiteral("the file ends too early"));
            m_xml.readNext();
            if (m_xml.isStartElement())
                return true;
            if (m_xml.isEndElement())
                return false;
            if (m_xml.isCharacters() && !m_xml.isWhitespace())
                fail(QStringLiteral("text \"%1\" does not belong here").arg(m_xml.text().toString().trimmed()));
        }
    }

    QString elementText()
    {
        const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError())
            fail(m_xml.errorString());
        return text;
    }

    void noChildren()
    {
        if (nextChild())
            unexpected();
    }

    void allowAttributes(std::initializer_list<const char *> allowed) const
    {
        for (const QXmlStreamAttribute &a : m_xml.attributes()) {
            bool known = false;
            for (const char *name : allowed)
                known = known || a.name() == QLatin1String(name);
            if (!known)
                fail(QStringLiteral("<%1> has no attribute \"%2\"").arg(m_xml.name().toString(), a.name().toString()));
        }
    }
    bool hasAttribute(const char *name) const { return m_xml.attributes().hasAttribute(QLatin1String(name)); }
    QString attribute(const char *name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }
    QString required(const char *name) const
    {
        const QString value = attribute(name).trimmed();
        if (value.isEmpty())
            fail(QStringLiteral("<%1> needs the attribute \"%2\"").arg(m_xml.name().toString(), QLatin1String(name)));
        return value;
    }
    int choice(const char *name, std::initializer_list<const char *> values, int fallback) const
    {
        if (!hasAttribute(name))
            return fallback;
        const QString value = attribute(name).trimmed();
        int i = 0;
        QStringList names;
        for (const char *v : values) {
            if (value.compare(QLatin1String(v), Qt::CaseInsensitive) == 0)
                return i;
            names << QLatin1String(v);
            ++i;
        }
        fail(QStringLiteral("\"%1\" is not a value of %2 (one of: %3)").arg(value, QLatin1String(name), names.join(QStringLiteral(", "))));
    }
    bool flag(const char *name) const { return choice(name, {"false", "true", "no", "yes"}, 0) % 2 == 1; }
    double number(const char *name, double low, double high) const
    {
        bool ok = false;
        const double value = attribute(name).trimmed().toDouble(&ok);
        if (!ok || value < low || value > high)
            fail(QStringLiteral("%1 must be a number from %2 to %3").arg(QLatin1String(name)).arg(low).arg(high));
        return value;
    }
    // Lengths in millimetres unless they say "in" or "pt"; kept in points.
    double length(const char *name) const
    {
        static const QRegularExpression form(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)\\s*(mm|in|pt)?\\s*$"));
        const auto m = form.match(attribute(name));
        if (!m.hasMatch())
            fail(QStringLiteral("%1 must be a length such as \"25mm\", \"1in\" or \"72pt\"").arg(QLatin1String(name)));
        const double value = m.captured(1).toDouble();
        const QString unit = m.captured(2);
        return unit == QLatin1String("in") ? value * 72 : unit == QLatin1String("pt") ? value : value * 72 / 25.4;
    }
    Align align(Align fallback) const
    {
        switch (choice("align", {"left", "center", "right"}, static_cast<int>(fallback))) {
        case 1: return Align::Center;
        case 2: return Align::Right;
        default: return Align::Left;
        }
    }

    TextTemplate text(const QString &source, int atLine) const
    {
        TextTemplate t;
        t.line = atLine;
        QString literal;
        auto flush = [&] {
            if (!literal.isEmpty())
                t.pieces.push_back({TextPiece::Kind::Literal, literal, {}, {}, false});
            literal.clear();
        };
        for (qsizetype i = 0; i < source.size(); ++i) {
            const QChar c = source[i];
            if ((c == u'{' || c == u'}') && i + 1 < source.size() && source[i + 1] == c) {
                literal += c; // "{{" and "}}" stand for a brace
                ++i;
                continue;
            }
            if (c == u'}')
                fail(QStringLiteral("a \"}\" without its \"{\" (write \"}}\" for the brace itself)"), atLine);
            if (c != u'{') {
                literal += c;
                continue;
            }
            const qsizetype end = source.indexOf(u'}', i);
            if (end < 0)
                fail(QStringLiteral("a \"{\" without its \"}\" (write \"{{\" for the brace itself)"), atLine);
            QString reference = source.mid(i + 1, end - i - 1);
            i = end;
            TextPiece piece;
            if (reference.startsWith(u'?')) {
                piece.kind = TextPiece::Kind::Parameter;
                reference.remove(0, 1);
            } else if (reference.startsWith(u'#')) {
                piece.kind = TextPiece::Kind::Special;
                reference.remove(0, 1);
            } else {
                piece.kind = TextPiece::Kind::Field;
            }
            std::tie(reference, piece.whenEmpty) = valueForm(reference);
            const qsizetype colon = reference.indexOf(u':');
            piece.text = (colon < 0 ? reference : reference.left(colon)).trimmed();
            piece.format = colon < 0 ? QString() : reference.mid(colon + 1);
            if (piece.text.isEmpty())
                fail(QStringLiteral("an empty reference {}"), atLine);
            if (piece.kind == TextPiece::Kind::Special) {
                bool known = false;
                for (const QString &s : specialFields)
                    if (s.compare(piece.text, Qt::CaseInsensitive) == 0) {
                        piece.text = s;
                        known = true;
                    }
                if (!known)
                    fail(QStringLiteral("no special field {#%1} (there are: %2)").arg(piece.text, specialFields.join(QStringLiteral(", "))), atLine);
            }
            flush();
            t.pieces.push_back(piece);
        }
        flush();
        markCaptions(t);
        return t;
    }

    // A text standing as a line of its own may carry the line's condition; one within a <row> not.
    TextCell textCell(bool ownLine)
    {
        TextCell cell;
        const int at = line();
        if (ownLine)
            allowAttributes({"align", "size", "bold", "italic", "when", "unless"});
        else
            allowAttributes({"align", "size", "bold", "italic"});
        cell.align = align(Align::Left);
        cell.style.size = hasAttribute("size") ? number("size", 4, 72) : m_defaultSize;
        cell.style.bold = flag("bold");
        cell.style.italic = flag("italic");
        cell.text = text(elementText().trimmed(), at);
        return cell;
    }

    // when="{Field}" or unless="{?Parameter}": one reference, whose value decides whether the line prints.
    std::optional<LineCondition> condition() const
    {
        if (hasAttribute("when") && hasAttribute("unless"))
            fail(QStringLiteral("a line takes \"when\" or \"unless\", not both"));
        const bool negated = hasAttribute("unless");
        if (!negated && !hasAttribute("when"))
            return std::nullopt;
        const QString source = attribute(negated ? "unless" : "when").trimmed();
        const TextTemplate reference = text(source, line());
        if (reference.pieces.size() != 1 || reference.pieces.front().kind == TextPiece::Kind::Literal ||
            reference.pieces.front().kind == TextPiece::Kind::Special || !reference.pieces.front().format.isEmpty() ||
            !reference.pieces.front().whenEmpty.isEmpty())
            fail(QStringLiteral("\"%1\" must be one field or parameter, such as \"{Remarks}\" or \"{?Remarks}\"")
                     .arg(QLatin1String(negated ? "unless" : "when")));
        return LineCondition{reference.pieces.front(), negated, line()};
    }

    Band band(bool totalsAllowed)
    {
        allowAttributes({});
        Band b;
        while (nextChild()) {
            const QString name = m_xml.name().toString();
            BandLine lineOfBand;
            if (name == QLatin1String("text")) {
                lineOfBand.condition = condition();
                lineOfBand.texts.push_back(textCell(true));
            } else if (name == QLatin1String("row")) {
                allowAttributes({"when", "unless"});
                lineOfBand.condition = condition();
                while (nextChild()) {
                    if (m_xml.name() != QLatin1String("text"))
                        unexpected();
                    lineOfBand.texts.push_back(textCell(false));
                }
            } else if (name == QLatin1String("rule")) {
                allowAttributes({"when", "unless"});
                lineOfBand.condition = condition();
                lineOfBand.separator = true;
                noChildren();
            } else if (name == QLatin1String("total") && totalsAllowed) {
                allowAttributes({"function", "column", "format", "label"});
                Total t;
                t.line = line();
                t.function = static_cast<Total::Function>(choice("function", {"sum", "count", "average", "minimum", "maximum"}, 0));
                t.column = required("column");
                t.format = attribute("format");
                t.label = text(attribute("label"), t.line);
                noChildren();
                lineOfBand.total = t;
            } else {
                unexpected();
            }
            b.lines.push_back(std::move(lineOfBand));
        }
        return b;
    }

    // Reads one element that a report and a subreport both have; false when it is none of them.
    bool bodyElement(Body &body)
    {
        const QString name = m_xml.name().toString();
        if (name == QLatin1String("parameters")) {
            allowAttributes({});
            while (nextChild()) {
                if (m_xml.name() != QLatin1String("parameter"))
                    unexpected();
                allowAttributes({"name", "type"});
                ParameterDef p;
                p.line = line();
                p.name = required("name");
                if (body.parameterIndex(p.name) >= 0)
                    fail(QStringLiteral("a second parameter named \"%1\"").arg(p.name));
                p.type = static_cast<ParameterType>(choice("type", {"text", "number", "date", "datetime", "boolean"}, 0));
                noChildren();
                body.parameters.push_back(p);
            }
        } else if (name == QLatin1String("data")) {
            data(body);
        } else if (name == QLatin1String("header")) {
            body.header = band(false);
        } else if (name == QLatin1String("columns")) {
            allowAttributes({});
            while (nextChild()) {
                if (m_xml.name() != QLatin1String("column"))
                    unexpected();
                allowAttributes({"field", "heading", "width", "align", "format", "grow"});
                Column c;
                c.line = line();
                c.field = required("field");
                c.heading = attribute("heading");
                if (!hasAttribute("width"))
                    fail(QStringLiteral("<column> needs the attribute \"width\""));
                c.width = length("width");
                c.align = align(Align::Left);
                std::tie(c.format, c.whenEmpty) = valueForm(attribute("format"));
                c.grow = flag("grow");
                noChildren();
                body.columns.push_back(c);
            }
        } else if (name == QLatin1String("group")) {
            allowAttributes({"field", "order"});
            Group g;
            g.line = line();
            g.field = required("field");
            g.sorted = choice("order", {"sorted", "original"}, 0) == 0;
            while (nextChild()) {
                if (m_xml.name() == QLatin1String("header"))
                    g.header = band(false);
                else if (m_xml.name() == QLatin1String("footer"))
                    g.footer = band(true);
                else
                    unexpected();
            }
            body.groups.push_back(std::move(g));
        } else if (name == QLatin1String("chart")) {
            allowAttributes({"x", "y", "series", "height", "title", "xTitle", "yTitle"});
            if (body.chart)
                fail(QStringLiteral("a second <chart>"));
            Chart c;
            c.line = line();
            c.x = required("x");
            c.y = required("y");
            c.series = attribute("series").trimmed();
            if (!hasAttribute("height"))
                fail(QStringLiteral("<chart> needs the attribute \"height\""));
            c.height = length("height");
            c.title = text(attribute("title"), c.line);
            c.xTitle = attribute("xTitle");
            c.yTitle = attribute("yTitle");
            noChildren();
            body.chart = std::move(c);
        } else if (name == QLatin1String("summary")) {
            body.summary = band(true);
        } else {
            return false;
        }
        return true;
    }

    void data(Body &body)
    {
        allowAttributes({"procedure"});
        DataSource &d = body.data;
        if (d.kind != DataSource::Kind::None)
            fail(QStringLiteral("a second <data>"));
        d.line = line();
        if (hasAttribute("procedure")) {
            d.kind = DataSource::Kind::Procedure;
            d.sql = required("procedure");
            while (nextChild()) {
                if (m_xml.name() != QLatin1String("argument"))
                    unexpected();
                allowAttributes({});
                const int at = line();
                const QString value = elementText().trimmed();
                static const QRegularExpression reference(QStringLiteral("^\\{\\?([^{}:]+)\\}$"));
                const auto m = reference.match(value);
                DataSource::Argument a;
                if (m.hasMatch()) {
                    a.parameter = m.captured(1).trimmed();
                    if (body.parameterIndex(a.parameter) < 0)
                        fail(QStringLiteral("no parameter \"%1\" is declared before this").arg(a.parameter), at);
                } else if (value.contains(u'{')) {
                    fail(QStringLiteral("an argument is one parameter reference such as {?StationID}, or a constant"), at);
                } else {
                    a.constant = value;
                }
                d.arguments.push_back(a);
            }
            return;
        }
        d.kind = DataSource::Kind::Statement;
        const int at = line();
        const QString statement = elementText();
        // Each {?Name} becomes a "?" with the value bound to it; nothing of a value enters the text.
        static const QRegularExpression reference(QStringLiteral("\\{\\?([^{}:]+)\\}"));
        qsizetype from = 0;
        for (auto it = reference.globalMatch(statement); it.hasNext();) {
            const auto m = it.next();
            const QString name = m.captured(1).trimmed();
            const int refLine = at + static_cast<int>(statement.left(m.capturedStart()).count(u'\n'));
            if (body.parameterIndex(name) < 0)
                fail(QStringLiteral("no parameter \"%1\" is declared before this").arg(name), refLine);
            const qsizetype start = m.capturedStart(), end = m.capturedEnd();
            if (start > 0 && end < statement.size() && statement[start - 1] == u'\'' && statement[end] == u'\'')
                fail(QStringLiteral("{?%1} stands where a value goes and takes no quotes").arg(name), refLine);
            d.sql += statement.mid(from, start - from) + u'?';
            d.statementParameters << body.parameters[static_cast<size_t>(body.parameterIndex(name))].name;
            from = end;
        }
        d.sql += statement.mid(from);
        d.sql = d.sql.trimmed();
        if (d.sql.isEmpty())
            fail(QStringLiteral("<data> holds no statement"), at);
    }

    void checkReferences(const TextTemplate &t, const Body &body) const
    {
        for (const TextPiece &p : t.pieces)
            if (p.kind == TextPiece::Kind::Parameter && body.parameterIndex(p.text) < 0)
                fail(QStringLiteral("no parameter \"%1\" is declared").arg(p.text), t.line);
    }
    void checkReferences(const Band &band, const Body &body) const
    {
        for (const BandLine &l : band.lines) {
            if (l.condition && l.condition->reference.kind == TextPiece::Kind::Parameter &&
                body.parameterIndex(l.condition->reference.text) < 0)
                fail(QStringLiteral("no parameter \"%1\" is declared").arg(l.condition->reference.text), l.condition->line);
            for (const TextCell &c : l.texts)
                checkReferences(c.text, body);
            if (l.total) {
                checkReferences(l.total->label, body);
                if (!body.column(l.total->column))
                    fail(QStringLiteral("the total's column \"%1\" is not one of the columns").arg(l.total->column), l.total->line);
            }
        }
    }

    void checkBody(const Body &body, const ReportTemplate &t) const
    {
        checkReferences(body.header, body);
        checkReferences(body.summary, body);
        for (const Group &g : body.groups) {
            checkReferences(g.header, body);
            checkReferences(g.footer, body);
        }
        double width = 0;
        for (const Column &c : body.columns)
            width += c.width;
        const double room = t.page.size().width() - 2 * t.page.margin;
        if (width > room + 0.5)
            fail(QStringLiteral("the columns are %1 mm wide, but the page has %2 mm between its margins")
                     .arg(width * 25.4 / 72, 0, 'f', 1)
                     .arg(room * 25.4 / 72, 0, 'f', 1),
                 body.columns.empty() ? body.line : body.columns.front().line);
        if (room < 72 || t.page.size().height() - 2 * t.page.margin < 144)
            fail(QStringLiteral("the margins leave too little of the page"), t.main.line);
    }

    QXmlStreamReader m_xml;
    QString m_path;
    double m_defaultSize = 9;
};

} // namespace

ReportTemplate parseTemplate(const QByteArray &xml, const QString &path)
{
    return Parser(xml, path).parse();
}

QString resolveTemplatePath(const QString &path)
{
    QString wanted = path;
    wanted.replace(u'\\', u'/');
    static const QRegularExpression doubled(QStringLiteral("/{2,}"));
    wanted.replace(doubled, QStringLiteral("/"));
    if (QFileInfo(wanted).isFile())
        return wanted;
    // Look for each part of the path without regard to case, as on the workstations it was written for.
    const QStringList parts = wanted.split(u'/');
    QString found = wanted.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral(".");
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        const QDir dir(found);
        if (dir.exists(part)) {
            found = dir.filePath(part);
            continue;
        }
        QString match;
        for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        if (match.isEmpty())
            return {};
        found = dir.filePath(match);
    }
    return QFileInfo(found).isFile() ? found : QString();
}

ReportTemplate loadTemplate(const QString &path)
{
    const QString file = resolveTemplatePath(path);
    if (file.isEmpty())
        throw ReportError(reporterrors::TemplateNotFound,
                          QStringLiteral("The report template \"%1\" could not be opened: there is no such file.").arg(path));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw ReportError(reporterrors::TemplateNotFound,
                          QStringLiteral("The report template \"%1\" could not be opened: %2.").arg(path, f.errorString()));
    return parseTemplate(f.readAll(), path);
}

} // namespace caretide::reports
