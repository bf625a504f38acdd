// The option rules of the album window: lengths typed with a unit, the sheet
// and album sizes, the layout boxes, marks and codes, the description, the
// output folders, binding, duplex and even start.
#include "AlbumRunFixture.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QDir>
#include <QRadioButton>
#include <QStandardPaths>

namespace {

class AlbumOptions : public AlbumRunTest
{
protected:
    void SetUp() override
    {
        AlbumRunTest::SetUp();
        open();
    }
    QString t(const char* field) { return c<QLineEdit>(field)->text(); }
    bool on(const char* box) { return c<QCheckBox>(box)->isChecked(); }
    bool enabled(const char* control) { return c<QWidget>(control)->isEnabled(); }
    QList<bool> marksEnabled()
    {
        QList<bool> out;
        for (int i = 0; i <= 3; ++i)
            out << w->opa_cnc.at(i)->isEnabled();
        return out;
    }
};

const QList<bool> kAllOn{true, true, true, true};
const QList<bool> kAllOff{false, false, false, false};

} // namespace

TEST_F(AlbumOptions, EveryLengthFieldConvertsATypedUnit)
{
    for (const char* f : {"s_margin", "t_margin", "w_margin", "opa_dia", "desc_margin", "gutter_x", "gutter_y",
                          "columns", "rows", "left_margin", "top_margin", "extend_image", "bind_margin", "sh_wd",
                          "sh_ht", "alb_wd", "alb_ht", "bc_w", "bc_h", "bc_s"}) {
        SCOPED_TRACE(f);
        c<QLineEdit>(f)->setEnabled(true);
        // Typed key by key: converted at the second "m" only.
        for (const char* typed : {"2", "25", "25m", "25mm"})
            c<QLineEdit>(f)->setText(typed);
        EXPECT_EQ(t(f), "25.00");
        for (const auto& [typed, result] : {std::pair{"3cm", "30.00"}, {"12pt", "12pt"}, {"1in", "25.40"},
                                            {"min", "0.00"}, {"max", "max"}, {"mm", ""}}) {
            text(f, typed);
            EXPECT_EQ(t(f), result) << typed;
        }
    }
}

TEST_F(AlbumOptions, TheSheetSizeDecidesTheMarkTypes)
{
    w->opa_cnc.at(2)->setChecked(true);
    c<QPushButton>("save_opa_button")->setEnabled(true);
    text("sh_wd", "700");
    EXPECT_EQ(marksEnabled(), kAllOff);
    EXPECT_FALSE(enabled("save_opa_button"));
    text("sh_ht", "500");
    EXPECT_EQ(marksEnabled(), kAllOn);
    EXPECT_FALSE(enabled("save_opa_button")) << "disabled by every edit";
    for (const auto& [wd, ht] : {std::pair{"700", "0"}, {"-5", "500"}, {"mm", "500"}}) {
        text("sh_wd", wd);
        text("sh_ht", ht);
        EXPECT_EQ(marksEnabled(), kAllOff) << wd << " x " << ht;
        EXPECT_TRUE(w->opa_cnc.at(2)->isChecked()) << "the chosen mark stays";
    }
    EXPECT_EQ(t("sh_wd"), "");
    text("sh_wd", "12in");
    EXPECT_EQ(t("sh_wd"), "304.80");
    EXPECT_EQ(marksEnabled(), kAllOn);
    text("sh_wd", "72pt");
    EXPECT_EQ(marksEnabled(), kAllOn) << "72pt reads as 72";
}

TEST_F(AlbumOptions, TheAlbumSizeDecidesTheSizeCheckAndTheBlankPages)
{
    auto* blanks = c<QComboBox>("blanks");
    ASSERT_TRUE(list()->rowCount() == 0);
    text("alb_wd", "300");
    EXPECT_TRUE(on("check_size") && enabled("check_size"));
    EXPECT_TRUE(on("split_jpeg"));
    EXPECT_FALSE(enabled("blanks")) << "the height is empty";
    EXPECT_EQ(blanks->currentIndex(), 0);

    text("alb_ht", "300");
    EXPECT_TRUE(enabled("blanks"));
    ui::setIndex(blanks, 3); // Blank+Blank
    text("alb_ht", "30");
    text("alb_ht", "3");
    text("alb_ht", "");
    EXPECT_EQ(blanks->currentIndex(), 0);
    EXPECT_FALSE(enabled("blanks"));
    text("alb_ht", "300");
    EXPECT_TRUE(enabled("blanks"));
    EXPECT_EQ(blanks->currentIndex(), 0) << "the earlier choice does not come back";

    // With rows listed the ticks are left alone.
    listRows(2);
    tick("check_size", false);
    tick("split_jpeg", false);
    text("alb_wd", "310");
    EXPECT_FALSE(on("check_size"));
    EXPECT_TRUE(enabled("check_size"));
    EXPECT_FALSE(on("split_jpeg"));

    tick("check_size");
    text("alb_wd", "0");
    text("alb_ht", "0");
    EXPECT_FALSE(on("check_size") || enabled("check_size"));
    EXPECT_TRUE(enabled("blanks")) << "both texts are filled";
    text("alb_wd", "abc");
    text("alb_ht", "");
    EXPECT_FALSE(on("check_size") || enabled("check_size"));
    EXPECT_FALSE(enabled("blanks"));
}

TEST_F(AlbumOptions, BindingMarginGovernsTheImageExtension)
{
    ASSERT_FALSE(enabled("extend_image")) << "the opening emptied the binding margin";
    text("bind_margin", "5");
    EXPECT_TRUE(enabled("extend_image"));
    text("extend_image", "3");
    text("bind_margin", "");
    EXPECT_EQ(t("extend_image"), "");
    EXPECT_FALSE(enabled("extend_image"));
    text("bind_margin", "0");
    EXPECT_TRUE(enabled("extend_image"));
    EXPECT_EQ(t("extend_image"), "") << "the earlier text is not restored";
    text("bind_margin", "1in");
    EXPECT_EQ(t("bind_margin"), "25.40");
    EXPECT_TRUE(enabled("extend_image"));
    text("bind_margin", "mm");
    EXPECT_EQ(t("bind_margin"), "");
    EXPECT_FALSE(enabled("extend_image"));
}

TEST_F(AlbumOptions, DuplexGovernsOneSideAndFrontAndBack)
{
    ASSERT_TRUE(on("duplex"));
    tick("duplex", false);
    tick("duplex");
    tick("one_side");
    tick("change_fb", false);
    tick("duplex", false);
    EXPECT_FALSE(on("one_side") || enabled("one_side") || on("change_fb"));
    tick("duplex");
    EXPECT_TRUE(enabled("one_side"));
    EXPECT_FALSE(on("one_side"));
    EXPECT_TRUE(on("change_fb"));
}

TEST_F(AlbumOptions, EvenStartRelabelsTheListedPages)
{
    const QStringList none = w->st.pgo;
    tick("even_start");
    EXPECT_EQ(w->st.pgo, none) << "an empty list: nothing";
    listRows(5);
    tick("even_start", false);
    tick("even_start");
    EXPECT_EQ(w->st.pgo, (QStringList{"", "e", "o", "e", "o", "e"}));
    tick("duplex", false);
    tick("even_start", false);
    EXPECT_EQ(w->st.pgo, (QStringList{"", "o", "e", "o", "e", "o"}));
}

TEST_F(AlbumOptions, LayoutBoxes)
{
    tick("head");
    EXPECT_TRUE(enabled("row_col"));
    tick("head", false);
    EXPECT_FALSE(enabled("row_col"));

    text("gutter_x", "5");
    text("gutter_y", "5");
    tick("centre_page");
    EXPECT_EQ(t("gutter_x") + t("gutter_y"), "");
    tick("centre_page", false);
    EXPECT_EQ(t("gutter_x"), "");

    // Cut & Stack: with Duplex always; without it only for 2 sheets or more.
    tick("cut_stack");
    EXPECT_TRUE(on("cut_stack"));
    tick("cut_stack", false);
    tick("duplex", false);
    for (const auto& [fit, stays] : {std::pair{"", false}, {"1", false}, {"1.9", false}, {"x", false}, {"2", true}}) {
        ui::setText(c<QLineEdit>("fit_page"), fit);
        tick("cut_stack");
        EXPECT_EQ(on("cut_stack"), stays) << fit;
        tick("cut_stack", false);
    }

    // Auto Fit needs rows and columns.
    for (const auto& [r, col, stays] : {std::tuple{"", "2", false}, {"0", "2", false}, {"3", "", false},
                                        {"0.5", "2", true}, {"-1", "2", true}}) {
        text("rows", r);
        text("columns", col);
        ScriptedDialogs dialogs;
        if (!stays)
            dialogs.expectMessage("Rows and Columns must be specified");
        tick("auto_fit");
        EXPECT_EQ(on("auto_fit"), stays) << r << " x " << col;
        tick("auto_fit", false);
    }

    auto* place = c<QComboBox>("desc_loc");
    for (const auto& [from, to] : {std::pair{0, 2}, {1, 2}, {3, 3}}) {
        ui::setIndex(place, from);
        tick("centre_image");
        EXPECT_EQ(place->currentIndex(), to) << from;
        tick("centre_image", false);
        EXPECT_EQ(place->currentIndex(), to);
    }
}

TEST_F(AlbumOptions, MarkPagesSidesFillColourAndQrSize)
{
    auto* pages = c<QLineEdit>("ex_pages");
    pages->setEnabled(true);
    for (const auto& [typed, kept] : {std::pair{"a", "All"}, {"Apples", "All"}, {"1,5-7,10", "1,5-7,10"},
                                      {"Odd", "Odd"}, {"", ""}}) {
        text("ex_pages", typed);
        EXPECT_EQ(t("ex_pages"), kept) << typed;
    }
    // Focus on the field selects its whole text, so typing replaces it.
    text("ex_pages", "1,5-7,10");
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason); // a reason Qt selects nothing for
    QCoreApplication::sendEvent(pages, &focus);
    EXPECT_TRUE(QTest::qWaitFor([pages] { return pages->selectedText() == "1,5-7,10"; }, 1000));
    ui::setIndex(c<QComboBox>("left_right"), 1);
    ui::setIndex(c<QComboBox>("top_bottom"), 2);
    EXPECT_EQ(w->st.lr, 1);
    EXPECT_EQ(w->st.tb, 2);

    auto* colours = c<QComboBox>("fill_color_picker");
    colours->setCurrentText("Gray 50");
    EXPECT_EQ(t("fill_col"), "0 0 0 .5");
    colours->setCurrentText("Jpeg");
    EXPECT_EQ(t("fill_col"), "Jpeg");
    Module1::run_mode = "r";
    colours->setCurrentText("Custom");
    EXPECT_EQ(t("fill_col"), "") << "no dialog while a script replays";
    Module1::run_mode = "";

    c<QPushButton>("save_button")->setEnabled(false);
    text("bc_s", "1in");
    EXPECT_EQ(t("bc_s"), "25.40");
    EXPECT_TRUE(enabled("save_button"));
    c<QPushButton>("save_button")->setEnabled(false);
    text("bc_s", "30");
    EXPECT_EQ(t("bc_s"), "30");
    EXPECT_TRUE(enabled("save_button"));
}

TEST_F(AlbumOptions, TheDescriptionMarginFollowsTheDescriptionAndTheFontSize)
{
    text("font_size", "10");
    EXPECT_EQ(t("desc_margin"), "") << "no description";
    text("desc", "[album]^^^^^^^^");
    EXPECT_EQ(t("desc_margin"), "6.00");
    text("desc_margin", "3.00");
    text("desc", "[album] [page]^^^^^^^^");
    EXPECT_EQ(t("desc_margin"), "3.00") << "a margin of its own stays";
    text("font_size", "20");
    EXPECT_EQ(t("desc_margin"), "11.00");
    text("font_size", "");
    EXPECT_EQ(t("desc_margin"), "11.00") << "an empty size changes nothing";
    ui::setIndex(c<QComboBox>("desc_loc"), 2);
    text("desc", "");
    EXPECT_EQ(t("desc_margin"), "");
    EXPECT_EQ(c<QComboBox>("desc_loc")->currentIndex(), 0);

    // "Edit": OK replaces, CANCEL keeps; "Clear" asks first.
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_album_desc", {{"get_input_text", "^^^^^^^^"}})
        .expectDialog("get_album_desc", {{"accepted", false}})
        .expectConfirm(false, "Delete all descriptions ?")
        .expectConfirm(true, "Delete all descriptions ?");
    text("font_size", "12");
    c<QPushButton>("PushButton20")->click();
    EXPECT_EQ(t("desc"), "^^^^^^^^");
    EXPECT_EQ(t("desc_margin"), "7.00") << "eight separators are a description";
    c<QPushButton>("PushButton20")->click();
    EXPECT_EQ(t("desc"), "^^^^^^^^");
    EXPECT_EQ(dialogs.calls()[1].inputs.value("get_input_text"), "^^^^^^^^");
    c<QPushButton>("PushButton21")->click();
    EXPECT_EQ(t("desc"), "^^^^^^^^");
    c<QPushButton>("PushButton21")->click();
    EXPECT_EQ(t("desc"), "");
    EXPECT_EQ(t("desc_margin"), "");

    c<QComboBox>("font_name")->setCurrentText("Helvetica");
    EXPECT_EQ(Module1::default_font, "Helvetica");
}

TEST_F(AlbumOptions, TheDescriptionMarginInInches)
{
    Module1::pref_unit = "in";
    open();
    text("desc", "x^^^^^^^^");
    text("font_size", "10");
    EXPECT_EQ(t("desc_margin"), "0.24");
}

TEST_F(AlbumOptions, OutputFoldersAndBackgroundImage)
{
    const QString desktop = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    w->output.at(1)->setChecked(true);
    EXPECT_EQ(w->st.m_output, 1);
    EXPECT_EQ(t("output_folder_name"), desktop);
    EXPECT_EQ(w->st.m_output_folder_name, desktop);
    w->output.at(2)->setChecked(true);
    EXPECT_EQ(w->st.m_output, 2);
    EXPECT_EQ(w->st.m_output_folder_name, desktop) << "Custom keeps what Desktop gave";

    const QString chosen = testenv::freshFolder("albumout");
    ScriptedDialogs dialogs;
    dialogs.expectChooseFolder(chosen, "Select Destination Folder for PDF")
        .expectChooseFolder(chosen + "/print", "Select Print Folder for PDF")
        .expectChooseFolder("", "Select Destination Folder for PDF")
        .expectChooseFolder("", "Select Print Folder for PDF");
    QTest::mouseClick(c<QLineEdit>("output_folder_name"), Qt::LeftButton);
    EXPECT_EQ(w->st.m_output_folder_name, QDir::toNativeSeparators(chosen));
    QTest::mouseClick(c<QLineEdit>("print_folder_name"), Qt::LeftButton);
    EXPECT_EQ(t("print_folder_name"), QDir::toNativeSeparators(chosen + "/print"));
    EXPECT_EQ(w->st.m_print_folder_name, t("print_folder_name"));
    QTest::mouseClick(c<QLineEdit>("output_folder_name"), Qt::LeftButton); // cancelled
    EXPECT_EQ(w->st.m_output, 0);
    EXPECT_TRUE(w->output.at(0)->isChecked());
    EXPECT_EQ(t("output_folder_name"), "");
    EXPECT_EQ(w->st.m_output_folder_name, "");
    QTest::mouseClick(c<QLineEdit>("output_folder_name"), Qt::LeftButton); // Default Folder: nothing
    QTest::mouseClick(c<QLineEdit>("print_folder_name"), Qt::LeftButton);  // cancelled: no print copy
    EXPECT_EQ(w->st.m_print_folder_name, "");
    EXPECT_TRUE(dialogs.allAnswered());

    dialogs.expectOpenFiles({dir + "/bg.jpg"}).expectOpenFiles({});
    QTest::mouseClick(c<QLineEdit>("bg_name"), Qt::LeftButton);
    EXPECT_EQ(t("bg_name"), "bg.jpg");
    EXPECT_EQ(w->st.bg_folder, dir + "/bg.jpg");
    QTest::mouseClick(c<QLineEdit>("bg_name"), Qt::LeftButton);
    EXPECT_EQ(t("bg_name"), "");
    EXPECT_EQ(w->st.bg_folder, "");
    w->fire("bg_name_DropObject", QStringList{dir + "/one.jpg", dir + "/two.jpg"});
    EXPECT_EQ(t("bg_name"), "one.jpg");
}

// "NEW" starts a new job through the template pop-up's first row, also when
// that row is chosen already.
TEST_F(AlbumOptions, NewStartsANewJob)
{
    int started = 0;
    w->setHandler("set_names_Change", [&](const QVariant&) { ++started; });
    auto* templates = c<QComboBox>("set_names");
    ASSERT_EQ(templates->currentIndex(), 0);
    press("PushButton5");
    EXPECT_EQ(started, 1);
    templates->addItem("Wedding");
    templates->setCurrentIndex(1);
    started = 0;
    press("PushButton5");
    EXPECT_EQ(templates->currentIndex(), 0);
    EXPECT_EQ(started, 1);
}

// Fitting 40 pages of 200 x 300 to sheets of 1000 x 700.
class AlbumFit : public AlbumOptions
{
protected:
    void SetUp() override
    {
        AlbumOptions::SetUp();
        listRows(40);
        tick("duplex", false);
        text("sh_wd", "1000");
        text("sh_ht", "700");
        text("alb_wd", "200");
        text("alb_ht", "300");
        text("bind_margin", "0");
        text("extend_image", "0");
        text("desc_margin", "0");
    }
    void type(const QString& count)
    {
        auto* fit = c<QLineEdit>("fit_page");
        for (qsizetype n = 1; n <= count.size(); ++n)
            fit->setText(count.left(n));
    }
    QString label() { return c<QLabel>("Label38")->text(); }
};

TEST_F(AlbumFit, TheGridAndTheAlbumSizeFitTheSheets)
{
    w->fire("fit_page_GotFocus");
    type("2");
    EXPECT_EQ(t("rows") + " x " + t("columns"), "3 x 7");
    EXPECT_EQ(t("alb_wd") + " x " + t("alb_ht"), "138.00 x 207.00");
    EXPECT_EQ(column(1), QStringList(40, "138.00"));
    EXPECT_EQ(column(2), QStringList(40, "207.00"));
    EXPECT_EQ(t("bind_margin") + " " + t("extend_image"), "0 0") << "a 0 keeps its text";
    EXPECT_EQ(label(), "Pages");

    // 2 then 20: the run for 20 starts again from the remembered sizes.
    c<QLineEdit>("fit_page")->setText("20");
    EXPECT_EQ(t("alb_wd") + " x " + t("alb_ht"), "200.00 x 300.00");
    EXPECT_EQ(t("rows") + " x " + t("columns"), "1 x 4") << "trimmed from 2 x 4";

    // Cleared: the remembered texts come back, rows and columns stay.
    c<QLineEdit>("fit_page")->setText("");
    EXPECT_EQ(t("alb_wd") + " x " + t("alb_ht"), "200 x 300");
    EXPECT_EQ(column(1), QStringList(40, "200.00"));
    EXPECT_EQ(t("rows") + " x " + t("columns"), "1 x 4");
    EXPECT_EQ(label(), "Pages");

    // A target of 1: full size, the binding margin and extension rewritten.
    text("bind_margin", "5");
    text("extend_image", "2");
    w->fire("fit_page_GotFocus");
    type("40");
    EXPECT_EQ(t("rows") + " x " + t("columns"), "1 x 1");
    EXPECT_EQ(t("alb_wd") + " x " + t("alb_ht") + " " + t("bind_margin") + " " + t("extend_image"),
              "200.00 x 300.00 5.00 2.00");
    EXPECT_EQ(label(), "Pages");
}

TEST_F(AlbumFit, OnePageLabelACountOf0AndNoRememberedSizes)
{
    w->fire("fit_page_GotFocus");
    type("1");
    EXPECT_EQ(label(), "Page");
    type("12");
    EXPECT_EQ(label(), "Pages");
    EXPECT_EQ(t("alb_wd"), "200.00") << "12 sheets hold 40 pages at full size";

    for (const char* none : {"0", "x", "-3"}) {
        c<QLineEdit>("fit_page")->setText(none);
        EXPECT_EQ(t("alb_wd") + " x " + t("alb_ht"), "200 x 300") << none << ": nothing fitted";
    }

    // Without entering the empty field first nothing is remembered: each run
    // fits the sizes the last one wrote, and clearing puts nothing back.
    c<QLineEdit>("fit_page")->setText("");
    w->st.scale_change = false;
    c<QLineEdit>("fit_page")->setText("2");
    EXPECT_EQ(t("alb_wd"), "138.00");
    c<QLineEdit>("fit_page")->setText("");
    EXPECT_EQ(t("alb_wd"), "138.00");
}

TEST_F(AlbumFit, AnEmptyAlbumSizeComesFromTheFirstRow)
{
    text("alb_wd", "");
    w->fire("fit_page_GotFocus");
    type("2");
    EXPECT_EQ(t("alb_wd") + " x " + t("alb_ht"), "138.00 x 207.00") << "200.00 from the first row";
    EXPECT_EQ(column(1).first(), "138.00");

    // No row to take it from: nothing is fitted.
    list()->removeAllRows();
    c<QLineEdit>("fit_page")->setText("");
    text("alb_wd", "");
    w->st.old_wd = "";
    c<QLineEdit>("fit_page")->setText("2");
    EXPECT_EQ(t("alb_wd"), "");
}
