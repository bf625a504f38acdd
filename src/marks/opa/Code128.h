// Code 128 (ISO/IEC 15417) module patterns and code set B symbols for the
// batch bar codes of the registration-mark window.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace code128 {

// The 106 symbol patterns for the values 0 to 105, eleven modules each
// ("1" bar, "0" space); 103, 104 and 105 are the start characters A, B, C.
const QStringList& patterns();
// The stop pattern (thirteen modules).
QString stopPattern();
// 0, 1, ... 105.
QList<qint64> values();

// The modules of `text` in code set B: start B, the data characters, the
// check character (modulo 103) and the stop pattern. Nothing for a text
// holding a character outside code set B's data (codes 32 to 127).
std::optional<QString> encodeB(const QString& text);

} // namespace code128
