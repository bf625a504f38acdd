#include "FileTypes1.h"

#include <QFileInfo>

namespace FileTypes1 {

namespace {

struct Table
{
    FileType pdf, text, stp, sts, jpeg, png, tiff;
    QList<const FileType*> all;
};

FileType make(const char* name, const char* ext, const char* macType, const char* creator,
              const char* conforms, const char* id, const char* label)
{
    FileType t;
    t.name = QString::fromLatin1(name);
    t.extensions = QString::fromLatin1(ext);
    t.macType = QString::fromLatin1(macType);
    t.macCreator = QString::fromLatin1(creator);
    t.imported = true;
    t.conformsTo = QString::fromLatin1(conforms);
    t.identifier = QString::fromLatin1(id);
    t.label = QString::fromLatin1(label);
    return t;
}

Table& table()
{
    static Table t = [] {
        Table b;
        b.pdf = make("application/pdf", ".pdf", "PDF ", "prvw", "", "com.adobe.pdf", "PDF");
        b.text = make("text/plain",
                      ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;"
                      ".text;.txt",
                      "TEXT", "????", "", "public.text", "Text");
        b.stp = make("template", ".stp", "TEXT", "", "", "public.text", "Template");
        b.sts = make("script", ".sts", "TEXT", "", "", "public.text", "Script");
        b.jpeg = make("image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw", "public.image",
                      "public.jpeg", "JPEG");
        b.png = make("image/png", ".png", "PNGf", "ogle", "public.image", "public.png", "PNG");
        b.tiff = make("image/tiff", ".jfx;.tif;.tiff", "TIFF", "????", "", "public.tiff", "TIFF");
        b.all = {&b.pdf, &b.text, &b.stp, &b.sts, &b.jpeg, &b.png, &b.tiff};
        return b;
    }();
    return t;
}

QStringList patterns(const FileType& t)
{
    QStringList out;
    for (const QString& e : t.extensions.split(';', Qt::SkipEmptyParts))
        out << "*" + e;
    return out;
}

} // namespace

QString FileType::filter() const { return label + " (" + patterns(*this).join(' ') + ")"; }

bool FileType::accepts(const QString& fileName) const
{
    const QString suffix = "." + QFileInfo(fileName).suffix();
    if (suffix.size() < 2)
        return false;
    for (const QString& e : extensions.split(';', Qt::SkipEmptyParts))
        if (suffix.compare(e, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void _Initialize() { table(); }

const FileType& Pdf() { return table().pdf; }
const FileType& Text() { return table().text; }
const FileType& Template() { return table().stp; }
const FileType& script() { return table().sts; }
const FileType& Jpeg() { return table().jpeg; }
const FileType& Png() { return table().png; }
const FileType& ImageTiff() { return table().tiff; }

const QList<const FileType*>& list() { return table().all; }

QString All()
{
    QStringList names;
    for (const FileType* t : list())
        names << t->name;
    return names.join(';');
}

const FileType* byName(const QString& name)
{
    for (const FileType* t : list())
        if (t->name.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

QString filterFor(const QString& names)
{
    QStringList filters, every;
    for (const QString& n : names.split(';', Qt::SkipEmptyParts))
        if (const FileType* t = byName(n.trimmed())) {
            filters << t->filter();
            every << patterns(*t);
        }
    // Several kinds: the first entry admits all of them at once.
    if (filters.size() > 1)
        filters.prepend("All supported files (" + every.join(' ') + ")");
    return filters.join(";;");
}

} // namespace FileTypes1
