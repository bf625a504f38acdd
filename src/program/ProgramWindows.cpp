#include "ProgramWindows.h"

#include "albums/AlbumWindows.h"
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
#include "vardata/sql/get_sql.h"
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
    vardata::registerSqlDialog();
    registerDataGeneratorWindow();
    registerAlbumWindows();
}
