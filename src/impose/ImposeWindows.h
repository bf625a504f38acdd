// The imposition module windows, registered by name with the window registry.
#pragma once

class SingleCopyWindow;

// Registers "single_copy", "centre_pin", "ups", "ss_perfect" and "gang"; call
// once at start-up.
void registerImposeWindows();

// The single-copy window's one instance: the open one, or a new one built and
// opened (nullptr before registerImposeWindows).
SingleCopyWindow* single_copy();
