#include "albums/sheet/Fills.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"

#include <stdexcept>

namespace albums {

bool isPicture(const QString& entry)
{
    return entry.contains(QLatin1String(".jpg"), Qt::CaseInsensitive)
           || entry.contains(QLatin1String(".jpeg"), Qt::CaseInsensitive);
}

QString colourText(const QString& entry, const AlbumJob& job)
{
    if (entry.startsWith(QLatin1Char('(')))
        return entry.mid(1).chopped(entry.size() > 1 ? 1 : 0);
    for (qsizetype i = 0; i < job.color_names.size(); ++i)
        if (job.color_names[i].compare(entry, Qt::CaseInsensitive) == 0)
            return job.color_values.value(i);
    return QString();
}

QString pageFill(const QString& entry, const AlbumJob& job)
{
    if (entry.isEmpty() || entry.compare(QLatin1String("Stretch"), Qt::CaseInsensitive) == 0)
        return QString();
    if (entry.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0 || isPicture(entry))
        return entry;
    const QString c = colourText(entry, job);
    return c.isEmpty() ? QStringLiteral("None") : c;
}

std::vector<double> cmykOf(const QString& colourText)
{
    const QStringList f = colourText.split(QLatin1Char(' '));
    std::vector<double> v(4, 0.0);
    for (int i = 0; i < 4; ++i)
        v[size_t(i)] = num::val(f.value(i));
    return v;
}

void placePicture(PdfEngine& e, const QString& path, double x, double y, double w, double h)
{
    // From the file, so a JPEG keeps its bytes and a picture used on many
    // sheets is stored once.
    if (e.InsertImageEx(x, y, w, h, path, 1) < 0)
        throw std::runtime_error(QStringLiteral("Unable to read the picture %1").arg(path).toStdString());
}

void paintSheetBackground(PdfEngine& e, const QString& entry, const QString& picturePath, const AlbumJob& job,
                          double w, double h)
{
    if (entry.isEmpty())
        return;
    if (isPicture(entry)) {
        placePicture(e, picturePath, 0, 0, w, h);
        return;
    }
    const QString c = colourText(entry, job);
    if (c.isEmpty() || c.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
        return;
    const int ocs = e.GetColorSpace();
    e.SetColorSpace(1);
    e.SetFillColor(cmykOf(c));
    e.Rectangle(0, 0, w, h, 3);
    e.SetColorSpace(ocs);
}

} // namespace albums
