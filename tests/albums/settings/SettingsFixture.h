// An album window test with its own settings folder: "album_format.txt",
// "opa_pref.txt" and "default_jpegs" in a fresh folder.
#pragma once

#include "../window/AlbumFixture.h"
#include "albums/settings/AlbumSettingsFile.h"

#include <QDir>
#include <QFile>
#include <QImage>

// Settings with every value set, as the album window would write them.
inline albums::settings::AlbumSettings sampleSettings()
{
    albums::settings::AlbumSettings s;
    s.co_name = "Print Co";
    s.logo_file = "/logo.png";
    s.default_file_front = "/f.jpg";
    s.dp_textf = "front";
    s.dp_sizef = "12";
    s.default_file_back = "";
    s.dp_textb = "back";
    s.dp_sizeb = "14";
    s.bc_w = "30.00mm";
    s.bc_h = "mm";
    s.bc_s = "25.00mm";
    s.desc = "d^^^^^^^^";
    s.substrate = QStringList{"A", "B"};
    s.lamination = QStringList{};
    s.blocks = {"T*type_format\rT*sh_wd*305.00mm", "A4*type*format"};
    return s;
}

class AlbumSettingsTest : public AlbumTest
{
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        folder = testenv::freshFolder("albumsettings");
        Module1::album_formats_folder = folder + "/album_format.txt";
        Module1::opa_pref_folder = folder + "/opa_pref.txt";
        Module1::default_jpegs_folder = folder + "/default_jpegs";
        QDir().mkpath(Module1::default_jpegs_folder);
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A JPEG file of one colour, written to `path`.
    static QString writePicture(const QString& path, QSize size, Qt::GlobalColor colour = Qt::red)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        EXPECT_TRUE(img.save(path, "JPEG")) << path.toStdString();
        return path;
    }
    QString folder;
};
