#include "albums/settings/NameLists.h"

#include "albums/window/AlbumWindow.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <optional>

namespace albums::settings {

namespace {

struct Parts
{
    const char* list;
    const char* picker;
    QStringList AlbumState::*names;
    const char* add; // "+"
    const char* remove; // "x"
    const char* edit; // "E"
    const char* arrows;
    const char* refused;
};

const Parts& partsOf(NameList l)
{
    static const Parts substrate{"substrate_list", "substrate_picker", &AlbumState::paper,
                                 "PushButton11",   "PushButton12",     "PushButton15",
                                 "UpDownArrows2",  "A substrate name cannot be empty or hold \"^\" or \"~\"."};
    static const Parts lamination{"lamination_list", "lamination_picker", &AlbumState::lamination,
                                  "PushButton13",    "PushButton14",      "PushButton16",
                                  "UpDownArrows3",   "A lamination name cannot be empty or hold \"^\" or \"~\"."};
    return l == NameList::Substrate ? substrate : lamination;
}

ui::CellList* listOf(const AlbumWindow& w, NameList l) { return w.control<ui::CellList>(partsOf(l).list); }

void enableSave(AlbumWindow& w) { w.control<QPushButton>("save_button")->setEnabled(true); }

void setPicker(QComboBox* picker, const QStringList& names, bool chooseFirst)
{
    const QSignalBlocker block(picker);
    picker->clear();
    picker->addItems(names);
    picker->setCurrentIndex(chooseFirst && !names.isEmpty() ? 0 : -1);
}

bool acceptable(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('^')) && !name.contains(QLatin1Char('~'));
}

// Cells opened for typing and what they held before (none for a new row).
struct Edit
{
    QPersistentModelIndex cell;
    std::optional<QString> before;
};
using Edits = std::shared_ptr<QList<Edit>>;

void startEdit(ui::CellList* list, const Edits& edits, int row, std::optional<QString> before)
{
    edits->append({QPersistentModelIndex(list->model()->index(row, 0)), std::move(before)});
    list->editCell(row, 0);
}

// When typing in a cell ends: a name that would not come back is refused.
void endEdit(AlbumWindow& w, NameList l, const Edits& edits, const QModelIndex& cell)
{
    for (qsizetype i = 0; i < edits->size(); ++i) {
        const Edit e = edits->at(i);
        if (!e.cell.isValid() || e.cell != cell)
            continue;
        edits->removeAt(i);
        ui::CellList* list = listOf(w, l);
        if (acceptable(list->cell(e.cell.row(), 0)))
            return;
        ui::dialogs().message(QString::fromLatin1(partsOf(l).refused));
        if (e.before)
            list->setCell(e.cell.row(), 0, *e.before);
        else
            list->removeRow(e.cell.row());
        return;
    }
}

void move(AlbumWindow& w, NameList l, int step)
{
    ui::CellList* list = listOf(w, l);
    const int i = list->selectedRow();
    const int j = i + step;
    if (i < 0 || j < 0 || j >= list->rowCount())
        return;
    const QString kept = list->cell(j, 0);
    list->setCell(j, 0, list->cell(i, 0));
    list->setCell(i, 0, kept);
    list->selectRow(j);
    enableSave(w);
}

void install(AlbumWindow& w, NameList l)
{
    const Parts& p = partsOf(l);
    ui::CellList* list = listOf(w, l);
    auto edits = std::make_shared<QList<Edit>>();
    const auto handler = [](const char* control, const char* event) {
        return QString::fromLatin1(control) + QLatin1Char('_') + QLatin1String(event);
    };
    w.setHandler(handler(p.add, "Action"), [&w, list, edits](const QVariant&) {
        startEdit(list, edits, list->addRow({QString()}), std::nullopt);
        enableSave(w);
    });
    w.setHandler(handler(p.remove, "Action"), [&w, list](const QVariant&) {
        const int r = list->selectedRow();
        if (r < 0)
            return;
        list->removeRow(r);
        enableSave(w);
    });
    w.setHandler(handler(p.edit, "Action"), [&w, list, edits](const QVariant&) {
        const int r = list->selectedRow();
        if (r < 0)
            return;
        startEdit(list, edits, r, list->cell(r, 0));
        enableSave(w);
    });
    w.setHandler(handler(p.arrows, "Up"), [&w, l](const QVariant&) { move(w, l, -1); });
    w.setHandler(handler(p.arrows, "Down"), [&w, l](const QVariant&) { move(w, l, 1); });
    QObject::connect(list->itemDelegate(), &QAbstractItemDelegate::closeEditor, &w, [&w, l, list, edits](QWidget* ed) {
        const QPersistentModelIndex cell(list->indexAt(ed->geometry().center()));
        QPointer<AlbumWindow> alive(&w);
        // Once the editor has gone, so that a row can be taken out.
        QTimer::singleShot(0, &w, [alive, l, edits, cell] {
            if (alive)
                endEdit(*alive, l, edits, cell);
        });
    });
}

} // namespace

QStringList namesOf(const AlbumWindow& w, NameList l)
{
    const ui::CellList* list = listOf(w, l);
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r)
        out << list->cell(r, 0);
    return out;
}

void fillNames(AlbumWindow& w, NameList l, const QStringList& names)
{
    ui::CellList* list = listOf(w, l);
    list->removeAllRows();
    for (const QString& n : names)
        list->addRow({n});
    setPicker(w.control<QComboBox>(partsOf(l).picker), names, true);
    w.st.*(partsOf(l).names) = names;
}

void offerNames(AlbumWindow& w, NameList l, bool saving)
{
    const QStringList names = namesOf(w, l);
    setPicker(w.control<QComboBox>(partsOf(l).picker), names, saving);
    if (saving)
        w.st.*(partsOf(l).names) = names;
}

void installNameListHandlers(AlbumWindow& w)
{
    install(w, NameList::Substrate);
    install(w, NameList::Lamination);
}

} // namespace albums::settings
