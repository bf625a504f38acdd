// Registers the windows of the settings folder with the window registry:
// "defaults", the sheet, plate and font presets.
#pragma once

void registerSettingsWindows();
