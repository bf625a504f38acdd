// The page description dialog: nine parts in and out, the bracket check, a
// "^" typed into a part, the "Add" tokens at the insertion point, CLEAR and
// Default; and how a caller edits a text through the dialog service.
#include "../window/AlbumFixture.h"
#include "albums/dialogs/DescriptionText.h"
#include "albums/dialogs/get_album_desc.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

using albums::get_album_desc;
namespace desc = albums::description;

namespace {

const QString kSample = "Order No. {Order No.} Dt. [date]^[album] [filename]^Page : [r][page][k]";

class DescriptionTest : public ::testing::Test
{
protected:
    void SetUp() override { Module1::reset(); }
    void TearDown() override
    {
        delete d.data();
        QTest::qWait(1);
        Module1::reset();
    }
    // A dialog opened on `text`, shown offscreen.
    get_album_desc* open(const QString& text)
    {
        Module1::get_input_text = text;
        d = new get_album_desc;
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        return d;
    }
    void press(const char* button) { d->findChild<QPushButton*>(button)->click(); }
    QString part(int k) const { return d->TextArea(k)->toPlainText(); }
    void choose(const char* row)
    {
        const int i = d->PopupMenu1->findText(row);
        ASSERT_GE(i, 0) << row;
        d->PopupMenu1->setCurrentIndex(i);
    }
    QPointer<get_album_desc> d;
};

} // namespace

TEST(DescriptionText, BracketsAreCountedApartAndTheFirstFaultWins)
{
    const struct { const char* text; const char* result; } table[] = {
        {")(", "Curved brackets not balanced"},  // below zero at once
        {"(]", "Square brackets not balanced"},  // found during the walk
        {"([", "Curved brackets not balanced"},  // curved tested first at the end
        {"[", "Square brackets not balanced"},
        {"{", "Flower brackets not balanced"},
        {"}{", "Flower brackets not balanced"},
        {"([)]", "ok"},                          // kinds do not nest
        {"", "ok"},
        {"[r]PAGE [page] {user variable}", "ok"},
    };
    for (const auto& t : table)
        EXPECT_EQ(desc::check_brackets(t.text), t.result) << t.text;
}

TEST(DescriptionText, AlwaysNinePartsAndEightCarets)
{
    EXPECT_EQ(desc::parts(""), QStringList(9));
    EXPECT_EQ(desc::join({}), "^^^^^^^^");
    EXPECT_EQ(desc::join(desc::parts(kSample)), kSample + "^^^^^^");
    EXPECT_EQ(desc::parts("1^2^3^4^5^6^7^8^9^10^11").join('^'), "1^2^3^4^5^6^7^8^9");
    EXPECT_EQ(desc::messageSuffix(2), " in Bottom Centre Aligned description.");
    EXPECT_EQ(desc::messageSuffix(9), " in Sheet Right Aligned description.");
    EXPECT_EQ(desc::defaultText().size(), 101);
    EXPECT_EQ(desc::tokens().size(), 23);
    EXPECT_EQ(QString(desc::tokens()[7].row), "Page Nunber");
}

TEST_F(DescriptionTest, TheWindowAsBuilt)
{
    open("");
    EXPECT_EQ(d->windowTitle(), "Album Page Description");
    EXPECT_EQ(d->size(), QSize(550, 404));
    EXPECT_EQ(d->TabPanel1->count(), 3);
    EXPECT_EQ(d->TabPanel1->currentIndex(), 0);
    EXPECT_EQ(d->PopupMenu1->count(), 23);
    EXPECT_EQ(d->PopupMenu1->currentText(), "Select");
    EXPECT_TRUE(d->brackets->isChecked());
    EXPECT_FALSE(d->clear_all->isChecked());
    EXPECT_EQ(d->defaultButton(), nullptr);
    EXPECT_EQ(d->cancelButton(), nullptr);
    EXPECT_EQ(d->focusWidget(), d->TextArea(1));
    EXPECT_EQ(d->cfield, "l");
    EXPECT_EQ(d->ix, 0);
    EXPECT_EQ(d->verbs.value(22), "{user variable}");
    EXPECT_TRUE(d->TextArea(5)->tabChangesFocus());
}

TEST_F(DescriptionTest, OkJoinsNinePartsCancelAndCloseKeepTheText)
{
    open("");
    press("PushButton1");
    EXPECT_EQ(Module1::get_input_text, "^^^^^^^^");
    EXPECT_FALSE(d->isVisible());

    open(kSample);
    EXPECT_EQ(part(1), "Order No. {Order No.} Dt. [date]");
    EXPECT_EQ(part(3), "Page : [r][page][k]");
    EXPECT_EQ(part(4), "");
    press("PushButton1");
    EXPECT_EQ(Module1::get_input_text, kSample + "^^^^^^");

    const QString eleven = "1^2^3^4^5^6^7^8^9^10^11";
    open(eleven);
    EXPECT_EQ(part(9), "9");
    press("PushButton1");
    EXPECT_EQ(Module1::get_input_text, "1^2^3^4^5^6^7^8^9");

    open(eleven);
    ui::setText(d->TextArea(2), "changed");
    press("PushButton2");
    EXPECT_EQ(Module1::get_input_text, eleven);

    open(eleven);
    ui::setText(d->TextArea(2), "changed");
    d->close();
    EXPECT_EQ(Module1::get_input_text, eleven);

    // Line breaks stay inside their part.
    open("");
    ui::setText(d->TextArea(4), "one\ntwo");
    press("PushButton1");
    EXPECT_EQ(desc::parts(Module1::get_input_text)[3], "one\ntwo");
}

TEST_F(DescriptionTest, OnlyTheFirstUnbalancedBoxIsReported)
{
    open("");
    ui::setText(d->TextArea(6), "(top right");
    ui::setText(d->TextArea(2), "[bottom centre");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Square brackets not balanced in Bottom Centre Aligned description.");
        press("PushButton1");
    }
    ASSERT_TRUE(d);
    EXPECT_EQ(Module1::get_input_text, "");
    EXPECT_EQ(d->TabPanel1->currentIndex(), 0);
    ui::setText(d->TextArea(2), "[bottom centre]");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Curved brackets not balanced in Top Right Aligned description.");
        press("PushButton1");
    }
    ASSERT_TRUE(d);
    d->brackets->setChecked(false);
    press("PushButton1");
    EXPECT_EQ(Module1::get_input_text, "^[bottom centre]^^^^(top right^^^");
}

// A "^" would split its part when the text is read again: OK refuses it and
// names the box, also with the bracket check off.
TEST_F(DescriptionTest, ACaretInAPartIsRefused)
{
    open("a^b");
    ui::setText(d->TextArea(7), "x^y");
    d->brackets->setChecked(false);
    ScriptedDialogs dialogs;
    dialogs.expectMessage("\"^\" cannot be used in Sheet Left Aligned description.");
    press("PushButton1");
    ASSERT_TRUE(d);
    EXPECT_EQ(Module1::get_input_text, "a^b");
}

TEST_F(DescriptionTest, TokensGoToTheSharedInsertionPoint)
{
    open("text");
    choose("Album Name");
    choose("Date");
    EXPECT_EQ(part(1), "[album][date]text");
    EXPECT_EQ(d->TextArea(1)->textCursor().position(), 13);
    EXPECT_EQ(d->ix, 13);
    EXPECT_EQ(d->PopupMenu1->currentText(), "Date") << "the pop-up is not set back";

    // A click after the fifth character of a Bottom part, then "Red".
    ui::setText(d->TextArea(2), "abcdefghij");
    QTextCursor at(d->TextArea(2)->document());
    at.setPosition(5);
    const QPoint point = d->TextArea(2)->cursorRect(at).center();
    QTest::mouseClick(d->TextArea(2)->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(d->cfield, "c");
    EXPECT_EQ(d->ix, 5);
    choose("Red");
    EXPECT_EQ(part(2), "abcde[r]fghij");
    EXPECT_EQ(d->TextArea(2)->textCursor().position(), 8);

    // A key anywhere puts the next token at the end.
    QTextCursor middle = d->TextArea(2)->textCursor();
    middle.setPosition(2);
    d->TextArea(2)->setTextCursor(middle);
    QTest::keyClick(d->TextArea(2), Qt::Key_Z);
    choose("User Variable");
    EXPECT_EQ(part(2), "abzcde[r]fghij{user variable}");

    // The column is kept across tabs (the pop-up has the focus, as after a
    // choice in it): "c" on the Sheet tab is part 8.
    d->PopupMenu1->setFocus();
    d->TabPanel1->setCurrentIndex(2);
    EXPECT_EQ(d->cfield, "c");
    choose("Green");
    EXPECT_EQ(part(8), "[g]");
    EXPECT_EQ(d->ix, 14 + 15 + 3) << "moved on even past the end of the part";

    // "Select" inserts nothing and leaves the point.
    const int ix = d->ix;
    choose("Select");
    EXPECT_EQ(part(8), "[g]");
    EXPECT_EQ(d->ix, ix);
}

TEST_F(DescriptionTest, ClearEmptiesThePartOrTheShownTab)
{
    open("1^2^3^4^5^6^7^8^9");
    press("PushButton6");
    EXPECT_EQ(part(1), "") << "right after opening the Bottom left part";
    EXPECT_EQ(part(2), "2");
    d->TabPanel1->setCurrentIndex(2);
    d->clear_all->setChecked(true);
    press("PushButton6");
    for (int k = 7; k <= 9; ++k)
        EXPECT_EQ(part(k), "") << k;
    for (int k = 2; k <= 6; ++k)
        EXPECT_EQ(part(k), QString::number(k)) << k;
}

TEST_F(DescriptionTest, DefaultAsksOnlyWhenATextWasHandedIn)
{
    open("");
    ui::setText(d->TextArea(5), "typed since");
    d->TabPanel1->setCurrentIndex(1);
    press("PushButton22"); // no question
    EXPECT_EQ(part(1), "[r]Order No. [order]   Date - [date]");
    EXPECT_EQ(part(2), "Substrate-[substrate]     Lamination-[lamination]");
    EXPECT_EQ(part(3), "[r]PAGE [page]");
    EXPECT_EQ(part(5), "");
    EXPECT_EQ(d->TabPanel1->currentIndex(), 1) << "the tab shown stays";
    choose("User Variable");
    EXPECT_EQ(part(4), "{user variable}") << "the focus went to column l";
    d->close();

    open("^^^^^^^^");
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(false, "Replace description with default description ?");
        press("PushButton22");
    }
    EXPECT_EQ(part(1), "");
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true, "Replace description with default description ?");
        press("PushButton22");
    }
    EXPECT_EQ(part(3), "[r]PAGE [page]");
}

// Callers go through the dialog service: the text comes back unchanged after
// CANCEL and as nine parts after OK.
TEST_F(DescriptionTest, EditingThroughTheRegisteredDialog)
{
    albums::registerDescriptionDialog();
    EXPECT_TRUE(ui::hasDialog("get_album_desc"));
    const char* button = "PushButton2";
    ui::setModalRunner([&button](QWidget* w) {
        w->findChild<QPushButton*>(button)->click();
        return 0;
    });
    EXPECT_EQ(albums::editDescription(kSample), kSample);
    button = "PushButton1";
    EXPECT_EQ(albums::editDescription(kSample), kSample + "^^^^^^");
    ui::setModalRunner({});
    QTest::qWait(1);
}
