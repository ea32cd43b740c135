#pragma once

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace caretide::reports {

class Report;
class PageView;

// The report viewer: the pages of one report with page navigation, zoom, an optional print button and
// an optional group tree that leads to the page where each group starts.
class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    // The report shown; the viewer keeps it while it shows it.
    void setReportSource(std::shared_ptr<Report> report);
    std::shared_ptr<Report> reportSource() const { return m_report; }

    // The group tree: whether it is shown, and whether it can be used.
    void setDisplayGroupTree(bool on);
    bool DisplayGroupTree() const { return m_displayGroupTree; }
    void setEnableGroupTree(bool on);
    bool EnableGroupTree() const { return m_enableGroupTree; }
    void setEnablePrintButton(bool on);
    bool EnablePrintButton() const { return m_enablePrintButton; }

    // Lays the report out and shows its first page.
    void ViewReport();
    // Prints the report after the print dialog, if the print rule lets it print now. The print button
    // does so only while EnablePrintButton.
    void PrintReport();
    // Zoom in percent of the paper's real size.
    void Zoom(int percent);
    int zoom() const { return m_zoom; }
    // Zoom in percent, or less where the page would not show its whole width; the zoom follows the
    // viewer's size so, up to that percent, until another zoom is chosen.
    void ZoomWithinPageWidth(int percent);

    // Page navigation, pages counted from 1.
    int currentPage() const { return m_page + 1; }
    int pageCount() const;
    void showPage(int page);
    void ShowFirstPage() { showPage(1); }
    void ShowPreviousPage() { showPage(currentPage() - 1); }
    void ShowNextPage() { showPage(currentPage() + 1); }
    void ShowLastPage() { showPage(pageCount()); }

    QTreeWidget *groupTree() const { return m_tree; }
    QToolButton *printButton() const { return m_print; }
    // Pressed to leave the report; the window it stands in decides what leaving is.
    QToolButton *closeButton() const { return m_close; }
    // The page shown, which assistive tools read as a document.
    PageView *pageView() const { return m_view; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitPageWidth();
    void updateControls();
    void fillTree();

    std::shared_ptr<Report> m_report;
    bool m_displayGroupTree = true;
    bool m_enableGroupTree = true;
    bool m_enablePrintButton = true;
    int m_zoom = 100;
    int m_widthZoom = 0; // the most ZoomWithinPageWidth shows at; 0 once another zoom was chosen
    int m_page = 0;

    QToolButton *m_first = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_last = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QToolButton *m_print = nullptr;
    QToolButton *m_close = nullptr;
    QSplitter *m_splitter = nullptr;
    QTreeWidget *m_tree = nullptr;
    QScrollArea *m_scroll = nullptr;
    PageView *m_view = nullptr;
};

} // namespace caretide::reports
