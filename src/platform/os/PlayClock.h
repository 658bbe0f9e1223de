#pragma once

#include <functional>

// The clock a game's time is measured on: it counts steadily from some
// moment of its own, whatever the wall clock does (a daylight-saving change,
// a clock set by hand or by the network). In days, as the wall clock is, so
// that the two can take each other's place.
double PlayClock();

// Tests replace the clock; an empty function restores the real one.
void SetPlayClockForTesting(std::function<double()> clock);
