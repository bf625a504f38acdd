// The album step in a script: the nineteen items a recorded job writes, and
// the window's controls after a replayed line.
#include "AlbumRunFixture.h"
#include "albums/run/AlbumStep.h"
#include "albums/run/BuildJob.h"
#include "albums/run/RunHandlers.h"
#include "script/StepProtocol.h"

#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

class AlbumStep : public AlbumRunTest
{
protected:
    void SetUp() override
    {
        AlbumRunTest::SetUp();
        open();
    }
    void TearDown() override
    {
        Module1::script_file_out.close();
        AlbumRunTest::TearDown();
    }
    // Recording into a fresh script; its lines afterwards.
    QString startRecording()
    {
        const QString path = dir + "/recorded.sts";
        Module1::run_mode = "n";
        EXPECT_TRUE(Module1::script_file_out.create(path));
        return path;
    }
    static QStringList lines(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).split(QRegularExpression("\r\n|\r|\n"), Qt::SkipEmptyParts);
    }
    QString t(const char* field) { return c<QLineEdit>(field)->text(); }
};

} // namespace

TEST_F(AlbumStep, AJobStartedWhileRecordingWritesNineteenItems)
{
    listRows(2);
    text("sh_wd", "330");
    text("sh_ht", "480");
    ui::setChecked(c<QCheckBox>("combine_jpegs"), false);
    ui::setIndex(c<QComboBox>("hor_ver"), 1);
    c<QComboBox>("fill_color_picker")->setCurrentText("Red");
    text("font_size", "12");
    text("desc", "[album]|x~y^^^^^^^^");
    text("bind_margin", "5");
    text("extend_image", "2");
    w->st.opa_mark = 3;
    text("ex_pages", "1,3");
    const QString path = startRecording();
    ScriptedDialogs dialogs;
    dialogs.expectMessage("2 PDFs created.");
    press("action_button");
    ASSERT_TRUE(jobShown());
    const QStringList recorded = lines(path);
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_EQ(recorded[0], "jpeg_pdf");
    const QList<script::StepItem> items = script::splitParamLine(recorded[1]);
    QStringList keys, values;
    for (const script::StepItem& i : items) {
        keys << i.key;
        values << i.value;
    }
    EXPECT_EQ(keys, albums::albumStepKeys());
    EXPECT_EQ(values, (QStringList{"330", "480", "mm", "0", "0", "1", "0 1 1 0", "2", "7.00", "12",
                                   "[album] x y^^^^^^^^", "5", "2", "0", "3", "", "", "", "1,3"}))
        << "a \"|\" or \"~\" in a text would split the line: made blanks";
    EXPECT_FALSE(recorded[1].endsWith("|"));
}

TEST_F(AlbumStep, NoStepIsWrittenWhenNoJobStarts)
{
    listRows(1);
    tick("duplex", false);
    const QString path = startRecording();
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_album_name", {{"user_input", ""}});
    press("action_button");
    EXPECT_TRUE(lines(path).isEmpty());
}

TEST_F(AlbumStep, AReplayedLineSetsTheControlsThroughTheirHandlers)
{
    Module1::run_mode = "r";
    Module1::script_key = {"width"};
    Module1::script_var = {"320"};
    albums::applyAlbumStep(*w, "sh_wd~{width}|sh_ht~18.00|unit_menu~in|combine_jpegs~0|split_jpeg|hor_ver~-1|"
                               "fill_col~0.1 0.2 0.3 0.4|fill_color_picker~10|desc_margin~0|font_size~10|"
                               "desc~Album~ignored|bind_margin~|extend_image~2|desc_loc~1.9|opa_mark~2|"
                               "s_margin~1|t_margin~x|w_margin|ex_pages~a");
    EXPECT_EQ(t("sh_wd"), "8128.00") << "320 in, the script's variable, in mm";
    EXPECT_EQ(t("sh_ht"), "457.20");
    EXPECT_FALSE(c<QCheckBox>("combine_jpegs")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("split_jpeg")->isChecked());
    EXPECT_EQ(c<QComboBox>("hor_ver")->currentIndex(), -1);
    EXPECT_EQ(c<QComboBox>("fill_color_picker")->currentText(), "Custom");
    EXPECT_EQ(t("fill_col"), "0.1 0.2 0.3 0.4") << "the recorded colour, not the pop-up's";
    EXPECT_EQ(t("desc"), "Album");
    EXPECT_EQ(t("desc_margin"), "6.00") << "set from the font size by the description";
    EXPECT_EQ(t("bind_margin"), "");
    EXPECT_EQ(t("extend_image"), "50.80") << "2 in, applied after the binding margin emptied it";
    EXPECT_EQ(c<QComboBox>("desc_loc")->currentIndex(), 1);
    EXPECT_TRUE(w->opa_cnc.at(2)->isChecked());
    EXPECT_EQ(w->st.opa_mark, 2);
    EXPECT_EQ(t("s_margin"), "25.40");
    EXPECT_EQ(t("t_margin"), "x");
    EXPECT_EQ(t("w_margin"), "");
    EXPECT_EQ(t("ex_pages"), "All");
    EXPECT_EQ(albums::buildJob(*w).m_opa_cnc, 2);

    // Indexes the controls do not have are noted and skipped.
    script::takeReplayProblems();
    albums::applyAlbumStep(*w, "hor_ver~5|opa_mark~7|desc_loc~-2");
    EXPECT_EQ(script::takeReplayProblems().size(), 3);
    EXPECT_EQ(c<QComboBox>("desc_loc")->currentIndex(), 1);
    EXPECT_EQ(w->st.opa_mark, 2);
    albums::applyAlbumStep(*w, "opa_mark");
    EXPECT_TRUE(w->opa_cnc.at(0)->isChecked()) << "no value: NONE";
    Module1::script_key.clear();
    Module1::script_var.clear();
}
