// The page modules' windows, registered by name with the window registry.
#pragma once

class BlankPdfWindow;
class BlankWindow;
class CombineWindow;
class DuplicateWindow;
class JoinWindow;
class LabelsWindow;
class PageWindow;
class ResizeWindow;
class RotateWindow;
class ScaleWindow;
class SplitWindow;
class TileWindow;

// Registers the page windows by name; call once at start-up.
void registerPagesWindows();

// The windows' single instances: the open one, or a new one built and opened
// (nullptr before registerPagesWindows).
SplitWindow* split();
PageWindow* page();
ResizeWindow* resize();
JoinWindow* join();
ScaleWindow* scale();
RotateWindow* rotate();
DuplicateWindow* duplicate();
BlankWindow* blank_page();
BlankPdfWindow* blank_pdf();
CombineWindow* combine();
TileWindow* tile();
LabelsWindow* labels();
