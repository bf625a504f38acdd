// The settings of a text-stamping run, taken from the window before the run;
// the writer reads nothing else. Texts stand as the fields hold them.
#pragma once

#include "marks/shared/GradientStyle.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace add_text {

struct AddTextOptions
{
    // Text
    QString prefix_text = QStringLiteral("Page ");
    QString suffix_text;
    QString num_start = QStringLiteral("1");
    QString digits = QStringLiteral("1"); // minimum digits, or "R" / "r" for Roman
    bool of_pages = false;
    QString increase_by = QStringLiteral("0");
    // Data file: the lines, and one page number per line when d_page is set
    QString field, d_page;
    QStringList filedata;
    QList<long long> filepage;
    // Placement
    QString text_align = QStringLiteral("Left");
    QString p_x, p_y, p_lead, p_kern, rot;
    int kern_align = 0; // 0 left, 1 centre, 2 right, other: nothing written
    // Font
    QString font_name;
    QString font_type = QStringLiteral("Normal");
    QString text_size = QStringLiteral("10");
    // Colours
    QString text_col = QStringLiteral("0 0 0 1");
    QString stroke_col = QStringLiteral("None");
    QString fill_opacity = QStringLiteral("100");
    QString stroke_opacity = QStringLiteral("100");
    QString stroke_width = QStringLiteral("0.25");
    bool linear = false, radial = false;
    QString ang_rad;
    QList<gradient::Stop> stops;
    // Pages
    bool selected = false; // the "Selected" page choice
    QString pg_no, pg_qty;
    bool only_selected = false;
    QString unit = QStringLiteral("mm");
};

} // namespace add_text
