// The viewer's windows, registered by name with the window registry.
#pragma once

class PdfViewWindow;

// Registers "pdf_view" and "list_pdf"; call once at start-up.
void registerViewerWindows();

// The single instance: the open one, or a new one built and opened.
PdfViewWindow* pdf_view();
