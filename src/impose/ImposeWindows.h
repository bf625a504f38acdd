// The imposition module windows, registered by name with the window registry.
#pragma once

class ManualWindow;
class SingleCopyWindow;

// Registers "single_copy", "centre_pin", "ups", "signature", "manual",
// "ss_perfect" and "gang"; call once at start-up.
void registerImposeWindows();

// The single-copy window's one instance: the open one, or a new one built and
// opened (nullptr before registerImposeWindows).
SingleCopyWindow* single_copy();

// The manual imposition window's one instance, built and opened when none is open.
ManualWindow* manual();
