#pragma once

// How long a test waits at most for an answer of the solver. The first search
// of a board size builds its tables, which in a sanitizer build on a small or
// busy machine, with other tests building theirs at once, takes many times
// as long as in the game; an answer that never comes still fails the test.
constexpr int SolverWait = 120000; // ms
