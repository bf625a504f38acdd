#include "impose/single_copy/SingleCopyRun.h"

#include "app/Numbers.h"

#include <QFileInfo>

namespace impose {

QString single_copy_setup_problem(const SingleCopyOptions& o)
{
    if (o.auto_sheet) {
        if (num::val(o.rows) == 0 || num::val(o.columns) == 0)
            return QStringLiteral("Auto Page Size requires both rows and columns to be specified.");
        return {};
    }
    const double sw = num::val(o.sh_wd), sh = num::val(o.sh_ht);
    const double pw = num::val(o.prt_wd), ph = num::val(o.prt_ht);
    if (sw == 0 || sh == 0 || pw == 0 || ph == 0)
        return QStringLiteral("Please specify Sheet size and Print area");
    if (pw > sw || ph > sh)
        return QStringLiteral("Improper Print area");
    return {};
}

QString single_copy_closing_message(const RunSummary& s)
{
    if (!s.pagesPerStack.isEmpty())
        return QStringLiteral("Folder ") + QFileInfo(s.nf).completeBaseName() +
               QStringLiteral(" created with ") + QString::number(s.fileCount) +
               QStringLiteral(" PDFs.");
    if (s.entries == 1 || s.imposed == 1)
        return QStringLiteral("Imposed PDF ") + QFileInfo(s.pdfOut).fileName() +
               QStringLiteral(" created.");
    return QString::number(s.imposed) + QStringLiteral(" files imposed for single copy.");
}

} // namespace impose
