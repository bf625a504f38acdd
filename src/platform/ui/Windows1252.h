// Windows Latin 1 (code page 1252) text: one character per byte. The five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as
// the C1 control characters of the same value, so no byte is lost.
#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

QChar windows1252Char(unsigned char byte);
QString windows1252Text(const QByteArray& bytes);

} // namespace ui
