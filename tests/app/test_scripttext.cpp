#include "AppFixture.h"

#include "app/ScriptMethodText.h"

#include "ScriptedDialogs.h"

#include "platform/ui/Layout.h"
#include "platform/ui/Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// A length field as the control library derives it from a plain field.
class LengthField : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
};

ui::Window* sampleWindow()
{
    auto* w = new ui::Window("sample");
    w->setWindowTitle("Sample");
    ui::place<QLabel>(w, "title_label", "Title", 10, 10, 50, 20);
    ui::place<QLineEdit>(w, "job_name", "Job", 10, 40, 80, 20);
    ui::place<LengthField>(w, "sh_wd", "210.00", 10, 70, 80, 20);
    ui::place<QCheckBox>(w, "duplex", "Duplex", 10, 100, 80, 20);
    ui::place<QRadioButton>(w, "portrait", "Portrait", 10, 130, 80, 20);
    auto* pop = ui::place<QComboBox>(w, "unit", {}, 10, 160, 80, 20);
    pop->setEditable(true); // its inner field is not a control of the window
    ui::place<QTableWidget>(w, "page_list_box", {}, 10, 190, 80, 60);
    ui::place<QTextEdit>(w, "notes", {}, 10, 260, 80, 60);
    ui::place<QPushButton>(w, "run_button", "RUN", 10, 330, 80, 20);
    ui::place<QSpinBox>(w, "copies", {}, 10, 360, 80, 20);
    auto* tabs = ui::place<QTabWidget>(w, "tabs", {}, 100, 10, 200, 200);
    auto* page = new QWidget;
    tabs->addTab(page, "One");
    ui::place<QLineEdit>(page, "inner", "x", 5, 5, 50, 20);
    return w;
}

} // namespace

TEST(ScriptMethodText, ControlKindsAndOrder)
{
    std::unique_ptr<ui::Window> w(sampleWindow());
    QStringList names;
    for (QWidget* c : scripttext::controlsInOrder(w.get()))
        names << c->objectName();
    EXPECT_EQ(names, QStringList({"title_label", "job_name", "sh_wd", "duplex", "portrait", "unit",
                                  "page_list_box", "notes", "run_button", "copies", "tabs", "inner"}));

    EXPECT_EQ(scripttext::writerLines(w.get()),
              QStringList({
                  R"(Module1::script_file_out.write("job_name~" + job_name()->text() + "|");)",
                  R"(Module1::script_file_out.write("sh_wd~" + sh_wd()->text() + "|");)",
                  R"(Module1::script_file_out.write("duplex~" + Module1::one_zero(duplex()->isChecked()) + "|");)",
                  R"(Module1::script_file_out.write("portrait~" + Module1::one_zero(portrait()->isChecked()) + "|");)",
                  R"(Module1::script_file_out.write("unit~" + QString::number(unit()->currentIndex()) + "|");)",
                  "page_list_box\tR",
                  R"(Module1::script_file_out.write("inner~" + inner()->text() + "|");)",
              }));

    const QStringList reader = scripttext::readerLines(w.get());
    ASSERT_GE(reader.size(), 11);
    EXPECT_EQ(reader.at(2), "line = fin.readLine();");
    EXPECT_EQ(reader.at(7), "value = Module1::decode_desc(value);");
    const QStringList body = reader.mid(9, reader.size() - 11);
    EXPECT_EQ(body, QStringList({
                        R"(} else if (key.compare("title_label", Qt::CaseInsensitive) == 0) {)",
                        R"(} else if (key.compare("job_name", Qt::CaseInsensitive) == 0) {)",
                        "ui::setText(job_name(), value);", "job_name()->update();",
                        R"(} else if (key.compare("sh_wd", Qt::CaseInsensitive) == 0) {)",
                        "ui::setText(sh_wd(), value);", "sh_wd()->update();",
                        R"(} else if (key.compare("duplex", Qt::CaseInsensitive) == 0) {)",
                        "ui::setChecked(duplex(), Module1::true_false(value));", "duplex()->update();",
                        R"(} else if (key.compare("portrait", Qt::CaseInsensitive) == 0) {)",
                        "ui::setChecked(portrait(), Module1::true_false(value));", "portrait()->update();",
                        R"(} else if (key.compare("unit", Qt::CaseInsensitive) == 0) {)",
                        "ui::setIndex(unit(), int(num::val(value)));", "unit()->update();",
                        R"(} else if (key.compare("page_list_box", Qt::CaseInsensitive) == 0) {)",
                        "page_list_box\tR", "page_list_box()->update();",
                        R"(} else if (key.compare("notes", Qt::CaseInsensitive) == 0) {)",
                        R"(} else if (key.compare("run_button", Qt::CaseInsensitive) == 0) {)",
                        R"(} else if (key.compare("copies", Qt::CaseInsensitive) == 0) {)",
                        R"(} else if (key.compare("tabs", Qt::CaseInsensitive) == 0) {)",
                        R"(} else if (key.compare("inner", Qt::CaseInsensitive) == 0) {)",
                        "ui::setText(inner(), value);", "inner()->update();",
                    }));
    EXPECT_EQ(reader.mid(reader.size() - 2), QStringList({"}", "}"}));
}

TEST(ScriptMethodText, LabelsAndButtonsOnly)
{
    QWidget w;
    ui::place<QLabel>(&w, "a", "A", 0, 0, 10, 10);
    ui::place<QPushButton>(&w, "b", "B", 0, 0, 10, 10);
    EXPECT_TRUE(scripttext::writerLines(&w).isEmpty());
    const QStringList reader = scripttext::readerLines(&w);
    EXPECT_EQ(reader.size(), 9 + 2 + 2);
}

using WriteLoadButtons = AppTest;

TEST_F(WriteLoadButtons, WriteTheTextsOfTheWindowBehind)
{
    ui::registerWindow("sample", [] { return sampleWindow(); });
    MainMenu* w = start();
    QWidget* source = ui::window("sample");
    source->show();
    const QString folder = testenv::freshFolder("gen");
    {
        ScriptedDialogs dialogs;
        dialogs.expectSaveFile(folder + "/Sample_writescript").expectSaveFile(folder + "/Sample_loadscript");
        w->PushButton3()->click();
        w->PushButton4()->click();
    }
    const QList<QByteArray> written = readFile(folder + "/Sample_writescript").split('\n');
    EXPECT_EQ(written.size(), 7 + 1);
    EXPECT_EQ(written.value(0), R"(Module1::script_file_out.write("job_name~" + job_name()->text() + "|");)");
    const QList<QByteArray> read = readFile(folder + "/Sample_loadscript").split('\n');
    EXPECT_EQ(read.value(0), "int i = 0, n = 0;");

    // Cancelled: nothing written.
    {
        ScriptedDialogs dialogs;
        dialogs.expectSaveFile(QString());
        w->PushButton3()->click();
    }
    source->close();
    flushDeletes();
    // No window behind the main window: no dialog, nothing written.
    ScriptedDialogs none;
    w->PushButton4()->click();
}
