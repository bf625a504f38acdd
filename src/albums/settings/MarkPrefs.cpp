#include "albums/settings/MarkPrefs.h"

#include "albums/settings/OpaPrefs.h"
#include "albums/settings/SettingsIo.h"
#include "albums/window/AlbumWindow.h"
#include "app/Module1.h"
#include "app/Module1_units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace albums::settings {

namespace {

const char* const kFields[] = {"opa_dia", "s_margin", "t_margin", "w_margin"};
const char* const kLabels[] = {"opalabel6", "opalabel1", "opalabel2", "opalabel3"};

// The held line of a kind (1 to 3).
QString& heldLine(int kind)
{
    return kind == 1 ? Module1::opa_pref : kind == 2 ? Module1::cnc_pref : Module1::plus_pref;
}

QLineEdit* field(AlbumWindow& w, int i) { return w.control<QLineEdit>(kFields[i]); }

} // namespace

void load_opa(AlbumWindow& w)
{
    const int kind = int(w.st.opa_mark);
    if (kind < 1 || kind > 3)
        return;
    const bool opa = kind == 1;
    const QString captions[] = {opa ? QStringLiteral("OPA Diameter")
                                    : kind == 2 ? QStringLiteral("L Mark Length") : QStringLiteral("PLUS Mark Len"),
                                QStringLiteral("Side Margin"), QStringLiteral("Top & Bottom Margin"),
                                opa ? QStringLiteral("White Margin") : QStringLiteral("Line Thickness")};
    for (int i = 0; i < 4; ++i)
        ui::setCaption(w.control<QLabel>(kLabels[i]), captions[i]);
    for (int i = 0; i < 4; ++i)
        field(w, i)->setEnabled(true);
    const QString& line = heldLine(kind);
    OpaFields f;
    if (!line.isEmpty()) {
        f = readOpaPrefLine(line);
    } else {
        f.size = Module1::convert_units(QStringLiteral("4.00mm"));
        f.side = Module1::convert_units(QStringLiteral("3.00mm"));
        f.topBottom = Module1::convert_units(opa ? QStringLiteral("12.50mm") : QStringLiteral("13.50mm"));
        // The field turns the thickness into the preferred unit itself.
        f.white = opa ? Module1::convert_units(QStringLiteral("2.00mm")) : QStringLiteral(".35mm");
    }
    const QString values[] = {f.size, f.side, f.topBottom, f.white};
    for (int i = 0; i < 4; ++i)
        ui::setText(field(w, i), values[i]);
    ui::setIndex(w.control<QComboBox>("left_right"), f.leftRight);
    ui::setIndex(w.control<QComboBox>("top_bottom"), f.topBottomRow);
}

void opa_cnc_Action(AlbumWindow& w, int index)
{
    w.st.opa_mark = index;
    for (int i = 0; i < 4; ++i)
        field(w, i)->setEnabled(true);
    ui::setCaptionColor(w.control<QLabel>("opalabel3"), Qt::black);
    auto* pages = w.control<QLineEdit>("ex_pages");
    auto* save = w.control<QPushButton>("save_opa_button");
    if (index == 0) {
        for (int i = 0; i < 4; ++i) {
            ui::setText(field(w, i), QString());
            field(w, i)->setEnabled(false);
        }
        ui::setText(pages, QString());
        pages->setEnabled(false);
        ui::setIndex(w.control<QComboBox>("left_right"), 0);
        ui::setIndex(w.control<QComboBox>("top_bottom"), 0);
        save->setEnabled(false);
        return;
    }
    load_opa(w);
    save->setEnabled(true);
    pages->setEnabled(true);
}

void save_opa_button_Action(AlbumWindow& w)
{
    const int kind = int(w.st.opa_mark);
    for (int i = 0; i < 4; ++i)
        if (field(w, i)->text().contains(QLatin1Char(','))) {
            ui::dialogs().message(QStringLiteral("\",\" cannot be saved in ")
                                  + ui::caption(w.control<QLabel>(kLabels[i])) + QStringLiteral("."));
            return;
        }
    std::array<QString, 3> lines{Module1::opa_pref, Module1::cnc_pref, Module1::plus_pref};
    if (kind >= 1 && kind <= 3) {
        OpaFields f{field(w, 0)->text(), field(w, 1)->text(), field(w, 2)->text(), field(w, 3)->text(),
                    w.control<QComboBox>("left_right")->currentIndex(),
                    w.control<QComboBox>("top_bottom")->currentIndex()};
        lines[size_t(kind - 1)] = opaPrefLine(f, Module1::pref_unit);
    }
    if (!writeTextFile(Module1::opa_pref_folder, opaPrefText(lines), nullptr)) {
        ui::dialogs().message(QStringLiteral("Unable to save OPA Preferences"));
        return;
    }
    Module1::opa_pref = lines[0];
    Module1::cnc_pref = lines[1];
    Module1::plus_pref = lines[2];
    ui::dialogs().message(QStringLiteral("REGISTRATION MARKS preferences saved."));
}

void installMarkHandlers(AlbumWindow& w)
{
    w.setHandler(QStringLiteral("load_opa"), [&w](const QVariant&) { load_opa(w); });
    w.setHandler(QStringLiteral("opa_cnc_Action"), [&w](const QVariant& v) { opa_cnc_Action(w, v.toInt()); });
    w.setHandler(QStringLiteral("save_opa_button_Action"), [&w](const QVariant&) { save_opa_button_Action(w); });
}

} // namespace albums::settings
