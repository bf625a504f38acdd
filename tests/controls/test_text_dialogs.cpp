// "User Text", "Text Input" and the variable values dialog: opening from the
// shared property, OK storing the text, Cancel storing nothing.
#include "DialogHelpers.h"
#include "ScriptedDialogs.h"
#include "app/Module1.h"
#include "controls/VariableText.h"
#include "controls/get_input.h"
#include "controls/get_user_input.h"
#include "controls/get_variables.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class TextDialogs : public ::testing::Test
{
protected:
    void SetUp() override { Module1::reset(); }
};

QTextEdit* area(QWidget* d, const char* name) { return ui::control<QTextEdit>(d, name); }

TEST_F(TextDialogs, UserTextOkAndCancel)
{
    Module1::user_input = "Wait for plates";
    auto d = openDialog<get_user_input>();
    EXPECT_EQ(d->windowTitle(), "User Text");
    EXPECT_EQ(d->size(), QSize(394, 164));
    EXPECT_EQ(ui::control<QWidget>(d, "input_string")->geometry(), QRect(20, 20, 354, 79));
    EXPECT_EQ(area(d, "input_string")->toPlainText(), "Wait for plates");
    area(d, "input_string")->setPlainText("changed");
    press(d, "PushButton2");
    EXPECT_TRUE(closedAndGone(d));
    EXPECT_EQ(Module1::user_input, "Wait for plates");

    for (const char* typed : {"", "two\nlines ", "  spaced  "}) {
        d = openDialog<get_user_input>();
        area(d, "input_string")->setPlainText(typed);
        press(d, "PushButton1");
        EXPECT_TRUE(closedAndGone(d));
        EXPECT_EQ(Module1::user_input, typed);
    }
    d = openDialog<get_user_input>();
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(stillOpen(d));
    dispose(d);
}

TEST_F(TextDialogs, TextInputBracketCheck)
{
    struct Case
    {
        const char* text;
        bool balanced;
    };
    const Case cases[] = {
        {"no parentheses", true},  {"f(x)", true},        {")(", true},
        {"(open", false},          {"[x", true},          {"{y", true},
        {"((a)", false},           {"/tmp/a(1).pdf)", false},
    };
    for (const Case& c : cases) {
        Module1::get_input_text = "before";
        auto d = openDialog<get_input>();
        EXPECT_TRUE(ui::control<QCheckBox>(d, "brackets")->isChecked());
        area(d, "TextArea1")->setPlainText(c.text);
        ScriptedDialogs answers;
        if (!c.balanced)
            answers.expectMessage("Brackets are not balanced.");
        press(d, "PushButton1");
        if (c.balanced) {
            EXPECT_TRUE(closedAndGone(d)) << c.text;
            EXPECT_EQ(Module1::get_input_text, c.text);
        } else {
            EXPECT_TRUE(stillOpen(d)) << c.text;
            EXPECT_EQ(Module1::get_input_text, "before");
            // unticking the check lets it through
            ui::control<QCheckBox>(d, "brackets")->click();
            press(d, "PushButton1");
            EXPECT_TRUE(closedAndGone(d)) << c.text;
            EXPECT_EQ(Module1::get_input_text, c.text);
        }
        dispose(d);
    }
}

TEST_F(TextDialogs, TextInputCancelAndCloseBoxStoreNothing)
{
    Module1::get_input_text = "kept";
    auto d = openDialog<get_input>();
    EXPECT_EQ(d->windowTitle(), "Text Input");
    EXPECT_EQ(d->size(), QSize(490, 226));
    area(d, "TextArea1")->setPlainText("edited");
    press(d, "PushButton2");
    EXPECT_TRUE(closedAndGone(d));
    EXPECT_EQ(Module1::get_input_text, "kept");

    d = openDialog<get_input>();
    area(d, "TextArea1")->setPlainText("edited");
    d->close();
    EXPECT_TRUE(closedAndGone(d));
    EXPECT_EQ(Module1::get_input_text, "kept");
}

TEST_F(TextDialogs, FilePathReplacesTheSelection)
{
    struct Case
    {
        const char* text;
        int selStart, selEnd;
        const char* result;
    };
    const Case cases[] = {
        {"file: XX end", 6, 8, "file: /data/job 1.pdf end"},
        {"append ", 7, 7, "append /data/job 1.pdf"},
        {"", 0, 0, "/data/job 1.pdf"},
        {"at start", 0, 0, "/data/job 1.pdfat start"},
    };
    for (const Case& c : cases) {
        Module1::get_input_text = c.text;
        auto d = openDialog<get_input>();
        QTextCursor cur = area(d, "TextArea1")->textCursor();
        cur.setPosition(c.selStart);
        cur.setPosition(c.selEnd, QTextCursor::KeepAnchor);
        area(d, "TextArea1")->setTextCursor(cur);
        ScriptedDialogs answers;
        answers.expectOpenFiles({"/data/job 1.pdf"});
        press(d, "PushButton3");
        EXPECT_EQ(area(d, "TextArea1")->toPlainText(), c.result);
        EXPECT_TRUE(stillOpen(d));
        dispose(d);
    }
    // a cancelled file dialog changes nothing
    Module1::get_input_text = "same";
    auto d = openDialog<get_input>();
    ScriptedDialogs cancel;
    cancel.expectOpenFiles({});
    press(d, "PushButton3");
    EXPECT_EQ(area(d, "TextArea1")->toPlainText(), "same");
    dispose(d);
}

TEST(VariableText, NamesAndSubstitution)
{
    struct Case
    {
        const char* text;
        QStringList names;
        QStringList values;
        const char* result;
    };
    const Case cases[] = {
        {"{a} and {a} or {A}", {"a"}, {"x"}, "x and x or x"},
        {"{job} for {client}", {"job", "client"}, {"J1", "ACME"}, "J1 for ACME"},
        {"x{}y", {""}, {"-"}, "x-y"},
        {"{a{b}c}d", {"a{b"}, {"V"}, "Vc}d"},
        {"close} {n}", {"n"}, {"1"}, "close} 1"},
        {"plain text", {}, {}, "plain text"},
        {"{v} stays", {"v"}, {"{w}"}, "{w} stays"},
        {"gone:{v}.", {"v"}, {""}, "gone:."},
        {"{a} open {b", {"a"}, {"1"}, "1 open {b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vartext::names(c.text), c.names) << c.text;
        EXPECT_EQ(vartext::substitute(c.text, c.names, c.values), c.result) << c.text;
    }
}

class Variables : public TextDialogs
{
protected:
    QTableWidget* list(QWidget* d) { return ui::control<QTableWidget>(d, "var_list"); }
    QStringList column(QWidget* d, int col)
    {
        QStringList out;
        for (int r = 0; r < list(d)->rowCount(); ++r)
            out << list(d)->item(r, col)->text();
        return out;
    }
};

TEST_F(Variables, OpeningListsEachNameOnce)
{
    Module1::var_text_title = "Data for Job Description";
    Module1::var_text_template = "{client} {job} {client} {JOB} {date}";
    auto d = openDialog<get_variables>();
    EXPECT_EQ(d->windowTitle(), "Data for Job Description");
    EXPECT_EQ(area(d, "TextArea1")->toPlainText(), Module1::var_text_template);
    EXPECT_TRUE(area(d, "TextArea1")->isReadOnly());
    EXPECT_EQ(column(d, 0), QStringList({"client", "job", "date"}));
    EXPECT_EQ(column(d, 1), QStringList({"", "", ""}));
    EXPECT_EQ(d->v, QStringList({"client", "job", "date"}));
    EXPECT_EQ(list(d)->horizontalHeaderItem(0)->text(), "Key");
    EXPECT_EQ(list(d)->horizontalHeaderItem(1)->text(), "Value");
    EXPECT_EQ(list(d)->columnWidth(0), 80);
    EXPECT_EQ(list(d)->geometry(), QRect(107, 96, 387, 141));
    dispose(d);
}

TEST_F(Variables, OkSubstitutesCancelKeeps)
{
    const QString tmpl = "Job {job} for {client}, {job} again";
    Module1::var_text_template = tmpl;
    auto d = openDialog<get_variables>();
    list(d)->item(1, 1)->setText("ACME");
    list(d)->item(0, 1)->setText("J-7");
    press(d, "PushButton2");
    EXPECT_TRUE(closedAndGone(d));
    EXPECT_EQ(Module1::var_text_template, tmpl);

    d = openDialog<get_variables>();
    list(d)->item(1, 1)->setText("ACME");
    list(d)->item(0, 1)->setText("J-7");
    d->close(); // the close box
    EXPECT_TRUE(closedAndGone(d));
    EXPECT_EQ(Module1::var_text_template, tmpl);

    d = openDialog<get_variables>();
    list(d)->item(1, 1)->setText("ACME");
    list(d)->item(0, 1)->setText("J-7");
    press(d, "PushButton1");
    EXPECT_TRUE(closedAndGone(d));
    EXPECT_EQ(Module1::var_text_template, "Job J-7 for ACME, J-7 again");
}

TEST_F(Variables, KeyClickEditsTheValueInTheTextInputDialog)
{
    Module1::var_text_template = "{a}{b}";
    auto d = openDialog<get_variables>();
    list(d)->item(1, 1)->setText("old");
    ScriptedDialogs answers;
    answers.expectDialog("get_input", {{"accepted", true}, {"get_input_text", "new (1)"}})
        .expectDialog("get_input", {{"accepted", false}, {"get_input_text", "new (1)"}});
    // a real click on the "Key" cell of row 1
    const QRect cell = list(d)->visualItemRect(list(d)->item(1, 0));
    QTest::mouseClick(list(d)->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(answers.calls().value(0).inputs.value("get_input_text"), "old");
    EXPECT_EQ(list(d)->item(1, 1)->text(), "new (1)");
    EXPECT_EQ(list(d)->item(1, 0)->text(), "b");
    // cancelled: the value stays
    d->var_list_CellClick(1, 0);
    EXPECT_EQ(list(d)->item(1, 1)->text(), "new (1)");
    EXPECT_TRUE(answers.allAnswered());

    // a click on a "Value" cell edits in place; OK takes the typed text
    const QRect value = list(d)->visualItemRect(list(d)->item(0, 1));
    QTest::mouseClick(list(d)->viewport(), Qt::LeftButton, {}, value.center());
    auto* editor = list(d)->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    QTest::keyClicks(editor, "typed");
    press(d, "PushButton1");
    EXPECT_EQ(Module1::var_text_template, "typednew (1)");
}

} // namespace
