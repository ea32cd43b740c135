#pragma once

#include "platform/controls/Control.h"

#include <QWidget>
#include <functional>

class QToolButton;

namespace caretide::controls {

// The spinner: two small arrow buttons, one above the other, that raise UpClick and DownClick. The
// window decides what they change (it has no value of its own).
class UpDown : public QWidget, public Control {
public:
    explicit UpDown(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    std::function<void()> UpClick;
    std::function<void()> DownClick;

    // For tests and the keyboard: what a click on each arrow does.
    void clickUp() { fire(UpClick); }
    void clickDown() { fire(DownClick); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace caretide::controls
