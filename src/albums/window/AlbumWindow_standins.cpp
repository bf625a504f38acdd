// Change handlers of job options that the settings side sets off (factory
// values, templates, the marks tab). Each is installed only where the window
// has no handler of that name yet, and does what the option's rule says.
#include "albums/settings/AlbumDefaults.h"
#include "albums/window/AlbumSettingsHandlers.h"
#include "albums/window/AlbumWindow.h"
#include "app/Numbers.h"
#include "controls/album_color_picker.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardPaths>

namespace albums {

namespace {

void standIn(AlbumWindow& w, const QString& name, AlbumWindow::Handler h)
{
    if (!w.hasHandler(name))
        w.setHandler(name, std::move(h));
}

QCheckBox* box(AlbumWindow& w, const char* name) { return w.control<QCheckBox>(name); }

} // namespace

void installOptionStandIns(AlbumWindow& w)
{
    standIn(w, QStringLiteral("fill_color_picker_Change"), [&w](const QVariant&) {
        auto* colours = w.control<album_color_picker>("fill_color_picker");
        ui::setText(w.control<QLineEdit>("fill_col"), colours->color_value(colours->currentIndex()));
    });
    standIn(w, QStringLiteral("duplex_Action"), [&w](const QVariant&) {
        const bool on = box(w, "duplex")->isChecked();
        ui::setChecked(box(w, "change_fb"), on);
        if (!on)
            ui::setChecked(box(w, "one_side"), false);
        box(w, "one_side")->setEnabled(on);
    });
    standIn(w, QStringLiteral("cut_stack_Action"), [&w](const QVariant&) {
        if (box(w, "cut_stack")->isChecked() && !box(w, "duplex")->isChecked()
            && num::val(w.control<QLineEdit>("fit_page")->text()) < 2)
            ui::setChecked(box(w, "cut_stack"), false);
    });
    standIn(w, QStringLiteral("combine_jpegs_Action"), [&w](const QVariant&) {
        if (box(w, "combine_jpegs")->isChecked())
            return;
        for (const char* off : {"centre_page", "head", "duplex", "cut_marks"})
            ui::setChecked(box(w, off), false);
        box(w, "duplex")->setEnabled(true);
        box(w, "cut_marks")->setEnabled(true);
    });
    standIn(w, QStringLiteral("left_right_Change"), [&w](const QVariant&) {
        w.st.lr = w.control<QComboBox>("left_right")->currentIndex();
    });
    standIn(w, QStringLiteral("top_bottom_Change"), [&w](const QVariant&) {
        w.st.tb = w.control<QComboBox>("top_bottom")->currentIndex();
    });
    for (const char* mark : {"opa_dia", "s_margin", "t_margin", "w_margin"})
        standIn(w, QString::fromLatin1(mark) + QStringLiteral("_TextChange"), [&w, mark](const QVariant&) {
            settings::convertTypedUnit(w.control<QLineEdit>(mark));
        });
    standIn(w, QStringLiteral("output_Action"), [&w](const QVariant& index) {
        w.st.m_output = index.toInt();
        if (index.toInt() > 1)
            return;
        const QString folder = index.toInt() == 1
            ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
            : QString();
        ui::setText(w.control<QLineEdit>("output_folder_name"), folder);
        w.st.m_output_folder_name = folder;
    });
}

} // namespace albums
