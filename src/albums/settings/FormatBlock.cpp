#include "albums/settings/FormatBlock.h"

namespace albums::settings {

const QList<FormatKey>& formatKeys()
{
    using K = FormatKind;
    static const QList<FormatKey> t = {
        {"pref_unit", K::Unit, ""},     {"sh_wd", K::Length, ""},       {"sh_ht", K::Length, ""},
        {"alb_wd", K::Length, ""},      {"alb_ht", K::Length, ""},      {"hor_ver", K::Row, "0"},
        {"bind_margin", K::Length, ""}, {"extend_image", K::Length, ""}, {"font_size", K::Text, "10"},
        {"in_binding", K::Tick, "0"},   {"left_margin", K::Text, ""},   {"top_margin", K::Text, ""},
        {"centre_image", K::Tick, "0"}, {"min_res", K::Text, "150"},    {"cut_marks", K::Tick, "1"},
    };
    return t;
}

QString formatBlock(const QString& name, const QStringList& values)
{
    QString block = name + QStringLiteral(":type:format");
    const QList<FormatKey>& keys = formatKeys();
    for (int i = 0; i < keys.size(); ++i)
        block += QLatin1Char('\r') + name + QLatin1Char(':') + QLatin1String(keys[i].key) + QLatin1Char(':')
            + values.value(i);
    return block;
}

} // namespace albums::settings
