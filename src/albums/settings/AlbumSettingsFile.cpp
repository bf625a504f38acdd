#include "albums/settings/AlbumSettingsFile.h"

#include "albums/settings/BlockLines.h"
#include "app/Module1_text.h"

namespace albums::settings {

namespace {

using Field = std::optional<QString> AlbumSettings::*;
using List = std::optional<QStringList> AlbumSettings::*;

// What a key line does to the settings.
struct KeyRule
{
    const char* key;
    Field field = nullptr; // takes the value
    List list = nullptr;   // takes the value's names
};

const QList<KeyRule>& rules(Dialect d)
{
    static const QList<KeyRule> settingsFile = {
        {"co_name", &AlbumSettings::co_name},
        {"logo_file", &AlbumSettings::logo_file},
        {"default_file_front", &AlbumSettings::default_file_front},
        {"dp_textf", &AlbumSettings::dp_textf},
        {"dp_sizef", &AlbumSettings::dp_sizef},
        {"default_file_back", &AlbumSettings::default_file_back},
        {"dp_textb", &AlbumSettings::dp_textb},
        {"dp_sizeb", &AlbumSettings::dp_sizeb},
        {"bc_w", &AlbumSettings::bc_w},
        {"bc_h", &AlbumSettings::bc_h},
        {"bc_s", &AlbumSettings::bc_s},
        {"Desc", &AlbumSettings::desc},
        {"substrate", nullptr, &AlbumSettings::substrate},
        {"lamination", nullptr, &AlbumSettings::lamination},
        {"default_file"},
        {"dp_text"},
        {"dp_text_size"},
    };
    static const QList<KeyRule> defaultsFile = {
        {"co_name", &AlbumSettings::co_name},
        {"dp_textf", &AlbumSettings::dp_textf},
        {"dp_sizef", &AlbumSettings::dp_sizef},
        {"dp_textb", &AlbumSettings::dp_textb},
        {"dp_sizeb", &AlbumSettings::dp_sizeb},
        {"bc_w", &AlbumSettings::bc_w},
        {"bc_h", &AlbumSettings::bc_h},
        {"bc_s", &AlbumSettings::bc_s},
        {"substrate", nullptr, &AlbumSettings::substrate},
        {"lamination", nullptr, &AlbumSettings::lamination},
        {"Desc", &AlbumSettings::desc},
        {"dp_text", &AlbumSettings::dp_textf},
        {"dp_text_size", &AlbumSettings::dp_sizef},
        {"logo_file"},
        {"default_file_front"},
        {"default_file"},
        {"default_file_back"},
    };
    return d == Dialect::SettingsFile ? settingsFile : defaultsFile;
}

// The key lines a writer writes, in order: the readers' rules that set something,
// older aliases excepted.
QList<KeyRule> written(Dialect d)
{
    QList<KeyRule> out;
    for (const KeyRule& r : rules(d))
        if ((r.field || r.list) && qstrcmp(r.key, "dp_text") != 0 && qstrcmp(r.key, "dp_text_size") != 0)
            out << r;
    return out;
}

} // namespace

QStringList textLines(const QString& text)
{
    QStringList lines = Module1::split_line(text);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString oneLine(const QString& value, bool pipes)
{
    const QString brk = pipes ? QStringLiteral("|") : QStringLiteral(" ");
    QString s = value;
    s.replace(QLatin1String("\r\n"), brk);
    s.replace(QLatin1Char('\r'), brk);
    s.replace(QLatin1Char('\n'), brk);
    return s;
}

QStringList listNames(const QString& value)
{
    QStringList out;
    for (const QString& part : value.split(QLatin1Char('^'))) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            out << name;
    }
    return out;
}

AlbumSettings readAlbumSettings(const QString& text, Dialect dialect)
{
    AlbumSettings s;
    BlockGatherer blocks;
    const QList<KeyRule>& known = rules(dialect);
    for (const QString& line : textLines(text)) {
        const QString key = line.section(QLatin1Char('~'), 0, 0);
        const KeyRule* rule = nullptr;
        for (const KeyRule& r : known)
            if (key.compare(QLatin1String(r.key), Qt::CaseInsensitive) == 0) {
                rule = &r;
                break;
            }
        if (!rule) {
            blocks.add(starForm(line));
            continue;
        }
        ++s.keyLines;
        const QString value = line.section(QLatin1Char('~'), 1, 1);
        if (rule->field)
            s.*(rule->field) = value;
        else if (rule->list)
            s.*(rule->list) = listNames(value);
    }
    blocks.finish();
    s.names = blocks.names;
    s.blocks = blocks.blocks;
    return s;
}

QStringList albumSettingsLines(const AlbumSettings& s, Dialect dialect)
{
    QStringList lines;
    for (const KeyRule& r : written(dialect)) {
        QString value;
        if (r.field) {
            if (!(s.*(r.field)))
                continue;
            const bool pipes = r.field == &AlbumSettings::dp_textf || r.field == &AlbumSettings::dp_textb;
            value = oneLine(*(s.*(r.field)), pipes);
        } else {
            if (!(s.*(r.list)))
                continue;
            QStringList names;
            for (const QString& n : *(s.*(r.list)))
                names << oneLine(n);
            value = names.join(QLatin1Char('^'));
        }
        lines << QString::fromLatin1(r.key) + QLatin1Char('~') + value;
    }
    for (const QString& block : s.blocks)
        for (const QString& line : Module1::split_line(block))
            lines << line;
    return lines;
}

QString albumSettingsText(const AlbumSettings& s, Dialect dialect)
{
    QString out;
    for (const QString& line : albumSettingsLines(s, dialect))
        out += line + QLatin1Char('\n');
    return out;
}

} // namespace albums::settings
