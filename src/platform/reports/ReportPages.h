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

struct Page {
    std::vector<PageText> texts;
    std::vector<PageRule> rules;
    std::vector<PageChart> charts;

    // The page's texts in reading order: one line of output per line of the page, texts on one line
    // separated by two blanks.
    QString text() const;
};

// An entry of the group tree: a group's header text and the page on which the group starts.
struct GroupEntry {
    QString text;
    int page = 0; // from 0
    std::vector<GroupEntry> children;
};

struct LaidOutReport {
    QString title;
    PageSetup setup;
    QString fontFamily;
    std::vector<Page> pages;
    std::vector<GroupEntry> groups;

    QSizeF pageSize() const { return setup.size(); }
    QString text() const; // every page's text, pages separated by a form feed
};

} // namespace caretide::reports
