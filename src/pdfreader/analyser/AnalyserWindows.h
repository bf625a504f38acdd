// The analyser window, registered by name for the main window.
#pragma once

// Registers "pdf_analyzer"; call once at start-up.
void registerPdfReaderWindows();
