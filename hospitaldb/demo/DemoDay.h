#pragma once

#include "platform/db/ServerClock.h"

#include <QDate>
#include <QDateTime>

namespace caretide::hospitaldb {

// The day the generator builds a hospital around: "today" in its rows (admissions up to today, requests
// processed this morning). The demo hospital is always built around the same day, so that every demo
// holds the same patients under the same admission numbers whatever the day it is made (the README
// names them); its dates then move to the day it is used (moveDemoToToday).
inline const QDate DemoReferenceDay(2026, 12, 14);

// How far the demo's day has gone when it is made: its "this morning" cases lie before this time, and
// no row it writes lies after it. Its dates move to a later day only once that day has reached this time.
inline const QTime DemoTimeOfDay(10, 0);

// The day of the generation under way; today's date outside one.
QDate demoToday();

// The moment of the generation under way: what every date the generator stamps is taken from.
QDateTime generationNow();

// While it lives, a generation runs at `moment`: demoToday() is its date, and the database's clock
// (GETDATE() in statements, procedures and triggers) stands still at it, so that no row of the
// generation takes its date from the machine's clock.
class GenerationDay {
public:
    explicit GenerationDay(const QDateTime &moment);
    ~GenerationDay();
    GenerationDay(const GenerationDay &) = delete;
    GenerationDay &operator=(const GenerationDay &) = delete;

private:
    QDateTime m_before;
    db::ServerClock::FixedScope m_clock;
};

} // namespace caretide::hospitaldb
