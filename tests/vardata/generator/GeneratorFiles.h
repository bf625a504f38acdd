// Files for the generator tests: a fresh folder, a file written as bytes,
// a file read back as bytes, and the names a folder holds.
#pragma once

#include "TestEnv.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

struct Folder
{
    QString path = testenv::freshFolder("gen");

    QString file(const QString& name) const { return QDir(path).filePath(name); }

    QString put(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    QByteArray read(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QStringList names() const
    {
        QStringList n = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        n.sort();
        return n;
    }
};
