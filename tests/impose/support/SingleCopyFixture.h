// A single-copy window for tests: opened offscreen with a clean Module1, its
// runs recorded instead of imposing, and its controls read and set by name.
#pragma once

#include "FormTest.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "impose/single_copy/SingleCopyWindow.h"

// A run as the window started it: its documents and the options it read.
struct RecordedRun
{
    QStringList files;
    SingleCopyOptions options;
};

// The window with its run replaced by a record; the record outlives the
// window, which a replayed step closes and destroys.
class RecordingSingleCopy : public SingleCopyWindow
{
public:
    void do_action() override
    {
        runs << Module1::files;
        log() << RecordedRun{Module1::files, collectOptions()};
    }
    static QList<RecordedRun>& log()
    {
        static QList<RecordedRun> l;
        return l;
    }
    QList<QStringList> runs;
};

// The form's state as the script step sees it, for comparing two openings.
inline QStringList formState(const QWidget* w)
{
    QStringList out;
    for (const char* n :
         {"plate_names", "set_names", "auto", "sh_wd", "sh_ht", "prt_wd", "prt_ht", "bleed",
          "ext_bleed", "fold_h", "fold_v", "bleed_length", "bleed_offset", "spine",
          "cut_color_picker", "cut_mark_color", "job_color_picker", "job_color", "rows",
          "columns", "fit_page", "fit_to_page", "no_pg", "pages_per_stack", "c_hor", "c_ver",
          "equal_margins", "scale_x", "scale_y", "percent", "xg", "yg", "left_margin",
          "bottom_margin", "r_mark", "r_offset", "top_strip", "plate_desc", "plate_desc_size",
          "job_desc", "job_desc_size", "job_location", "repeat", "flip_back", "auto_rotate",
          "duplex", "cut_marks", "inner", "top_down", "rotate_alternate", "head_to_head", "rect",
          "circle", "lmark", "toyo", "opa_dia", "s_margin", "t_margin", "w_margin",
          "place_template", "side_lay", "sheet_outline", "sheet_centre", "align_gripper",
          "layout", "opalabel4", "Label45"})
        out << QString(n) + "=" + stateOf(w, n);
    return out;
}


class SingleCopyTest : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        RecordingSingleCopy::log().clear();
    }

    // A freshly built and opened window (not shown).
    RecordingSingleCopy* open()
    {
        auto* w = new RecordingSingleCopy;
        w->Event_Open();
        m_windows << w;
        return w;
    }
};
