// The viewing windows, registered by name with the window registry.
#pragma once

// Registers the viewing windows by name; call once at start-up.
void registerViewerWindows();
