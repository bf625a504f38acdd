// The album window as built and opened: frame, tabs, the controls of every
// tab with their kinds, captions, rows and starting states, the control sets,
// the lists, the timers, the handlers bound by name, the run button and the
// replayed step while the writers are not there, and how the program opens it.
#include "AlbumFixture.h"
#include "albums/AlbumWindows.h"
#include "albums/window/AlbumLayout.h"
#include "app/MainMenu.h"
#include "controls/album_color_picker.h"
#include "controls/page_list.h"
#include "controls/page_list_only.h"
#include "platform/ui/CellList.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using albums::AlbumWindow;

namespace {

// What a control shows: its kind and caption, text or chosen row, and its state.
QString shown(QWidget* c)
{
    QString kind = c->metaObject()->className();
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        text = ui::caption(b) + (b->isCheckable() ? (b->isChecked() ? " [x]" : " [ ]") : "");
    else if (auto* l = qobject_cast<QLabel*>(c))
        text = l->text();
    else if (auto* e = qobject_cast<QLineEdit*>(c))
        text = e->text();
    else if (auto* p = qobject_cast<QComboBox*>(c))
        text = p->currentText();
    else if (auto* g = qobject_cast<QGroupBox*>(c))
        text = ui::unescapeMnemonics(g->title());
    return QString("%1 \"%2\"%3%4").arg(kind, text, c->isEnabled() ? "" : " off",
                                        c->isHidden() ? " hidden" : "");
}

} // namespace

TEST_F(AlbumTest, FrameTabsAndTimers)
{
    build();
    EXPECT_EQ(w->windowTitle(), "IMAGE to PDF");
    EXPECT_EQ(w->minimumSize(), QSize(900, 600));
    EXPECT_EQ(w->maximumSize(), QSize(900, 600));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    ASSERT_EQ(w->TabPanel1->count(), 5);
    QStringList tabs;
    for (int i = 0; i < 5; ++i)
        tabs << w->TabPanel1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"GENERATE PDF", "SETTINGS", "PAGE INFO", "REGISTRATION MARKS", "DEFAULTS"}));
    EXPECT_EQ(w->TabPanel1->geometry(), QRect(46, 23, 800, 525));
    EXPECT_EQ(w->TabPanel1->currentIndex(), 0);
    EXPECT_EQ(c<QLabel>("copyright_label")->text(), "Notice line");
    EXPECT_FALSE(w->script_button->isVisibleTo(w));
    EXPECT_EQ(ui::caption(w->script_button), "OK");
    EXPECT_EQ(ui::caption(c<QPushButton>("help_button")), "HELP");
    EXPECT_TRUE(w->Timer1->isSingleShot());
    EXPECT_EQ(w->Timer1->interval(), 100);
    EXPECT_EQ(w->thread_timer->interval(), 1000);
    EXPECT_FALSE(w->thread_timer->isSingleShot());
    EXPECT_FALSE(w->thread_timer->isActive()) << "off until a job starts";
    EXPECT_FALSE(w->progress->isVisibleTo(w));
    EXPECT_EQ(w->cancelButton(), c<QPushButton>("save_template")) << "Escape presses it";
    EXPECT_EQ(w->defaultButton(), nullptr);

    AlbumWindow twin("jpeg_pdf");
    EXPECT_EQ(twin.windowTitle(), "JPEG to PDF");
    EXPECT_EQ(twin.name(), "jpeg_pdf");
}

// Every control as the tables list it: kind, caption or text, rows and the
// state it is built with (before the opening changes any of it).
TEST_F(AlbumTest, ControlsAsBuilt)
{
    build(false);
    const struct { const char* name; const char* expect; } table[] = {
        // GENERATE PDF
        {"PushButton5", "QPushButton \"NEW\""},
        {"set_names", "QComboBox \"Album Template\""},
        {"Label34", "QLabel \"Sheet Size\""},
        {"sh_wd", "QLineEdit \"\""},
        {"Label35", "QLabel \"Album Size\""},
        {"margin_label2", "QLabel \"Binding Margin\""},
        {"bind_margin", "QLineEdit \"0\""},
        {"margin_label3", "QLabel \"Extend Image\""},
        {"extend_image", "QLineEdit \"0\""},
        {"name_sort", "QCheckBox \"Sort by File name [ ]\""},
        {"PushButton19", "QPushButton \"Select IMAGE folder\""},
        {"PushButton4", "QPushButton \"Select IMAGE files\""},
        {"edit_button", "QPushButton \"EDIT\""},
        {"auto_rotate", "QCheckBox \"Auto Rotate [ ]\""},
        {"check_size", "QCheckBox \"Check Sizes [ ]\""},
        {"PushButton17", "QPushButton \"+Blank\""},
        {"at_end", "QCheckBox \"At End [ ]\""},
        {"blanks", "QComboBox \"Add Blank/Default\" off"},
        {"trans", "QCheckBox \"Transparent Sheet [ ]\""},
        {"even_start", "QCheckBox \"Even Start [ ]\""},
        {"Label15", "QLabel \"PAGE COUNT\""},
        {"total", "QLabel \"0\""},
        {"PushButton1", "QPushButton \"x\""},
        {"combine_jpegs", "QCheckBox \"Combine Images [x]\""},
        {"split_jpeg", "QCheckBox \"Split Images [ ]\""},
        {"hor_ver", "QComboBox \"Hor\""},
        {"save_split", "QCheckBox \"Save Split Images [ ]\""},
        {"PushButton9", "QPushButton \"Clear Saved\""},
        {"Label1", "QLabel \"Select Pages\""},
        {"select_pages", "page_list_only \"All\""},
        {"opalabel7", "QLabel \"e.g. 1,5-7,10 or All or Others\""},
        {"action_button", "QPushButton \"Convert IMAGES to PDF\""},
        {"duplex", "QCheckBox \"Duplex [x]\""},
        {"one_side", "QCheckBox \"One Side [ ]\" off"},
        {"cut_marks", "QCheckBox \"Cut Marks [x]\""},
        {"centre_mark", "QCheckBox \"Centre Mark [ ]\""},
        {"empty", "QCheckBox \"Empty Blanks [ ]\""},
        {"top_down", "QCheckBox \"Top Down [ ]\""},
        {"running", "QCheckBox \"Running Page [ ]\""},
        {"Label45", "QLabel \"Update Frequency\""},
        {"update_frequency", "QComboBox \"HIGH\""},
        {"PushButton23", "QPushButton \"CANCEL\""},
        // SETTINGS
        {"GroupBox1", "QGroupBox \"LAYOUT\""},
        {"Label37", "QLabel \"Fit in\""},
        {"fit_page", "QLineEdit \"\""},
        {"Label38", "QLabel \"Pages\""},
        {"repeat_pages", "QCheckBox \"Repeat Pages [ ]\""},
        {"Label18", "QLabel \"Rows\""},
        {"Label19", "QLabel \"Columns\""},
        {"auto_fit", "QCheckBox \"Auto Fit [ ]\""},
        {"Label36", "QLabel \"Gutter X\""},
        {"Label20", "QLabel \"Gutter Y\""},
        {"margin_label4", "QLabel \"Left Margin\""},
        {"left_margin", "QLineEdit \"0\""},
        {"margin_label5", "QLabel \"Top Margin\""},
        {"top_margin", "QLineEdit \"0\""},
        {"centre_image", "QCheckBox \"Centre Image [ ]\""},
        {"cut_stack", "QCheckBox \"Cut & Stack [ ]\""},
        {"centre_page", "QCheckBox \"Centre Page [ ]\""},
        {"sheet_outline", "QCheckBox \"Sheet Outline [ ]\""},
        {"head", "QCheckBox \"Rotate [ ]\""},
        {"row_col", "QComboBox \"Column\""},
        {"GroupBox2", "QGroupBox \"QUALITY\""},
        {"Label16", "QLabel \"Min. Resolution\""},
        {"min_res", "QLineEdit \"150\""},
        {"Label42", "QLabel \"Max. Resolution\""},
        {"max_res", "QLineEdit \"200\""},
        {"Label44", "QLabel \"JPEG Quality\""},
        {"max_quality", "QLineEdit \"90\""},
        {"render", "QComboBox \"Rendering Intent None\""},
        {"GroupBox3", "QGroupBox \"PAGE DESCRIPTION\""},
        {"PushButton20", "QPushButton \"Edit\""},
        {"PushButton21", "QPushButton \"Clear\""},
        {"desc", "QLineEdit \"\" hidden"},
        {"margin_label1", "QLabel \"Size\""},
        {"font_size", "QLineEdit \"10\""},
        {"margin_label", "QLabel \"Desc. Margin\""},
        {"desc_margin", "QLineEdit \"0\""},
        {"desc_loc", "QComboBox \"At Bottom\""},
        {"output_folder_name", "QLineEdit \"\""},
        {"Label46", "QLabel \"Copy to Print Folder\""},
        {"print_folder_name", "QLineEdit \"\""},
        {"Label47", "QLabel \"Template Name\""},
        {"new_set", "QLineEdit \"\""},
        {"delete_template", "QPushButton \"Delete\""},
        {"save_template", "QPushButton \"Save / Replace Template\""},
        // PAGE INFO
        {"PushButton10", "QPushButton \"Clear Data\""},
        {"all_pages", "QCheckBox \"All Pages [ ]\""},
        {"separate_substrate", "QCheckBox \"Save by substrate [ ]\""},
        {"separate_lamination", "QCheckBox \"Save by lamination [ ]\""},
        {"fill_col", "QLineEdit \"0 0 0 1\" hidden"},
        {"Label21", "QLabel \"Background Image\""},
        {"change_fb", "QCheckBox \"Change Front & Back [x]\""},
        {"substrate_picker", "QComboBox \"\""},
        {"lamination_picker", "QComboBox \"\""},
        {"fill_color_picker", "album_color_picker \"Black\""},
        {"bg_name", "QLineEdit \"\""},
        // REGISTRATION MARKS
        {"opalabel6", "QLabel \"OPA Dia\" off"},
        {"opa_dia", "QLineEdit \"\" off"},
        {"opalabel1", "QLabel \"Side Margins\" off"},
        {"s_margin", "QLineEdit \"\" off"},
        {"left_right", "QComboBox \"Left & Right\""},
        {"opalabel2", "QLabel \"Top & Bottom Margins\" off"},
        {"t_margin", "QLineEdit \"\" off"},
        {"top_bottom", "QComboBox \"Top & Bottom\""},
        {"opalabel3", "QLabel \"White Margin\" off"},
        {"w_margin", "QLineEdit \"\" off"},
        {"opalabel4", "QLabel \"Select Pages\""},
        {"ex_pages", "page_list \"\" off"},
        {"opalabel5", "QLabel \"e.g. 1,5-7,10 or All\""},
        {"save_opa_button", "QPushButton \"Save Preferences\" off"},
        // DEFAULTS
        {"PushButton11", "QPushButton \"+\""},
        {"PushButton12", "QPushButton \"x\""},
        {"PushButton15", "QPushButton \"E\""},
        {"PushButton13", "QPushButton \"+\""},
        {"PushButton14", "QPushButton \"x\""},
        {"PushButton16", "QPushButton \"E\""},
        {"Label17", "QLabel \"Company Name\""},
        {"co_name", "QLineEdit \"\""},
        {"default_front", "QPushButton \"Front Default\""},
        {"default_back", "QPushButton \"Back Default\""},
        {"PushButton18", "QPushButton \"Delete Defaults\""},
        {"logo_image", "QPushButton \"Company Logo\" hidden"},
        {"olap_label3", "QLabel \"Default Front Text\""},
        {"Label39", "QLabel \"Size\""},
        {"dp_sizef", "QLineEdit \"12\""},
        {"olap_label4", "QLabel \"Default Back Text\""},
        {"Label40", "QLabel \"Size\""},
        {"dp_sizeb", "QLineEdit \"12\""},
        {"Label41", "QLabel \"Bar Code Size\""},
        {"bc_w", "QLineEdit \"\""},
        {"bc_h", "QLineEdit \"\""},
        {"Label43", "QLabel \"QR Code Size\""},
        {"bc_s", "QLineEdit \"\""},
        {"save_button", "QPushButton \"Save\" off"},
        {"export_button", "QPushButton \"Export\""},
        {"import_button", "QPushButton \"Import\""},
    };
    for (const auto& t : table)
        EXPECT_EQ(shown(c<QWidget>(t.name)), QString::fromUtf8(t.expect)) << t.name;

    // Pop-up rows.
    EXPECT_EQ(rows(c<QComboBox>("blanks")),
              QString("Add Blank/Default|Blank+Nil|Nil+Blank|Blank+Blank|Blank+Default|Default+NIl|"
                      "Nil+Default|Default+Default|Default+Blank").split('|'));
    EXPECT_EQ(rows(c<QComboBox>("render")),
              QString("Rendering Intent None|Perceptual|Saturation|Absolute Calorimetric|Relative Calorimetric")
                  .split('|'));
    EXPECT_EQ(rows(c<QComboBox>("desc_loc")),
              (QStringList{"At Bottom", "At Top", "At Top & Bottom", "In Binding Margin"}));
    EXPECT_EQ(rows(c<QComboBox>("update_frequency")), (QStringList{"HIGH", "LOW"}));
    EXPECT_EQ(rows(c<QComboBox>("hor_ver")), (QStringList{"Hor", "Ver"}));
    EXPECT_EQ(rows(c<QComboBox>("row_col")), (QStringList{"Column", "Row"}));
    EXPECT_EQ(rows(c<QComboBox>("left_right")), (QStringList{"Left & Right", "Left", "Right"}));
    EXPECT_EQ(rows(c<QComboBox>("top_bottom")), (QStringList{"Top & Bottom", "Top", "Bottom"}));
    EXPECT_EQ(rows(c<QComboBox>("fill_color_picker")),
              QString("Black|White|Red|Green|Blue|Cyan|Magenta|Yellow|Gray 20|Gray 50|Custom|Gradient|Random|Jpeg|None")
                  .split('|'));

    // Looks: colours, bold captions, the count's size.
    EXPECT_EQ(ui::captionColor(c<QLabel>("Label42")), QColor(255, 0, 0));
    EXPECT_EQ(ui::captionColor(c<QLineEdit>("max_res")), QColor(255, 0, 0));
    EXPECT_EQ(ui::captionColor(c<QLabel>("Label44")), QColor(0, 107, 49));
    EXPECT_EQ(ui::captionColor(c<QLineEdit>("max_quality")), QColor(0, 106, 48));
    EXPECT_EQ(ui::captionColor(c<QLabel>("opalabel6")), QColor(0, 0, 130));
    EXPECT_EQ(ui::captionColor(c<QLabel>("olap_label3")), QColor(0, 138, 57));
    EXPECT_EQ(ui::captionColor(c<QPushButton>("edit_button")), QColor(0, 0, 0));
    EXPECT_TRUE(ui::captionBold(c<QCheckBox>("name_sort")));
    EXPECT_TRUE(ui::captionBold(c<QPushButton>("PushButton20")));
    EXPECT_EQ(c<QLabel>("total")->font().pixelSize(), 24);
    EXPECT_TRUE(c<QLabel>("total")->font().bold());
    EXPECT_EQ(c<QPushButton>("edit_button")->size(), QSize(59, 20));
    EXPECT_EQ(c<QPushButton>("action_button")->size(), QSize(396, 78));
    EXPECT_EQ(w->progress->parentWidget(), w->action_button);
    EXPECT_TRUE(c<QLineEdit>("bg_name")->isReadOnly());
    EXPECT_TRUE(c<QLineEdit>("output_folder_name")->isReadOnly());

    // Group boxes hold their controls; the logo controls are hidden.
    EXPECT_EQ(c<QWidget>("rows")->parentWidget(), c<QGroupBox>("GroupBox1"));
    EXPECT_EQ(c<QWidget>("render")->parentWidget(), c<QGroupBox>("GroupBox2"));
    EXPECT_EQ(c<QWidget>("desc_loc")->parentWidget(), c<QGroupBox>("GroupBox3"));
    EXPECT_EQ(c<QWidget>("logo_canvas")->parentWidget(), c<QWidget>("Rectangle1"));
    for (const char* hidden : {"logo_image", "Rectangle1", "logo_canvas"})
        EXPECT_TRUE(c<QWidget>(hidden)->isHidden()) << hidden;
    EXPECT_EQ(c<QWidget>("default_canvas_front")->size(), QSize(216, 144));
    EXPECT_EQ(c<QWidget>("logo_canvas")->size(), QSize(100, 100));

    // The sample texts of the default pages: nine parts, the first two filled.
    const QStringList parts = c<QLineEdit>("dp_textf")->text().split('^');
    ASSERT_EQ(parts.size(), 9);
    EXPECT_EQ(parts[0], "Order No. [order]");
    EXPECT_EQ(parts[1].split('|').size(), 3);
    EXPECT_TRUE(parts[1].startsWith("[m][co_name]|"));
    EXPECT_EQ(c<QLineEdit>("dp_textb")->text(), c<QLineEdit>("dp_textf")->text());
}

TEST_F(AlbumTest, ControlSetsAndTheirIndexes)
{
    build(false);
    for (int i = 0; i <= 12; ++i)
        ASSERT_TRUE(w->unit_label.at(i)) << i;
    EXPECT_EQ(w->unit_label.at(13), nullptr);
    EXPECT_EQ(w->unit_label.size(), 13);
    EXPECT_TRUE(w->unit_label.at(7)->isHidden());
    EXPECT_EQ(w->opa_cnc.size(), 4);
    EXPECT_EQ(w->output.size(), 3);
    QStringList captions;
    for (const auto& [i, b] : w->opa_cnc)
        captions << ui::caption(b);
    EXPECT_EQ(captions, (QStringList{"NONE", "OPA", "L-MARK", "PLUS-MARK"}));
    EXPECT_TRUE(w->opa_cnc.at(0)->isChecked());
    captions.clear();
    for (const auto& [i, b] : w->output)
        captions << ui::caption(b) + (b->isChecked() ? "*" : "");
    EXPECT_EQ(captions, (QStringList{"Default Folder", "Desktop", "Custom Folder"}));
    // The two sets choose independently of each other.
    w->output.at(2)->setChecked(true);
    EXPECT_TRUE(w->opa_cnc.at(0)->isChecked());
}

TEST_F(AlbumTest, ListsHeadingsAndColumns)
{
    build(false);
    auto headings = [](const ui::CellList* l) {
        QStringList out;
        for (int i = 0; i < l->columnCount(); ++i)
            if (!l->isColumnHidden(i))
                out << QString("%1:%2").arg(l->horizontalHeaderItem(i)->text()).arg(l->columnWidth(i));
        return out;
    };
    auto* files = c<ui::CellList>("file_list");
    EXPECT_EQ(files->columnCount(), 11);
    EXPECT_EQ(headings(files), (QStringList{"Drop IMAGE Files:150", "Width:70", "Height:70", "Res:50",
                                            "Split:50", "Pages:50"}));
    EXPECT_EQ(files->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(files->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(c<ui::CellList>("file_list_single")->columnCount(), 10);
    // file_list lies in front of file_list_single, five pixels lower.
    auto* single = c<ui::CellList>("file_list_single");
    EXPECT_EQ(files->y() - single->y(), 5);
    const QObjectList order = files->parent()->children();
    EXPECT_GT(order.indexOf(files), order.indexOf(single));

    auto* pages = c<ui::CellList>("var_list");
    EXPECT_EQ(pages->columnCount(), 9);
    EXPECT_EQ(headings(pages), (QStringList{"Filename:125", "Page:50", "Substrate:140", "Lamination:140",
                                            "Fill Col:75", "Sheet Col:75", "Remarks:140"}));
    EXPECT_EQ(pages->size(), QSize(762, 396));
    EXPECT_EQ(headings(c<ui::CellList>("substrate_list")).value(0).section(':', 0, 0), "Substrate Type");
    EXPECT_EQ(headings(c<ui::CellList>("lamination_list")).value(0).section(':', 0, 0), "Lamination Type");
    EXPECT_EQ(c<ui::CellList>("substrate_list")->size(), QSize(157, 252));

    // Pressing a heading never sorts.
    pages->addRow({"b.jpg", "2"});
    pages->addRow({"a.jpg", "1"});
    pages->horizontalHeader()->sectionPressed(0);
    EXPECT_EQ(pages->cell(0, 0), "b.jpg");
}

TEST_F(AlbumTest, OpeningSetsUnitsSizesFontsAndMarks)
{
    Module1::pref_unit = "in";
    build();
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(w->unit_label.at(i)->text(), "in") << i;
    for (int i = 8; i <= 11; ++i) {
        EXPECT_EQ(ui::captionColor(w->unit_label.at(i)), QColor(128, 128, 128)) << i;
        EXPECT_FALSE(w->unit_label.at(i)->isHidden());
    }
    EXPECT_EQ(c<QLineEdit>("bc_w")->text(), "1.18");
    EXPECT_EQ(c<QLineEdit>("bc_h")->text(), "0.39");
    EXPECT_EQ(c<QLineEdit>("bc_s")->text(), "0.98");
    EXPECT_EQ(c<QLineEdit>("bind_margin")->text(), "");
    EXPECT_EQ(c<QLineEdit>("desc_margin")->text(), "");
    EXPECT_EQ(c<QLineEdit>("max_quality")->text(), "90");
    EXPECT_EQ(w->st.default_quality, 90);
    EXPECT_TRUE(c<QCheckBox>("combine_jpegs")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("split_jpeg")->isChecked());
    EXPECT_TRUE(w->opa_cnc.at(0)->isChecked());
    EXPECT_EQ(rows(c<QComboBox>("font_name")), (QStringList{"Arial", "Helvetica", "Times"}));
    EXPECT_EQ(c<QComboBox>("font_name")->currentText(), "Times");
    EXPECT_EQ(c<QComboBox>("font_type")->currentText(), "Regular");
    EXPECT_FALSE(w->st.last_folder.isEmpty());
    EXPECT_TRUE(c<QTabWidget>("TabPanel1")->currentIndex() == 0);
    EXPECT_TRUE(w->Timer1->isActive());

    Module1::pref_unit = "pt";
    build();
    EXPECT_EQ(c<QLineEdit>("bc_w")->text(), "85.04");
    EXPECT_EQ(w->unit_label.at(12)->text(), "pt");
}

TEST_F(AlbumTest, EveryBindingReachesItsHandlerByName)
{
    build();
    for (const albums::Binding& b : albums::bindings())
        EXPECT_FALSE(w->findChildren<QObject*>(b.control).isEmpty()) << b.control;
    QStringList fired;
    QVariantList args;
    for (const QString& h : w->boundHandlers())
        w->setHandler(h, [&fired, &args, h](const QVariant& v) {
            fired << h;
            args << v;
        });
    c<QPushButton>("PushButton5")->click();
    ui::setChecked(c<QCheckBox>("duplex"), false);
    ui::setText(c<QLineEdit>("sh_wd"), "210");
    c<QComboBox>("font_name")->setCurrentIndex(1);
    w->opa_cnc.at(2)->setChecked(true);
    w->output.at(1)->setChecked(true);
    c<ui::UpDownArrows>("UpDownArrows3")->down();
    QTest::mouseClick(c<QLineEdit>("bg_name"), Qt::LeftButton);
    c<ui::CellList>("var_list")->horizontalHeader()->sectionPressed(4);
    EXPECT_EQ(fired, (QStringList{"PushButton5_Action", "duplex_Action", "sh_wd_TextChange",
                                  "font_name_Change", "opa_cnc_Action", "output_Action", "UpDownArrows3_Down",
                                  "bg_name_MouseDown", "var_list_HeaderPressed"}));
    // A set's handler gets the member chosen; the member left runs nothing.
    EXPECT_EQ(args[4].toInt(), 2);
    EXPECT_EQ(args[5].toInt(), 1);
    EXPECT_EQ(args[8].toInt(), 4);
}

TEST_F(AlbumTest, HandlersNotYetProvidedDoNothing)
{
    build();
    ScriptedDialogs dialogs; // any dialog would fail the test
    w->opa_cnc.at(1)->setChecked(true);
    c<QPushButton>("help_button")->click();
    c<QPushButton>("PushButton23")->click(); // CANCEL with no job
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(AlbumTest, TheRunButtonWithoutImagesSaysSo)
{
    build();
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Please select IMAGES to convert");
    w->action_button->click();
}

// A replayed album step reads its line; a document that cannot be read is
// named and left out, and with nothing to run the window closes by itself,
// so the script goes on.
TEST_F(AlbumTest, AReplayedStepWithoutReadableImagesCloses)
{
    registerAlbumWindows();
    ASSERT_TRUE(startReplay("sh_wd~320|sh_ht~450\nnext line\n", {"/x/a.jpg"}));
    Module1::openwindows = {"jpeg_pdf"};
    script::takeReplayProblems();
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to read a.jpg");
    w = ui::window<AlbumWindow>("jpeg_pdf");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->control<QLineEdit>("sh_wd")->text(), "320");
    ASSERT_TRUE(QTest::qWaitFor([] { return ui::existingWindow("jpeg_pdf") == nullptr; }, 2000));
    EXPECT_TRUE(script::takeReplayProblems().isEmpty());
    EXPECT_EQ(Module1::files, QStringList{"/x/a.jpg"});
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    EXPECT_EQ(Module1::script_file.readLine(), "next line");
    Module1::script_file.close();
}

TEST_F(AlbumTest, WithoutAReplayTimer1DoesNothing)
{
    build();
    QTest::qWait(250);
    EXPECT_TRUE(w->isVisible() || !w->property("tvClosed").toBool());
    EXPECT_FALSE(w->property("tvClosed").toBool());
}

// The main window's "IMAGE TO PDF" opens the registered album window by name.
TEST_F(AlbumTest, TheMenuButtonOpensTheWindow)
{
    registerAlbumWindows();
    QStringList opened;
    ui::setModalRunner([&opened](QWidget* win) {
        opened << win->objectName() + " " + win->windowTitle();
        win->close();
        return 0;
    });
    MainMenu* menu = main_menu();
    menu->menu_Action(125);
    ui::setModalRunner({});
    EXPECT_EQ(opened, QStringList{"image_pdf IMAGE to PDF"});
    EXPECT_EQ(MainMenu::moduleWindowName(125), "image_pdf");
    delete existing_main_menu();
}
