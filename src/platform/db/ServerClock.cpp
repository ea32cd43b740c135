#include "platform/db/ServerClock.h"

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
    fixedMoment = now().addMSecs(milliseconds);
}

void reset()
{
    fixedMoment.reset();
}

} // namespace caretide::db::ServerClock
