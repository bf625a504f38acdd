// The imposition module windows, registered by name with the window registry.
#pragma once

// Registers "single_copy"; call once at start-up.
void registerImposeWindows();
