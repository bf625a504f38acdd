#include "vardata/generator/Generators.h"

#include "app/FileTypes1.h"
#include "app/Numbers.h"
#include "platform/ui/DialogService.h"
#include "vardata/generator/FolderListing.h"
#include "vardata/generator/ScratchData.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace generator {

namespace {

// The save dialog of every generator: text files, "data.txt" proposed.
QString askOutput()
{
    return ui::dialogs().saveFile({}, {}, QStringLiteral("data.txt"), FileTypes1::Text().filter(), {});
}

RunResult shown(RunResult r)
{
    if (!r.message.isEmpty())
        ui::dialogs().message(r.message);
    return r;
}

bool samePath(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    return !ca.isEmpty() ? ca == cb : fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

RunResult pressGenerateData(const NumberOptions& o, Randomizer& rnd)
{
    return num::val(o.skip_after) > 0 ? generate_skip_data(o) : generate_data(o, rnd);
}

RunResult generate_data(const NumberOptions& o, Randomizer& rnd)
{
    if (const QString why = checkNumberOptions(o); !why.isEmpty())
        return shown({false, why, {}});
    const QString target = askOutput();
    if (target.isEmpty())
        return {};
    return shown(writeNumberData(o, target, rnd));
}

RunResult generate_skip_data(const NumberOptions& o)
{
    if (const QString why = checkSkipOptions(o); !why.isEmpty())
        return shown({false, why, {}});
    const QString target = askOutput();
    if (target.isEmpty())
        return {};
    return shown(writeSkipData(o, target));
}

void generate_scratch(Randomizer& rnd)
{
    ui::DialogService& d = ui::dialogs();
    d.message(scratchSample());
    const QStringList chosen = d.openFiles({}, {}, FileTypes1::Text().filter(), false);
    if (chosen.isEmpty())
        return;
    const QString setsFile = chosen.first();
    if (const ScratchSets heading = readScratchHeading(setsFile); !heading.refusal.isEmpty()) {
        d.message(heading.refusal);
        return;
    }
    const QString target = askOutput();
    if (target.isEmpty())
        return;
    if (samePath(target, setsFile)) {
        d.message(QStringLiteral("The sets file %1 cannot take the scratch data.")
                      .arg(QFileInfo(setsFile).fileName()));
        return;
    }
    const ScratchSets sets = readScratchSets(setsFile);
    if (!sets.refusal.isEmpty()) {
        d.message(sets.refusal);
        return;
    }
    d.message(writeScratchData(sets, target, rnd).message);
}

void list_folder(const QString& ftypes)
{
    ui::DialogService& d = ui::dialogs();
    const QString folder = d.chooseFolder(QStringLiteral("Folder Selection"), QStringLiteral("Selec Folder"),
                                          QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (folder.isEmpty())
        return;
    const QString target = askOutput();
    if (target.isEmpty())
        return;
    d.message(writeFolderListing(folder, ftypes, target).message);
}

} // namespace generator
