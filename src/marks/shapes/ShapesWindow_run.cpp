#include "marks/shapes/ShapesWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "controls/page_list.h"
#include "window_kit/DocumentRun.h"
#include "marks/shapes/ShapesWriter.h"
#include "marks/shared/GradientStopEditor.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

const QString kIdle = QStringLiteral("Add Lines, Boxes or Circles");

QString buttons(const ui::ControlSet<QRadioButton>& set)
{
    QStringList v;
    for (const auto& [i, b] : set)
        v << Module1::one_zero(b->isChecked());
    return v.join(QLatin1Char(','));
}

void applyButtons(const ui::ControlSet<QRadioButton>& set, const QString& value)
{
    if (value.isEmpty())
        return;
    const QStringList parts = value.split(QLatin1Char(','));
    for (qsizetype n = 0; n < parts.size(); ++n)
        if (QRadioButton* b = set.at(int(n)))
            if (Module1::true_false(parts[n]))
                ui::setChecked(b, true);
}

int rowOf(const QString& value) { return int(std::trunc(num::val(value))); }

} // namespace

shapes::ShapesOptions ShapesWindow::collectOptions() const
{
    shapes::ShapesOptions o;
    o.lbc = lbc;
    o.ali = ali;
    o.p_x1 = p_x1->text();
    o.p_y1 = p_y1->text();
    o.p_x2 = p_x2->text();
    o.p_y2 = p_y2->text();
    o.p_a = p_a->text();
    o.p_r = p_r->text();
    o.p_t = p_t->text();
    o.r_n = r_n->text();
    o.r_x = r_x->text();
    o.r_y = r_y->text();
    o.fill_col = fill_col->text();
    o.stroke_col = stroke_col->text();
    o.fill_opacity = fill_opacity->text();
    o.stroke_opacity = stroke_opacity->text();
    o.dash = dash->isChecked();
    o.dash_string = dash_string->text();
    if (o.fill_col.compare(QLatin1String("gradient"), Qt::CaseInsensitive) == 0)
        o.gradient = get_gradient();
    o.ang_rad = ang_rad->text();
    o.pages = pg_no->text();
    o.unit = Module1::pref_unit;
    return o;
}

void ShapesWindow::blank()
{
    ui::setChecked(line_box(0), true);
    for (QLineEdit* f : {static_cast<QLineEdit*>(p_x1), static_cast<QLineEdit*>(p_y1),
                         static_cast<QLineEdit*>(p_x2), static_cast<QLineEdit*>(p_y2), p_a,
                         static_cast<QLineEdit*>(p_r)})
        ui::setText(f, QString());
    ui::setText(p_t, QStringLiteral("0.25"));
    ui::setText(r_n, QStringLiteral("0"));
    ui::setChecked(dash, false);
    gradient_box->removeAllRows();
    linear->setEnabled(false);
    Radial->setEnabled(false);
    ui::setText(ang_rad, QStringLiteral("0"));
    ui::setIndex(ang_menu, 0);
    ui::setChecked(odd_even(2), true);
}

// ---- Run

void ShapesWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    PdfEngine& pdf = *Module1::pdfo;
    const shapes::ShapesOptions opts = collectOptions();
    if (const QString problem = shapes::colourProblem(opts); !problem.isEmpty()) {
        ui::dialogs().message(problem);
        return;
    }
    if (script::recording())
        if (const QString problem = unrecordable(); !problem.isEmpty()) {
            ui::dialogs().message(problem);
            return;
        }
    // The shared run: every document in turn, then the end of the run.
    window_kit::RunWindow w = standardRun([] { return kIdle; });
    w.writeScript = [this, reset = w.resetButton] {
        write_script();
        reset();
        blank();
    };
    w.report = window_kit::closingMessage(
        window_kit::Single::Written,
        [](const auto& out) {
            return QFileInfo(out.lastOut).fileName() + QStringLiteral(" file created.");
        },
        [](const auto& out) {
            return QStringLiteral("Shapes added to ") + QString::number(out.succeeded)
                   + QStringLiteral(" files.");
        });
    const auto caption = captionHook();
    window_kit::runFiles(pdf, w, [&](int, const QString& in) {
        pdf_in = in;
        caption(QStringLiteral("Reading PDF"));
        const shapes::Outcome r = shapes::writeDocument(pdf, pdf_in, opts);
        pdf_out = r.out;
        // A failed document keeps its input.
        return window_kit::writerOutcome(r.ok, r.out, r.problem, r.notes);
    });
}

// ---- Script step

QString ShapesWindow::scriptLine() const { return script::joinParamLine(stepItems()); }

QList<script::StepItem> ShapesWindow::stepItems() const
{
    QList<script::StepItem> items;
    auto add = [&items](const char* key, const QString& value) {
        items.append({QString::fromLatin1(key), value});
    };
    add("line_box", buttons(line_box));
    add("anchor", QString::number(anchor->currentIndex()));
    add("p_x1", p_x1->text());
    add("p_y1", p_y1->text());
    add("p_x2", p_x2->text());
    add("p_y2", p_y2->text());
    add("p_a", p_a->text());
    add("p_r", p_r->text());
    add("r_n", r_n->text());
    add("r_x", r_x->text());
    add("r_y", r_y->text());
    add("stroke_color_picker", QString::number(stroke_color_picker->currentIndex()));
    add("stroke_opacity", stroke_opacity->text());
    add("fill_color_picker", QString::number(fill_color_picker->currentIndex()));
    add("fill_opacity", fill_opacity->text());
    add("stroke_col", stroke_col->text());
    add("fill_col", fill_col->text());
    add("p_t", p_t->text());
    add("dash", Module1::one_zero(dash->isChecked()));
    add("dash_string", dash_string->text());
    add("linear", Module1::one_zero(linear->isChecked()));
    add("radial", Module1::one_zero(Radial->isChecked()));
    add("ang_menu", QString::number(ang_menu->currentIndex()));
    add("ang_rad", ang_rad->text());
    add("gradient_box", gradient::stopsText(gradientEditor->stops(), QLatin1Char('^')));
    add("odd_even", buttons(odd_even));
    // The pages typed for "Selected" go with the step, so a replay draws on them.
    if (odd_even(3)->isChecked())
        add("pg_no", pg_no->text());
    return items;
}

QString ShapesWindow::unrecordable() const
{
    static const QString forbidden = QStringLiteral("|~$^\r\n");
    const QList<script::StepItem> items = stepItems();
    for (const script::StepItem& it : items) {
        if (it.key == QLatin1String("gradient_box"))
            continue;
        for (QChar c : forbidden)
            if (it.value.contains(c))
                return QStringLiteral("The script cannot record the value \"") + it.value
                       + QStringLiteral("\" of ") + it.key
                       + QStringLiteral(": it holds one of the characters | ~ $ ^.");
    }
    for (const gradient::Stop& s : gradientEditor->stops())
        for (const QString& cell : {s.colour, s.location})
            for (QChar c : forbidden)
                if (cell.contains(c))
                    return QStringLiteral("The script cannot record the gradient stop \"")
                           + cell + QStringLiteral("\": it holds one of the characters | ~ $ ^.");
    return {};
}

void ShapesWindow::applyScriptLine(const QString& line)
{
    for (const script::StepItem& it : script::splitParamLine(line)) {
        const QString key = it.key.toLower();
        const QString v = Module1::decode_desc(it.value);
        QLineEdit* text = nullptr;
        if (key == QLatin1String("line_box"))
            applyButtons(line_box, v);
        else if (key == QLatin1String("odd_even"))
            applyButtons(odd_even, v);
        else if (key == QLatin1String("anchor"))
            ui::setIndex(anchor, rowOf(v));
        else if (key == QLatin1String("stroke_color_picker"))
            ui::setIndex(stroke_color_picker, rowOf(v));
        else if (key == QLatin1String("fill_color_picker"))
            ui::setIndex(fill_color_picker, rowOf(v));
        else if (key == QLatin1String("ang_menu"))
            ui::setIndex(ang_menu, rowOf(v));
        else if (key == QLatin1String("dash"))
            ui::setChecked(dash, Module1::true_false(v));
        else if (key == QLatin1String("linear"))
            ui::setChecked(linear, Module1::true_false(v));
        else if (key == QLatin1String("radial"))
            ui::setChecked(Radial, Module1::true_false(v));
        else if (key == QLatin1String("gradient_box"))
            gradientEditor->setStops(gradient::parseStops(v, QLatin1Char('^')));
        else if (key == QLatin1String("p_x1"))
            text = p_x1;
        else if (key == QLatin1String("p_y1"))
            text = p_y1;
        else if (key == QLatin1String("p_x2"))
            text = p_x2;
        else if (key == QLatin1String("p_y2"))
            text = p_y2;
        else if (key == QLatin1String("p_a"))
            text = p_a;
        else if (key == QLatin1String("p_r"))
            text = p_r;
        else if (key == QLatin1String("r_n"))
            text = r_n;
        else if (key == QLatin1String("r_x"))
            text = r_x;
        else if (key == QLatin1String("r_y"))
            text = r_y;
        else if (key == QLatin1String("stroke_opacity"))
            text = stroke_opacity;
        else if (key == QLatin1String("fill_opacity"))
            text = fill_opacity;
        else if (key == QLatin1String("stroke_col"))
            text = stroke_col;
        else if (key == QLatin1String("fill_col"))
            text = fill_col;
        else if (key == QLatin1String("p_t"))
            text = p_t;
        else if (key == QLatin1String("dash_string"))
            text = dash_string;
        else if (key == QLatin1String("ang_rad"))
            text = ang_rad;
        else if (key == QLatin1String("pg_no"))
            text = pg_no;
        if (text) {
            ui::setText(text, v);
            text->repaint();
        }
    }
}
