#include "impose/manual/ManualIntake.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "window_kit/DisplayedSize.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

namespace impose::manual {

QString outputFile(const QString& input, bool backSide)
{
    const QFileInfo info(input);
    QString name = info.fileName();
    if (const qsizetype at = name.indexOf(QLatin1String(".pdf"), 0, Qt::CaseInsensitive); at >= 0)
        name.truncate(at);
    name += backSide ? QStringLiteral("_manual_back.pdf") : QStringLiteral("_manual.pdf");
    return info.dir().filePath(name);
}

PageTable pageRows(const PdfEngine& pdf, double pw, double ph, QList<int>* oversize)
{
    PageTable t;
    const int n = pdf.GetInPageCount();
    for (int page = 1; page <= n; ++page) {
        const window_kit::DisplayedSize size = window_kit::displayedSize(pdf, page);
        const double w = Module1::pref_units(size.w);
        const double h = Module1::pref_units(size.h);
        const QString mark = oversizeMark(w, h, pw, ph);
        if (oversize && mark == QLatin1String("X"))
            *oversize << page;
        t.append({QString::number(page), num::plain(w), num::plain(h), QString(), mark, QString(),
                  QString(), QStringLiteral("1")});
    }
    return t;
}

} // namespace impose::manual
