// Sorting the records by the "Sort" setting. QtCore only.
#pragma once

#include <QString>
#include <QStringList>

namespace vardata {

// Sorts `filedata` by the setting "f[,fill];f[,fill];..." (field numbers from
// 1, the first item most significant). Each item's values are brought to the
// item's widest value: the fill text repeated in front, or blanks behind when
// there is no fill. The keys join the items' values and compare as texts
// (letter case ignored); records with equal keys keep their order. Every
// record gets TAB and its key appended, and `head` gets "sort_column".
void sortRecords(QStringList& filedata, QStringList& head, const QString& setting);

} // namespace vardata
