#include "vardata/sql/TableToTsv.h"

#include "platform/sql/SqlClient.h"
#include "vardata/generator/DataLines.h"

namespace vardata {

namespace {

// TAB, CR and LF become blanks; true when there was one.
bool flatten(QString& value)
{
    bool changed = false;
    for (QChar& c : value)
        if (c == u'\t' || c == u'\r' || c == u'\n') {
            c = u' ';
            changed = true;
        }
    return changed;
}

} // namespace

QString tableFailure(const QString& table, const QString& why)
{
    return QStringLiteral("Unable to read the table %1 : %2").arg(table, why);
}

TsvResult writeTableTsv(SqlClient& db, const QString& table, const QStringList& columns,
                        const QString& target)
{
    TsvResult r;
    RecordSet rows = db.Query(QStringLiteral("SELECT * FROM ") + SqlClient::QuoteIdentifier(table));
    if (rows.Columns().isEmpty()) {
        r.message = tableFailure(table, db.ErrorMessage());
        return r;
    }
    generator::DataWriter out;
    if (!out.open(target, false, &r.message))
        return r;
    out.write(columns.join(QLatin1Char('\t')));
    for (; !rows.Eof(); rows.MoveNext()) {
        out.lineEnd();
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (i > 0)
                out.write(QChar(u'\t'));
            QString v = rows.Field(columns[i]);
            r.replaced += flatten(v);
            out.write(v);
        }
        ++r.rows;
    }
    if (!rows.ErrorMessage().isEmpty()) {
        r.message = tableFailure(table, rows.ErrorMessage());
        return r; // the writer goes without commit: no file
    }
    if (!out.commit(&r.message))
        return r;
    r.written = true;
    r.message = QStringLiteral("Tab Separated Vaule file named ") + generator::bareName(target)
        + QStringLiteral(" created.");
    if (r.replaced == 1)
        r.message += QStringLiteral("\r1 value held a TAB or a line break; it was written with blanks.");
    else if (r.replaced > 1)
        r.message += QStringLiteral("\r%1 values held a TAB or a line break; they were written with blanks.")
                         .arg(r.replaced);
    return r;
}

} // namespace vardata
