#define POINTERHOLDER_TRANSITION 4
#include "AppFixture.h"

#include "app/Startup.h"

#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

using Start = AppTest;

TEST_F(Start, FirstStartCreatesTheSettingsFolderAndItsFiles)
{
    MainMenu* w = start();
    ASSERT_TRUE(w->started());

    EXPECT_TRUE(QFileInfo(settings()).isDir());
    EXPECT_TRUE(QFileInfo(settingsFile("default_jpegs")).isDir());
    EXPECT_TRUE(QFileInfo(settingsFile("scripts")).isDir());
    const QByteArray pdf = readFile(settingsFile("start_pdfo.pdf"));
    EXPECT_EQ(pdf.size(), 334);
    EXPECT_EQ(pdf, Module1::startPdfBytes());
    EXPECT_FALSE(QFileInfo::exists(settingsFile("pref.txt"))) << "nothing is written before closing";

    // The warm-up file opens as one empty A4 page.
    QPDF q;
    q.processMemoryFile("start", pdf.constData(), size_t(pdf.size()));
    auto pages = QPDFPageDocumentHelper(q).getAllPages();
    ASSERT_EQ(pages.size(), 1u);
    auto box = pages[0].getObjectHandle().getKey("/MediaBox");
    EXPECT_NEAR(box.getArrayItem(2).getNumericValue(), 595.28, 0.001);
    EXPECT_NEAR(box.getArrayItem(3).getNumericValue(), 841.89, 0.001);

    EXPECT_EQ(Module1::pref_folder, settingsFile("pref.txt"));
    EXPECT_EQ(Module1::defaults_folder, settingsFile("defaults.txt"));
    EXPECT_EQ(Module1::start_pdf_folder, settingsFile("start_pdfo.pdf"));
    EXPECT_EQ(Module1::scripts_folder, settingsFile("scripts"));
    EXPECT_EQ(Module1::default_jpegs_folder, settingsFile("default_jpegs"));
    EXPECT_EQ(Module1::spot_folder, settingsFile("spot.txt"));

    EXPECT_EQ(w->windowTitle(), "Torvane PDF PRO Utilities - Version : 5.0.0 - 64 Bit");
    EXPECT_EQ(w->menu_panel()->tabText(0), w->windowTitle());
    EXPECT_EQ(w->copyright_label()->text(), Module1::copyright);
    EXPECT_FALSE(Module1::copyright.isEmpty());

    EXPECT_EQ(w->unit_menu()->count(), 4);
    EXPECT_EQ(w->unit_menu()->currentText(), "mm");
    EXPECT_EQ(w->tolerance()->text(), "0");
    EXPECT_FALSE(w->view_imposed_pdf()->isChecked());
    EXPECT_EQ(Module1::pref_unit, "mm");
    EXPECT_EQ(Module1::start_units, "") << "no preferences file: the first close asks";
    EXPECT_EQ(Module1::unit_array, QStringList({"mm", "in", "cm", "pt"}));
    EXPECT_EQ(Module1::filters,
              QStringList({"FlateDecode", "ASCIIHexDecode", "ASCII85Decode", "LZWDecode"}));
    EXPECT_EQ(Module1::font_types, QStringList({"Normal", "Bold", "Italic", "BoldItalic"}));
    EXPECT_EQ(Module1::ali_array.size(), 10);
    EXPECT_EQ(Module1::ali_array.last(), "NONE");
    EXPECT_TRUE(Module1::default_group_name.isEmpty());
    EXPECT_TRUE(Module1::pdfo) << "the engine exists once start-up is over";
}

TEST_F(Start, SecondStartKeepsTheExistingFiles)
{
    writeSettingsFile("start_pdfo.pdf", "not the warm-up file");
    QDir().mkpath(settingsFile("scripts"));
    writeSettingsFile("scripts/a.sts", "Description~x\r");

    ASSERT_TRUE(start()->started());
    EXPECT_EQ(readFile(settingsFile("start_pdfo.pdf")), "not the warm-up file");
    EXPECT_EQ(readFile(settingsFile("scripts/a.sts")), "Description~x\r");
}

// A warm-up file cut by a full disk would stay cut for good (it is only
// written when missing): it is written whole or not at all.
TEST_F(Start, AFullDiskLeavesNoCutWarmUpFile)
{
    {
        testenv::FileSizeLimit limit(100);
        ASSERT_TRUE(startup::prepareSettingsFolder());
    }
    EXPECT_FALSE(QFileInfo::exists(settingsFile("start_pdfo.pdf"))) << "written at the next start";
    EXPECT_EQ(QDir(settings()).entryList(QDir::Files | QDir::Hidden), QStringList());
    ASSERT_TRUE(startup::prepareSettingsFolder());
    EXPECT_EQ(readFile(settingsFile("start_pdfo.pdf")), Module1::startPdfBytes());
}

TEST_F(Start, SettingsFolderThatCannotBeMadeStopsTheProgram)
{
    // The data folder is below a plain file, so no folder can be made there.
    const QString blocker = m_dataHome + "/plain-file";
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    qputenv("XDG_DATA_HOME", (blocker + "/data").toUtf8());

    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to install application.");
    MainMenu* w = start();
    EXPECT_FALSE(w->started());
    EXPECT_TRUE(Module1::pref_folder.isEmpty());
    EXPECT_FALSE(Module1::pdfo);
}

TEST_F(Start, RegistrationMarkPreferencesReadOnlyTheLinesPresent)
{
    writeSettingsFile("opa_pref.txt", "1,2,3\r4,5\r");
    start();
    EXPECT_EQ(Module1::opa_pref, "1,2,3");
    EXPECT_EQ(Module1::cnc_pref, "4,5");
    EXPECT_EQ(Module1::plus_pref, "");
}

TEST(FontList, FamiliesOnceWithoutDotNamesAndTheDefaultByPreference)
{
    auto records = [](std::initializer_list<const char*> names) {
        std::vector<SysFontInfo> v;
        for (const char* n : names) {
            SysFontInfo f;
            f.FamilyName = QString::fromLatin1(n);
            v.push_back(f);
        }
        return v;
    };
    const struct
    {
        std::vector<SysFontInfo> in;
        QStringList fonts;
        QString def;
    } cases[] = {
        {records({"Arial", "Helvetica", "Courier"}), {"Arial", "Helvetica", "Courier"}, "Helvetica"},
        {records({"Zapf", "Courier", "Arial"}), {"Zapf", "Courier", "Arial"}, "Arial"},
        {records({"Zapf", "Courier"}), {"Zapf", "Courier"}, "Courier"},
        {records({"Zapf", "Times"}), {"Zapf", "Times"}, "Zapf"},
        {records({"DejaVu Sans", "dejavu sans", "DejaVu Sans", ".SF NS", "Liberation"}),
         {"DejaVu Sans", "Liberation"},
         "DejaVu Sans"},
        {records({".Hidden", "HELVETICA"}), {"HELVETICA"}, "HELVETICA"},
        {records({}), {}, ""},
        {records({".OnlyHidden"}), {}, ""},
    };
    for (const auto& c : cases) {
        const startup::FontList got = startup::buildFontList(c.in);
        EXPECT_EQ(got.fonts, c.fonts);
        EXPECT_EQ(got.defaultFont, c.def) << c.fonts.join(",").toStdString();
    }
}

TEST_F(Start, DefaultFontComesFromTheEngineNotFromTheFontList)
{
    start();
    // Whatever the engine lists (nothing until it knows the system fonts), the
    // default font is derived from that list.
    EXPECT_EQ(Module1::default_font, startup::buildFontList(Module1::sysfonts).defaultFont);
    EXPECT_EQ(Module1::fonts, startup::buildFontList(Module1::sysfonts).fonts);
}

TEST_F(Start, PresetsAreReadButTheDefaultFontIsStartUpsChoice)
{
    writeSettingsFile("defaults.txt", "default_font~Times,Bold,12\r"
                                      "A4:type:sheet\rA4:pref_unit:mm\rA4:sh_wd:210\r"
                                      "SM52:type:plate\rSM52:pref_unit:mm\rSM52:pl_wd:370\r");
    start();
    EXPECT_EQ(Module1::default_font, startup::buildFontList(Module1::sysfonts).defaultFont);
    EXPECT_EQ(Module1::default_style, "Bold");
    EXPECT_DOUBLE_EQ(Module1::default_size, 12);
    EXPECT_EQ(Module1::default_group_name, QStringList({"A4"}));
    EXPECT_EQ(Module1::default_plate_name, QStringList({"SM52"}));
}
