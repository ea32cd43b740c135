#pragma once

#include <QDate>

namespace caretide::hospitaldb {

// The day the generator builds a hospital around: "today" in its rows (admissions up to today, requests
// processed this morning). The demo hospital is always built around the same day, so that every demo
// holds the same patients under the same admission numbers whatever the day it is made (the README
// names them); its dates then move to the day it is used (moveDemoToToday).
inline const QDate DemoReferenceDay(2026, 12, 14);

// The day of the generation under way; today's date outside one.
QDate demoToday();

// While it lives, demoToday() is `day`.
class GenerationDay {
public:
    explicit GenerationDay(QDate day);
    ~GenerationDay();
    GenerationDay(const GenerationDay &) = delete;
    GenerationDay &operator=(const GenerationDay &) = delete;

private:
    QDate m_before;
};

} // namespace caretide::hospitaldb
