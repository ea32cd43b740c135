/*
 * Two stacked arrow buttons that hold no value. Each click goes through runPress to clickUp or
 * clickDown, which fire the window's handler, and resizeEvent splits the widget's height between
 * the two arrows.
 */
#include "platform/controls/UpDown.h"

#include "platform/controls/Reachable.h"

#include <QToolButton>

namespace caretide::controls {

UpDown::UpDown(QWidget *parent) : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setAccessibleName(QStringLiteral("Up"));
    m_down->setAccessibleName(QStringLiteral("Down"));
    // The arrows never take the focus: the typing stays in the box beside them.
    m_up->setFocusPolicy(Qt::NoFocus);
    m_down->setFocusPolicy(Qt::NoFocus);
    // Holding an arrow repeats its click, and each repeat passes through runPress.
    m_up->setAutoRepeat(true);
    m_down->setAutoRepeat(true);
    QObject::connect(m_up, &QToolButton::clicked, this, [this] { runPress(m_up, [this] { clickUp(); }); });
    QObject::connect(m_down, &QToolButton::clicked, this, [this] { runPress(m_down, [this] { clickDown(); }); });
}

void UpDown::resizeEvent(QResizeEvent *)
{
    // On an odd height the lower arrow gets the extra pixel: 21 splits into 10 and 11.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

} // namespace caretide::controls
