// The page modules' windows, registered by name with the window registry.
#pragma once

class JoinWindow;
class PageWindow;
class SplitWindow;

// Registers "split", "join" and "page"; call once at start-up.
void registerPagesWindows();

// The windows' single instances: the open one, or a new one built and opened
// (nullptr before registerPagesWindows).
SplitWindow* split();
PageWindow* page();
JoinWindow* join();
