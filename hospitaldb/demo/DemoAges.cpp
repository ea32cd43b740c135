#include "hospitaldb/demo/DemoAges.h"

namespace caretide::hospitaldb {

namespace {
constexpr int Year = 365;
}

AgeBand ageBandOf(const QString &stationId)
{
    const QString station = stationId.section(u'-', -1);
    if (stationId.isEmpty())
        return {1, 90 * Year};
    if (station == QLatin1String("NICU"))
        return {0, 28};
    if (station == QLatin1String("PEDIA"))
        return {30, 14 * Year};
    if (station == QLatin1String("OBGYN"))
        return {17 * Year, 44 * Year, true};
    if (station == QLatin1String("CCU"))
        return {40 * Year, 90 * Year};
    if (station == QLatin1String("ONCO"))
        return {25 * Year, 85 * Year};
    return {18 * Year, 90 * Year};
}

int ageInYears(const QDate &birth, const QDate &on)
{
    int years = on.year() - birth.year();
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day()))
        --years;
    return years;
}

} // namespace caretide::hospitaldb
