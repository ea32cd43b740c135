/*
 * Every Timer registers in one process-wide Clock. In normal running each timer drives its own
 * QTimer; once the test clock is installed the QTimers stay stopped and TestClock::advance fires
 * the due timers in time order. restart is the single place that recomputes the due time and
 * starts the QTimer, and setting Enabled or Interval, install and uninstall all go through it. A
 * tick is dropped when the timer is not running, has no handler, or its form has events switched
 * off.
 */
#include "platform/controls/Timer.h"

#include "platform/forms/EventGuard.h"
#include "platform/forms/Form.h"

#include <algorithm>
#include <vector>

namespace caretide::controls {

namespace {

struct Clock {
    bool installed = false;
    qint64 now = 0;
    std::vector<Timer *> timers;
};

Clock &clock()
{
    static Clock c;
    return c;
}

} // namespace

Timer::Timer(QObject *parent) : QObject(parent)
{
    // Registered for as long as it lives; the destructor removes it, so advance never reaches a
    // deleted timer.
    clock().timers.push_back(this);
    // A tick never comes early: a coarse timer may fire up to 5 % before its interval (the splash's
    // second would be 0.95 s).
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, &Timer::fireTick);
}

Timer::~Timer()
{
    auto &timers = clock().timers;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void Timer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    restart();
}

void Timer::setInterval(int milliseconds)
{
    // A negative interval becomes 0, which stops the timer because running() needs an interval
    // above 0.
    m_interval = std::max(0, milliseconds);
    restart();
}

void Timer::restart()
{
    // Stopped every time, so each change counts from now; with the test clock installed only m_due
    // is set.
    m_timer.stop();
    m_due = clock().now + m_interval;
    if (running() && !clock().installed)
        m_timer.start(m_interval);
}

void Timer::fireTick()
{
    if (!running() || !Tick)
        return;
    // m_form is a QPointer, so a form that no longer exists leaves no check here.
    if (m_form && !m_form->eventsEnabled())
        return;
    forms::runEvent(Tick);
}

void TestClock::install()
{
    Clock &c = clock();
    c.installed = true;
    // Stops each QTimer and counts due times from the test clock's present.
    for (Timer *t : c.timers)
        t->restart();
}

void TestClock::uninstall()
{
    Clock &c = clock();
    c.installed = false;
    for (Timer *t : c.timers)
        t->restart();
}

bool TestClock::installed()
{
    return clock().installed;
}

qint64 TestClock::now()
{
    return clock().now;
}

void TestClock::advance(qint64 milliseconds)
{
    Clock &c = clock();
    const qint64 target = c.now + milliseconds;
    for (;;) {
        Timer *next = nullptr;
        // Picks the earliest due timer among those due by the target; on a tie the first
        // registered wins. With intervals 300 (A) and 500 (B) from 0, advance(1000) fires A at
        // 300, B at 500, A at 600, A at 900 and B at 1000.
        for (Timer *t : c.timers)
            if (t->running() && t->m_due <= target && (!next || t->m_due < next->m_due))
                next = t;
        if (!next)
            break;
        c.now = next->m_due;
        // Set before the tick, so a handler that restarts the timer overrides it. An interval
        // above 0 moves each due time forward, so the loop ends.
        next->m_due = c.now + next->m_interval; // the next tick counts from this one
        next->fireTick();
    }
    // The clock reaches the target even when nothing fell due.
    c.now = target;
}

} // namespace caretide::controls
