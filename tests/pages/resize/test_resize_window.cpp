// The resize window: its opening state, the five mode boxes and what each
// shows, hides and fills, the page choice, Return in a margin field.
#include "ResizeTest.h"
#include "controls/measure_n.h"
#include "controls/page_list.h"
#include "pages/resize/ResizeWindow.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

class ResizeWindowTest : public ResizeTest
{
protected:
    ResizeWindow* open()
    {
        auto* w = new ResizeWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    static QStringList margins(ResizeWindow* w)
    {
        return {w->topm->text(), w->bottomm->text(), w->leftm->text(), w->rightm->text()};
    }
};

TEST_F(ResizeWindowTest, OpensInMarginMode)
{
    Module1::pref_unit = "in";
    ResizeWindow* w = open();
    EXPECT_EQ(w->windowTitle(), "Resize Pages");
    expectStates(w, {{"as_bleed_pdf", "0"},  {"as_bleed_jpeg", "0"}, {"set_size", "0"},
                     {"common", "0", -1, 0}, {"crop_page", "0", -1, 0}, {"rotate_page", "0", -1, 0},
                     {"mixed_alignments", "0", -1, 0}, {"label_left", "Left"}, {"label_right", "Right"},
                     {"topm", "", -1, 1},    {"bottomm", "", -1, 1}, {"anchor_box", nullptr, -1, 0},
                     {"set_size_label", nullptr, -1, 0}, {"pg_no", "All", -1, 0},
                     {"pg_label", nullptr, -1, 0}, {"fill_color_picker", "White", -1, 1},
                     {"fill_col", "0 0 0 0", -1, 0}, {"font_size", "10"}, {"desc", ""},
                     {"cut_mark_length", ""}, {"Label13", "in"}, {"Label15", "in"},
                     {"action_button", "Resize Pages"}, {"progress", nullptr, -1, 0},
                     {"pdf_file", "", 0}, {"copyright_label", "Notice line"}});
    EXPECT_TRUE(w->sides(2)->isChecked());
    EXPECT_EQ(w->anchor_index, 0);

    Module1::pdf_name = QDir(dir).filePath("a.pdf");
    ResizeWindow* measured = open();
    expectStates(measured, {{"crop_page", "0", -1, 1}, {"rotate_page", "0", -1, 1}});
}

struct ModeCase
{
    const char* box;
    const char* unit;
    QStringList fields;   // top, bottom, left, right after ticking
    bool fillShown;
    bool commonShown;
    bool anchorShown;
};

class ResizeModeTest : public ResizeWindowTest, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(ResizeModeTest, TickingAModeBoxFromAnyOtherMode)
{
    const ModeCase& m = GetParam();
    Module1::pref_unit = m.unit;
    Module1::pdf_name = QDir(dir).filePath("a.pdf");
    for (const char* before : {"", "set_size", "as_bleed_pdf", "as_bleed_jpeg", "crop_page", "rotate_page"}) {
        ResizeWindow* w = open();
        choose(w, "fill_color_picker", "Red");
        ui::setChecked(w->sides(0), true);
        if (*before)
            tick(w, before, true);
        tick(w, m.box, true);
        for (const char* other : {"set_size", "as_bleed_pdf", "as_bleed_jpeg", "crop_page", "rotate_page"})
            EXPECT_EQ(c<QCheckBox>(w, other)->isChecked(), QByteArray(other) == m.box)
                << before << " -> " << m.box << ": " << other;
        EXPECT_EQ(margins(w), m.fields) << before << " -> " << m.box;
        expectStates(w, {{"fill_color_picker", nullptr, -1, m.fillShown},
                         {"common", "0", -1, m.commonShown},
                         {"anchor_box", nullptr, -1, m.anchorShown},
                         {"set_size_label", nullptr, -1, m.anchorShown},
                         {"topm", nullptr, -1, !m.anchorShown},
                         {"mixed_alignments", "0", -1, m.anchorShown},
                         {"label_left", m.anchorShown ? "Width" : "Left"}});
        // Every mode unticks the bleed boxes, whose handlers bring back "White".
        if (m.fillShown) {
            expectStates(w, {{"fill_color_picker", "White"}, {"fill_col", "0 0 0 0"}});
        }
        if (m.anchorShown) {
            EXPECT_EQ(w->anchor_index, 4);
        }
        EXPECT_TRUE(w->sides(2)->isChecked());
        // Unticking returns to margin mode with empty fields.
        tick(w, m.box, false);
        EXPECT_EQ(margins(w), QStringList(4, "")) << m.box;
        expectStates(w, {{"fill_color_picker", nullptr, -1, 1}, {"common", nullptr, -1, 0},
                         {"anchor_box", nullptr, -1, 0}, {"label_left", "Left"}});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ResizeModeTest,
    ::testing::Values(ModeCase{"set_size", "mm", {"", "", "", ""}, true, false, true},
                      ModeCase{"as_bleed_pdf", "mm", QStringList(4, "2.00"), false, false, false},
                      ModeCase{"as_bleed_pdf", "pt", QStringList(4, "5.67"), false, false, false},
                      ModeCase{"as_bleed_jpeg", "in", QStringList(4, "0.08"), false, true, false},
                      ModeCase{"as_bleed_jpeg", "cm", QStringList(4, "0.20"), false, true, false},
                      ModeCase{"crop_page", "mm", QStringList(4, "M"), true, false, false},
                      ModeCase{"rotate_page", "mm", QStringList(4, "R"), true, false, false}));

TEST_F(ResizeWindowTest, SetSizeSelectsAllPagesTheCentreAnchorAndMixedOnlyWithMeasurements)
{
    ResizeWindow* w = open();
    ui::setChecked(w->sides(0), true);
    tick(w, "set_size", true);
    EXPECT_TRUE(w->sides(2)->isChecked());
    EXPECT_TRUE(w->anchor(4)->isChecked());
    EXPECT_TRUE(w->mixed_alignments->isHidden());
    ui::setChecked(w->anchor(8), true);
    EXPECT_EQ(w->anchor_index, 8);
    tick(w, "set_size", false);
    tick(w, "set_size", true);
    EXPECT_EQ(w->anchor_index, 4);
}

TEST_F(ResizeWindowTest, PageChoiceFillsThePageField)
{
    ResizeWindow* w = open();
    const char* texts[] = {"Odd", "Even", "All", "1"};
    for (int i : {3, 0, 1, 2, 3}) {
        ui::setChecked(w->sides(i), true);
        EXPECT_EQ(w->pg_no->text(), texts[i]);
        EXPECT_EQ(w->pg_no->isHidden(), i != 3);
        EXPECT_EQ(w->pg_label->isHidden(), i != 3);
    }
    for (auto [typed, becomes] : {std::pair{"l", "Right,Left"}, {"R", "Right,Left"}, {"t", "Bottom,Top"},
                                  {"b", "Bottom,Top"}, {"1t", "1t"}}) {
        ui::setText(w->pg_no, typed);
        EXPECT_EQ(w->pg_no->text(), becomes) << typed;
    }
}

TEST_F(ResizeWindowTest, ReturnInAMarginFieldCopiesItToTheOthers)
{
    ResizeWindow* w = open();
    tick(w, "set_size", true);
    ui::setText(w->leftm, "5.00");
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(w->leftm, &tab);
    EXPECT_EQ(margins(w), (QStringList{"", "", "5.00", ""}));
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(w->leftm, &ret);
    EXPECT_EQ(margins(w), QStringList(4, "5.00")); // hidden fields too
}

TEST_F(ResizeWindowTest, EmptyingTheFontSizeEmptiesTheCaption)
{
    ResizeWindow* w = open();
    ui::setText(w->desc, "Page [page]");
    ui::setText(w->font_size, "");
    EXPECT_EQ(w->desc->text(), "");
    ui::setText(w->font_size, "12");
    EXPECT_EQ(w->desc->text(), "");
}

TEST_F(ResizeWindowTest, CaptionsFitTheirBoxes)
{
    ResizeWindow* w = open();
    for (QWidget* c : w->findChildren<QWidget*>()) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c)) {
            text = l->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            text = b->text();
        }
        if (text.isEmpty() || c->objectName() == "copyright_label")
            continue;
        const int room = c->width() - (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c) ? 20 : 0);
        EXPECT_LE(c->fontMetrics().horizontalAdvance(text), room) << c->objectName().toStdString();
    }
}
