// Raw file bytes shown as text: one character per byte, bytes 128-255 read
// as Mac Roman (so no byte is lost or merged into a multi-byte sequence).
#pragma once

#include <QString>

#include <string>

namespace ui {

QChar macRomanChar(unsigned char byte);
QString macRomanText(const std::string& bytes);

} // namespace ui

namespace ui {

// The bytes a Mac Roman text stands for; characters outside the table
// become "?".
std::string macRomanBytes(const QString& text);

} // namespace ui
