// One fuzz input through the album settings readers: the settings file
// "album_format.txt" and the album defaults file (both dialects of one
// reader), a registration-mark preference line and the block lines of
// templates and formats. Every reader must end on anything; the stored
// blocks stay paired with their names and hold only lines of their name; the
// lists hold no name that would not read back; what the writer writes of a
// read reads back to the same file; and a preference line's side rows stay
// within the pop-ups. Shared by the libFuzzer target and the seed replayer.
#pragma once

#include "albums/settings/AlbumSettingsFile.h"
#include "albums/settings/BlockLines.h"
#include "albums/settings/OpaPrefs.h"
#include "albums/templates/TemplateKeys.h"
#include "app/Module1_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace albumsfuzz {

// Empty when every rule held, else the rule that broke.
inline std::string run(const uint8_t* data, size_t size)
{
    using namespace albums::settings;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (Dialect d : {Dialect::SettingsFile, Dialect::DefaultsFile}) {
        const AlbumSettings s = readAlbumSettings(text, d);
        if (s.names.size() != s.blocks.size())
            return "names and blocks out of step";
        for (qsizetype i = 0; i < s.blocks.size(); ++i)
            for (const QString& line : Module1::split_line(s.blocks[i]))
                if (blockName(line).compare(s.names[i], Qt::CaseInsensitive) != 0)
                    return "a block holds a line of another name";
        for (const auto& list : {s.substrate, s.lamination})
            for (const QString& name : list.value_or(QStringList()))
                if (name.isEmpty() || name != name.trimmed() || name.contains(QLatin1Char('^'))
                    || name.contains(QLatin1Char('~')))
                    return "a list name that would not read back";
        const QString once = albumSettingsText(s, d);
        if (albumSettingsText(readAlbumSettings(once, d), d) != once)
            return "a written file did not read back as it was";
    }
    const OpaFields f = readOpaPrefLine(text);
    if (f.leftRight < 0 || f.leftRight > 2 || f.topBottomRow < 0 || f.topBottomRow > 2)
        return "a side row outside the pop-ups";
    const OpaFields back = readOpaPrefLine(opaPrefLine(f, QString()));
    if (back.size != f.size || back.white != f.white || back.leftRight != f.leftRight
        || back.topBottomRow != f.topBottomRow)
        return "a preference line did not read back";
    for (const QString& line : Module1::split_line(text)) {
        const QString star = starForm(line);
        if (starForm(star) != star)
            return "the \"*\" form is not stable";
        const BlockLine a = parseBlockLine(line), b = parseBlockLine(star);
        if (!line.contains(QLatin1Char('*')) && (a.name != b.name || a.key != b.key || a.value != b.value))
            return "a \":\" line reads otherwise in the \"*\" form";
        if (const albums::templates::TemplateKey* k = albums::templates::findKey(a.key))
            if (a.key.compare(QLatin1String(k->key), Qt::CaseInsensitive) != 0)
                return "a template key found under another name";
    }
    return {};
}

} // namespace albumsfuzz
