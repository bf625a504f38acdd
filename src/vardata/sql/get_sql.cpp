#include "vardata/sql/get_sql.h"

#include "app/FileTypes1.h"
#include "app/Numbers.h"
#include "platform/sql/SqlClient.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "vardata/sql/TableToTsv.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace {

const char* const kFields[] = {"sql_host", "sql_port", "sql_db", "sql_user", "sql_pass"};

QPointer<get_sql>& instance()
{
    static QPointer<get_sql> w;
    return w;
}

// The port text: its leading number cut toward zero, 0 when there is none.
int portOf(const QString& text)
{
    const double v = std::trunc(num::val(text));
    return v < 0 || v > 65535 ? 0 : int(v);
}

} // namespace

namespace vardata {

SqlDefaults& default_sql()
{
    static SqlDefaults d;
    return d;
}

} // namespace vardata

get_sql::get_sql() : ui::Window(QStringLiteral("get_sql"), nullptr, Kind::Dialog)
{
    setWindowTitle(QStringLiteral("SQL to TSV"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(600, 390);

    struct Row
    {
        const char* label;
        const char* labelName;
        const char* field;
        const char* text;
    };
    const Row rows[] = {
        {"MySQL Host", "Label1", "sql_host", "127.0.0.1"},
        {"MySQL Port", "Label2", "sql_port", "8889"},
        {"Database", "Label6", "sql_db", ""},
        {"Username", "Label3", "sql_user", ""},
        {"Password", "Label4", "sql_pass", ""},
    };
    int top = 30;
    for (const Row& r : rows) {
        auto* l = ui::place<QLabel>(this, r.labelName, r.label, 40, top, 140, 22);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* f = ui::place<QLineEdit>(this, r.field, r.text, 190, top, 300, 22);
        if (r.field == QLatin1String("sql_user") || r.field == QLatin1String("sql_pass"))
            f->setEchoMode(QLineEdit::Password);
        top += 32;
    }
    ui::place<QPushButton>(this, "connect_button", "Connect to Database", 190, 196, 170, 22);
    auto* tableLabel = ui::place<QLabel>(this, "Label5", "Table Name", 40, 236, 140, 22);
    tableLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::place<QComboBox>(this, "sql_table", {}, 190, 236, 300, 22);
    ui::place<QPushButton>(this, "convert_button", "Convert to TSV", 190, 276, 170, 22);
    ui::place<QPushButton>(this, "disconnect_button", "Disconnect Database", 190, 308, 170, 22);
    ui::place<QPushButton>(this, "close_button", "Close", 410, 348, 80, 22);
    for (const char* b : {"connect_button", "convert_button", "disconnect_button"})
        control<QPushButton>(b)->setEnabled(false);

    for (const char* f : kFields)
        connect(control<QLineEdit>(f), &QLineEdit::textChanged, this, [this] { connectionFieldChange(); });
    connect(control<QComboBox>("sql_table"), &QComboBox::currentIndexChanged, this,
            [this] { sql_table_Change(); });
    connect(control<QPushButton>("connect_button"), &QPushButton::clicked, this,
            [this] { connect_button_Action(); });
    connect(control<QPushButton>("convert_button"), &QPushButton::clicked, this,
            [this] { convert_button_Action(); });
    connect(control<QPushButton>("disconnect_button"), &QPushButton::clicked, this,
            [this] { disconnect_button_Action(); });
    connect(control<QPushButton>("close_button"), &QPushButton::clicked, this,
            [this] { close_button_Action(); });
}

get_sql::~get_sql() = default;

void get_sql::Event_Open()
{
    control<QPushButton>("connect_button")->setEnabled(false);
    const vardata::SqlDefaults& d = vardata::default_sql();
    const QString* texts[] = {&d.host, &d.port, &d.db, &d.user, &d.pass};
    for (int i = 0; i < 5; ++i)
        ui::setText(control<QLineEdit>(kFields[i]), *texts[i]);
    control<QPushButton>("disconnect_button")->setEnabled(false);
    control<QPushButton>("convert_button")->setEnabled(false);
}

void get_sql::connectionFieldChange()
{
    bool all = true;
    for (const char* f : kFields)
        all = all && !control<QLineEdit>(f)->text().isEmpty();
    control<QPushButton>("connect_button")->setEnabled(all);
}

void get_sql::sql_table_Change()
{
    control<QPushButton>("convert_button")->setEnabled(control<QComboBox>("sql_table")->currentIndex() > 0);
}

void get_sql::connect_button_Action()
{
    m_db = std::make_unique<SqlClient>();
    const bool ok = m_db->Connect(control<QLineEdit>("sql_host")->text(),
                                  portOf(control<QLineEdit>("sql_port")->text()),
                                  control<QLineEdit>("sql_user")->text(),
                                  control<QLineEdit>("sql_pass")->text(),
                                  control<QLineEdit>("sql_db")->text());
    if (!ok) {
        const QString why = m_db->ErrorMessage();
        m_db->Close();
        ui::dialogs().message(QStringLiteral("Error in Database connection : ") + why);
        return;
    }
    ui::dialogs().message(QStringLiteral("Database Connected"));
    const QStringList tables = m_db->ListTables();
    auto* list = control<QComboBox>("sql_table");
    {
        const QSignalBlocker block(list);
        list->clear();
        list->addItem(QStringLiteral("Select a Table"));
        list->addItems(tables);
        list->setCurrentIndex(0);
    }
    sql_table_Change();
    control<QPushButton>("disconnect_button")->setEnabled(true);
}

void get_sql::convert_button_Action()
{
    const QString table = control<QComboBox>("sql_table")->currentText();
    SqlClient none;
    SqlClient& db = m_db ? *m_db : none;
    const QStringList columns = db.ListColumns(table);
    if (columns.isEmpty()) {
        ui::dialogs().message(vardata::tableFailure(table, db.ErrorMessage()));
        return;
    }
    const QString target = ui::dialogs().saveFile({}, {}, table + QStringLiteral(".txt"),
                                                  FileTypes1::Text().filter(), {});
    if (target.isEmpty())
        return; // the connection stays open for the next table
    ui::dialogs().message(vardata::writeTableTsv(db, table, columns, target).message);
}

void get_sql::disconnect_button_Action()
{
    if (m_db)
        m_db->Close();
    auto* list = control<QComboBox>("sql_table");
    {
        const QSignalBlocker block(list);
        list->clear();
    }
    control<QPushButton>("connect_button")->setEnabled(true);
    control<QPushButton>("convert_button")->setEnabled(false);
    control<QPushButton>("disconnect_button")->setEnabled(false);
}

void get_sql::close_button_Action()
{
    if (m_db)
        m_db->Close();
    close();
}

get_sql* get_sql_window()
{
    QPointer<get_sql>& w = instance();
    if (!w || w->property("tvClosed").toBool()) {
        w = new get_sql;
        w->Event_Open();
    }
    return w;
}

namespace vardata {

void registerSqlDialog()
{
    ui::registerDialog(QStringLiteral("get_sql"), [](const QVariantMap&) {
        QPointer<get_sql> d(get_sql_window());
        ui::runModal(d);
        if (d)
            d->deleteLater();
        return QVariantMap();
    });
}

void openSqlToTsv() { ui::dialogs().runDialog(QStringLiteral("get_sql"), {}); }

} // namespace vardata
