// The window's marking rewriter: the structure pass and the writer, run from
// a snapshot of the window's settings taken when the file is written.
#include "marks/opa/OpaWindow.h"

#include "window_kit/RunButton.h"

#include "app/Module1_questions.h"
#include "controls/page_list.h"
#include "marks/opa/OpaMarker.h"
#include "marks/opa/OpaRewriter.h"
#include "marks/opa/OpaWriter.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

opa::Options snapshot(const OpaWindow& w, int pageCount)
{
    opa::Options o;
    o.opa = int(w.opa);
    o.barCode = w.bar_code->isChecked();
    o.opaColor = w.opa_color->currentText();
    o.opaValue = w.opa_value->text();
    o.sideMargin = w.side_margin->text();
    o.topMargin = w.top_margin->text();
    o.opaDia = w.opa_dia->text();
    o.white = w.white->text();
    o.sheetWidth = w.sheet_width->text();
    o.sheetHeight = w.sheet_height->text();
    o.batchString = w.batch_string->text();
    o.batchNo = w.batch_no->text();
    for (int r = 0; r < 6; ++r)
        for (int c = 1; c < 3; ++c)
            o.barBox[r][c] = w.bar_box->cell(r, c);
    o.exPagesText = w.ex_pages->text();
    if (!o.exPagesText.isEmpty())
        o.selected = w.ex_pages->pages(pageCount).split(u',');
    return o;
}

// The run button's caption and the bar, redrawn at once while a file is read
// and written.
void showCaption(OpaWindow& w, const QString& text)
{
    w.action_button->setText(text);
    w.action_button->repaint();
}

void showBar(OpaWindow& w, int value, int maximum)
{
    run_button::showProgress(w.progress, value, maximum);
}

} // namespace

namespace opa {

Rewriter markingRewriter()
{
    Rewriter r;
    r.analyze = [](OpaWindow& w) {
        w.marker = std::make_shared<Marker>(
            w.reader, [](const std::string& m) { ui::dialogs().message(QString::fromStdString(m)); });
        w.marker->setProgress({[&w](const QString& text) { showCaption(w, text); },
                               [&w](int value, int maximum) { showBar(w, value, maximum); }});
        return w.marker->analyze();
    };
    r.write_pdf = [](OpaWindow& w) {
        if (!w.marker)
            return false;
        WriteHooks hooks;
        hooks.message = [](const QString& m) { ui::dialogs().message(m); };
        hooks.confirm = [](const QString& q) { return Module1::confirm(q); };
        hooks.status = [&w](const QString& s) { showCaption(w, s); };
        hooks.progress = [&w](int value, int maximum) { showBar(w, value, maximum); };
        const bool ok = write_pdf(*w.marker, snapshot(w, int(w.reader.pages.size())), w.pdf_in, w.pdf_out, hooks);
        w.marker.reset();
        return ok;
    };
    return r;
}

} // namespace opa
