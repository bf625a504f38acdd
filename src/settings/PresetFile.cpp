#include "PresetFile.h"

#include "app/Module1_presets.h"

#include "app/Module1_text.h"
#include "app/Numbers.h"
#include "platform/ui/TextStreams.h"

namespace presets {

namespace {

const QByteArray kLineEnd = "\r";

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void appendLine(QByteArray& out, const QString& line)
{
    out += line.toUtf8();
    out += kLineEnd;
}

} // namespace

const QStringList& blockKeys()
{
    static const QStringList keys = {
        "type",   "pref_unit", "pl_wd",   "pl_ht",        "pl_o",         "pl_g",
        "sh_wd",  "sh_ht",     "prt_wd",  "prt_ht",       "bleed",        "bleed_length",
        "bleed_offset", "cut_mark_color",
    };
    return keys;
}

const QStringList& lengthKeys()
{
    static const QStringList keys = blockKeys().mid(2, 11);
    return keys;
}

QString fontLine(const FontSettings& f)
{
    return kFontMarker + f.font + "," + f.style + "," + num::plain(f.size);
}

std::optional<FontSettings> parseFontLine(const QString& line)
{
    if (!line.contains(kFontMarker, Qt::CaseInsensitive))
        return std::nullopt;
    const QString rest = line.section('~', 1, 1);
    const QStringList fields = rest.split(',');
    FontSettings f;
    f.font = fields.value(0);
    f.style = fields.value(1);
    f.size = num::val(fields.value(2));
    return f;
}

BlockLine splitBlockLine(const QString& line)
{
    return {line.section(':', 0, 0), line.section(':', 1, 1), line.section(':', 2, 2)};
}

QString makeBlock(const QString& name, const QStringList& values)
{
    QStringList lines;
    const QStringList& keys = blockKeys();
    for (int i = 0; i < keys.size(); ++i)
        lines << name + ":" + keys[i] + ":" + values.value(i);
    return lines.join('\r');
}

QString blockValue(const QString& block, const QString& name, const QString& key)
{
    for (const QString& line : Module1::split_line(block)) {
        const BlockLine l = splitBlockLine(line);
        if (sameText(l.name, name) && sameText(l.key, key))
            return l.value;
    }
    return {};
}

QString nameProblem(const QString& name)
{
    if (name.contains(':'))
        return QStringLiteral("A preset name cannot contain \":\".");
    if (name.contains('\r') || name.contains('\n'))
        return QStringLiteral("A preset name cannot contain a line break.");
    return {};
}

int indexOfName(const QStringList& names, const QString& name)
{
    for (int i = 0; i < names.size(); ++i)
        if (sameText(names[i], name))
            return i;
    return -1;
}

bool storePreset(QStringList& names, QStringList& blocks, const QString& name,
                 const QString& block)
{
    const int i = indexOfName(names, name);
    if (i >= 0 && i < blocks.size()) {
        blocks[i] = block;
        return false;
    }
    names << name;
    blocks << block;
    return true;
}

bool removePreset(QStringList& names, QStringList& blocks, int index)
{
    if (index < 0 || index >= names.size() || index >= blocks.size())
        return false;
    names.removeAt(index);
    blocks.removeAt(index);
    return true;
}

bool swapPresets(QStringList& names, QStringList& blocks, int a, int b)
{
    const int n = int(qMin(names.size(), blocks.size()));
    if (a < 0 || b < 0 || a >= n || b >= n)
        return false;
    names.swapItemsAt(a, b);
    blocks.swapItemsAt(a, b);
    return true;
}

void readPresetLines(const QStringList& lines, int first, PresetList& sheets, PresetList& plates)
{
    Module1::split_preset_blocks(lines, first, sheets.names, sheets.blocks, plates.names,
                                 plates.blocks);
}

PresetFile parseDefaults(const QStringList& lines)
{
    PresetFile f;
    int first = 0;
    if (!lines.isEmpty()) {
        if (auto font = parseFontLine(lines.first())) {
            f.hasFontLine = true;
            f.font = *font;
            first = 1;
        }
    }
    readPresetLines(lines, first, f.sheets, f.plates);
    return f;
}

std::optional<PresetFile> parseExport(const QStringList& lines)
{
    if (lines.isEmpty() || !sameText(lines.first(), kExportHeader))
        return std::nullopt;
    return parseDefaults(lines.mid(1));
}

QByteArray defaultsBytes(const FontSettings& font, const PresetList& sheets,
                         const PresetList& plates)
{
    QByteArray out;
    appendLine(out, fontLine(font));
    for (const QString& b : sheets.blocks)
        appendLine(out, b);
    for (const QString& b : plates.blocks)
        appendLine(out, b);
    return out;
}

QByteArray exportBytes(const FontSettings& font, const PresetList& sheets,
                       const PresetList& plates)
{
    QByteArray out;
    appendLine(out, kExportHeader);
    return out + defaultsBytes(font, sheets, plates);
}

std::optional<QStringList> readTextLines(const QString& path)
{
    ui::TextInputStream in;
    if (!in.open(path))
        return std::nullopt;
    QStringList lines;
    while (!in.eof())
        lines << in.readLine();
    return lines;
}

const QList<StandardSize>& standardSizes()
{
    static const QList<StandardSize> sizes = {
        {"A5", "148.50mm", "210.00mm", "148.50mm", "210.00mm", "0.00", "1.00mm", "1.00mm", "Black"},
        {"A4", "210.00mm", "297.00mm", "210.00mm", "297.00mm", "0.00", "1.00mm", "1.00mm", "Black"},
        {"A3", "297.00mm", "420.00mm", "297.00mm", "420.00mm", "0.00", "1.00mm", "1.00mm", "Black"},
        {"19x26", "660.00mm", "480.00mm", "635.00mm", "455.00mm", "0.00", "1.00mm", "1.00",
         "Black"},
    };
    return sizes;
}

} // namespace presets
