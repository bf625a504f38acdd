// The mark modules' windows, registered by name with the window registry.
#pragma once

class OpaWindow;

// Registers "opa_marks"; call once at start-up.
void registerMarksWindows();

// The window's single instance: the open one, or a new one built and opened
// (nullptr before registerMarksWindows).
OpaWindow* opa_marks();
