// Registers the imposition windows with the window registry, so the main
// window's buttons and the script runner open them by name.
#pragma once

void registerImposeWindows();
