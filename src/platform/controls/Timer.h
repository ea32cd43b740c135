#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace caretide::forms {
class Form;
}

namespace caretide::controls {

// The timer control: while Enabled with an Interval above 0 it ticks every Interval milliseconds,
// between events, also while a modal window is open. Setting Enabled or Interval starts the count anew.
// Tests run timers on a test clock instead of real time (TestClock below).
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int Interval() const { return m_interval; }
    void setInterval(int milliseconds);

    std::function<void()> Tick; // the runtime's Timer event

    // Runs one tick now (what the clock does when the interval has passed).
    void fireTick();

private:
    friend class forms::Form;
    friend class TestClock;
    void restart();
    bool running() const { return m_enabled && m_interval > 0; }

    bool m_enabled = false;
    int m_interval = 0;
    qint64 m_due = 0; // on the test clock
    QTimer m_timer;
    QPointer<forms::Form> m_form;
};

// A clock for tests: once installed, timers do not run by themselves; advance() moves time forward and
// fires every tick that falls due on the way, in time order.
class TestClock {
public:
    static void install();
    static void uninstall();
    static bool installed();
    static qint64 now();
    static void advance(qint64 milliseconds);
};

} // namespace caretide::controls
