#include "SqlClient.h"

#include <mysql.h>

#include <QHash>

#include <algorithm>
#include <cstring>

namespace sql {

struct Connection
{
    MYSQL* handle = nullptr;
    ~Connection()
    {
        if (handle)
            mysql_close(handle);
    }
};

} // namespace sql

namespace {

QString messageOf(MYSQL* h)
{
    const char* m = h ? mysql_error(h) : nullptr;
    return m && *m ? QString::fromUtf8(m) : QStringLiteral("Database error");
}

} // namespace

struct RecordSet::Data
{
    std::shared_ptr<sql::Connection> conn; // keeps the handle alive while rows stream
    MYSQL_RES* result = nullptr;
    QStringList columns;
    QHash<QString, int> index;
    QStringList row;
    bool atEnd = true;
    QString error; // why the rows ended early

    ~Data()
    {
        if (result)
            mysql_free_result(result); // reads and drops any unread rows
    }
    void fetch()
    {
        row.clear();
        MYSQL_ROW r = result ? mysql_fetch_row(result) : nullptr;
        if (!r) {
            // No row: the end, or a failure the library reports only here.
            if (result && conn && mysql_errno(conn->handle) != 0)
                error = messageOf(conn->handle);
            atEnd = true;
            return;
        }
        const unsigned long* lengths = mysql_fetch_lengths(result);
        const int n = int(columns.size());
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << (r[i] ? QString::fromUtf8(r[i], qsizetype(lengths[i])) : QString());
        atEnd = false;
    }
};

RecordSet::RecordSet() : d(std::make_unique<Data>()) {}
RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;
RecordSet::~RecordSet() = default;

QString RecordSet::Field(const QString& name) const
{
    if (!d || d->atEnd)
        return {};
    auto it = d->index.constFind(name);
    if (it == d->index.cend()) {
        // Column names compare without regard to case, as the server does.
        for (int i = 0; i < d->columns.size(); ++i)
            if (d->columns[i].compare(name, Qt::CaseInsensitive) == 0)
                return d->row.value(i);
        return {};
    }
    return d->row.value(*it);
}

bool RecordSet::Eof() const { return !d || d->atEnd; }

QString RecordSet::ErrorMessage() const { return d ? d->error : QString(); }

void RecordSet::MoveNext()
{
    if (d && !d->atEnd)
        d->fetch();
}

QStringList RecordSet::Columns() const { return d ? d->columns : QStringList(); }

SqlClient::SqlClient() = default;

SqlClient::~SqlClient() = default;

bool SqlClient::Connect(const QString& host, int port, const QString& user, const QString& password,
                        const QString& database)
{
    Close();
    error_.clear();
    auto conn = std::make_shared<sql::Connection>();
    conn->handle = mysql_init(nullptr);
    if (!conn->handle) {
        error_ = QStringLiteral("Out of memory");
        return false;
    }
    mysql_optionsv(conn->handle, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    const QByteArray h = host.toUtf8(), u = user.toUtf8(), db = database.toUtf8();
    QByteArray pw = password.toUtf8();
    const unsigned int p = port > 0 && port < 65536 ? unsigned(port) : 0;
    MYSQL* ok = mysql_real_connect(conn->handle, h.constData(), u.constData(), pw.constData(),
                                   db.isEmpty() ? nullptr : db.constData(), p, nullptr, 0);
    std::fill(pw.begin(), pw.end(), '\0');
    if (!ok) {
        error_ = messageOf(conn->handle);
        return false;
    }
    conn_ = std::move(conn);
    return true;
}

QString SqlClient::ErrorMessage() const { return error_; }

bool SqlClient::IsConnected() const { return conn_ != nullptr; }

QString SqlClient::QuoteIdentifier(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + q + QLatin1Char('`');
}

RecordSet SqlClient::Query(const QString& text)
{
    RecordSet rs;
    if (!conn_) {
        error_ = QStringLiteral("Not connected to a database");
        return rs;
    }
    const QByteArray q = text.toUtf8();
    MYSQL* h = conn_->handle;
    if (mysql_real_query(h, q.constData(), (unsigned long)q.size()) != 0) {
        error_ = messageOf(h);
        return rs;
    }
    MYSQL_RES* res = mysql_use_result(h);
    if (!res) {
        if (mysql_field_count(h) != 0)
            error_ = messageOf(h);
        return rs; // a statement without rows
    }
    rs.d->conn = conn_;
    rs.d->result = res;
    const unsigned int n = mysql_num_fields(res);
    const MYSQL_FIELD* fields = mysql_fetch_fields(res);
    for (unsigned int i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(fields[i].name, qsizetype(fields[i].name_length));
        rs.d->columns << name;
        if (!rs.d->index.contains(name))
            rs.d->index.insert(name, int(i));
    }
    rs.d->fetch();
    return rs;
}

namespace {

// The first column of every row; `error` gets why reading stopped early.
QStringList firstColumn(RecordSet rs, QString& error)
{
    QStringList names;
    const QStringList cols = rs.Columns();
    if (cols.isEmpty())
        return names;
    for (; !rs.Eof(); rs.MoveNext())
        names << rs.Field(cols.first());
    if (!rs.ErrorMessage().isEmpty())
        error = rs.ErrorMessage();
    return names;
}

} // namespace

QStringList SqlClient::ListTables()
{
    return firstColumn(Query(QStringLiteral("SHOW TABLES")), error_);
}

QStringList SqlClient::ListColumns(const QString& table)
{
    return firstColumn(Query(QStringLiteral("SHOW COLUMNS FROM ") + QuoteIdentifier(table)), error_);
}

void SqlClient::Close() { conn_.reset(); }
