/*
 * Reads the steady clock in days, unless a replacement function is set, which then answers
 * instead.
 */
#include "platform/os/PlayClock.h"

#include <chrono>

namespace {

std::function<double()>& PlayClockOverride()
{
    static std::function<double()> clock;
    return clock;
}

} // namespace

double PlayClock()
{
    if (PlayClockOverride())
        return PlayClockOverride()();
    using TDays = std::chrono::duration<double, std::ratio<24 * 60 * 60>>;
    // The count is a double, so twelve hours add 0.5.
    return std::chrono::duration_cast<TDays>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SetPlayClockForTesting(std::function<double()> clock)
{
    PlayClockOverride() = std::move(clock);
}
