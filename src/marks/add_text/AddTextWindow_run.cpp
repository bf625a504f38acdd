#include "marks/add_text/AddTextWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/page_list.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/StepItems.h"
#include "marks/add_text/AddTextWriter.h"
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

const QString kIdle = QStringLiteral("Add Text");

int rowOf(const QString& value) { return int(std::trunc(num::val(value))); }

} // namespace

add_text::AddTextOptions AddTextWindow::collectOptions() const
{
    add_text::AddTextOptions o;
    o.prefix_text = prefix_text->text();
    o.suffix_text = suffix_text->text();
    o.num_start = num_start->text();
    o.digits = digits->text();
    o.of_pages = of_pages->isChecked();
    o.increase_by = increase_by->text();
    o.field = field->text();
    o.d_page = d_page->text();
    o.filedata = filedata;
    o.filepage = filepage;
    o.text_align = text_align->currentText();
    o.p_x = p_x->text();
    o.p_y = p_y->text();
    o.p_lead = p_lead->text();
    o.p_kern = p_kern->text();
    o.rot = rot->text();
    o.kern_align = kern_align->currentIndex();
    o.font_name = font_name->currentText();
    o.font_type = font_type->currentText();
    o.text_size = text_size->text();
    o.text_col = text_col->text();
    o.stroke_col = stroke_col->text();
    o.fill_opacity = fill_opacity->text();
    o.stroke_opacity = stroke_opacity->text();
    o.stroke_width = stroke_width->text();
    o.linear = linear->isChecked();
    o.radial = Radial->isChecked();
    o.ang_rad = ang_rad->text();
    o.stops = gradientEditor->stops();
    o.selected = odd_even(3)->isChecked();
    o.pg_no = pg_no->text();
    o.pg_qty = pg_qty->text();
    o.only_selected = only_selected->isChecked();
    o.unit = Module1::pref_unit;
    return o;
}

// ---- Run

void AddTextWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    PdfEngine& pdf = *Module1::pdfo;
    const add_text::AddTextOptions opts = collectOptions();
    if (const QString problem = add_text::colourProblem(opts); !problem.isEmpty()) {
        ui::dialogs().message(problem);
        return;
    }
    const auto report = window_kit::closingMessage(
        window_kit::Single::Written,
        [](const auto& out) {
            return QFileInfo(out.lastOut).fileName() + QStringLiteral(" file created.");
        },
        [](const auto& out) {
            return QStringLiteral("Text added to ") + QString::number(out.succeeded)
                   + QStringLiteral(" files.");
        });
    runDocuments([] { return kIdle; }, report, [&](int, const QString& in) {
        pdf_in = in;
        const add_text::Outcome r = add_text::writeDocument(pdf, pdf_in, opts);
        pdf_out = r.out;
        page_no = r.page_no;
        // A failed document keeps its input.
        return window_kit::writerOutcome(r.ok, r.out, r.problem, r.notes);
    });
}

// ---- Script step

QList<script::StepItem> AddTextWindow::stepItems() const
{
    QList<script::StepItem> items;
    auto add = [&items](const char* key, const QString& value) {
        items.append({QString::fromLatin1(key), step_items::clean(value)});
    };
    auto row = [](const QComboBox* p) { return QString::number(p->currentIndex()); };
    auto tick = [](const QCheckBox* b) { return Module1::one_zero(b->isChecked()); };
    add("field", field->text());
    add("d_page", d_page->text());
    add("num_start", num_start->text());
    add("of_pages", tick(of_pages));
    add("digits", digits->text());
    add("only_selected", tick(only_selected));
    add("prefix_text", prefix_text->text());
    add("suffix_text", suffix_text->text());
    add("p_x", p_x->text());
    add("p_y", p_y->text());
    add("text_align", row(text_align));
    add("rot", rot->text());
    add("p_lead", p_lead->text());
    add("p_kern", p_kern->text());
    add("kern_align", row(kern_align));
    add("font_name", row(font_name));
    add("text_size", text_size->text());
    add("increase_by", increase_by->text());
    add("text_color_picker", row(text_color_picker));
    add("text_col", text_col->text());
    add("fill_opacity", fill_opacity->text());
    add("stroke_color_picker", row(stroke_color_picker));
    add("stroke_col", stroke_col->text());
    add("stroke_opacity", stroke_opacity->text());
    add("stroke_width", stroke_width->text());
    add("linear", tick(linear));
    add("radial", tick(Radial));
    add("ang_menu", row(ang_menu));
    add("ang_rad", ang_rad->text());
    QStringList rows;
    for (const gradient::Stop& s : gradientEditor->stops()) {
        // "," and "^" separate the cells and rows of this item.
        auto cell = [](QString v) {
            return step_items::clean(v)
                .replace(QLatin1Char(','), QLatin1Char(' '))
                .replace(QLatin1Char('^'), QLatin1Char(' '));
        };
        rows << cell(s.colour) + QLatin1Char(',') + cell(s.location);
    }
    add("gradient_box", rows.join(QLatin1Char('^')));
    QStringList buttons;
    for (int i = 0; i < 4; ++i)
        buttons << Module1::one_zero(odd_even(i)->isChecked());
    add("odd_even", buttons.join(QLatin1Char(',')));
    add("first_page", tick(first_page));
    add("pg_no", pg_no->text());
    add("pg_qty", pg_qty->text());
    return items;
}

QString AddTextWindow::scriptLine() const { return script::joinParamLine(stepItems()); }

void AddTextWindow::applyScriptLine(const QString& line)
{
    if (line.isEmpty())
        return;
    bool dataFields = false;
    for (const script::StepItem& it : script::splitParamLine(line)) {
        const QString key = it.key.toLower();
        const QString v = Module1::decode_desc(it.value);
        QLineEdit* text = nullptr;
        QComboBox* popup = nullptr;
        QCheckBox* box = nullptr;
        if (key == QLatin1String("field") || key == QLatin1String("d_page")) {
            text = key == QLatin1String("field") ? field : d_page;
            dataFields = dataFields || !v.isEmpty();
        } else if (key == QLatin1String("num_start")) text = num_start;
        else if (key == QLatin1String("of_pages")) box = of_pages;
        else if (key == QLatin1String("digits")) text = digits;
        else if (key == QLatin1String("only_selected")) box = only_selected;
        else if (key == QLatin1String("prefix_text")) text = prefix_text;
        else if (key == QLatin1String("suffix_text")) text = suffix_text;
        else if (key == QLatin1String("p_x")) text = p_x;
        else if (key == QLatin1String("p_y")) text = p_y;
        else if (key == QLatin1String("text_align")) popup = text_align;
        else if (key == QLatin1String("rot")) text = rot;
        else if (key == QLatin1String("p_lead")) text = p_lead;
        else if (key == QLatin1String("p_kern")) text = p_kern;
        else if (key == QLatin1String("kern_align")) popup = kern_align;
        else if (key == QLatin1String("font_name")) {
            popup = font_name;
            if (rowOf(v) < 0 || rowOf(v) >= font_name->count())
                script::noteReplayProblem(QStringLiteral("add_text: the recorded font row ") + v
                                          + QStringLiteral(" is not in the font list; ")
                                          + font_name->currentText() + QStringLiteral(" is used."));
        }
        else if (key == QLatin1String("text_size")) text = text_size;
        else if (key == QLatin1String("increase_by")) text = increase_by;
        else if (key == QLatin1String("text_color_picker")) popup = text_color_picker;
        else if (key == QLatin1String("text_col")) text = text_col;
        else if (key == QLatin1String("fill_opacity")) text = fill_opacity;
        else if (key == QLatin1String("stroke_color_picker")) popup = stroke_color_picker;
        else if (key == QLatin1String("stroke_col")) text = stroke_col;
        else if (key == QLatin1String("stroke_opacity")) text = stroke_opacity;
        else if (key == QLatin1String("stroke_width")) text = stroke_width;
        else if (key == QLatin1String("linear")) box = linear;
        else if (key == QLatin1String("radial")) box = Radial;
        else if (key == QLatin1String("ang_menu")) popup = ang_menu;
        else if (key == QLatin1String("ang_rad")) text = ang_rad;
        else if (key == QLatin1String("gradient_box")) {
            QList<gradient::Stop> rows = gradientEditor->stops();
            if (!v.isEmpty())
                for (const QString& piece : v.split(QLatin1Char('^')))
                    rows.append({piece.section(QLatin1Char(','), 0, 0), piece.section(QLatin1Char(','), 1, 1)});
            gradientEditor->setStops(rows);
            gradient_box->repaint();
        } else if (key == QLatin1String("odd_even")) {
            const QStringList parts = v.split(QLatin1Char(','));
            if (parts.size() > 4)
                script::noteReplayProblem(QStringLiteral("add_text: the page choice \"") + v
                                          + QStringLiteral("\" has more than four values; the rest is ignored."));
            for (int k = 0; k < std::min<qsizetype>(4, parts.size()); ++k)
                ui::setChecked(odd_even(k), Module1::true_false(parts[k]));
        }
        else if (key == QLatin1String("first_page")) box = first_page;
        else if (key == QLatin1String("pg_no")) text = pg_no;
        else if (key == QLatin1String("pg_qty")) text = pg_qty;
        if (text) {
            ui::setText(text, v);
            text->repaint();
        } else if (popup) {
            ui::setIndex(popup, rowOf(v));
            popup->repaint();
        } else if (box) {
            ui::setChecked(box, Module1::true_false(v));
            box->repaint();
        }
    }
    if (dataFields)
        script::noteReplayProblem(QStringLiteral(
            "add_text: the step names data-file fields, but a replay has no data lines; "
            "the data field is left out."));
}
