// One database table as a tab-separated data file: the column names on the
// first line, then one line per row in the order the server sends them,
// values in the order of the column list, a line end before each row and none
// after the last (a table without rows gives the heading alone).
//
// A value holding a TAB, CR or LF would break its record over fields or lines:
// each such character is written as a blank, and the result counts the values
// that held one. The file is written whole or not at all: a failed query or
// write leaves no file behind and names the table or the file.
#pragma once

#include <QString>
#include <QStringList>

class SqlClient;

namespace vardata {

struct TsvResult
{
    bool written = false;
    qint64 rows = 0;
    qint64 replaced = 0; // values that held a TAB, CR or LF
    QString message;     // the closing message, or the failure
};

// The failure message of a table that cannot be read.
QString tableFailure(const QString& table, const QString& why);

// Writes `table` (its plain name; quoted here) of the connected client to
// `target`, with `columns` as the client listed them.
TsvResult writeTableTsv(SqlClient& db, const QString& table, const QStringList& columns,
                        const QString& target);

} // namespace vardata
