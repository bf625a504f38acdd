// Controls stand where the layout tables put them: every control a table
// places in window coordinates stands there once the window is shown,
// wherever the style puts the tab page; the windows whose tables give window
// places do so for every control of their tab page; and a few places as the
// tables give them, so that a table that moved with its page is caught.
#include "WindowWalk.h"

#include <QTabWidget>

namespace {

using WindowPlaces = WindowWalk;

QRect shownAt(const QWidget* c, const QWidget* window)
{
    return QRect(c->mapTo(window, QPoint()), c->size());
}

TEST_F(WindowPlaces, EveryControlStandsAtItsTablePlace)
{
    int placed = 0;
    eachRegisteredWindow([&](const QString& name, QWidget* w) {
        QTest::qWait(1);
        for (const QWidget* c : w->findChildren<QWidget*>()) {
            const QVariant place = c->property("tvPlace");
            if (!place.isValid())
                continue;
            ++placed;
            EXPECT_EQ(shownAt(c, w), place.toRect()) << name.toStdString() << "/" << c->objectName().toStdString();
        }
    });
    EXPECT_GT(placed, 300);
}

// The windows whose tables give window places, every control of their tab
// pages included.
TEST_F(WindowPlaces, WindowPlaceTablesCoverTheirTabPages)
{
    const QStringList windows = {"pdf_jpeg", "optimize_pdf", "blank_pdf", "combine", "duplicate",
                                 "labels",   "opa_marks",    "pdf_analyzer", "pdf_info", "resize",
                                 "rotate",   "scale",        "ss_perfect"};
    QStringList seen;
    eachRegisteredWindow([&](const QString& name, QWidget* w) {
        if (!windows.contains(name))
            return;
        seen << name;
        for (const QTabWidget* tabs : w->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                for (const QWidget* c : tabs->widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (c->objectName().isEmpty() || c->objectName().startsWith("qt_"))
                        continue;
                    EXPECT_TRUE(c->property("tvPlace").isValid())
                        << name.toStdString() << "/" << c->objectName().toStdString() << " has no table place";
                }
    });
    EXPECT_EQ(seen.size(), windows.size());
}

// Places of controls on tab pages as the windows' tables give them.
TEST_F(WindowPlaces, TabPageControlsStandAtTheTablesPlaces)
{
    const struct
    {
        const char* window;
        const char* control;
        QRect place;
    } places[] = {
        {"pdf_jpeg", "Label12", {365, 173, 170, 20}},
        {"pdf_jpeg", "action_button", {252, 404, 396, 78}},
        {"optimize_pdf", "action_button", {252, 373, 396, 78}},
        {"optimize_pdf", "flatten", {350, 108, 190, 20}},
        {"scale", "action_button", {252, 420, 396, 78}},
        {"scale", "s_width", {430, 165, 80, 22}},
        {"rotate", "ex_pages", {250, 287, 396, 22}},
        {"rotate", "action_button", {252, 412, 396, 78}},
    };
    eachRegisteredWindow([&](const QString& name, QWidget* w) {
        QTest::qWait(1);
        for (const auto& p : places) {
            if (name != p.window)
                continue;
            const QWidget* c = w->findChild<QWidget*>(p.control);
            ASSERT_TRUE(c) << p.window << "/" << p.control;
            EXPECT_EQ(shownAt(c, w), p.place) << p.window << "/" << p.control;
        }
    });
}

} // namespace
