#include "ControlsDialogs.h"

#include "app/Module1.h"
#include "cmyk_values.h"
#include "get_input.h"
#include "get_user_input.h"
#include "get_variables.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WindowRegistry.h"

#include <QPointer>

namespace {

// Stores the inputs, builds the dialog (which runs its opening), shows it
// modally and reports the property it left, with whether OK stored it.
template <class Dialog>
QVariantMap run(const QVariantMap& inputs, QString& property, const QString& key,
                std::initializer_list<std::pair<const char*, QString*>> extra = {})
{
    if (inputs.contains(key))
        property = inputs.value(key).toString();
    for (const auto& [k, p] : extra)
        if (inputs.contains(k))
            *p = inputs.value(k).toString();
    auto* d = new Dialog;
    bool accepted = false;
    QObject::connect(d, &Dialog::stored, [&accepted] { accepted = true; });
    QPointer<Dialog> alive(d);
    ui::runModal(d);
    if (alive)
        alive->deleteLater(); // also when a runner returned without closing it
    return {{"accepted", accepted}, {key, property}};
}

} // namespace

void registerControlsDialogs()
{
    ui::registerDialog("cmyk_values", [](const QVariantMap& in) {
        return run<cmyk_values>(in, Module1::cmyk, "cmyk");
    });
    ui::registerDialog("get_input", [](const QVariantMap& in) {
        return run<get_input>(in, Module1::get_input_text, "get_input_text");
    });
    ui::registerDialog("get_user_input", [](const QVariantMap& in) {
        return run<get_user_input>(in, Module1::user_input, "user_input");
    });
    ui::registerDialog("get_variables", [](const QVariantMap& in) {
        return run<get_variables>(in, Module1::var_text_template, "var_text_template",
                                  {{"var_text_title", &Module1::var_text_title}});
    });
}

QString fill_variables(const QString& text, const QString& title)
{
    Module1::var_text_title = title;
    Module1::var_text_template = text;
    if (!text.contains(QLatin1Char('{')))
        return text;
    const QVariantMap out = ui::dialogs().runDialog(QStringLiteral("get_variables"),
                                                    {{QStringLiteral("var_text_title"), title},
                                                     {QStringLiteral("var_text_template"), text}});
    Module1::var_text_template = out.value(QStringLiteral("var_text_template"), text).toString();
    return Module1::var_text_template;
}
