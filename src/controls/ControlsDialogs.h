// The small dialogs of this folder, reached by name through the dialog service:
//
//     const QVariantMap out = ui::dialogs().runDialog("cmyk_values", {});
//
// Each dialog exchanges its value through one Module1 property. An input key
// present in `inputs` is first stored in that property; the dialog then runs
// modally and the output map gives the property as the dialog left it, with
// "accepted" (bool) true for OK. After Cancel the property, and so the output,
// holds what the caller put in: no dialog ever hands back an empty or changed
// value on Cancel. Callers read the output map (test doubles answer with it).
//
//   name              input keys (optional)                output keys
//   "cmyk_values"     "cmyk"                               "accepted", "cmyk"
//   "get_input"       "get_input_text"                     "accepted", "get_input_text"
//   "get_user_input"  "user_input"                         "accepted", "user_input"
//   "get_variables"   "var_text_title", "var_text_template" "accepted", "var_text_template"
//
// "cmyk_values" gives "0 0 0 1" (black) when it starts from an empty colour.
#pragma once

#include <QString>

// Registers the four dialogs with ui::registerDialog; call once at start-up.
void registerControlsDialogs();

// A text's variables filled in: Module1::var_text_title and
// Module1::var_text_template take `title` and `text`; when the text holds "{"
// the "get_variables" dialog asks the values. Gives Module1::var_text_template
// as the dialog left it (the text unchanged after Cancel or without "{").
QString fill_variables(const QString& text, const QString& title);
