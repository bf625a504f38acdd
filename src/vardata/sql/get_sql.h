// The "SQL to TSV" dialog: connects to a MariaDB/MySQL server, lists the
// tables of one database and copies a chosen table into a tab-separated data
// file (TableToTsv.h). The variable-data window's "SQL" button shows it with
// openSqlToTsv(); nothing comes back but the file it writes.
//
// "Connect to Database" is enabled while all five connection fields hold text
// (blanks count); the user name and the password are shown masked and are
// used for the connection only, never kept or written anywhere. The port is
// the number the port field begins with, cut to a whole number.
#pragma once

#include "platform/ui/Window.h"

#include <QString>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class SqlClient;

namespace vardata {

// The texts the five fields open with; nothing in the program sets them.
struct SqlDefaults
{
    QString host, port, db, user, pass;
};
SqlDefaults& default_sql();

} // namespace vardata

class get_sql : public ui::Window
{
    Q_OBJECT
public:
    get_sql();
    ~get_sql() override;

    void Event_Open();
    void connect_button_Action();
    void sql_table_Change();
    void convert_button_Action();
    void disconnect_button_Action();
    void close_button_Action();
    // The connect-button rule, run by every change of a connection field.
    void connectionFieldChange();

    // The client connection; absent until the first connect.
    SqlClient* db01() const { return m_db.get(); }

    template <class T> T* control(const char* name) const;

private:
    std::unique_ptr<SqlClient> m_db;
};

// The open dialog, or a new one (built and opened).
get_sql* get_sql_window();

namespace vardata {

// Registers the dialog "get_sql" with the dialog service.
void registerSqlDialog();
// Shows the dialog modally through the dialog service (the "SQL" button).
void openSqlToTsv();

} // namespace vardata

#include "platform/ui/Layout.h"

template <class T> T* get_sql::control(const char* name) const
{
    return ui::control<T>(this, QString::fromLatin1(name));
}
