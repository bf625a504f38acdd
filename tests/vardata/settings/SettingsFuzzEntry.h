// One fuzz input through the settings-record readers, taken as an item line.
// Both readers must end on anything; appending must take exactly the rows of
// the "variable_box" items; every row has twelve cells; and whatever the
// writer accepts of a read must read back to the same record (writing what
// was read, reading it and writing again gives the same lines). Shared by the
// libFuzzer target and the seed replayer test.
#pragma once

#include "vardata/settings/RecordReader.h"
#include "vardata/settings/RecordWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace settingsfuzz {

// Empty when every rule held, else the rule that broke.
inline std::string run(const uint8_t* data, size_t size)
{
    using namespace vardata::settings;
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const Item& item : readOlderItemLine(line))
        for (const QStringList& row : item.rows)
            if (row.size() != kElementColumns)
                return "an older row without twelve cells";
    const QList<Item> items = readItemLine(line);
    TextTable rows;
    for (const Item& item : items)
        rows << item.rows;
    for (const QStringList& row : rows)
        if (row.size() != kElementColumns)
            return "a row without twelve cells";
    if (readAppendedRows(line) != rows)
        return "appending took other rows than the record holds";
    const WriteResult first = writeRecord(lastValues(items));
    if (!first.ok())
        return {};
    const WriteResult second = writeRecord(lastValues(readItemLine(first.lines.value(1))));
    if (!second.ok() || second.lines != first.lines)
        return "a written record did not read back as it was";
    return {};
}

} // namespace settingsfuzz
