#include "albums/run/OptionHandlers.h"
#include "albums/run/OptionRules.h"
#include "albums/window/AlbumWindow.h"
#include "app/Module1.h"
#include "app/Numbers.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QComboBox>
#include <QLineEdit>

namespace albums {

namespace {

QLineEdit* field(AlbumWindow& w, const char* name) { return w.control<QLineEdit>(name); }

void setMarginFromSize(AlbumWindow& w)
{
    ui::setText(field(w, "desc_margin"), descriptionMargin(field(w, "font_size")->text()));
}

void font_size_TextChange(AlbumWindow& w)
{
    if (!field(w, "font_size")->text().isEmpty() && !field(w, "desc")->text().isEmpty())
        setMarginFromSize(w);
}

void desc_TextChange(AlbumWindow& w)
{
    if (!field(w, "desc")->text().isEmpty()) {
        const QString margin = field(w, "desc_margin")->text();
        if (margin.isEmpty() || num::val(margin) == 0)
            setMarginFromSize(w);
        return;
    }
    ui::setText(field(w, "desc_margin"), QString());
    ui::setIndex(w.control<QComboBox>("desc_loc"), 0);
}

// "Edit": the nine parts in the description dialog; its CANCEL (or no
// dialog) keeps the description.
void PushButton20_Action(AlbumWindow& w)
{
    Module1::get_input_text = field(w, "desc")->text();
    const QVariantMap out = ui::dialogs().runDialog(QStringLiteral("get_album_desc"),
                                                    {{QStringLiteral("get_input_text"), Module1::get_input_text}});
    Module1::get_input_text = out.value(QStringLiteral("get_input_text"), Module1::get_input_text).toString();
    ui::setText(field(w, "desc"), Module1::get_input_text);
}

void PushButton21_Action(AlbumWindow& w)
{
    if (ui::dialogs().confirm(QStringLiteral("Delete all descriptions ?")))
        ui::setText(field(w, "desc"), QString());
}

} // namespace

void installDescriptionHandlers(AlbumWindow& w)
{
    const auto on = [&w](const char* name, void (*handler)(AlbumWindow&)) {
        w.setHandler(QString::fromLatin1(name), [&w, handler](const QVariant&) { handler(w); });
    };
    on("font_size_TextChange", font_size_TextChange);
    on("desc_TextChange", desc_TextChange);
    on("font_name_Change", [](AlbumWindow& w) {
        if (auto* fonts = w.control<QComboBox>("font_name"); fonts->currentIndex() >= 0)
            Module1::default_font = fonts->currentText();
    });
    on("PushButton20_Action", PushButton20_Action);
    on("PushButton21_Action", PushButton21_Action);
}

} // namespace albums
