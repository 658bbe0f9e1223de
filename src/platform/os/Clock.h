#pragma once

#include <functional>

// The local wall clock as a date-time: days since 30 December 1899, with the
// time of day as the fraction.
double Now();

// Tests replace the clock; an empty function restores the real one.
void SetClockForTesting(std::function<double()> clock);
