#include "platform/reports/ReportViewer.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportPageView.h"
#include "platform/reports/ReportPrinting.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace caretide::reports {

namespace {

// A button of the viewer's bar: Space, Return or Enter press it, as they press every button of the
// program's windows.
class ViewerButton final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!enter) {
            QToolButton::keyPressEvent(event);
            return;
        }
        if (!event->isAutoRepeat())
            click();
    }
};

// Where the page scrolls. Tab leaving the page leaves it scrolled where it was: the toolkit's scroll area
// would scroll to bring its one widget, the page, "into view" again.
class PageScroll final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

} // namespace

ReportViewer::ReportViewer(QWidget *parent) : QWidget(parent)
{
    auto *bar = new QHBoxLayout;
    auto button = [&](QToolButton *&slot, const char *name, const QString &text, const QString &tip) {
        slot = new ViewerButton(this);
        slot->setObjectName(QLatin1String(name));
        slot->setText(text);
        slot->setToolTip(tip);
        slot->setAccessibleName(tip);
        bar->addWidget(slot);
    };
    button(m_print, "cmdPrint", tr("Print"), tr("Print Report"));
    button(m_first, "cmdFirstPage", QStringLiteral("|<"), tr("First Page"));
    button(m_previous, "cmdPreviousPage", QStringLiteral("<"), tr("Previous Page"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_pageLabel->setMinimumWidth(110);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_pageLabel);
    button(m_next, "cmdNextPage", QStringLiteral(">"), tr("Next Page"));
    button(m_last, "cmdLastPage", QStringLiteral(">|"), tr("Last Page"));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cboZoom"));
    m_zoomBox->setAccessibleName(tr("Zoom level"));
    for (int percent : {25, 50, 75, 100, 125, 150, 200, 300, 400})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent);
    // It shows a zoom between those of its list too (the page's width); only the list is chosen from.
    m_zoomBox->setEditable(true);
    m_zoomBox->lineEdit()->setReadOnly(true);
    bar->addWidget(m_zoomBox);
    bar->addStretch();
    // Leaves the viewer as the window's own close does; the window makes it its cancel button (Esc).
    button(m_close, "cmdClose", tr("&Close"), tr("Close"));

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("tvwGroupTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setAccessibleName(tr("Report groups"));
    m_scroll = new PageScroll(this);
    m_scroll->setObjectName(QStringLiteral("scrPages"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_view = new PageView(m_scroll);
    m_view->setObjectName(QStringLiteral("docPage"));
    m_scroll->setWidget(m_view);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // The keys go to the page itself, which a screen reader reads; the view around it scrolls it.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // The view's own size decides the page's width: it gets it only once laid out in a shown window,
    // which may come after the viewer's size (a window sized while hidden, or by the window manager).
    m_scroll->installEventFilter(this);
    m_splitter = new QSplitter(this);
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_scroll);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({200, 800});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(m_splitter, 1);

    connect(m_first, &QToolButton::clicked, this, [this] { ShowFirstPage(); });
    connect(m_previous, &QToolButton::clicked, this, [this] { ShowPreviousPage(); });
    connect(m_next, &QToolButton::clicked, this, [this] { ShowNextPage(); });
    connect(m_last, &QToolButton::clicked, this, [this] { ShowLastPage(); });
    // The button prints only while the viewer offers printing: shown without it, by no road.
    connect(m_print, &QToolButton::clicked, this, [this] {
        if (m_enablePrintButton)
            PrintReport();
    });
    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) { Zoom(m_zoomBox->itemData(index).toInt()); });
    // A group is gone to by a click on it, or by Return on it.
    const auto toGroup = [this](QTreeWidgetItem *item) { showPage(item->data(0, Qt::UserRole).toInt() + 1); };
    connect(m_tree, &QTreeWidget::itemClicked, this, toGroup);
    connect(m_tree, &QTreeWidget::itemActivated, this, toGroup);
    updateControls();
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setReportSource(std::shared_ptr<Report> report)
{
    m_report = std::move(report);
    m_page = 0;
}

void ReportViewer::setDisplayGroupTree(bool on)
{
    m_displayGroupTree = on;
    updateControls();
}

void ReportViewer::setEnableGroupTree(bool on)
{
    m_enableGroupTree = on;
    updateControls();
}

void ReportViewer::setEnablePrintButton(bool on)
{
    m_enablePrintButton = on;
    updateControls();
}

int ReportViewer::pageCount() const
{
    return m_report ? static_cast<int>(m_report->pages().pages.size()) : 0;
}

void ReportViewer::ViewReport()
{
    m_page = 0;
    fillTree();
    showPage(1);
    // The viewer is named by the paper it shows (its page, the document, by the paper alone), and opens
    // with the keys on its page, so that a screen reader reads the paper at once.
    setAccessibleName(tr("Viewer, %1").arg(m_view->title()));
    m_view->setFocus(Qt::OtherFocusReason);
}

void ReportViewer::PrintReport()
{
    if (!m_report)
        return;
    if (printReport(*m_report, PrintMode::WithDialog, window()) == PrintSink::Outcome::NoPrinter)
        tellNoPrinter();
}

void ReportViewer::Zoom(int percent)
{
    m_widthZoom = 0;
    m_zoom = std::clamp(percent, 10, 800);
    showPage(currentPage());
}

void ReportViewer::ZoomWithinPageWidth(int percent)
{
    m_widthZoom = std::clamp(percent, 10, 800);
    fitPageWidth();
}

bool ReportViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll && event->type() == QEvent::Resize && m_widthZoom > 0)
        fitPageWidth();
    return QWidget::eventFilter(watched, event);
}

void ReportViewer::fitPageWidth()
{
    // The room beside the page: the view less its frame and the scroll bar a long page needs.
    const int room = m_scroll->width() - 2 * m_scroll->frameWidth() - m_scroll->verticalScrollBar()->sizeHint().width();
    int zoom = m_widthZoom;
    if (m_report)
        while (zoom > 10 && m_view->widthAt(m_report->pages(), zoom) > room)
            --zoom;
    m_zoom = zoom;
    showPage(currentPage());
}

void ReportViewer::showPage(int page)
{
    const int count = pageCount();
    const int before = m_page;
    m_page = std::clamp(page, 1, std::max(1, count)) - 1;
    m_view->show(m_report, m_report ? &m_report->pages() : nullptr, m_page, m_zoom);
    // Another page is read from its top.
    if (m_page != before)
        m_scroll->verticalScrollBar()->setValue(0);
    updateControls();
}

void ReportViewer::updateControls()
{
    const int count = m_report ? pageCount() : 0;
    m_pageLabel->setText(m_view->pageShown());
    // The page buttons stay Tab stops on every page of a paper, the first and the last included: a
    // button that went grey under the keys would throw them elsewhere. One that has no page to go to
    // leaves the page shown.
    for (QToolButton *b : {m_first, m_previous, m_next, m_last})
        b->setEnabled(count > 0);
    m_print->setVisible(m_enablePrintButton);
    m_tree->setVisible(m_displayGroupTree);
    m_tree->setEnabled(m_enableGroupTree);
    const int index = m_zoomBox->findData(m_zoom);
    m_zoomBox->setCurrentIndex(index);
    if (index < 0)
        m_zoomBox->setEditText(QStringLiteral("%1%").arg(m_zoom));
}

void ReportViewer::fillTree()
{
    m_tree->clear();
    if (!m_report)
        return;
    std::function<void(const std::vector<GroupEntry> &, QTreeWidgetItem *)> add = [&](const std::vector<GroupEntry> &entries,
                                                                                      QTreeWidgetItem *parent) {
        for (const GroupEntry &e : entries) {
            auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
            item->setText(0, e.text);
            item->setData(0, Qt::UserRole, e.page);
            add(e.children, item);
        }
    };
    add(m_report->pages().groups, nullptr);
    m_tree->expandAll();
}

} // namespace caretide::reports
