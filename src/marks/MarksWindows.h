// The marking windows, registered by name for the main window and the script
// replay.
#pragma once

class OpacityWindow;

// Registers "shapes" and "opacity"; call once at start-up.
void registerMarksWindows();

// The opacity window's single instance: the open one, or a new one built and opened.
OpacityWindow* opacity();
