// The page modules' windows, registered by name with the window registry.
#pragma once

class BlankPdfWindow;
class BlankWindow;
class CombineWindow;
class PageWindow;
class SplitWindow;

// Registers "split", "page", "blank_page", "blank_pdf" and "combine"; call
// once at start-up.
void registerPagesWindows();

// The windows' single instances: the open one, or a new one built and opened
// (nullptr before registerPagesWindows).
SplitWindow* split();
PageWindow* page();
BlankWindow* blank_page();
BlankPdfWindow* blank_pdf();
CombineWindow* combine();
