// The file types that the windows hand to open and save dialogs and to drop
// targets, so that only files of those kinds can be chosen or dropped.
#pragma once

#include <QString>
#include <QStringList>

namespace FileTypes1 {

struct FileType
{
    QString name;        // stands for the type wherever a filter text is expected
    QString extensions;  // ".pdf" or ".jpg;.jpeg", separated by ";"
    QString macType;     // platform metadata, kept for completeness
    QString macCreator;
    QString mimeType;    // empty for every type here
    bool imported = true;
    QString conformsTo;
    QString identifier;
    QString label;       // shown in the dialogs' filter list

    // "PDF (*.pdf)": a dialog filter admitting exactly the extensions.
    QString filter() const;
    // Whether a file name carries one of the extensions (case ignored).
    bool accepts(const QString& fileName) const;
};

// Builds the seven types; the program calls it once before anything else.
// Calling it again changes nothing.
void _Initialize();

const FileType& Pdf();
const FileType& Text();
const FileType& Template();
const FileType& script();
const FileType& Jpeg();
const FileType& Png();
const FileType& ImageTiff();

// The seven names joined by ";" in the order above.
QString All();
// The seven types in that order.
const QList<const FileType*>& list();

// Dialog filter for one type name or several joined by ";" (as All() gives);
// unknown names are left out.
QString filterFor(const QString& names);
// The type of that name, or nullptr.
const FileType* byName(const QString& name);

} // namespace FileTypes1
