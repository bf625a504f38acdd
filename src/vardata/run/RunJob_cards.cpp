#include "app/Module1_draw.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "pages/labels/LabelWriter.h"
#include "vardata/data/DataFilter.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/CellAdvance.h"
#include "vardata/run/RunJob_p.h"

#include "platform/ui/JobStatus.h"

#include <cmath>

namespace vardata::run {

namespace {

bool is(const QString& text, const char* word) { return sameText(text, QString::fromLatin1(word)); }

bool headerRow(const QString& typeCell) { return typeCell.startsWith(QLatin1String("H_")); }

// The clip rows keep their place through a repetition.
bool clipRow(const QString& type)
{
    return is(type, "Start Clip") || is(type, "Set Clip") || is(type, "End Clip");
}

} // namespace

double RunJob::P(double length) const { return num::val(Module1::points(length, v.pref_unit)); }

double RunJob::P(const QString& length) const { return P(numberOf(length)); }

double RunJob::S(const QString& length) const
{
    return num::val(Module1::spoints(numberOf(length), v.pref_unit));
}

WriterContext RunJob::context(QStringList& row)
{
    return WriterContext(m_settings, st, m_engine, row, m_log, m_spots, m_subst, m_cache,
                         [this] { return m_status.cancelled(); });
}

// ---- the card ----

void RunJob::makeCard()
{
    st.var_data.clear();
    if (!v.filedata.isEmpty()) {
        const int64_t i = v.m_cut_stack ? m_order->recordIndex(st.cv) : st.cv - 1;
        if (i >= 0 && i < v.filedata.size())
            st.var_data = v.filedata[qsizetype(i)];
    }
    if (!v.m_number_selected)
        st.page_no = cutToWhole(double(st.page_no) + m_skip);
    if (v.m_save_number)
        st.saved_page_number = st.page_no;
    if (!v.m_filter.isEmpty()) {
        st.cr = -1;
        if (!get_filter(v.m_filter, v.filedata.isEmpty() ? QString() : st.var_data, m_subst))
            return;
    }
    if (!v.m_use_as_template) {
        m_engine.ReOpenImportFile(m_templateFile);
        m_pageTemplate = m_engine.ImportPage(int(st.cv));
        if (const auto size = measure(int(st.cv), &m_orientation)) {
            st.pw = size->width();
            st.ph = size->height();
        }
    }
    int64_t copies = 0;
    const double m = numberOf(v.m_multiples);
    if (!v.m_qty_field_name.isEmpty()) {
        qsizetype field = -1;
        for (qsizetype i = 0; i < v.head.size() && field < 0; ++i)
            if (sameText(v.head[i], v.m_qty_field_name))
                field = i;
        const double q = numberOf(recordField(st.var_data, field + 1));
        copies = m == 0 ? 0 : cutToWhole(std::ceil(q / m) * m);
    } else {
        copies = cutToWhole(m);
    }
    for (int64_t copy = 1; copy <= copies; ++copy) {
        checkStop();
        makeCopy();
    }
    endOfCard();
}

void RunJob::makeCopy()
{
    const double pw = st.pw, ph = st.ph;
    const int orientation = m_orientation;
    m_templateIndex = 0;
    openSheet();
    placeCard();
    placeTemplate();
    endOfCopy();
    st.pw = pw;
    st.ph = ph;
    m_orientation = orientation;
}

// ---- sheets ----

void RunJob::openSheet()
{
    if (v.m_layout && !isNewSheet(m_start, m_cols, m_rows, {st.shc, st.shr}))
        return;
    m_engine.Append();
    m_engine.SetColorSpace(1);
    st.card_no = 1;
    m_spots.create_spot(m_engine);
    if (v.m_layout) {
        m_engine.SetPageWidth(P(v.m_sheetx));
        m_engine.SetPageHeight(P(v.m_sheety));
        if (is(v.m_reg_mark, "Outer Cut"))
            outerCutMarks();
    } else {
        m_engine.SetPageWidth(st.pw);
        m_engine.SetPageHeight(st.ph);
    }
    if (m_headerCount > 0)
        headerPass();
}

void RunJob::outerCutMarks()
{
    QStringList none(12);
    WriterContext c = context(none);
    m_engine.SetLineWidth(v.m_rm_stroke);
    m_engine.SaveGraphicState();
    m_engine.TranslateCoords(P(v.m_marginl), P(v.m_marginb));
    const double cardx = P(v.m_cardx), cardy = P(v.m_cardy);
    for (int64_t r = 1; r <= m_rows; ++r) {
        m_engine.SaveGraphicState();
        for (int64_t col = 1; col <= m_cols; ++col) {
            m_writers.cut_marks(c, {0, 0, cardx, cardy, P(v.m_bleed), S(v.m_rm_offset), P(v.m_rm_width),
                                    int(col), int(r)});
            m_engine.TranslateCoords(cardx + P(v.m_gutterx), 0);
        }
        m_engine.RestoreGraphicState();
        m_engine.TranslateCoords(0, cardy + P(v.m_guttery));
    }
    m_engine.RestoreGraphicState();
    m_engine.SetLineWidth(1);
}

void RunJob::headerPass()
{
    m_engine.SaveGraphicState();
    const double pw = st.pw, ph = st.ph;
    // Without LAYOUT the sheet is the card's page.
    if (v.m_layout) {
        st.pw = P(v.m_sheetx);
        st.ph = P(v.m_sheety);
    }
    st.var_head = 1;
    st.vars.clear();
    ++st.sheet_no;
    for (int64_t cr = 0; cr < v.m_var.size(); ++cr) {
        if (!headerRow(v.m_var[qsizetype(cr)].value(0)))
            continue;
        st.cr = cr;
        QStringList row = v.m_var[qsizetype(cr)];
        WriterContext c = context(row);
        m_inRow = true;
        m_writers.dispatch(c);
        m_inRow = false;
    }
    st.pw = pw;
    st.ph = ph;
    m_engine.RestoreGraphicState();
}

// ---- the card's frame ----

void RunJob::placeCard()
{
    m_engine.SaveGraphicState();
    st.u_array.clear();
    if (!v.m_layout)
        return;
    m_engine.TranslateCoords(P(v.m_marginl) + double(st.shc - 1) * (P(v.m_gutterx) + st.pw),
                             P(v.m_marginb) + double(st.shr - 1) * (P(v.m_guttery) + st.ph));
    // A card without an angle in the list stands upright.
    const int64_t angle = v.m_orient.value(qsizetype(st.card_no - 1), 0);
    if (angle > 0)
        Module1::page_rotate(m_engine, int(angle), st.pw, st.ph);
    if (st.shc == 1) {
        const double n = numberOf(v.m_cols);
        pdf_labels::row_marks(m_engine,
                              {v.m_reg_mark, v.m_rm_align, numberOf(v.m_rm_width), numberOf(v.m_rm_height),
                               numberOf(v.m_rm_offset), numberOf(v.m_bleed), v.pref_unit},
                              P(numberOf(v.m_cardx) * n + numberOf(v.m_gutterx) * (n - 1)),
                              P(v.m_cardy));
    }
}

void RunJob::placeTemplate()
{
    if (v.m_layout && v.m_place_template) {
        m_engine.SaveGraphicState();
        m_engine.Rectangle(0, 0, st.pw, st.ph, 10);
        m_engine.ClipPath(1, 10);
    }
    if (v.m_place_template)
        m_engine.PlaceTemplateEx(v.m_use_as_template ? m_templateHandles.value(0, -1) : m_pageTemplate, 0, 0,
                                 st.pw, st.ph);
    const bool receives = v.m_use_as_template || m_selectedPages.contains(QString::number(st.cv));
    if (!receives)
        return;
    if (v.m_number_selected)
        st.page_no = cutToWhole(double(st.page_no) + m_skip);
    st.var_head = 0;
    st.vars.clear();
    cardPass();
}

// ---- the card pass ----

void RunJob::cardPass()
{
    for (int64_t cr = 0; cr < v.m_var.size(); ++cr) {
        const QStringList& typed = v.m_var[qsizetype(cr)];
        if (headerRow(typed.value(0)))
            continue;
        st.cr = cr;
        const QString condition = typed.value(11);
        if (!condition.isEmpty()
            && !get_filter(condition, v.filedata.isEmpty() ? QString() : st.var_data, m_subst))
            continue;
        drawRow(cr);
    }
}

void RunJob::drawRow(int64_t cr)
{
    QStringList row = v.m_var[qsizetype(cr)];
    WriterContext c = context(row);
    double n = 0, dx = 0, dy = 0;
    const QString x = row.value(1);
    if (x.contains(QLatin1Char('+'))) {
        row[1] = x.section(QLatin1Char('+'), 0, 0);
        if (row[1].isEmpty())
            row[1] = c.pref_units_string(st.pw / 2);
        else if (numberOf(row[1]) < 0)
            row[1] = numberText(numberOf(row[1]) + c.pref_units(st.pw));
        if (row[2].isEmpty())
            row[2] = c.pref_units_string(st.ph / 2);
        else if (numberOf(row[2]) < 0)
            row[2] = numberText(numberOf(row[2]) + c.pref_units(st.ph));
        const QString suffix = x.section(QLatin1Char('+'), 1, 1);
        n = numberOf(suffix.section(QLatin1Char(','), 0, 0));
        dx = numberOf(suffix.section(QLatin1Char(','), 1, 1));
        dy = numberOf(suffix.section(QLatin1Char(','), 2, 2));
    }
    const bool stepped = !clipRow(c.type());
    for (int64_t k = 0; double(k) <= n; ++k) {
        if (k > 0)
            checkStop();
        st.cr = cr;
        m_inRow = true;
        m_writers.dispatch(c);
        m_inRow = false;
        if (stepped) {
            row[1] = numberText(numberOf(row[1]) + dx);
            row[2] = numberText(numberOf(row[2]) + dy);
        }
    }
}

// ---- end of the copy ----

void RunJob::endOfCopy()
{
    if (v.m_layout && v.m_place_template)
        m_engine.RestoreGraphicState();
    if (v.m_layout && is(v.m_reg_mark, "Cut Marks")) {
        QStringList none(12);
        WriterContext c = context(none);
        m_engine.SetLineWidth(v.m_rm_stroke);
        m_writers.cut_marks(c, {0, 0, P(v.m_cardx), P(v.m_cardy), P(v.m_bleed), S(v.m_rm_offset),
                                P(v.m_rm_width), 0, 0});
        m_engine.SetLineWidth(1);
    }
    m_engine.RestoreGraphicState();
    if (!v.m_layout) {
        m_engine.EndPage();
        return;
    }
    ++st.card_no;
    const Advance a = advanceCell(v.m_colrow, m_start, m_cols, m_rows, {st.shc, st.shr});
    st.shc = a.cell.shc;
    st.shr = a.cell.shr;
    if (a.sheetFull)
        m_engine.EndPage();
}

} // namespace vardata::run
