// Letting the program's other work run during long loops.
#pragma once

namespace Module1 {

// Lets the program's other work run once: the event loop on the user-interface
// thread (user input excluded, so no handler starts a second run), a thread
// yield elsewhere.
void yield_pass();

} // namespace Module1
