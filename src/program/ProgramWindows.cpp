#include "ProgramWindows.h"

#include "controls/ControlsDialogs.h"
#include "controls/HelpWindow.h"
#include "impose/ImposeWindows.h"
#include "marks/MarksWindows.h"
#include "pages/PagesWindows.h"
#include "pdfreader/analyser/AnalyserWindows.h"
#include "script/ScriptWindow.h"
#include "settings/SettingsWindows.h"
#include "vardata/VardataWindows.h"
#include "vardata/generator/DataGeneratorWindow.h"
#include "viewer/ViewerWindows.h"

void registerProgramWindows()
{
    registerControlsDialogs();
    help::registerHelpWindows();
    registerSettingsWindows();
    registerScriptWindows();
    registerImposeWindows();
    registerPagesWindows();
    registerMarksWindows();
    registerPdfReaderWindows();
    registerViewerWindows();
    registerVardataWindows();
    registerDataGeneratorWindow();
}
