#include "albums/run/AlbumStep.h"
#include "albums/run/BuildJob.h"
#include "albums/run/JobChecks.h"
#include "albums/run/OptionHandlers.h"
#include "albums/run/RunHandlers.h"
#include "albums/window/AlbumListView.h"
#include "albums/window/AlbumWindow.h"
#include "albums/window/AlbumWindow_list.h"
#include "albums/window/get_album_name.h"
#include "app/Module1.h"
#include "controls/ControlsDialogs.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace albums {

namespace {

ui::CellList* fileList(AlbumWindow& w) { return w.control<ui::CellList>("file_list"); }
bool ticked(AlbumWindow& w, const char* box) { return w.control<QCheckBox>(box)->isChecked(); }
QString text(AlbumWindow& w, const char* field) { return w.control<QLineEdit>(field)->text(); }

// Rows whose Width cell carries the warning mark.
int warnedRows(AlbumWindow& w)
{
    const ui::CellList* list = fileList(w);
    int n = 0;
    for (int r = 0; r < list->rowCount(); ++r)
        if (const QTableWidgetItem* cell = list->item(r, kWidth); cell && cell->font().bold())
            ++n;
    return n;
}

// The blank page at the end: the size of the row before it.
void addBlankPage(AlbumWindow& w)
{
    AlbumRows rows = readRows(*fileList(w));
    const AlbumRow before = rows.isEmpty() ? AlbumRow() : rows[rows.count() - 1];
    const QString wd = before.at(kWidth), ht = before.at(kHeight);
    rows.append(AlbumRow({QString(), wd, ht, QStringLiteral("72"), QStringLiteral("1"), QString(), wd, ht,
                          QStringLiteral("72"), QString(), QString()}));
    showRows(*fileList(w), rows);
    showPages(w);
    Module1::files << QString();
    ui::dialogs().message(QString::fromLatin1(kBlankAdded));
}

// The name of the first row's file without its extension.
QString firstFileName(AlbumWindow& w)
{
    const ui::CellList* list = fileList(w);
    for (int r = 0; r < list->rowCount(); ++r)
        if (const QString path = list->cell(r, kPath); !path.isEmpty())
            return QFileInfo(path).completeBaseName();
    return QStringLiteral("album");
}

bool settleAlbumName(AlbumWindow& w)
{
    if (ticked(w, "combine_jpegs"))
        get_album_name::ask(w);
    else
        Module1::user_input = firstFileName(w);
    return !Module1::user_input.isEmpty();
}

} // namespace

bool do_action(AlbumWindow& w)
{
    if (const QString q = warningsQuestion(warnedRows(w)); !q.isEmpty() && !ui::dialogs().confirm(q))
        return false;
    if (ticked(w, "duplex") && blankPageWanted(ticked(w, "trans"), w.control<QLabel>("total")->text())) {
        if (ui::dialogs().confirm(QString::fromLatin1(kAddBlankQuestion)))
            addBlankPage(w);
        return false;
    }
    if (!settleAlbumName(w))
        return false;
    const QString desc = fill_variables(text(w, "desc"), QStringLiteral("Data for Job Description"));
    const QString front = fill_variables(text(w, "dp_textf"), QStringLiteral("Data for Default Page Front"));
    const QString back = fill_variables(text(w, "dp_textb"), QStringLiteral("Data for Default Page Back"));
    AlbumJob job = buildJob(w);
    job.m_desc = desc;
    job.m_dp_textf = front;
    job.m_dp_textb = back;
    if (!w.startJob(job))
        return false;
    if (script::recording())
        write_script(w);
    return true;
}

void action_button_Action(AlbumWindow& w)
{
    if (w.jobRunning()) {
        ui::dialogs().message(QString::fromLatin1(kJobRunning));
        return;
    }
    RunCheck c;
    c.imageRows = fileList(w)->rowCount();
    c.emptyListMessage = w.variant().emptyListMessage;
    c.trans = ticked(w, "trans");
    c.paper = w.st.paper;
    c.firstSplit = c.imageRows > 0 ? fileList(w)->cell(0, kSplit) : QString();
    c.duplex = ticked(w, "duplex");
    c.bySubstrate = ticked(w, "separate_substrate");
    const ui::CellList* pages = w.control<ui::CellList>("var_list");
    for (int r = 0; r < pages->rowCount(); ++r)
        c.pageSubstrates << pages->cell(r, 2);
    c.sheetWidth = text(w, "sh_wd");
    c.sheetHeight = text(w, "sh_ht");
    if (const QString refusal = runRefusal(c); !refusal.isEmpty()) {
        ui::dialogs().message(refusal);
        return;
    }
    w.st.custom_layout = !text(w, "rows").isEmpty() || !text(w, "columns").isEmpty();
    const bool resumed = script::replaying() && Module1::wait;
    if (do_action(w) && resumed) {
        Module1::wait = false;
        w.closeWhenJobEnds();
    }
}

void installRunHandlers(AlbumWindow& w)
{
    installSizeHandlers(w);
    installLayoutHandlers(w);
    installDescriptionHandlers(w);
    installOutputHandlers(w);
    installFitHandlers(w);
    installReplayHandlers(w);
}

} // namespace albums
