#include "albums/window/AlbumWindow_list.h"

#include "albums/list/AlbumFit.h"
#include "albums/list/AlbumIntake.h"
#include "albums/list/PageInfoRows.h"
#include "albums/window/AlbumListView.h"
#include "albums/window/AlbumWindow.h"
#include "app/Module1.h"
#include "app/Numbers.h"
#include "platform/image/ImageProbe.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace albums {

namespace {

ui::CellList* fileList(AlbumWindow& w) { return w.control<ui::CellList>("file_list"); }
bool ticked(AlbumWindow& w, const char* box) { return w.control<QCheckBox>(box)->isChecked(); }
QLineEdit* field(AlbumWindow& w, const char* name) { return w.control<QLineEdit>(name); }

bool horizontal(AlbumWindow& w)
{
    return w.control<QComboBox>("hor_ver")->currentText().compare(QLatin1String("Hor"), Qt::CaseInsensitive) == 0;
}

// A default page as the window holds it: its picture and its file. The size
// comes from the file's header (a stored resolution of 0 reads 72), or from
// the picture when the file can no longer be read.
DefaultPage defaultPage(const QImage& picture, const QString& path)
{
    DefaultPage page;
    page.loaded = !picture.isNull() && !path.isEmpty();
    if (!page.loaded)
        return page;
    page.path = path;
    page.size = pictureSize(img::probeHeader(path));
    if (!page.size.valid()) {
        img::ImageHeader h;
        h.width = picture.width();
        h.height = picture.height();
        h.xdpi = picture.dotsPerMeterX() * 0.0254;
        h.ydpi = picture.dotsPerMeterY() * 0.0254;
        page.size = pictureSize(h);
    }
    return page;
}

// After the rows changed: the list, the numbering and `files`.
void showChangedRows(AlbumWindow& w, const AlbumRows& rows)
{
    showRows(*fileList(w), rows);
    showPages(w);
    Module1::files = rows.files();
}

// Spread direction from the first two rows, when the adding split.
void guessSpread(AlbumWindow& w, const AlbumRows& rows)
{
    if (const std::optional<int> row = rows.guessSpread())
        ui::setIndex(w.control<QComboBox>("hor_ver"), *row);
}

// The closing steps of every add operation: sort, numbering, selection,
// current row, total, spread direction, files. Rows are numbered after the
// sort, so the Pages column, PAGE INFO, the page index and `files` agree.
void finishAdding(AlbumWindow& w, AlbumRows& rows, int flagged, int lastAdded, const QString& parts)
{
    if (ticked(w, "name_sort")) {
        const QList<int> moved = rows.sortImageRows();
        flagged = flagged >= 0 ? moved[flagged] : flagged;
        lastAdded = lastAdded >= 0 ? moved[lastAdded] : lastAdded;
    }
    showRows(*fileList(w), rows);
    showPages(w);
    fileList(w)->selectRow(flagged >= 0 ? flagged : 0);
    w.st.crow = lastAdded >= 0 ? lastAdded : std::max(0, rows.count() - 1);
    if (parts == QLatin1String("2"))
        guessSpread(w, rows);
    Module1::files = rows.files();
}

void PushButton4_Action(AlbumWindow& w)
{
    const QStringList chosen =
        ui::dialogs().openFiles(w.variant().filesDialogTitle, w.st.last_folder, w.variant().filter(), true);
    if (chosen.isEmpty())
        return; // Cancel keeps the list
    fileList(w)->removeAllRows();
    w.st.last_folder = QFileInfo(chosen.first()).absolutePath();
    addImages(w, chosen, false);
}

void PushButton19_Action(AlbumWindow& w)
{
    const QString folder = ui::dialogs().chooseFolder(w.variant().folderDialogTitle, {}, w.st.last_folder);
    if (folder.isEmpty())
        return;
    fileList(w)->removeAllRows();
    w.st.last_folder = folder;
    addImages(w, collectImages(folder, w.variant().typeTest()), false);
}

void PushButton1_Action(AlbumWindow& w)
{
    AlbumRows rows = readRows(*fileList(w));
    if (rows.remove(w.st.crow))
        showChangedRows(w, rows);
}

void moveRow(AlbumWindow& w, bool up)
{
    AlbumRows rows = readRows(*fileList(w));
    if (!(up ? rows.moveUp(w.st.crow) : rows.moveDown(w.st.crow)))
        return;
    showRows(*fileList(w), rows);
    fileList(w)->selectRow(int(w.st.crow));
    showPages(w);
    Module1::files = rows.files();
}

void PushButton17_Action(AlbumWindow& w)
{
    AlbumRows rows = readRows(*fileList(w));
    const int row = rows.insertBlank(w.st.crow, ticked(w, "at_end"), w.st.cor_wd, w.st.cor_ht);
    if (row < 0)
        return;
    w.st.crow = row;
    showChangedRows(w, rows);
}

void PushButton9_Action(AlbumWindow& w)
{
    w.st.pdf_pages_saved.clear();
    ui::setText(field(w, "select_pages"), QStringLiteral("All"));
}

void select_pages_TextChange(AlbumWindow& w)
{
    QLineEdit* pages = field(w, "select_pages");
    const qsizetype saved = w.st.pdf_pages_saved.size();
    if (pages->text().compare(QLatin1String("All"), Qt::CaseInsensitive) == 0 && saved > 0
        && saved < w.st.total_pages)
        ui::setText(pages, QStringLiteral("Others"));
}

// The variant says what Combine Images governs (AlbumVariant.h).
void combine_jpegs_Action(AlbumWindow& w)
{
    auto* duplex = w.control<QCheckBox>("duplex");
    const bool duplexOnly = w.variant().combineGovernsDuplexOnly;
    if (ticked(w, "combine_jpegs")) {
        if (duplexOnly)
            duplex->setEnabled(true);
        return;
    }
    ui::setChecked(w.control<QCheckBox>("centre_page"), false);
    ui::setChecked(w.control<QCheckBox>("head"), false);
    ui::setChecked(duplex, false);
    duplex->setEnabled(!duplexOnly);
    if (!duplexOnly) {
        auto* marks = w.control<QCheckBox>("cut_marks");
        ui::setChecked(marks, false);
        marks->setEnabled(true);
    }
}

void split_jpeg_Action(AlbumWindow& w)
{
    AlbumRows rows = readRows(*fileList(w));
    if (rows.isEmpty())
        return;
    const bool split = ticked(w, "split_jpeg");
    rows.setSplit(split);
    showChangedRows(w, rows);
    if (split)
        guessSpread(w, rows);
}

} // namespace

void showPages(AlbumWindow& w)
{
    AlbumRows rows = readRows(*fileList(w));
    PageIndexOptions o;
    o.evenStart = ticked(w, "even_start");
    o.trans = ticked(w, "trans");
    o.duplex = ticked(w, "duplex");
    o.twin = w.variant().sidesAlwaysAlternate;
    const PageIndex index = numberPages(rows, o);
    auto* info = w.control<ui::CellList>("var_list");
    PageInfoDefaults d;
    d.paper = w.st.paper.value(0);
    d.lamination = w.st.lamination.value(0);
    d.opf = w.st.opf;
    d.trans = o.trans;
    const QList<QStringList> pages = pageInfoRows(rows, index, d, readTable(*info), w.st.pgs.mid(1));
    showRows(*fileList(w), rows);
    showTable(*info, pages);
    w.st.pgi = index.pgi;
    w.st.pgs = index.pgs;
    w.st.pgo = index.pgo;
    w.st.total_pages = index.total;
    w.control<QLabel>("total")->setText(QString::number(index.total));
}

void addImages(AlbumWindow& w, const QStringList& paths, bool drop)
{
    const QString parts = ticked(w, "split_jpeg") ? QStringLiteral("2") : QStringLiteral("1");
    if (drop)
        w.st.total_pages = 0;
    const bool withFiles = !drop || !paths.isEmpty();
    const QList<IntakeFile> files = probeFiles(paths, drop ? w.variant().typeTest() : TypeTest{});
    if (withFiles) {
        if (const IntakeFile* first = firstImage(files)) {
            const auto done = completeAlbumSize(field(w, "alb_wd")->text(), field(w, "alb_ht")->text(), first->size);
            if (done) // as typed: the field's own handler runs
                ui::setText(field(w, done->width ? "alb_wd" : "alb_ht"), done->text);
        }
        const AlbumPage page = albumPage(num::val(field(w, "alb_wd")->text()), num::val(field(w, "alb_ht")->text()),
                                         horizontal(w), parts);
        w.st.cor_wd = page.corWd;
        w.st.cor_ht = page.corHt;
        w.st.cor_wd2 = page.corWd2;
        w.st.cor_ht2 = page.corHt2;
    }

    IntakeOptions o;
    o.prefUnit = Module1::pref_unit;
    o.parts = parts;
    o.corWd = w.st.cor_wd;
    o.corHt = w.st.cor_ht;
    auto* blanks = w.control<QComboBox>("blanks");
    o.blanksIndex = blanks->currentIndex();
    o.blanksText = blanks->currentText();
    o.trans = ticked(w, "trans");
    o.front = defaultPage(w.st.default_picture_front, Module1::default_file_front);
    o.back = defaultPage(w.st.default_picture_back, Module1::default_file_back);
    o.withFiles = withFiles;
    AlbumRows rows = readRows(*fileList(w));
    const IntakeResult in = takeIn(rows, files, o);
    if (withFiles)
        w.st.default_folder = in.defaultFolder;
    QStringList messages = in.messages;

    int flagged = -1;
    if (ticked(w, "check_size") && !rows.isEmpty()) {
        FitOptions f;
        f.corWd = w.st.cor_wd;
        f.corHt = w.st.cor_ht;
        f.corWd2 = w.st.cor_wd2;
        f.corHt2 = w.st.cor_ht2;
        f.albWd = num::val(field(w, "alb_wd")->text());
        f.albHt = num::val(field(w, "alb_ht")->text());
        f.hor = horizontal(w);
        f.split = ticked(w, "split_jpeg");
        f.minRes = num::val(field(w, "min_res")->text());
        const FitReport fit = fitAndWarn(rows, f);
        w.st.opf = fit.opf;
        messages += fit.messages;
        flagged = fit.firstFlagged;
    }
    showRows(*fileList(w), rows);
    for (const QString& m : messages)
        ui::dialogs().message(m);
    finishAdding(w, rows, flagged, in.lastAdded, parts);
}

void installListHandlers(AlbumWindow& w)
{
    const auto bind = [&w](const char* name, void (*handler)(AlbumWindow&)) {
        w.setHandler(QString::fromLatin1(name), [&w, handler](const QVariant&) { handler(w); });
    };
    bind("show_pages", showPages);
    bind("PushButton4_Action", PushButton4_Action);
    bind("PushButton19_Action", PushButton19_Action);
    bind("PushButton1_Action", PushButton1_Action);
    bind("UpDownArrows1_Up", [](AlbumWindow& w) { moveRow(w, true); });
    bind("UpDownArrows1_Down", [](AlbumWindow& w) { moveRow(w, false); });
    bind("PushButton17_Action", PushButton17_Action);
    bind("PushButton9_Action", PushButton9_Action);
    bind("select_pages_TextChange", select_pages_TextChange);
    bind("combine_jpegs_Action", combine_jpegs_Action);
    bind("split_jpeg_Action", split_jpeg_Action);
    installEditHandlers(w);
}

} // namespace albums
