// Drops on the album list and its cells edited in place: the drop runs the
// one add operation in append mode; clicks make the current row and, in edit
// mode ("EDIT" red), mark default pages, reset sizes and open cells; typing
// clears a row's warning mark; Return recomputes a row's sizes.
#include "albums/list/AlbumRows.h"
#include "albums/window/AlbumListView.h"
#include "albums/window/AlbumWindow.h"
#include "albums/window/AlbumWindow_list.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace albums {

namespace {

// The cell opened for typing and the text it had then.
struct OpenCell
{
    int row = -1, column = -1;
    QString former;
};

ui::CellList* fileList(AlbumWindow& w) { return w.control<ui::CellList>("file_list"); }

void edit_button_Action(AlbumWindow& w)
{
    w.st.edit_mode = !w.st.edit_mode;
    ui::setCaptionColor(w.control<QPushButton>("edit_button"), w.st.edit_mode ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

// Edit mode, name column: default front page, default back page, or neither
// (and then, if asked, the original sizes back).
void askDefaultMark(AlbumWindow& w, int row)
{
    AlbumRows rows = readRows(*fileList(w));
    if (ui::dialogs().confirm(QStringLiteral("Set as Front default page ?"))) {
        rows.markDefault(row, QLatin1String(kDefaultFront));
    } else if (ui::dialogs().confirm(QStringLiteral("Set as Back default page ?"))) {
        rows.markDefault(row, QLatin1String(kDefaultBack));
    } else {
        rows.markDefault(row, QString());
        if (ui::dialogs().confirm(QStringLiteral("Reset sizes to original ?")))
            rows.resetSizes(row);
    }
    showRows(*fileList(w), rows);
}

void file_list_CellClick(AlbumWindow& w, OpenCell& open, int row, int column)
{
    if (row < 0)
        return; // not on a cell
    w.st.crow = row;
    if (!w.st.edit_mode)
        return;
    if (column == kName)
        askDefaultMark(w, row);
    const bool splitting = w.control<QCheckBox>("split_jpeg")->isChecked();
    if ((column >= kWidth && column <= kRes) || (column == kSplit && splitting)) {
        open = {row, column, fileList(w)->cell(row, column)};
        fileList(w)->editCell(row, column);
    }
    if (column == kSplit)
        showPages(w);
}

void file_list_CellTextChange(AlbumWindow& w, int row, int column)
{
    AlbumRows rows = readRows(*fileList(w));
    if (rows.contains(row) && rows[row].bold) {
        rows[row].bold = false;
        showRows(*fileList(w), rows);
    }
    if (column == kSplit)
        showPages(w);
}

// Return in a typed Width, Height or Res cell. A value that cannot be divided
// by puts the cell's former text back (in the open editor too, which hands its
// text to the cell when it closes).
void file_list_CellKeyDown(AlbumWindow& w, const OpenCell& open, int row, int column, int key)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || column < kWidth || column > kRes)
        return;
    AlbumRows rows = readRows(*fileList(w));
    const bool done = column == kWidth    ? rows.recomputeFromWidth(row)
                      : column == kHeight ? rows.recomputeFromHeight(row)
                                          : rows.recomputeFromRes(row);
    if (done) {
        showRows(*fileList(w), rows);
        return;
    }
    if (open.row != row || open.column != column)
        return;
    fileList(w)->setCell(row, column, open.former);
    if (auto* editor = qobject_cast<QLineEdit*>(fileList(w)->viewport()->focusWidget()))
        editor->setText(open.former);
}

} // namespace

void installEditHandlers(AlbumWindow& w)
{
    auto open = std::make_shared<OpenCell>();
    w.setHandler(QStringLiteral("edit_button_Action"), [&w](const QVariant&) { edit_button_Action(w); });
    w.setHandler(QStringLiteral("file_list_DropObject"),
                 [&w](const QVariant& paths) { addImages(w, paths.toStringList(), true); });
    w.setHandler(QStringLiteral("file_list_CellClick"), [&w, open](const QVariant& cell) {
        file_list_CellClick(w, *open, cell.toPoint().y(), cell.toPoint().x());
    });
    w.setHandler(QStringLiteral("file_list_CellTextChange"), [&w](const QVariant& cell) {
        file_list_CellTextChange(w, cell.toPoint().y(), cell.toPoint().x());
    });
    w.setHandler(QStringLiteral("file_list_CellKeyDown"), [&w, open](const QVariant& v) {
        const QVariantList a = v.toList();
        file_list_CellKeyDown(w, *open, a.value(0).toInt(), a.value(1).toInt(), a.value(2).toInt());
    });
}

} // namespace albums
