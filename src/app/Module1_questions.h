// The yes/no question and the values of script steps.
#pragma once

#include <QString>

namespace Module1 {

// Asks q in a modal box with "Yes" (Return) and "No" (Escape), through the
// dialog service; true for "Yes". clarification is the same question.
bool confirm(const QString& q);
bool clarification(const QString& q);

// A flag as a script value: "1" or "0".
QString one_zero(bool flag);
// A script value as a flag: true when its leading number's whole part is 1, or
// when the text equals "1".
bool true_false(const QString& value);
bool true_false(double value);

// Replaces every "{name}" by the value of the script variable of that name
// (Module1::script_key / script_var, letter case ignored, first match); an
// unknown name is replaced by nothing; a "{" without "}" is dropped; inserted
// values are not scanned again.
QString decode_desc(const QString& t);

} // namespace Module1
