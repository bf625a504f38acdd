#include "albums/run/OptionHandlers.h"
#include "albums/window/AlbumWindow.h"
#include "app/Numbers.h"
#include "controls/album_color_picker.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace albums {

namespace {

QLineEdit* field(AlbumWindow& w, const char* name) { return w.control<QLineEdit>(name); }
QCheckBox* box(AlbumWindow& w, const char* name) { return w.control<QCheckBox>(name); }
double number(AlbumWindow& w, const char* name) { return num::val(field(w, name)->text()); }

void cut_stack_Action(AlbumWindow& w)
{
    QCheckBox* cut = box(w, "cut_stack");
    if (cut->isChecked() && !box(w, "duplex")->isChecked() && number(w, "fit_page") < 2)
        ui::setChecked(cut, false);
}

void auto_fit_Action(AlbumWindow& w)
{
    QCheckBox* fit = box(w, "auto_fit");
    if (!fit->isChecked() || (number(w, "rows") != 0 && number(w, "columns") != 0))
        return;
    ui::dialogs().message(QStringLiteral("Rows and Columns must be specified"));
    ui::setChecked(fit, false);
}

void centre_image_Action(AlbumWindow& w)
{
    auto* place = w.control<QComboBox>("desc_loc");
    if (box(w, "centre_image")->isChecked() && place->currentIndex() != 3)
        ui::setIndex(place, 2);
}

void ex_pages_TextChange(AlbumWindow& w)
{
    QLineEdit* pages = field(w, "ex_pages");
    if (pages->text().startsWith(QLatin1Char('a'), Qt::CaseInsensitive))
        ui::setText(pages, QStringLiteral("All"));
}

} // namespace

void installLayoutHandlers(AlbumWindow& w)
{
    const auto on = [&w](const char* name, void (*handler)(AlbumWindow&)) {
        w.setHandler(QString::fromLatin1(name), [&w, handler](const QVariant&) { handler(w); });
    };
    on("head_Action", [](AlbumWindow& w) {
        w.control<QComboBox>("row_col")->setEnabled(box(w, "head")->isChecked());
    });
    on("centre_page_Action", [](AlbumWindow& w) {
        if (!box(w, "centre_page")->isChecked())
            return;
        ui::setText(field(w, "gutter_x"), QString());
        ui::setText(field(w, "gutter_y"), QString());
    });
    on("cut_stack_Action", cut_stack_Action);
    on("auto_fit_Action", auto_fit_Action);
    on("centre_image_Action", centre_image_Action);
    on("ex_pages_GotFocus", [](AlbumWindow& w) {
        QLineEdit* pages = field(w, "ex_pages");
        QTimer::singleShot(0, pages, &QLineEdit::selectAll); // after the focus placed the cursor
    });
    on("ex_pages_TextChange", ex_pages_TextChange);
    on("left_right_Change", [](AlbumWindow& w) { w.st.lr = w.control<QComboBox>("left_right")->currentIndex(); });
    on("top_bottom_Change", [](AlbumWindow& w) { w.st.tb = w.control<QComboBox>("top_bottom")->currentIndex(); });
    on("fill_color_picker_Change", [](AlbumWindow& w) {
        auto* colours = w.control<album_color_picker>("fill_color_picker");
        ui::setText(field(w, "fill_col"), colours->color_value(colours->currentIndex()));
    });
}

} // namespace albums
