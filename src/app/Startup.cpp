#include "Startup.h"

#include "Module1.h"
#include "Module1_questions.h"
#include "platform/ui/TextStreams.h"
#include "platform/ui/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace startup {

QString settingsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QString::fromUtf8(kProductName));
}

namespace {

bool ensureFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    QDir().mkpath(path);
    return QFileInfo(path).isDir();
}

} // namespace

bool prepareSettingsFolder()
{
    const QDir root(settingsFolder());
    if (!ensureFolder(root.path()))
        return false;
    const QString jpegs = root.filePath("default_jpegs");
    if (!ensureFolder(jpegs))
        return false;
    Module1::default_jpegs_folder = jpegs;

    Module1::defaults_folder = root.filePath("defaults.txt");
    Module1::pref_folder = root.filePath("pref.txt");
    Module1::plate_desc_folder = root.filePath("plate_desc.txt");
    Module1::opa_pref_folder = root.filePath("opa_pref.txt");
    Module1::scripts_folder = root.filePath("scripts");
    Module1::album_formats_folder = root.filePath("album_format.txt");
    Module1::start_pdf_folder = root.filePath("start_pdfo.pdf");
    Module1::spot_folder = root.filePath("spot.txt");

    if (!QFileInfo::exists(Module1::start_pdf_folder)) {
        // Written whole or not at all, so a broken start never leaves half a file.
        ui::writeWholeFile(Module1::start_pdf_folder, Module1::startPdfBytes());
    }
    if (!QFileInfo(Module1::scripts_folder).isDir())
        QDir().mkpath(Module1::scripts_folder);
    return true;
}

PrefItems parsePrefLine(const QString& line)
{
    PrefItems out;
    for (const QString& piece : line.split('|')) {
        const QStringList parts = piece.split('~');
        const QString key = parts.value(0);
        const QString value = parts.value(1);
        if (key.compare("view_imposed", Qt::CaseInsensitive) == 0)
            out.view = Module1::true_false(value);
        else if (key.compare("pref_unit", Qt::CaseInsensitive) == 0 && !value.isEmpty())
            out.unit = value;
        else if (key.compare("tolerance", Qt::CaseInsensitive) == 0 && !value.isEmpty())
            out.tolerance = value;
    }
    return out;
}

QString prefLine(const QString& unit, const QString& toleranceText, bool view)
{
    return "pref_unit~" + unit + "|tolerance~" + toleranceText + "|view_imposed~" + Module1::one_zero(view);
}

FontList buildFontList(const std::vector<SysFontInfo>& sysfonts)
{
    FontList out;
    for (const SysFontInfo& f : sysfonts) {
        const QString& name = f.FamilyName;
        if (name.startsWith('.') || out.fonts.contains(name, Qt::CaseInsensitive))
            continue;
        out.fonts << name;
    }
    for (const char* preferred : {"Helvetica", "Arial", "Courier"}) {
        for (const QString& name : out.fonts)
            if (name.compare(QLatin1String(preferred), Qt::CaseInsensitive) == 0) {
                out.defaultFont = name;
                return out;
            }
    }
    if (!out.fonts.isEmpty())
        out.defaultFont = out.fonts.first();
    return out;
}

std::array<QString, 3> readOpaPrefs(const QString& path)
{
    const QStringList lines = QFileInfo::exists(path) ? ui::readLines(path) : QStringList();
    return {lines.value(0), lines.value(1), lines.value(2)};
}

QString escapeMessage(const QString& text)
{
    QString s = text;
    s.replace(QChar(10), "|");
    s.replace(QChar(13), "|");
    // One pass from the left over non-overlapping pairs.
    s.replace("||", "|");
    return s;
}

} // namespace startup
