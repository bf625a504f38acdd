#include "vardata/generator/FolderListing.h"

#include "vardata/generator/DataLines.h"

#include <QDir>
#include <QStringList>

namespace generator {

namespace {

bool listed(const QString& name, const QStringList& types)
{
    if (name.startsWith(QLatin1Char('.')))
        return false;
    if (types.isEmpty())
        return true;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    for (const QString& t : types)
        if (extension.compare(t, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

ListingResult writeFolderListing(const QString& folder, const QString& ftypes, const QString& target)
{
    ListingResult r;
    const QStringList types = ftypes.isEmpty() ? QStringList() : ftypes.split(QLatin1Char(','));
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable()) {
        r.message = QStringLiteral("Unable to read the folder %1").arg(QDir::toNativeSeparators(folder));
        return r;
    }
    const QStringList names = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    DataWriter out;
    if (!out.open(target, false, &r.message))
        return r;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!listed(names[i], types))
            continue;
        out.write(names[i]);
        if (i + 1 < names.size())
            out.lineEnd();
    }
    if (!out.commit(&r.message))
        return r;
    r.written = true;
    r.message = bareName(target) + QStringLiteral(" created.");
    return r;
}

} // namespace generator
