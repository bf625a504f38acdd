// The manual window's layout files: the sheet set-up, the duplex tick, the
// sheet count and every row of the page list, saved and loaded again.
#include "impose/manual/ManualWindow.h"

#include "impose/manual/ManualCanvas.h"
#include "impose/manual/ManualLayoutFile.h"
#include "app/FileTypes1.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "platform/ui/WholeFile.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace mi = impose::manual;

namespace {
// The files read and written, in file order.
QList<QLineEdit*> layoutFields(const ManualWindow* w)
{
    return {w->sh_wd, w->sh_ht, w->prt_wd, w->prt_ht, w->left_m,
            w->top_m, w->g_x,   w->g_y,    w->bleed,  w->bleed_offset};
}
} // namespace

void ManualWindow::PushButton2_Action()
{
    mi::Layout l;
    for (QLineEdit* f : layoutFields(this))
        l.fields << f->text();
    l.duplex = duplex->isChecked();
    l.sheetCount = sheet_count;
    l.rows = pageTable();
    if (const auto bad = mi::unsavableCell(l.rows)) {
        ui::dialogs().message(QStringLiteral("Row ") + QString::number(bad->first + 1)
                              + QStringLiteral(" holds \"~\" or \"^\", which a layout file cannot keep. "
                                               "Nothing was saved."));
        return;
    }
    const QString path = ui::dialogs().saveFile(QStringLiteral("Save Layout"), QString(),
                                                QStringLiteral("layout.txt"),
                                                FileTypes1::Text().filter(), QString());
    if (path.isEmpty())
        return;
    if (!ui::writeWholeFile(path, mi::layoutText(l).toUtf8())) {
        ui::dialogs().message(QStringLiteral("Unable to write ") + QFileInfo(path).fileName());
        return;
    }
}

void ManualWindow::PushButton3_Action()
{
    const QStringList chosen = ui::dialogs().openFiles(QStringLiteral("Load Layout"), QString(),
                                                       FileTypes1::Text().filter(), false);
    if (chosen.isEmpty())
        return;
    const QString name = QFileInfo(chosen.first()).fileName();
    QFile f(chosen.first());
    if (!f.open(QIODevice::ReadOnly)) {
        ui::dialogs().message(QStringLiteral("Unable to read ") + name);
        return;
    }
    QString why;
    const std::optional<mi::Layout> l = mi::parseLayout(QString::fromUtf8(f.readAll()), &why);
    if (!l) {
        ui::dialogs().message(name + QStringLiteral(" is not a layout file: ") + why
                              + QStringLiteral(". The layout was not changed."));
        return;
    }
    const QList<QLineEdit*> fields = layoutFields(this);
    for (int i = 0; i < fields.size(); ++i)
        ui::setText(fields[i], l->fields.value(i));
    ui::setChecked(duplex, l->duplex);
    sheet_count = l->sheetCount;
    ui::setText(sheet_no, QString::number(sheet_count));
    page_details->removeAllRows();
    for (const QStringList& r : l->rows.rows())
        page_details->addRow(r);
    sheets->update();
}
