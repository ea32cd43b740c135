/*
 * Holds the moment of the running generation in one file-level variable. GenerationDay sets it and
 * puts back the earlier value when it is destroyed, so nested scopes unwind in order. Outside any
 * generation, the date and the clock fall back to the machine's date and the server clock.
 */
#include "hospitaldb/demo/DemoDay.h"

namespace caretide::hospitaldb {

namespace {
QDateTime generationMoment; // invalid outside a generation
} // namespace

QDate demoToday()
{
    return generationMoment.isValid() ? generationMoment.date() : QDate::currentDate();
}

QDateTime generationNow()
{
    return generationMoment.isValid() ? generationMoment : db::ServerClock::now();
}

// m_before is declared first, so it reads the earlier moment before the body overwrites it; the
// destructor then puts that value back.
GenerationDay::GenerationDay(const QDateTime &moment) : m_before(generationMoment), m_clock(moment)
{
    generationMoment = moment;
}

GenerationDay::~GenerationDay()
{
    generationMoment = m_before;
}

} // namespace caretide::hospitaldb
