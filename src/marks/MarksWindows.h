// The marking windows, registered by name for the main window and the script
// replay.
#pragma once

class OpaWindow;
class OpacityWindow;

// Registers "shapes", "opacity" and "opa_marks"; call once at start-up.
void registerMarksWindows();

// The windows' single instances: the open one, or a new one built and opened
// (nullptr before registerMarksWindows).
OpacityWindow* opacity();
OpaWindow* opa_marks();
