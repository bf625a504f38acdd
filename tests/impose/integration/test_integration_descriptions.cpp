// Job descriptions edited in the program's own text dialog, saved, and
// loaded again with their variables filled in the variables dialog, in both
// windows that offer them.
#include "IntegrationFixture.h"

#include <QMouseEvent>
#include <QTableWidget>

using namespace integ;

namespace {

using Descriptions = SessionTest;

void press(QWidget* label)
{
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
}

TEST_F(Descriptions, EditedSavedAndLoadedWithTheirVariables)
{
    WithRealNamedDialogs shown;
    const struct
    {
        int button;
        const char* window;
        const char* editLabel; // the label that opens the job description's text dialog
    } cases[] = {{104, "single_copy", "Label40"}, {102, "ups", "Label38"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        QFile::remove(settingsFile("plate_desc.txt"));
        desk.onOpen("get_input", [](QWidget* d) {
            control<QTextEdit>(d, "TextArea1")->setPlainText("Proof for {client}");
            control<QPushButton>(d, "PushButton1")->click();
        });
        desk.onOpen("get_variables", [](QWidget* d) {
            auto* list = control<QTableWidget>(d, "var_list");
            ASSERT_EQ(list->rowCount(), 1);
            EXPECT_EQ(list->item(0, 0)->text(), "client");
            list->item(0, 1)->setText("Ann");
            control<QPushButton>(d, "PushButton1")->click();
        });
        desk.onOpen(c.window, [&](QWidget* w) {
            auto* job = control<QLineEdit>(w, "job_desc");
            press(control<QLabel>(w, c.editLabel));
            EXPECT_EQ(job->text(), "Proof for {client}");
            control<QPushButton>(w, "PushButton6")->click(); // save
            ui::setText(job, QString());
            control<QPushButton>(w, "PushButton7")->click(); // load
            EXPECT_EQ(job->text(), "Proof for Ann");
            w->close();
        });
        main->menu(c.button)->click();
        EXPECT_TRUE(QFile::exists(settingsFile("plate_desc.txt")));
        EXPECT_TRUE(desk.leftOpen.isEmpty());
    }
}

} // namespace
