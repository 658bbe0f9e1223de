#include "platform/os/Clock.h"

#include <QDateTime>

namespace {

std::function<double()>& ClockOverride()
{
    static std::function<double()> clock;
    return clock;
}

double LocalDateTime()
{
    // The local time's fields, counted from the epoch as if they were UTC, so
    // that the day count and the fraction follow the wall clock: the instant
    // moved by the local offset from UTC at that instant.
    const QDateTime local = QDateTime::currentDateTime();
    const qint64 wallClockMs = local.toMSecsSinceEpoch() + qint64(local.offsetFromUtc()) * 1000;
    constexpr double msPerDay = 24.0 * 60 * 60 * 1000;
    constexpr double epochDays = 25569.0; // 1970-01-01 as a day count
    return epochDays + double(wallClockMs) / msPerDay;
}

} // namespace

double Now()
{
    return ClockOverride() ? ClockOverride()() : LocalDateTime();
}

void SetClockForTesting(std::function<double()> clock)
{
    ClockOverride() = std::move(clock);
}
