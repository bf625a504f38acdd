// An album window test with its own settings folder: "album_format.txt",
// "opa_pref.txt" and "default_jpegs" in a fresh folder.
#pragma once

#include "../window/AlbumFixture.h"

#include <QDir>
#include <QFile>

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
    QString folder;
};
