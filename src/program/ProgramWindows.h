// Every window and dialog of the program, registered by name. The program and
// the window tests call this one function, so a window registered here is
// opened by its button and checked by the tests that walk every window.
#pragma once

// One call per library that registers windows (registerImposeWindows, ...):
// a new library adds its call to the definition of this function.
void registerProgramWindows();
