#include "AppFixture.h"

#include "app/App.h"

#include "platform/ui/Layout.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

using Layout = AppTest;

TEST_F(Layout, ModuleButtonsStandInTheirGridPlaces)
{
    const struct { int index; const char* caption; int left, top; } cases[] = {
        {101, "SET DEFAULTS", 535, 480}, {102, "MULTIPLE COPIES", 85, 150},
        {103, "CENTRE PIN", 235, 150},   {104, "SINGLE COPY", 385, 150},
        {105, "GANG", 535, 150},         {106, "COMBINE", 685, 205},
        {107, "SPLIT", 385, 260},        {108, "JOIN", 535, 260},
        {109, "TILE", 85, 205},          {110, "ADD TEXT", 385, 205},
        {111, "SCALE", 85, 260},         {112, "RESIZE", 235, 260},
        {113, "PAGES", 85, 315},         {114, "BLANKS", 535, 205},
        {115, "PDF INFO", 685, 480},     {116, "ANALYZE PDF", 535, 95},
        {117, "DUPLICATE", 235, 315},    {118, "ROTATE / FLIP", 685, 260},
        {119, "SIGNATURE", 685, 150},    {120, "SS - PERFECT", 385, 315},
        {123, "SHAPES", 535, 315},       {125, "IMAGE TO PDF", 235, 370},
        {126, "OPACITY", 85, 370},       {127, "VARIABLE DATA", 685, 370},
        {128, "BLANK PDF", 685, 315},    {129, "OPA", 535, 370},
        {130, "DATA GENERATOR", 85, 425}, {131, "MANUAL", 235, 205},
        {132, "PDF TO JPEG", 385, 370},  {133, "LIST PDF", 535, 425},
        {134, "OPTIMIZE PDF", 235, 425}, {135, "LABELS", 385, 425},
        {199, "SCRIPT", 385, 480},       {200, "PDF VIEW", 685, 95},
    };
    MainMenu* w = start();
    EXPECT_EQ(w->menuSet().size(), int(std::size(cases)));
    QList<QRect> placed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        QPushButton* b = w->menu(c.index);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->text(), c.caption);
        EXPECT_EQ(b->geometry(), QRect(c.left, c.top, 125, 40));
        EXPECT_FALSE(b->isHidden());
        for (const QRect& r : placed)
            EXPECT_FALSE(r.intersects(b->geometry()));
        placed << b->geometry();
    }
    for (int missing : {121, 122, 124, 100, 201})
        EXPECT_EQ(w->menu(missing), nullptr) << missing;
    EXPECT_EQ(w->menu(200)->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(w->menu(102)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(ui::captionColor(w->menu(199)), QColor(0, 0, 255));
    EXPECT_TRUE(ui::captionBold(w->menu(199)));
}

TEST_F(Layout, OtherControlsAndTheHiddenRecordingButtons)
{
    MainMenu* w = start();
    const struct { QWidget* c; const char* caption; QRect geo; } cases[] = {
        {w->menu_panel(), "", {47, 46, 800, 508}},
        {w->Canvas1(), "", {425, 85, 50, 50}},
        {w->info_button(), "INFO", {257, 526, 60, 20}},
        {w->wait_button(), "WAIT", {322, 526, 60, 20}},
        {w->save_button(), "SAVE", {386, 526, 60, 20}},
        {w->recall_button(), "RECALL", {450, 526, 63, 20}},
        {w->base_button(), "BASE", {516, 526, 60, 20}},
        {w->new_button(), "NEW", {581, 526, 60, 20}},
        {w->Label1(), "Units", {76, 106, 39, 20}},
        {w->unit_menu(), "", {122, 106, 63, 20}},
        {w->Label2(), "Size Tolerance", {188, 106, 96, 20}},
        {w->tolerance(), "0", {287, 106, 36, 22}},
        {w->Label3(), "points", {328, 106, 44, 20}},
        {w->PushButton1(), "QUIT", {748, 22, 100, 20}},
        {w->copyright_label(), nullptr, {705, 560, 141, 20}},
        {w->view_imposed_pdf(), "View Imposed PDF", {47, 566, 147, 20}},
        {w->PushButton3(), "Write", {297, 566, 80, 20}},
        {w->PushButton4(), "Load", {389, 566, 80, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.c->objectName().toStdString());
        EXPECT_EQ(c.c->geometry(), c.geo);
        if (c.caption && *c.caption) {
            EXPECT_EQ(ui::caption(c.c), c.caption);
        }
    }
    for (QPushButton* b : {w->info_button(), w->wait_button(), w->save_button(),
                           w->recall_button(), w->base_button(), w->new_button()})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(w->PushButton3()->isHidden());
    EXPECT_FALSE(w->PushButton4()->isHidden());
    EXPECT_EQ(w->centralWidget()->size(), QSize(900, 600));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(Layout, EditMenuOffersTheSixCommands)
{
    MainMenu* w = start();
    QMenuBar* bar = w->menuBar();
    EXPECT_EQ(bar, MenuBar1());
    const QList<QAction*> top = bar->actions();
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top[0]->text(), "&Edit");
    QMenu* edit = top[0]->menu();
    ASSERT_TRUE(edit);
    QStringList got;
    for (QAction* a : edit->actions())
        got << (a->isSeparator() ? "-" : a->text() + "|" + a->shortcut().toString());
    const QStringList want{"&Undo|" + QKeySequence(QKeySequence::Undo).toString(),
                           "-",
                           "Cu&t|" + QKeySequence(QKeySequence::Cut).toString(),
                           "&Copy|" + QKeySequence(QKeySequence::Copy).toString(),
                           "&Paste|" + QKeySequence(QKeySequence::Paste).toString(),
                           "&Delete|",
                           "-",
                           "Select &All|" + QKeySequence(QKeySequence::SelectAll).toString()};
    EXPECT_EQ(got, want);
}

TEST_F(Layout, EditMenuCopiesAndPastesInTheFocusedField)
{
    MainMenu* w = start();
    w->show();
    QApplication::setActiveWindow(w);
    QMenu* edit = w->menuBar()->actions().value(0)->menu();
    auto item = [edit](const char* name) { return edit->findChild<QAction*>(name); };
    ASSERT_TRUE(item("EditCopy") && item("EditPaste") && item("EditSelectAll"));

    w->tolerance()->setText("12.5");
    w->tolerance()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w->tolerance());
    w->tolerance()->deselect();
    emit edit->aboutToShow();
    EXPECT_FALSE(item("EditCopy")->isEnabled()) << "nothing selected";
    item("EditSelectAll")->trigger();
    emit edit->aboutToShow();
    ASSERT_TRUE(item("EditCopy")->isEnabled());
    item("EditCopy")->trigger();
    w->tolerance()->setText("");
    emit edit->aboutToShow();
    ASSERT_TRUE(item("EditPaste")->isEnabled());
    item("EditPaste")->trigger();
    EXPECT_EQ(w->tolerance()->text(), "12.5");
    EXPECT_DOUBLE_EQ(Module1::size_tol, 12.5);
}

TEST_F(Layout, TheWindowPaints)
{
    MainMenu* w = start();
    w->show();
    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The logo canvas shows its picture.
    const QImage logo = w->Canvas1()->grab().toImage();
    int coloured = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            coloured += logo.pixelColor(x, y).saturation() > 100;
    EXPECT_GT(coloured, logo.width() * logo.height() / 4);
    const QByteArray out = qgetenv("TV_SCREENSHOT");
    if (!out.isEmpty())
        shot.save(QString::fromLocal8Bit(out));
}
