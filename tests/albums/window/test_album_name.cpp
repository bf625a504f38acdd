// The "Album Name" dialog: what it shows when it opens (the opener's grid
// included), what OK and CANCEL leave in Module1::user_input, the "~" it
// refuses, its keys, and a job asking through the dialog service.
#include "AlbumFixture.h"
#include "albums/AlbumWindows.h"
#include "albums/window/get_album_name.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using albums::get_album_name;

namespace {

struct Typed
{
    const char* album;
    const char* order;
    const char* customer;
};

void type(get_album_name& d, const Typed& t)
{
    d.album_name->setText(t.album);
    d.order_no->setText(t.order);
    d.cust_name->setText(t.customer);
}

} // namespace

TEST_F(AlbumTest, TheNameDialogAsItOpens)
{
    build();
    ui::setText(c<QLineEdit>("rows"), "3");
    ui::setText(c<QLineEdit>("columns"), " 2x");
    get_album_name d(w);
    EXPECT_EQ(d.windowTitle(), "Album Name");
    EXPECT_EQ(d.size(), QSize(394, 280));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_FALSE(d.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                    | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(d.album_name->text(), "album");
    EXPECT_EQ(d.order_no->text(), "");
    EXPECT_EQ(d.cust_name->text(), "");
    EXPECT_EQ(d.nrows->text(), "3") << "the opener's grid as it stands";
    EXPECT_EQ(d.ncols->text(), " 2x");
    EXPECT_TRUE(d.nrows->isReadOnly());
    EXPECT_TRUE(d.ncols->isReadOnly());
    EXPECT_FALSE(d.album_name->isReadOnly());
    EXPECT_EQ(d.defaultButton(), d.findChild<QPushButton*>("PushButton1"));
    EXPECT_EQ(d.cancelButton(), nullptr) << "no key cancels";
    const struct { const char* name; const char* text; QRect place; } controls[] = {
        {"PushButton1", "OK", {203, 240, 80, 20}},     {"album_name", "album", {111, 45, 169, 22}},
        {"PushButton2", "CANCEL", {111, 240, 80, 20}}, {"Label1", "Album Name", {0, 20, 394, 20}},
        {"order_no", "", {111, 105, 169, 22}},         {"Label2", "Order Number", {0, 80, 394, 20}},
        {"cust_name", "", {111, 165, 169, 22}},        {"Label3", "Customer Name", {137, 140, 120, 20}},
        {"nrows", "3", {131, 200, 44, 22}},            {"Label4", "Rows", {69, 200, 55, 20}},
        {"ncols", " 2x", {261, 200, 44, 22}},          {"Label5", "Columns", {183, 200, 70, 20}},
    };
    QStringList order;
    for (const auto& k : controls) {
        auto* control = d.findChild<QWidget*>(k.name);
        ASSERT_TRUE(control) << k.name;
        EXPECT_EQ(ui::caption(control), k.text) << k.name;
        EXPECT_EQ(control->geometry(), k.place) << k.name;
        order << k.name;
    }
    // Created in the table's order, which is the keyboard order.
    QStringList created;
    for (QObject* o : d.children())
        if (order.contains(o->objectName()))
            created << o->objectName();
    EXPECT_EQ(created, order);
    EXPECT_TRUE(d.findChild<QLabel*>("Label1")->font().bold());
    EXPECT_EQ(d.findChild<QLabel*>("Label3")->font().pixelSize(), 14);

    get_album_name alone(nullptr);
    EXPECT_EQ(alone.nrows->text(), "");
}

// OK hands the three texts on exactly as typed; CANCEL the empty text.
TEST_F(AlbumTest, TheNameDialogsAnswer)
{
    const struct { Typed typed; const char* user_input; } cases[] = {
        {{"Wedding", "12", "Smith"}, "Wedding~12~Smith"},
        {{"", "", ""}, "~~"},
        {{" Wedding ", " 12", "Smith  "}, " Wedding ~ 12~Smith  "},
        {{"Ann & Bob", "A/17", "Müller"}, "Ann & Bob~A/17~Müller"},
    };
    ScriptedDialogs dialogs; // OK and CANCEL say nothing
    for (const auto& k : cases) {
        Module1::user_input = "stale";
        auto* d = new get_album_name(nullptr);
        QPointer<get_album_name> alive(d);
        type(*d, k.typed);
        d->findChild<QPushButton*>("PushButton1")->click();
        EXPECT_EQ(Module1::user_input, QString::fromUtf8(k.user_input));
        EXPECT_TRUE(d->property("tvClosed").toBool());
        QTest::qWait(1);
        EXPECT_FALSE(alive) << "each job gets a fresh dialog";
    }
    Module1::user_input = "stale";
    get_album_name d(nullptr);
    type(d, {"Wedding", "12", "Smith"});
    d.findChild<QPushButton*>("PushButton2")->click();
    EXPECT_EQ(Module1::user_input, "");
    EXPECT_TRUE(d.property("tvClosed").toBool());
}

// A "~" in a field would move the fields the writer reads by place: OK
// refuses it, names the field, and the dialog stays.
TEST_F(AlbumTest, TheNameDialogRefusesATilde)
{
    const struct { Typed typed; const char* message; } cases[] = {
        {{"Wed~ding", "12", "Smith"}, "The Album Name cannot hold \"~\"."},
        {{"Wedding", "~12", "Smith"}, "The Order Number cannot hold \"~\"."},
        {{"Wedding", "12", "Smith~Jones"}, "The Customer Name cannot hold \"~\"."},
    };
    for (const auto& k : cases) {
        Module1::user_input = "";
        get_album_name d(nullptr);
        type(d, k.typed);
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(k.message);
            d.findChild<QPushButton*>("PushButton1")->click();
        }
        EXPECT_FALSE(d.property("tvClosed").toBool()) << k.message;
        EXPECT_EQ(Module1::user_input, "");
    }
}

// Return presses OK from any field; Escape does nothing.
TEST_F(AlbumTest, TheNameDialogsKeys)
{
    ScriptedDialogs dialogs;
    for (const char* field : {"album_name", "order_no", "cust_name"}) {
        auto* d = new get_album_name(nullptr);
        QPointer<get_album_name> alive(d);
        d->show();
        type(*d, {"Wedding", "12", "Smith"});
        auto* f = d->findChild<QLineEdit*>(field);
        f->setFocus();
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_FALSE(d->property("tvClosed").toBool()) << field;
        Module1::user_input.clear();
        QTest::keyClick(f, Qt::Key_Return);
        EXPECT_EQ(Module1::user_input, "Wedding~12~Smith") << field;
        EXPECT_TRUE(!alive || alive->property("tvClosed").toBool()) << field;
        delete alive.data();
    }
}

// A job asks through the dialog service: user_input is emptied first, the
// dialog shows the opener's grid, and what it leaves is the job's answer.
TEST_F(AlbumTest, AJobAsksTheAlbumName)
{
    build();
    ui::setText(c<QLineEdit>("rows"), "4");
    ui::setText(c<QLineEdit>("columns"), "2");
    {
        ScriptedDialogs dialogs;
        dialogs.expectDialog("get_album_name", {{"accepted", true}, {"user_input", "Wedding~12~Smith"}});
        Module1::user_input = "earlier";
        EXPECT_EQ(get_album_name::ask(*w), "Wedding~12~Smith");
        EXPECT_EQ(Module1::user_input, "Wedding~12~Smith");
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_EQ(dialogs.calls()[0].inputs.value("opener").value<QObject*>(), w.data());
    }

    // The real dialog through the service, twice: each time a fresh one.
    registerAlbumWindows();
    ASSERT_TRUE(ui::hasDialog("get_album_name"));
    QStringList seen;
    ui::setModalRunner([&seen](QWidget* win) {
        auto* d = qobject_cast<get_album_name*>(win);
        seen << QString("%1|%2|%3|%4|%5").arg(Module1::user_input, d->album_name->text(), d->order_no->text(),
                                             d->nrows->text(), d->ncols->text());
        d->order_no->setText("A-17");
        d->findChild<QPushButton*>(seen.size() == 1 ? "PushButton1" : "PushButton2")->click();
        return 0;
    });
    Module1::user_input = "earlier";
    EXPECT_EQ(get_album_name::ask(*w), "album~A-17~");
    EXPECT_EQ(get_album_name::ask(*w), "") << "CANCEL";
    ui::setModalRunner({});
    EXPECT_EQ(seen, (QStringList{"|album||4|2", "|album||4|2"}));
}
