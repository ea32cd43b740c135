/*
 * Keeps one optional fixed moment for every caller: now() answers it when set, otherwise the
 * machine's clock, and the program-state reset clears it.
 */
#include "platform/db/ServerClock.h"

#include "platform/ProgramState.h"

#include <optional>

namespace caretide::db::ServerClock {

namespace {
std::optional<QDateTime> fixedMoment;
}

QDateTime now()
{
    return fixedMoment ? *fixedMoment : QDateTime::currentDateTime();
}

void setFixed(const QDateTime &moment)
{
    fixedMoment = moment;
}

void advance(qint64 milliseconds)
{
    // With no fixed moment this fixes the clock at the machine's time plus the step, so it stops
    // moving from then on.
    fixedMoment = now().addMSecs(milliseconds);
}

void reset()
{
    fixedMoment.reset();
}

FixedScope::FixedScope(const QDateTime &moment) : m_before(fixedMoment.value_or(QDateTime()))
{
    fixedMoment = moment;
}

FixedScope::~FixedScope()
{
    if (m_before.isValid())
        fixedMoment = m_before;
    else
        fixedMoment.reset();
}

namespace {
const ProgramStateReset serverClockReset(reset);
} // namespace

} // namespace caretide::db::ServerClock
