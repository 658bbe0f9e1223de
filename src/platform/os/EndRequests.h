#pragma once

#include <functional>

// The desktop asks a program to end with a signal: SIGTERM when the player
// logs out or the system shuts down, SIGHUP when its terminal goes, SIGINT
// for Ctrl+C. Each such request calls `end` on the program's own thread, as
// if the player had closed the window, so that nothing is lost; a second
// request while the first is handled ends the program at once.
//
// Call once, with the event loop's thread's object system running.
void OnEndRequest(std::function<void()> end);
