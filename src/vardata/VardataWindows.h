// The variable-data window, registered by name with the window registry.
#pragma once

// Registers "variable_data"; call once at start-up.
void registerVardataWindows();
