#include "albums/run/OptionHandlers.h"
#include "albums/run/PageCountFit.h"
#include "albums/window/AlbumListView.h"
#include "albums/window/AlbumWindow.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace albums {

namespace {

QLineEdit* field(AlbumWindow& w, const char* name) { return w.control<QLineEdit>(name); }
QString text(AlbumWindow& w, const char* name) { return field(w, name)->text(); }
double number(AlbumWindow& w, const char* name) { return num::val(text(w, name)); }

void fit_page_GotFocus(AlbumWindow& w)
{
    if (!text(w, "fit_page").isEmpty())
        return;
    w.st.old_wd = text(w, "alb_wd");
    w.st.old_ht = text(w, "alb_ht");
    w.st.old_bm = text(w, "bind_margin");
    w.st.old_ext = text(w, "extend_image");
    w.st.scale_change = true;
}

void listPass(AlbumWindow& w, bool hor)
{
    auto* list = w.control<ui::CellList>("file_list");
    AlbumRows rows = readRows(*list);
    fitListSizes(rows, hor, text(w, "alb_wd"), text(w, "alb_ht"));
    showRows(*list, rows);
}

QString scaled(double value, double scale) { return lengthText(value * scale); }

void fit_page_TextChange(AlbumWindow& w)
{
    if (w.st.scale_change) { // the binding margin before the image extension
        ui::setText(field(w, "alb_wd"), w.st.old_wd);
        ui::setText(field(w, "alb_ht"), w.st.old_ht);
        ui::setText(field(w, "bind_margin"), w.st.old_bm);
        ui::setText(field(w, "extend_image"), w.st.old_ext);
    }
    const bool hor = w.control<QComboBox>("hor_ver")->currentText() == QLatin1String("Hor");
    // An album size left empty comes from the first row, before the list pass
    // would rewrite the rows from it.
    if (text(w, "alb_wd").isEmpty() || text(w, "alb_ht").isEmpty()) {
        if (const auto size = albumSizeOfFirstRow(readRows(*w.control<ui::CellList>("file_list")), hor)) {
            if (text(w, "alb_wd").isEmpty())
                ui::setText(field(w, "alb_wd"), size->width);
            if (text(w, "alb_ht").isEmpty())
                ui::setText(field(w, "alb_ht"), size->height);
        }
    }
    const bool sized = !text(w, "alb_wd").isEmpty() && !text(w, "alb_ht").isEmpty();
    if (sized)
        listPass(w, hor);
    const QString count = text(w, "fit_page");
    w.control<QLabel>("Label38")->setText(count == QLatin1String("1") ? QStringLiteral("Page") : QStringLiteral("Pages"));
    // Nothing to fit: no count, a count of 0 or less, no album size.
    if (count.isEmpty() || num::val(count) <= 0 || !sized)
        return;

    FitInput in;
    in.sheets = num::val(count);
    in.hor = hor;
    in.albWd = number(w, "alb_wd");
    in.albHt = number(w, "alb_ht");
    in.shWd = number(w, "sh_wd");
    in.shHt = number(w, "sh_ht");
    in.inch = num::val(Module1::convert_units(QStringLiteral("1in")));
    in.gutterX = number(w, "gutter_x");
    in.gutterY = number(w, "gutter_y");
    in.descLoc = w.control<QComboBox>("desc_loc")->currentText();
    in.descMargin = number(w, "desc_margin");
    in.bindMargin = number(w, "bind_margin");
    in.duplex = w.control<QCheckBox>("duplex")->isChecked();
    in.oneSide = w.control<QCheckBox>("one_side")->isChecked();
    in.totalPages = w.st.total_pages;
    const FitGrid g = fitGrid(in);

    ui::setText(field(w, "rows"), QString::number(g.rows));
    ui::setText(field(w, "columns"), QString::number(g.cols));
    ui::setText(field(w, "alb_wd"), scaled(in.albWd, g.scale));
    ui::setText(field(w, "alb_ht"), scaled(in.albHt, g.scale));
    listPass(w, hor);
    if (const double bm = number(w, "bind_margin"); bm != 0)
        ui::setText(field(w, "bind_margin"), scaled(bm, g.scale));
    if (const double ext = number(w, "extend_image"); ext != 0)
        ui::setText(field(w, "extend_image"), scaled(ext, g.scale));
}

} // namespace

void installFitHandlers(AlbumWindow& w)
{
    w.setHandler(QStringLiteral("fit_page_GotFocus"), [&w](const QVariant&) { fit_page_GotFocus(w); });
    w.setHandler(QStringLiteral("fit_page_TextChange"), [&w](const QVariant&) { fit_page_TextChange(w); });
}

} // namespace albums
