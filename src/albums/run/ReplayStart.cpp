// A replayed album step: the hidden script button fills the list from the
// step's documents and runs the job, or waits for "RESUME".
#include "albums/list/AlbumIntake.h"
#include "albums/run/AlbumStep.h"
#include "albums/run/RunHandlers.h"
#include "albums/window/AlbumListView.h"
#include "albums/window/AlbumWindow.h"
#include "albums/window/AlbumWindow_list.h"
#include "app/Module1.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "window_kit/RunButton.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>

namespace albums {

namespace {

// The rows of the step's documents, in order; a document that cannot be read
// as a picture is named in a message and left out.
AlbumRows replayRows(AlbumWindow& w)
{
    const QString parts = w.control<QCheckBox>("split_jpeg")->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
    AlbumRows rows;
    for (const IntakeFile& f : probeFiles(Module1::files, {})) {
        if (f.path.isEmpty())
            continue;
        if (!f.size.valid()) {
            ui::dialogs().message(QStringLiteral("Unable to read ") + QFileInfo(f.path).fileName());
            continue;
        }
        rows.append(imageRow(f.path, f.size, Module1::pref_unit, parts));
    }
    return rows;
}

} // namespace

// Module1::files is the step's and stays as it is. Without documents nothing
// happens; while the script waits the run button reads "RESUME"; otherwise
// the job runs and the window closes when it has ended, or at once when none
// started (none of the documents could be read, or do_action ended early).
void script_button_Action(AlbumWindow& w)
{
    if (Module1::files.isEmpty())
        return;
    auto* list = w.control<ui::CellList>("file_list");
    list->removeAllRows();
    showRows(*list, replayRows(w));
    showPages(w);
    if (run_button::holdForResume(w.action_button))
        return;
    if (list->rowCount() > 0 && do_action(w))
        w.closeWhenJobEnds();
    else
        w.close();
}

void installReplayHandlers(AlbumWindow& w)
{
    w.setHandler(QStringLiteral("load_script"), [&w](const QVariant&) { load_script(w); });
}

} // namespace albums
