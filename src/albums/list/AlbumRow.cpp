#include "albums/list/AlbumRow.h"

#include "app/Numbers.h"

namespace albums {

AlbumRow::AlbumRow() : AlbumRow(QStringList{}) {}

AlbumRow::AlbumRow(const QStringList& texts) : cells(texts.mid(0, kAlbumColumns))
{
    while (cells.size() < kAlbumColumns)
        cells << QString();
}

void AlbumRow::set(int column, const QString& text)
{
    if (column >= 0 && column < kAlbumColumns)
        cells[column] = text;
}

double AlbumRow::number(int column) const { return num::val(cells.value(column)); }

AlbumRow blankRow(double corWd, double corHt)
{
    const QString w = lengthText(corWd), h = lengthText(corHt);
    return AlbumRow({QString(), w, h, QStringLiteral("72"), QStringLiteral("1"), QString(), w, h,
                     QStringLiteral("72"), QString(), QString()});
}

QString lengthText(double value) { return num::format(value, QStringLiteral("0.00")); }

QString resText(double value) { return num::format(value, QStringLiteral("0")); }

} // namespace albums
