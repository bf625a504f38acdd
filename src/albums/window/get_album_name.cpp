#include "albums/window/get_album_name.h"

#include "albums/window/AlbumWindow.h"
#include "app/Module1.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace albums {

namespace {

const QString kName = QStringLiteral("get_album_name");

// Bold, 14 pixels, as the dialog's captions and grid fields are.
void large(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    f.setPixelSize(14);
    w->setFont(f);
}

QLabel* caption(QWidget* parent, const char* name, const char* text, QRect g, Qt::Alignment align)
{
    auto* l = ui::place<QLabel>(parent, QString::fromLatin1(name), QString::fromLatin1(text), g.x(), g.y(),
                                g.width(), g.height());
    l->setAlignment(align | Qt::AlignVCenter);
    large(l);
    return l;
}

QLineEdit* field(QWidget* parent, const char* name, const QString& text, QRect g)
{
    return ui::place<QLineEdit>(parent, QString::fromLatin1(name), text, g.x(), g.y(), g.width(), g.height());
}

QLineEdit* gridField(QWidget* parent, const char* name, QRect g)
{
    auto* f = field(parent, name, {}, g);
    f->setReadOnly(true);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    large(f);
    return f;
}

} // namespace

get_album_name::get_album_name(const AlbumWindow* opener, QWidget* parent)
    : ui::Window(kName, parent, Kind::Dialog), m_opener(opener)
{
    setWindowTitle(QStringLiteral("Album Name"));
    // No close, minimise or maximise box: OK and CANCEL are the only ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(394, 280);
    // Creation order is the keyboard order.
    setTabOrderByPlace(false);

    auto* ok = ui::place<QPushButton>(this, QStringLiteral("PushButton1"), QStringLiteral("OK"), 203, 240, 80, 20);
    album_name = field(this, "album_name", QStringLiteral("album"), {111, 45, 169, 22});
    auto* cancel =
        ui::place<QPushButton>(this, QStringLiteral("PushButton2"), QStringLiteral("CANCEL"), 111, 240, 80, 20);
    caption(this, "Label1", "Album Name", {0, 20, 394, 20}, Qt::AlignHCenter);
    order_no = field(this, "order_no", {}, {111, 105, 169, 22});
    caption(this, "Label2", "Order Number", {0, 80, 394, 20}, Qt::AlignHCenter);
    cust_name = field(this, "cust_name", {}, {111, 165, 169, 22});
    caption(this, "Label3", "Customer Name", {137, 140, 120, 20}, Qt::AlignHCenter);
    nrows = gridField(this, "nrows", {131, 200, 44, 22});
    caption(this, "Label4", "Rows", {69, 200, 55, 20}, Qt::AlignRight);
    ncols = gridField(this, "ncols", {261, 200, 44, 22});
    caption(this, "Label5", "Columns", {183, 200, 70, 20}, Qt::AlignRight);
    setDefaultButton(ok);

    connect(ok, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(cancel, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    Event_Open();
}

void get_album_name::Event_Open()
{
    album_name->setText(QStringLiteral("album"));
    // The grid of the job's window as it stands.
    nrows->setText(m_opener ? m_opener->control<QLineEdit>("rows")->text() : QString());
    ncols->setText(m_opener ? m_opener->control<QLineEdit>("columns")->text() : QString());
}

void get_album_name::PushButton1_Action()
{
    const std::pair<QLineEdit*, const char*> fields[] = {
        {album_name, "Album Name"}, {order_no, "Order Number"}, {cust_name, "Customer Name"}};
    for (const auto& [f, caption] : fields) {
        if (f->text().contains(QLatin1Char('~'))) {
            ui::dialogs().message(QStringLiteral("The %1 cannot hold \"~\".").arg(QString::fromLatin1(caption)));
            f->setFocus();
            return;
        }
    }
    Module1::user_input = album_name->text() + QLatin1Char('~') + order_no->text() + QLatin1Char('~')
        + cust_name->text();
    emit stored();
    close();
}

void get_album_name::PushButton2_Action()
{
    Module1::user_input.clear();
    close();
}

QString get_album_name::ask(AlbumWindow& opener)
{
    Module1::user_input.clear();
    const QVariantMap out =
        ui::dialogs().runDialog(kName, {{QStringLiteral("opener"), QVariant::fromValue<QObject*>(&opener)}});
    Module1::user_input = out.value(QStringLiteral("user_input")).toString();
    return Module1::user_input;
}

void get_album_name::registerDialog()
{
    ui::registerDialog(kName, [](const QVariantMap& in) {
        auto* opener = qobject_cast<AlbumWindow*>(in.value(QStringLiteral("opener")).value<QObject*>());
        auto* d = new get_album_name(opener, opener);
        bool accepted = false;
        QObject::connect(d, &get_album_name::stored, [&accepted] { accepted = true; });
        QPointer<get_album_name> alive(d);
        ui::runModal(d);
        if (alive)
            alive->deleteLater(); // also when a runner returned without closing it
        return QVariantMap{{QStringLiteral("accepted"), accepted},
                           {QStringLiteral("user_input"), Module1::user_input}};
    });
}

} // namespace albums
