#include "albums/run/OptionHandlers.h"
#include "albums/run/OptionRules.h"
#include "albums/window/AlbumWindow.h"
#include "app/Numbers.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace albums {

namespace {

QLineEdit* field(AlbumWindow& w, const char* name) { return w.control<QLineEdit>(name); }
QCheckBox* box(AlbumWindow& w, const char* name) { return w.control<QCheckBox>(name); }

void sheetSizeRule(AlbumWindow& w, const char* changed)
{
    if (applyLengthRule(field(w, changed)))
        return; // the nested run saw the converted text
    const double width = num::val(field(w, "sh_wd")->text());
    const double height = width > 0 ? num::val(field(w, "sh_ht")->text()) : 0;
    const bool sized = width > 0 && height > 0;
    for (int i = 0; i <= 3; ++i)
        if (QRadioButton* mark = w.opa_cnc.at(i))
            mark->setEnabled(sized);
    w.control<QPushButton>("save_opa_button")->setEnabled(false);
}

void albumSizeRule(AlbumWindow& w, const char* changed)
{
    if (applyLengthRule(field(w, changed)))
        return;
    const QString wd = field(w, "alb_wd")->text(), ht = field(w, "alb_ht")->text();
    QCheckBox* check = box(w, "check_size");
    if (num::val(wd) > 0 || num::val(ht) > 0) {
        if (w.control<ui::CellList>("file_list")->rowCount() == 0) {
            ui::setChecked(check, true);
            ui::setChecked(box(w, "split_jpeg"), true);
        }
        check->setEnabled(true);
    } else {
        ui::setChecked(check, false);
        check->setEnabled(false);
    }
    auto* blanks = w.control<QComboBox>("blanks");
    if (!wd.isEmpty() && !ht.isEmpty()) {
        blanks->setEnabled(true);
    } else {
        ui::setIndex(blanks, 0);
        blanks->setEnabled(false);
    }
}

void bind_margin_TextChange(AlbumWindow& w)
{
    QLineEdit* extend = field(w, "extend_image");
    if (!field(w, "bind_margin")->text().isEmpty()) {
        extend->setEnabled(true);
    } else {
        ui::setText(extend, QString());
        extend->setEnabled(false);
    }
    applyLengthRule(field(w, "bind_margin"));
}

void duplex_Action(AlbumWindow& w)
{
    QCheckBox* oneSide = box(w, "one_side");
    if (box(w, "duplex")->isChecked()) {
        oneSide->setEnabled(true);
        ui::setChecked(box(w, "change_fb"), true);
    } else {
        ui::setChecked(box(w, "change_fb"), false);
        ui::setChecked(oneSide, false);
        oneSide->setEnabled(false);
    }
}

} // namespace

bool applyLengthRule(QLineEdit* f)
{
    const std::optional<QString> converted = convertedLength(f->text());
    if (!converted)
        return false;
    ui::setText(f, *converted);
    return true;
}

void installSizeHandlers(AlbumWindow& w)
{
    for (const char* length : {"s_margin", "t_margin", "w_margin", "opa_dia", "desc_margin", "gutter_x", "gutter_y",
                               "columns", "rows", "left_margin", "top_margin", "extend_image"})
        w.setHandler(QString::fromLatin1(length) + QStringLiteral("_TextChange"),
                     [&w, length](const QVariant&) { applyLengthRule(field(w, length)); });
    for (const char* sheet : {"sh_wd", "sh_ht"})
        w.setHandler(QString::fromLatin1(sheet) + QStringLiteral("_TextChange"),
                     [&w, sheet](const QVariant&) { sheetSizeRule(w, sheet); });
    for (const char* album : {"alb_wd", "alb_ht"})
        w.setHandler(QString::fromLatin1(album) + QStringLiteral("_TextChange"),
                     [&w, album](const QVariant&) { albumSizeRule(w, album); });
    w.setHandler(QStringLiteral("bind_margin_TextChange"), [&w](const QVariant&) { bind_margin_TextChange(w); });
    w.setHandler(QStringLiteral("duplex_Action"), [&w](const QVariant&) { duplex_Action(w); });
    w.setHandler(QStringLiteral("even_start_Action"), [&w](const QVariant&) {
        w.st.pgo = alternateSides(w.st.pgo, box(w, "even_start")->isChecked());
    });
}

} // namespace albums
