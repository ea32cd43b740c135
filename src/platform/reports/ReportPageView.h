#pragma once

#include "platform/reports/ReportPages.h"

#include <QWidget>
#include <memory>

namespace caretide::reports {

class Report;

// One page of a report on white paper, at the viewer's zoom. It takes the focus, and assistive tools meet
// it as a document named by the paper's title that tells the page shown ("Page 2 of 3") and reads that
// page's text through the accessibility text interface, in reading order: its lines top to bottom, each
// left to right, as the report engine laid them out (PageReading), with each character where it is drawn.
class PageView : public QWidget {
public:
    explicit PageView(QWidget *parent);

    // What the page takes beside itself: the dark border around it.
    static constexpr int Border = 12;

    // The page's width at a zoom, border included.
    int widthAt(const LaidOutReport &pages, int zoom) const;

    // Shows page `page` (from 0) of the pages, which the report keeps, at a zoom in percent.
    void show(std::shared_ptr<Report> report, const LaidOutReport *pages, int page, int zoom);

    // What assistive tools are told: the paper's title (the window's caption for a paper without one),
    // the page shown, and its text as read, with the reader's place in it.
    QString title() const;
    QString pageShown() const;
    const PageReading &reading() const { return m_reading; }
    int caret() const { return m_caret; }
    void setCaret(int offset);

    // Where the characters from..to (offsets into reading().text, on one text of the page) are drawn, in
    // the view's pixels; and the offset of the character drawn at a point of the view, or -1.
    QRect placeOf(qsizetype from, qsizetype to) const;
    int offsetAt(const QPoint &point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::shared_ptr<Report> m_report; // keeps the pages alive while they are shown
    const LaidOutReport *m_pages = nullptr;
    int m_page = 0;
    double m_scale = 1;
    PageReading m_reading;
    int m_caret = 0;
};

} // namespace caretide::reports
