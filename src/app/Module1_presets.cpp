#include "Module1_presets.h"

#include "Module1.h"
#include "Module1_yield.h"
#include "Numbers.h"
#include "platform/ui/DialogService.h"

#include <QFile>
#include <QFileInfo>

namespace Module1 {

void scan_defaults()
{
    default_group_name.clear();
    default_group_val.clear();
    default_plate_name.clear(); // a second reading must not add the plates twice
    default_plate_val.clear();
    if (defaults_folder.isEmpty() || !QFileInfo::exists(defaults_folder))
        return;
    ui::TextInputStream in;
    if (QFileInfo(defaults_folder).isDir() || !in.open(defaults_folder)) {
        ui::dialogs().message(QStringLiteral("Unable to open defaults folder"));
        return;
    }
    default_font.clear();
    default_style.clear();
    default_size = 10;

    QStringList lines;
    while (!in.eof())
        lines << in.readLine();
    in.close();

    qsizetype first = 0;
    if (!lines.isEmpty() && lines[0].contains(QLatin1String("default_font~"), Qt::CaseInsensitive)) {
        const QString line = lines[0];
        const qsizetype tilde = line.indexOf('~');
        const qsizetype next = line.indexOf('~', tilde + 1);
        const QStringList fields =
            line.mid(tilde + 1, next < 0 ? -1 : next - tilde - 1).split(',');
        default_font = fields.value(0);
        default_style = fields.value(1);
        default_size = num::val(fields.value(2));
        first = 1;
    }

    split_preset_blocks(lines, first, default_group_name, default_group_val, default_plate_name,
                        default_plate_val);
}

void split_preset_blocks(const QStringList& lines, qsizetype first, QStringList& sheetNames,
                         QStringList& sheetBlocks, QStringList& plateNames,
                         QStringList& plateBlocks)
{
    QString name;
    QStringList current;
    bool sheet = false;
    auto finish = [&] {
        if (current.isEmpty())
            return;
        (sheet ? sheetNames : plateNames) << name;
        (sheet ? sheetBlocks : plateBlocks) << current.join('\r');
        current.clear();
    };
    for (qsizetype i = qMax<qsizetype>(0, first); i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty())
            continue; // never written; would be a nameless preset
        const QString lineName = line.section(':', 0, 0);
        const bool typeLine =
            line.section(':', 1, 1).compare(QLatin1String("type"), Qt::CaseInsensitive) == 0;
        if (current.isEmpty() || lineName.compare(name, Qt::CaseInsensitive) != 0 || typeLine) {
            finish();
            name = lineName;
            sheet = line.section(':', 2).compare(QLatin1String("sheet"), Qt::CaseInsensitive) == 0;
        }
        current << line;
        yield_pass();
    }
    finish();
}

} // namespace Module1
