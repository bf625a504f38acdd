// Letting the program's other work run during long loops.
#pragma once

#include <functional>

namespace Module1 {

// Lets the program's other work run once: the event loop on the user-interface
// thread (user input excluded, so no handler starts a second run), a thread
// yield elsewhere. On the user-interface thread the check in force runs after
// the events; it may throw to end the run that yielded.
void yield_pass();

// The check yield_pass runs (an empty one: none); the one it replaces is returned.
std::function<void()> set_yield_check(std::function<void()> check);

} // namespace Module1
