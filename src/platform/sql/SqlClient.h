// Database client for importing tables (MariaDB/MySQL servers).
//
// Text arrives as Unicode (the connection uses utf8mb4). The password is used
// for the connection only: it is never stored, logged or put into a message.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace sql {
struct Connection;
}

// Rows of one query, read one at a time in server order.
class RecordSet
{
public:
    RecordSet();
    RecordSet(RecordSet&&) noexcept;
    RecordSet& operator=(RecordSet&&) noexcept;
    ~RecordSet();

    // Value of the named column in the current row as text: NULL gives "",
    // numbers and dates their server text form. Unknown name or no row: "".
    QString Field(const QString& name) const;
    // True when no current row is left.
    bool Eof() const;
    // Why the rows ended before the last one (a lost connection, an error the
    // server met while sending them); empty when they ended normally.
    QString ErrorMessage() const;
    void MoveNext();
    QStringList Columns() const;

    struct Data;

private:
    friend class SqlClient;
    std::unique_ptr<Data> d;
};

class SqlClient
{
public:
    SqlClient();
    ~SqlClient();
    SqlClient(const SqlClient&) = delete;
    SqlClient& operator=(const SqlClient&) = delete;

    // Connects (closing an earlier connection first). Port 0 uses the default.
    // False: ErrorMessage() holds the server's or library's message.
    bool Connect(const QString& host, int port, const QString& user, const QString& password,
                 const QString& database);
    QString ErrorMessage() const;
    bool IsConnected() const;

    // Names of the tables of the connected database, in server order. When
    // reading them fails, ErrorMessage() says why.
    QStringList ListTables();
    // Column names of `table` (the plain name as ListTables gives it; it is
    // quoted here), in table order; the list's size is the column count.
    QStringList ListColumns(const QString& table);
    // Runs a query. On failure the record set is at its end and ErrorMessage()
    // says why. Rows are streamed from the server as they are read; a failure
    // while reading them ends the record set with its own ErrorMessage().
    RecordSet Query(const QString& text);
    // Ends the connection; harmless twice.
    void Close();

    // `name` as a quoted identifier: in backquotes, backquotes inside doubled.
    static QString QuoteIdentifier(const QString& name);

private:
    std::shared_ptr<sql::Connection> conn_;
    QString error_;
};
