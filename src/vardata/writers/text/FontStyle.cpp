#include "vardata/writers/text/FontStyle.h"

namespace vardata::writers {

namespace {

struct Named
{
    const char* name;
    uint32_t value;
};

constexpr Named kTable[] = {
    {"Black", 0x38400000},        {"Bold", kStyleBold},          {"BoldItalic", kStyleBoldItalic},
    {"Condensed", 0x300},         {"DbUnderline", 0x20},         {"DemiBold", 0x25800000},
    {"Expanded", 0x700},          {"ExtraBold", 0x32000000},     {"ExtraCondensed", 0x200},
    {"ExtraExpanded", 0x800},     {"ExtraLight", 0x0C800000},    {"Italic", kStyleItalic},
    {"Light", 0x12C00000},        {"Medium", 0x1F400000},        {"None", 0},
    {"Normal", kStyleNormal},     {"Regular", 0x19000000},       {"SemiCondensed", 0x400},
    {"SemiExpanded", 0x600},      {"Striked", 0x8},              {"Thin", 0x06400000},
    {"UltraBlack", 0x3E800000},   {"UltraCondensed", 0x100},     {"UltraExpanded", 0x900},
    {"Underlined", 0x4},          {"VerticalMode", 0x10},
};

constexpr Named kFour[] = {
    {"Normal", kStyleNormal}, {"Bold", kStyleBold}, {"Italic", kStyleItalic}, {"BoldItalic", kStyleBoldItalic}};

template <size_t N>
std::optional<uint32_t> find(const Named (&table)[N], const QString& name)
{
    for (const Named& n : table)
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return n.value;
    return std::nullopt;
}

} // namespace

uint32_t font_style(const QString& name) { return find(kTable, name).value_or(0); }

std::optional<uint32_t> fourNameStyle(const QString& name) { return find(kFour, name); }

QString fontName(const QString& fontCell) { return fontCell.section(QLatin1Char('*'), 0, 0); }

QString styleName(const QString& fontCell) { return fontCell.section(QLatin1Char('*'), 1, 1); }

} // namespace vardata::writers
