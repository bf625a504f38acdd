// Splitting a PDF into several files in the folder "Pages from <name>" beside
// it, by the page window's field:
//   "30"         runs of 30 pages (the last one shorter)
//   "1-20,35-60" one file per range, in the order written
//   "S3"         three sections: pages 1,4,7 ... / 2,5,8 ... / 3,6,9 ...
//   "PL"         the portrait pages, then the landscape pages
// Files are named "<name>_<group>.pdf"; a range's group name is built from
// its two page numbers, so every file stays inside the folder.
#pragma once

#include "pages/page_order/PageWriter.h"

#include <QList>
#include <QString>

class PdfEngine;

namespace page_order {

struct SplitGroup
{
    QString name;     // "1-30", "2", "Portrait"
    QList<int> pages; // in the order they are written
};

// The groups a field gives for a document of `count` pages whose page p is
// portrait when portrait(p) (only asked for "P..."); on a refusal the message
// goes to `refusal` and the result is empty.
QList<SplitGroup> splitGroups(const QString& field, int count,
                              const std::function<bool(int page)>& portrait, QString* refusal);

// The folder a split of `pdfIn` writes into.
QString splitFolderFor(const QString& pdfIn);

// Splits `pdfIn` by `field`. The field is checked before anything on disk
// changes; an existing folder is replaced only after "Over write <folder> ?"
// is answered Yes. False after a refusal (its message shown), a No, or a
// file that could not be read or written.
bool split_into_files(const QString& field, PdfEngine& engine, const QString& pdfIn,
                      const PageHooks& hooks);

} // namespace page_order
