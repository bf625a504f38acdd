#include "albums/list/PageInfo.h"
#include "albums/window/AlbumSettingsHandlers.h"
#include "albums/window/AlbumWindow.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace albums {

namespace {

ui::CellList* pagesList(const AlbumWindow& w) { return w.control<ui::CellList>("var_list"); }

PageInfo readPages(const AlbumWindow& w)
{
    const ui::CellList* list = pagesList(w);
    QList<QStringList> rows;
    for (int r = 0; r < list->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < PageInfo::Columns; ++c)
            row << list->cell(r, c);
        rows << row;
    }
    return PageInfo(rows);
}

void writePages(AlbumWindow& w, const PageInfo& pages)
{
    ui::CellList* list = pagesList(w);
    if (list->rowCount() != pages.rows().size()) {
        list->removeAllRows();
        for (const QStringList& row : pages.rows())
            list->addRow(row);
        return;
    }
    for (int r = 0; r < list->rowCount(); ++r)
        for (int c = 0; c < PageInfo::Columns; ++c)
            if (list->cell(r, c) != pages.cell(r, c))
                list->setCell(r, c, pages.cell(r, c));
}

PageChoice choiceOf(const AlbumWindow& w)
{
    PageChoice c;
    c.substrate = w.control<QComboBox>("substrate_picker")->currentText();
    c.lamination = w.control<QComboBox>("lamination_picker")->currentText();
    c.setColour(w.control<QComboBox>("fill_color_picker")->currentText(), w.control<QLineEdit>("fill_col")->text(),
                w.control<QLineEdit>("bg_name")->text(), w.st.bg_folder);
    return c;
}

bool ticked(const AlbumWindow& w, const char* box) { return w.control<QCheckBox>(box)->isChecked(); }

// "Jpeg" with no background image has nothing to put in a colour cell.
bool refuseImagelessColour(const AlbumWindow& w, int column, const PageChoice& c)
{
    if ((column != PageInfo::FillCol && column != PageInfo::SheetCol) || !c.image || !w.st.bg_folder.isEmpty())
        return false;
    ui::dialogs().message(QStringLiteral("Choose a background image first."));
    return true;
}

void headerPressed(AlbumWindow& w, int column)
{
    const PageChoice c = choiceOf(w);
    if (refuseImagelessColour(w, column, c))
        return;
    PageInfo pages = readPages(w);
    pages.headerPressed(column, c);
    writePages(w, pages);
}

void cellClick(AlbumWindow& w, int row, int column)
{
    if (row < 0 || row >= pagesList(w)->rowCount())
        return;
    const PageChoice c = choiceOf(w);
    const bool all = ticked(w, "all_pages");
    if (refuseImagelessColour(w, column, c))
        return;
    PageInfo pages = readPages(w);
    const bool typing = pages.cellClick(row, column, c, all, ticked(w, "change_fb"), ticked(w, "trans"));
    writePages(w, pages);
    if (typing)
        pagesList(w)->editCell(row, PageInfo::Remarks);
}

void clearData(AlbumWindow& w)
{
    const ui::CellList* images = w.control<ui::CellList>("file_list");
    QList<PageInfo::Image> list;
    for (int r = 0; r < images->rowCount(); ++r)
        list << PageInfo::Image{images->cell(r, 0), images->cell(r, 5)};
    PageInfo pages;
    pages.clearData(list, ticked(w, "trans"));
    pagesList(w)->removeAllRows();
    writePages(w, pages);
}

// Ticking one "Save by" box unticks the other.
void saveBy(AlbumWindow& w, const char* box, const char* other)
{
    if (ticked(w, box))
        ui::setChecked(w.control<QCheckBox>(other), false);
}

} // namespace

void installPageInfoHandlers(AlbumWindow& w)
{
    w.setHandler(QStringLiteral("var_list_HeaderPressed"), [&w](const QVariant& c) { headerPressed(w, c.toInt()); });
    w.setHandler(QStringLiteral("var_list_CellClick"), [&w](const QVariant& at) {
        cellClick(w, at.toPoint().y(), at.toPoint().x());
    });
    w.setHandler(QStringLiteral("PushButton10_Action"), [&w](const QVariant&) { clearData(w); });
    w.setHandler(QStringLiteral("separate_substrate_Action"), [&w](const QVariant&) {
        saveBy(w, "separate_substrate", "separate_lamination");
    });
    w.setHandler(QStringLiteral("separate_lamination_Action"), [&w](const QVariant&) {
        saveBy(w, "separate_lamination", "separate_substrate");
    });
}

} // namespace albums
