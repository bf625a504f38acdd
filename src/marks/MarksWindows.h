// The marks modules' windows, registered by name with the window registry.
#pragma once

class OpacityWindow;

// Registers the marks windows ("opacity"); call once at start-up.
void registerMarksWindows();

// The single instance: the open one, or a new one built and opened.
OpacityWindow* opacity();
