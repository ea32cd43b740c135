#pragma once

#include "platform/reports/ReportTemplate.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

// A report laid out into pages: every text in its place, in points from the paper's top left corner.
// The viewer, the printer and the PDF writer all draw these same pages.
namespace caretide::reports {

struct PageText {
    QRectF rect; // one line of text
    QString text;
    Align align = Align::Left;
    TextStyle style;
};

struct PageRule {
    QLineF line;
};

// A line chart in its place on the page: the points of each line, in the order of their x values.
struct PageChart {
    QRectF rect;
    QString title;
    QString xTitle;
    QString yTitle;
    struct Series {
        QString name;
        std::vector<QPointF> points; // x: milliseconds since the epoch, y: the value
    };
    std::vector<Series> series;
};

// A page's texts as read: top to bottom, each line left to right, one line of the text per line of the
// page, texts on one line separated by two blanks; and where each text of the page stands in it.
struct PageReading {
    struct Span {
        qsizetype start = 0; // where the text begins in `text`
        const PageText *source = nullptr;
    };
    QString text;
    std::vector<Span> spans; // in reading order
};

struct Page {
    std::vector<PageText> texts;
    std::vector<PageRule> rules;
    std::vector<PageChart> charts;

    // The page's texts in reading order (PageReading); the spans point into this page.
    PageReading reading() const;
    QString text() const { return reading().text; }
};

// An entry of the group tree: a group's header text and the page on which the group starts.
struct GroupEntry {
    QString text;
    int page = 0; // from 0
    std::vector<GroupEntry> children;
};

// A text that does not fit its place: cut short in its column, run into the text beside it, a header or
// footer cut to leave room for the rows, or a date or number wrapped onto a second line. The pages show
// what they can; the template wants a wider place (a long name may wrap in a column that grows).
struct UnfitText {
    QString place; // what and where in the template: "column Amount (line 52)"
    QString text;  // the whole text
    bool operator==(const UnfitText &) const = default;
};

struct LaidOutReport {
    QString title;
    PageSetup setup;
    QString fontFamily;
    std::vector<Page> pages;
    std::vector<GroupEntry> groups;
    std::vector<UnfitText> unfitted; // each once, in the order met

    QSizeF pageSize() const { return setup.size(); }
    QString text() const; // every page's text, pages separated by a form feed
};

} // namespace caretide::reports
