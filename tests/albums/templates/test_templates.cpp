// Album job templates: the record of every job option in key order, applying
// a stored block (units, the keys' own rules, the cascade of the options'
// handlers), the factory values of a new job, the template pop-up's choice,
// and saving and deleting templates with their messages and the file.
#include "../settings/SettingsFixture.h"
#include "albums/settings/AlbumDefaults.h"
#include "albums/templates/TemplateKeys.h"
#include "albums/templates/TemplateRecord.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace albums::templates;

namespace {

class Templates : public AlbumSettingsTest
{
protected:
    QLineEdit* f(const char* name) { return c<QLineEdit>(name); }
    QCheckBox* box(const char* name) { return c<QCheckBox>(name); }
    QComboBox* pop(const char* name) { return c<QComboBox>(name); }
    // Stores the blocks, as the settings file would, and chooses `name`.
    void choose(const QString& name, const QStringList& lines)
    {
        Module1::album_format_name = {name};
        Module1::album_format_val = {lines.join('\r')};
        albums::settings::fillTemplateRows(*w);
        pop("set_names")->setCurrentIndex(1);
    }
    QStringList lines(const QString& name)
    {
        const int i = Module1::album_format_name.indexOf(name);
        return i < 0 ? QStringList() : Module1::album_format_val[i].split('\r');
    }
    QStringList savedLines() { return QString::fromUtf8(read(Module1::album_formats_folder)).split('\n'); }
};

} // namespace

TEST(TemplateKeys, SixtyKeysAndTheFillColour)
{
    EXPECT_EQ(templateKeys().size(), 61);
    EXPECT_EQ(QString(templateKeys()[15].key), "fill_color_picker");
    EXPECT_EQ(QString(templateKeys()[16].key), "fill_col");
    EXPECT_EQ(startValues().size(), 31);
    EXPECT_EQ(findKey("QUALITY"), findKey("quality"));
    EXPECT_EQ(QString(findKey("quality")->control), "max_res");
    EXPECT_EQ(findKey("type_format"), nullptr);
}

TEST_F(Templates, TheRecordOfAWindowJustOpened)
{
    build();
    const QString sample = f("dp_textf")->text();
    const QStringList expected = {
        "T*type_format", "T*output*0", "T*output_folder_name*", "T*print_folder_name*", "T*sh_wd*mm", "T*sh_ht*mm",
        "T*alb_wd*mm", "T*alb_ht*mm", "T*check_size*0", "T*trans*0", "T*blanks*0", "T*min_res*150", "T*quality*200",
        "T*jpeg_quality*90", "T*render*0", "T*even_start*0", "T*fill_color_picker*0", "T*fill_col*0 0 0 1",
        "T*split_jpeg*0", "T*hor_ver*0", "T*save_split*0", "T*combine_jpegs*1", "T*desc*", "T*font_name*Times",
        "T*font_type*Regular", "T*font_size*10", "T*desc_margin*mm", "T*bind_margin*mm", "T*extend_image*mm",
        "T*left_margin*mm", "T*top_margin*mm", "T*centre_image*0", "T*desc_loc*0", "T*sheet_outline*0", "T*head*0",
        "T*row_col*0", "T*centre_page*0", "T*cut_stack*0", "T*duplex*1", "T*one_side*0", "T*gutter_x*mm",
        "T*gutter_y*mm", "T*rows*", "T*columns*", "T*fit_page*", "T*repeat_pages*0", "T*cut_marks*1",
        "T*centre_mark*0", "T*empty*0", "T*top_down*0", "T*running*0", "T*separate_substrate*0",
        "T*separate_lamination*0", "T*default_file_front*", "T*default_file_back*", "T*dp_textf*" + sample,
        "T*dp_sizef*12", "T*dp_textb*" + sample, "T*dp_sizeb*12", "T*bc_w*30.00mm", "T*bc_h*10.00mm",
        "T*bc_s*25.00mm"};
    EXPECT_EQ(buildTemplate(*w, "T").split('\r'), expected);
}

// Lengths are stored with their unit and come back in the unit of the moment.
TEST_F(Templates, LengthsComeBackInTheUnitOfTheMoment)
{
    build();
    ui::setText(f("sh_wd"), "305");
    ui::setText(f("sh_ht"), "");
    ui::setText(f("gutter_x"), "3");
    const QStringList block = buildTemplate(*w, "T").split('\r');
    EXPECT_TRUE(block.contains("T*sh_wd*305mm"));
    Module1::pref_unit = "in";
    build();
    ui::setText(f("sh_ht"), "9");
    choose("T", {"T*type_format", "T*sh_wd*305.00mm", "T*sh_ht*mm", "T*bc_w*30.00mm", "T*alb_wd*12",
                 "T*alb_ht*12x", "T*rows*4"});
    EXPECT_EQ(f("sh_wd")->text(), "12.01");
    EXPECT_EQ(f("sh_ht")->text(), "") << "the unit alone";
    EXPECT_EQ(f("bc_w")->text(), "1.18");
    EXPECT_EQ(f("alb_wd")->text(), "12.00") << "no unit: the unit of the moment";
    EXPECT_EQ(f("alb_ht")->text(), "0");
    EXPECT_EQ(f("rows")->text(), "4");
    EXPECT_EQ(f("new_set")->text(), "T");
}

TEST_F(Templates, KeysWithRulesOfTheirOwn)
{
    build();
    int fontChanges = 0;
    w->setHandler("font_name_Change", [&fontChanges](const QVariant&) { ++fontChanges; });
    choose("T", {"T*min_res*", "T*quality*", "T*jpeg_quality*", "T*font_name*nowhere", "T*font_type*nowhere",
                 "T*blanks*x", "T*render*9", "T*output*1", "T*output_folder_name*/jobs/out",
                 "T*print_folder_name*/jobs/print"});
    EXPECT_EQ(f("min_res")->text(), "");
    EXPECT_EQ(f("max_res")->text(), "200");
    EXPECT_EQ(f("max_quality")->text(), "90");
    EXPECT_EQ(pop("font_name")->currentText(), "Times") << "no font found: the font stays";
    EXPECT_EQ(fontChanges, 0) << "and no row was tried on the way";
    EXPECT_EQ(pop("font_type")->currentText(), "Bold") << "the last row";
    EXPECT_EQ(pop("blanks")->currentIndex(), 0);
    EXPECT_EQ(pop("render")->currentIndex(), 0);
    EXPECT_TRUE(w->output.at(1)->isChecked());
    EXPECT_EQ(w->st.m_output, 1);
    EXPECT_EQ(f("output_folder_name")->text(), "/jobs/out");
    EXPECT_EQ(w->st.m_output_folder_name, "/jobs/out");
    EXPECT_EQ(w->st.m_print_folder_name, "/jobs/print");
    choose("T", {"T*font_name*helvetica"});
    EXPECT_EQ(pop("font_name")->currentText(), "Helvetica");
    EXPECT_EQ(fontChanges, 1) << "the match is chosen once";
}

TEST_F(Templates, HandlersRunInBlockOrder)
{
    build();
    choose("T", {"T*separate_substrate*1", "T*separate_lamination*1", "T*duplex*0", "T*one_side*1"});
    EXPECT_FALSE(box("separate_substrate")->isChecked());
    EXPECT_TRUE(box("separate_lamination")->isChecked());
    EXPECT_FALSE(box("change_fb")->isChecked()) << "duplex off unticks Change Front & Back";
    EXPECT_TRUE(box("one_side")->isChecked()) << "set also while disabled";
    EXPECT_FALSE(box("one_side")->isEnabled());
}

// "Cut & Stack" is tested against duplex and the pages to fit as stored, not
// as they stood before their lines.
TEST_F(Templates, CutAndStackAfterDuplexAndFitPage)
{
    build();
    ui::setChecked(box("duplex"), false);
    choose("T", {"T*cut_stack*1", "T*duplex*1", "T*fit_page*"});
    EXPECT_TRUE(box("cut_stack")->isChecked());
    box("cut_stack")->setChecked(false);
    choose("T", {"T*cut_stack*1", "T*duplex*0", "T*fit_page*1"});
    EXPECT_FALSE(box("cut_stack")->isChecked());
    choose("T", {"T*cut_stack*1", "T*duplex*0", "T*fit_page*2"});
    EXPECT_TRUE(box("cut_stack")->isChecked());
}

// The stored pages to fit come back as a value: fitting now, with the image
// list emptied, would rewrite the stored grid and sizes.
TEST_F(Templates, FitPageKeepsTheStoredLayout)
{
    build();
    int fits = 0;
    w->setHandler("fit_page_TextChange", [&fits](const QVariant&) { ++fits; });
    choose("T", {"T*alb_wd*200.00mm", "T*rows*2", "T*columns*3", "T*fit_page*1"});
    EXPECT_EQ(fits, 0);
    EXPECT_EQ(f("fit_page")->text(), "1");
    EXPECT_EQ(c<QLabel>("Label38")->text(), "Page");
    EXPECT_EQ(f("rows")->text(), "2");
    EXPECT_EQ(f("columns")->text(), "3");
    EXPECT_EQ(f("alb_wd")->text(), "200.00");
}

// A custom fill colour is stored with its values and comes back without
// asking; a template stored without them asks as before.
TEST_F(Templates, ACustomFillComesBackWithoutADialog)
{
    build();
    {
        ScriptedDialogs dialogs;
        dialogs.expectDialog("cmyk_values", {{"accepted", true}, {"cmyk", "0.10 0.20 0.30 0.40"}});
        pop("fill_color_picker")->setCurrentIndex(10);
    }
    const QStringList block = buildTemplate(*w, "T").split('\r');
    EXPECT_TRUE(block.contains("T*fill_color_picker*10"));
    EXPECT_TRUE(block.contains("T*fill_col*0.10 0.20 0.30 0.40"));
    pop("fill_color_picker")->setCurrentIndex(0);
    {
        ScriptedDialogs dialogs; // any dialog fails the test
        choose("T", block);
    }
    EXPECT_EQ(pop("fill_color_picker")->currentText(), "Custom");
    EXPECT_EQ(f("fill_col")->text(), "0.10 0.20 0.30 0.40");
    pop("fill_color_picker")->setCurrentIndex(0);
    ScriptedDialogs dialogs;
    dialogs.expectDialog("cmyk_values", {{"accepted", true}, {"cmyk", "1.00 0.00 0.00 0.00"}});
    choose("Old", {"Old*fill_color_picker*10"});
    EXPECT_EQ(f("fill_col")->text(), "1.00 0.00 0.00 0.00");
}

TEST_F(Templates, DefaultPageFilesAndOtherNamesLines)
{
    build();
    const QString path = writePicture(folder + "/front.jpg", {40, 30}, Qt::green);
    choose("T", {"T*default_file_front*" + path, "U*sh_wd*999", "T*default_file_back*" + folder + "/gone.jpg"});
    EXPECT_EQ(Module1::default_file_front, path);
    EXPECT_EQ(w->st.default_picture_front.size(), QSize(40, 30));
    EXPECT_EQ(Module1::default_file_back, "");
    EXPECT_EQ(f("sh_wd")->text(), "") << "a line of another name is skipped";
    // An album size format applies the keys a template knows.
    choose("A4", {"A4*type*format", "A4*pref_unit*in", "A4*sh_wd*320", "A4*in_binding*1", "A4*cut_marks*0"});
    EXPECT_EQ(f("sh_wd")->text(), "320.00");
    EXPECT_FALSE(box("cut_marks")->isChecked());
    EXPECT_EQ(Module1::pref_unit, "mm");
}

TEST_F(Templates, RowZeroStartsANewJobFromTheFactoryValues)
{
    build();
    // Away from every factory value, and the options row 0 leaves alone.
    for (const char* t : {"sh_wd", "sh_ht", "alb_wd", "alb_ht", "bind_margin", "extend_image", "left_margin",
                          "top_margin", "desc", "fit_page", "rows", "columns", "gutter_x", "gutter_y"})
        w->control<QLineEdit>(t)->setText("7");
    ui::setText(f("print_folder_name"), "/p");
    w->st.m_print_folder_name = "/p";
    for (const char* t : {"font_size", "min_res", "max_res", "max_quality"})
        w->control<QLineEdit>(t)->setText("77");
    for (const char* b : {"centre_image", "save_split", "centre_page", "head", "sheet_outline"})
        box(b)->setChecked(true);
    box("cut_marks")->setChecked(false);
    box("duplex")->setChecked(false);
    box("combine_jpegs")->setChecked(false);
    pop("desc_loc")->setCurrentIndex(3);
    pop("render")->setCurrentIndex(2);
    pop("hor_ver")->setCurrentIndex(1);
    pop("font_name")->setCurrentIndex(0);
    pop("blanks")->setCurrentIndex(4);
    w->output.at(2)->setChecked(true);
    w->opa_cnc.at(1)->setChecked(true);
    c<ui::CellList>("var_list")->addRow({"a.jpg", "1"});
    c<ui::CellList>("file_list")->addRow({"a.jpg"});
    Module1::files = {"/img/a.jpg"};
    w->st.total_pages = 2;
    c<QLabel>("total")->setText("2");
    w->st.pdf_pages_saved = {"1"};
    ui::setText(f("select_pages"), "1-2");
    ui::setText(f("new_set"), "Old");
    w->st.scale_change = true;

    c<QPushButton>("PushButton5")->click(); // NEW, with row 0 already chosen
    for (const StartValue& s : startValues()) {
        QWidget* control = w->findChild<QWidget*>(s.control);
        ASSERT_TRUE(control) << s.control;
        QString now;
        if (auto* e = qobject_cast<QLineEdit*>(control))
            now = e->text();
        else if (auto* b = qobject_cast<QCheckBox*>(control))
            now = b->isChecked() ? "1" : "0";
        else if (auto* p = qobject_cast<QComboBox*>(control))
            now = QString::number(p->currentIndex());
        if (s.kind == StartKind::Radio)
            EXPECT_TRUE((QString(s.control) == "output" ? w->output.at(0) : w->opa_cnc.at(0))->isChecked()) << s.control;
        else if (s.kind == StartKind::Clear)
            EXPECT_EQ(c<ui::CellList>(s.control)->rowCount(), 0);
        else
            EXPECT_EQ(now, s.value) << s.control;
    }
    EXPECT_EQ(w->st.m_print_folder_name, "");
    EXPECT_EQ(pop("hor_ver")->currentIndex(), 1) << "not a factory value";
    EXPECT_FALSE(box("combine_jpegs")->isChecked());
    EXPECT_EQ(pop("font_name")->currentIndex(), 0);
    EXPECT_EQ(c<ui::CellList>("file_list")->rowCount(), 0);
    EXPECT_TRUE(Module1::files.isEmpty());
    EXPECT_EQ(w->st.total_pages, 0);
    EXPECT_EQ(c<QLabel>("total")->text(), "0");
    EXPECT_TRUE(w->st.pdf_pages_saved.isEmpty());
    EXPECT_EQ(f("select_pages")->text(), "All");
    EXPECT_EQ(pop("blanks")->currentIndex(), 0);
    EXPECT_EQ(f("new_set")->text(), "");
    EXPECT_FALSE(w->st.scale_change);
}

TEST_F(Templates, ChoosingATemplateStartsANewJobOverTheCurrentOptions)
{
    build();
    w->opa_cnc.at(1)->setChecked(true);
    c<ui::CellList>("var_list")->addRow({"a.jpg", "1"});
    c<ui::CellList>("file_list")->addRow({"a.jpg"});
    Module1::files = {"/img/a.jpg"};
    ui::setText(f("sh_ht"), "450");
    choose("T", {"T*type_format", "T*sh_wd*320.00mm"});
    EXPECT_EQ(c<ui::CellList>("file_list")->rowCount(), 0);
    EXPECT_TRUE(Module1::files.isEmpty());
    EXPECT_EQ(f("sh_wd")->text(), "320.00");
    EXPECT_EQ(f("sh_ht")->text(), "450") << "a key the block lacks keeps its value";
    EXPECT_TRUE(w->opa_cnc.at(1)->isChecked()) << "only row 0 resets the marks";
    EXPECT_EQ(c<ui::CellList>("var_list")->rowCount(), 1);
    EXPECT_EQ(f("new_set")->text(), "T");
    EXPECT_EQ(f("select_pages")->text(), "All");

    // A replayed step keeps the images it hands over.
    Module1::run_mode = "r";
    Module1::files = {"/img/b.jpg"};
    pop("set_names")->setCurrentIndex(0);
    EXPECT_EQ(Module1::files, QStringList{"/img/b.jpg"});
    Module1::run_mode.clear();
}

TEST_F(Templates, SavingTemplatesAndTheirMessages)
{
    build();
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Please enter name of template to be added/updated.");
    c<QPushButton>("save_template")->click();
    EXPECT_FALSE(QFile::exists(Module1::album_formats_folder));
    for (const char* bad : {"A*B", "A~B"}) {
        ui::setText(f("new_set"), bad);
        dialogs.expectMessage("A template name cannot hold \"*\" or \"~\".");
        c<QPushButton>("save_template")->click();
    }
    ui::setText(f("new_set"), "all");
    dialogs.expectMessage("\"All\" cannot be a template name: Delete takes it for all templates.");
    c<QPushButton>("save_template")->click();
    EXPECT_TRUE(Module1::album_format_name.isEmpty());

    Module1::album_format_name = {"A4"};
    Module1::album_format_val = {"A4*type*format"};
    albums::settings::fillTemplateRows(*w);
    pop("set_names")->setCurrentIndex(0);
    ui::setText(f("new_set"), "Wedding");
    ui::setText(f("sh_wd"), "320");
    dialogs.expectMessage("Template : Wedding added.");
    c<QPushButton>("save_template")->click();
    EXPECT_EQ(rows(pop("set_names")), (QStringList{"Album Format", "A4", "Wedding"}));
    EXPECT_EQ(pop("set_names")->currentIndex(), 0);
    EXPECT_EQ(lines("Wedding").size(), 62);
    const QStringList saved = savedLines();
    EXPECT_EQ(saved.mid(saved.size() - 63, 2), (QStringList{"Wedding*type_format", "Wedding*output*0"}));

    ui::setText(f("new_set"), "a4");
    dialogs.expectConfirm(false, "Replace template : a4");
    c<QPushButton>("save_template")->click();
    EXPECT_EQ(lines("A4"), QStringList{"A4*type*format"});
    write(Module1::album_formats_folder, "marker");
    ui::setText(f("new_set"), "a4");
    dialogs.expectConfirm(true, "Replace template : a4");
    dialogs.expectMessage("Template : a4 updated.");
    c<QPushButton>("save_template")->click();
    EXPECT_EQ(rows(pop("set_names")), (QStringList{"Album Format", "A4", "Wedding"}));
    EXPECT_EQ(Module1::album_format_name, (QStringList{"A4", "Wedding"}));
    EXPECT_EQ(lines("A4").value(1), "a4*output*0");
    EXPECT_NE(read(Module1::album_formats_folder), "marker");
}

TEST_F(Templates, DeletingTemplatesAndTheirMessages)
{
    build();
    Module1::album_format_name = {"A4", "Wedding", "Party"};
    Module1::album_format_val = {"A4*type*format", "Wedding*type_format\rWedding*sh_wd*320.00mm",
                                 "Party*type_format"};
    albums::settings::fillTemplateRows(*w);
    pop("set_names")->setCurrentIndex(2); // Wedding
    ui::setText(f("sh_ht"), "450");
    c<ui::CellList>("file_list")->addRow({"a.jpg"});
    ScriptedDialogs dialogs;
    ui::setText(f("new_set"), "");
    dialogs.expectMessage("Please enter name of template to be deleted.");
    c<QPushButton>("delete_template")->click();
    ui::setText(f("new_set"), "Nope");
    dialogs.expectMessage("Template : Nope, does not exist.");
    c<QPushButton>("delete_template")->click();
    EXPECT_FALSE(QFile::exists(Module1::album_formats_folder));

    // Declined: nothing is written and the job stays.
    ui::setText(f("new_set"), "party");
    dialogs.expectConfirm(false, "Delete default party ?");
    c<QPushButton>("delete_template")->click();
    EXPECT_FALSE(QFile::exists(Module1::album_formats_folder));
    EXPECT_EQ(Module1::album_format_name.size(), 3);

    // Another template than the chosen one: the job stays.
    ui::setText(f("new_set"), "party");
    dialogs.expectConfirm(true, "Delete default party ?");
    dialogs.expectMessage("Template : party, deleted.");
    c<QPushButton>("delete_template")->click();
    EXPECT_EQ(Module1::album_format_name, (QStringList{"A4", "Wedding"}));
    EXPECT_EQ(rows(pop("set_names")), (QStringList{"Album Format", "A4", "Wedding"}));
    EXPECT_EQ(pop("set_names")->currentText(), "Wedding");
    EXPECT_EQ(c<ui::CellList>("file_list")->rowCount(), 1);
    EXPECT_EQ(f("sh_ht")->text(), "450");
    EXPECT_FALSE(savedLines().contains("Party*type_format"));

    // The chosen one: a new job from row 0.
    ui::setText(f("new_set"), "Wedding");
    dialogs.expectConfirm(true, "Delete default Wedding ?");
    dialogs.expectMessage("Template : Wedding, deleted.");
    c<QPushButton>("delete_template")->click();
    EXPECT_EQ(pop("set_names")->currentIndex(), 0);
    EXPECT_EQ(c<ui::CellList>("file_list")->rowCount(), 0);
    EXPECT_EQ(f("sh_ht")->text(), "");

    ui::setText(f("new_set"), "ALL");
    dialogs.expectConfirm(false, "Delete all templates ?");
    c<QPushButton>("delete_template")->click();
    EXPECT_EQ(Module1::album_format_name, QStringList{"A4"});
    ui::setText(f("new_set"), "ALL");
    dialogs.expectConfirm(true, "Delete all templates ?");
    dialogs.expectMessage("All templates deleted.");
    c<QPushButton>("delete_template")->click();
    EXPECT_TRUE(Module1::album_format_name.isEmpty());
    EXPECT_EQ(rows(pop("set_names")), QStringList{"Album Format"});
    EXPECT_EQ(savedLines().mid(savedLines().size() - 2), (QStringList{"lamination~", ""})) << "no block left";
}
