// The marking windows, registered by name for the main window and the script
// replay.
#pragma once

void registerMarksWindows();
