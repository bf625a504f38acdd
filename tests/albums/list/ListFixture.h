// Album list rows for the model tests: rows from texts, a column of a list,
// and image files made with GraphicsMagick in a folder of the test.
#pragma once

#include "ImageFiles.h"
#include "TestEnv.h"
#include "albums/list/AlbumRows.h"
#include "app/FileTypes1.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

namespace listfix {

// A row whose placed and original sizes agree: name, width, height, res, split.
inline albums::AlbumRow row(const QString& name, const QString& w, const QString& h, const QString& res = "300",
                            const QString& split = "1")
{
    return albums::AlbumRow({name, w, h, res, split, "", w, h, res, name.isEmpty() ? "" : "/img/" + name});
}

inline QStringList column(const albums::AlbumRows& rows, int c)
{
    QStringList out;
    for (const albums::AlbumRow& r : rows.rows())
        out << r.at(c);
    return out;
}

// Cells 0 to 10 of a row.
inline QStringList cells(const albums::AlbumRow& r) { return r.cells; }

// The images of one test, in a fresh folder.
class Images
{
public:
    Images() : m_dir(testenv::freshFolder("albumimages")) { FileTypes1::_Initialize(); }
    QString dir() const { return m_dir; }
    QString path(const QString& name) const { return m_dir + "/" + name; }
    QString jpeg(const QString& name, int w, int h, double xres = 0, double yres = 0) const
    {
        if (xres <= 0)
            return imagefiles::jpegWithoutDensity(path(name), w, h);
        return imagefiles::write(path(name), "JPEG", w, h, xres, yres > 0 ? yres : xres);
    }
    QString make(const QString& name, const char* magick, int w, int h, double res) const
    {
        return imagefiles::write(path(name), magick, w, h, res, res);
    }

private:
    QString m_dir;
};

} // namespace listfix
