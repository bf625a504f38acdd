// The combine window's run: the option chooses the writer, its outcome is
// reported, the window is emptied for the next run; and the window's script
// step with its constant files.
#include "pages/combine/CombineWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "controls/measure_n.h"
#include "controls/page_list.h"
#include "pages/combine/CombineWriter.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/StepItems.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include <cmath>

namespace {
struct Wording
{
    int code;
    const char* failed;
    const char* unavailable; // the join and place writers until they are added
};
const Wording kWording[] = {
    {0, "Unable to combine PDFs", nullptr},
    {1, "Unable to interleave PDFs", nullptr},
    {2, "Unable to interleave last PDF", nullptr},
    {3, "Unable to insert pages PDF", nullptr},
    {4, "Unable to replace pages in PDF", nullptr},
    {6, "Unable to join PDFs", "Joining PDFs on a side is not available yet."},
    {7, "Unable to join PDFs", "Joining PDFs side by side is not available yet."},
    {8, "Unable to place PDFs", "Placing PDFs is not available yet."},
};
const Wording* wordingOf(int code)
{
    for (const Wording& w : kWording)
        if (w.code == code)
            return &w;
    return nullptr;
}
} // namespace

void CombineWindow::script_button_Action()
{
    if (!m_stepRefused) {
        ModuleWindow::script_button_Action();
        return;
    }
    // The step named a constant file that is gone: it does not run.
    Module1::files.clear();
    Module1::wait = false;
    close();
}

pdf_combine::CombineHooks CombineWindow::writerHooks()
{
    pdf_combine::CombineHooks hooks;
    hooks.caption = captionHook();
    hooks.rowTaken = [this](int row) {
        if (QTableWidgetItem* item = file_list->item(row, 0)) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
            file_list->repaint();
        }
    };
    hooks.confirm = [](const QString& q) { return Module1::confirm(q); };
    return hooks;
}

bool CombineWindow::runWriter(int code, QString& failure, QStringList& notes)
{
    PdfEngine& engine = *Module1::pdfo;
    const pdf_combine::CombineHooks hooks = writerHooks();
    const QStringList rows = paths();
    pdf_combine::CombineResult r;
    switch (code) {
    case 0:
        r = pdf_combine::do_combine(rows, add_blank->isChecked(), multiples->text(), engine, hooks);
        break;
    case 1:
        r = pdf_combine::do_int(rows, engine, hooks);
        break;
    case 2:
        r = pdf_combine::do_last_pdf(rows, engine, hooks);
        break;
    case 3:
    case 4:
        r = pdf_combine::do_insert_replace(rows, code == 3,
                                       code == 3 ? after->text() : replace_page->text(), engine,
                                       hooks);
        break;
    case 6:
    case 7:
    case 8: {
        const pdf_combine::JoinWriters& jw = pdf_combine::joinWriters();
        const auto& writer = code == 6 ? jw.do_join : code == 7 ? jw.do_attach : jw.do_place;
        r = writer(*this);
        break;
    }
    default:
        return true;
    }
    progress->setValue(0);
    progress->setVisible(false);
    failure = r.message;
    // No success without the file it names.
    if (!r.ok || r.pdf_out.isEmpty() || !QFileInfo::exists(r.pdf_out))
        return false;
    notes = r.notes;
    pdf_out = r.pdf_out;
    Module1::files = {pdf_out};
    return true;
}

void CombineWindow::do_action()
{
    int code = 0;
    if (odd_even->isChecked())
        code = 1;
    if (last_pdf->isChecked())
        code = 2;
    if (last_insert->isChecked())
        code = 3;
    if (last_replace->isChecked())
        code = 4;
    if (left_side->isChecked() || top_side->isChecked() || right_side->isChecked()
        || bottom_side->isChecked())
        code = 6;
    if (join_hor->isChecked() || join_ver->isChecked())
        code = 7;
    if (place->isChecked())
        code = 8;
    const Wording* wording = wordingOf(code);
    const pdf_combine::JoinWriters& jw = pdf_combine::joinWriters();
    if ((code == 6 && !jw.do_join) || (code == 7 && !jw.do_attach) || (code == 8 && !jw.do_place)) {
        // The list and options stay for another choice.
        ui::dialogs().message(QString::fromUtf8(wording->unavailable));
        return;
    }
    if (!window_kit::engineReady())
        return;

    file_names.clear();
    Module1::files.clear();
    if (script::recording())
        for (int r = 0; r < file_list->rowCount(); ++r)
            file_names << (isConstant(r) ? file_list->cell(r, 0) + QLatin1Char('^')
                                               + file_list->cell(r, 1)
                                         : QStringLiteral("^^"));
    choice = code;
    pdf_out.clear(); // a message never names an earlier run's output

    const int rows = file_list->rowCount();
    QString problem;
    QStringList notes;
    const bool ok = runWriter(choice, problem, notes);
    if (wording && !ok) {
        // One message box: the writer's reason, then the window's own words.
        const QString failed = QString::fromUtf8(wording->failed);
        ui::dialogs().message(problem.isEmpty() ? failed : problem + QLatin1Char('\n') + failed);
    } else if (wording && !script::replaying()) {
        const QString name = QFileInfo(pdf_out).fileName();
        switch (choice) {
        case 0:
            ui::dialogs().message(QString::number(rows) + QStringLiteral(" PDFs combined in ") + name);
            break;
        case 1:
            ui::dialogs().message(QStringLiteral("Interleaved PDF named ") + name
                                  + QStringLiteral(" created."));
            break;
        case 2:
            ui::dialogs().message(QString::number(rows - 1)
                                  + QStringLiteral(" combined PDFs created."));
            break;
        case 3:
            ui::dialogs().message(QStringLiteral("Inserted PDF named ") + name
                                  + QStringLiteral(" created."));
            break;
        case 4:
            ui::dialogs().message(QStringLiteral("Replaced PDF named ") + name
                                  + QStringLiteral(" created."));
            break;
        case 6:
        case 7:
            ui::dialogs().message(QStringLiteral("Joined PDF named ") + name
                                  + QStringLiteral(" created."));
            break;
        case 8:
            ui::dialogs().message(QStringLiteral("Placed PDF named ") + name
                                  + QStringLiteral(" created."));
            break;
        }
    }
    window_kit::showNotes(notes);
    action_button->setText(QStringLiteral("Combine PDF"));

    Module1::pdfo->CloseImportFile();
    file_list->removeAllRows();
    if (script::recording())
        write_script();
    do_clear();
    // A resumed run closes the window in any run mode.
    if (Module1::wait) {
        close();
        Module1::wait = false;
    }
    if (Module1::view_imposed && !pdf_out.isEmpty() && QFileInfo::exists(pdf_out))
        QDesktopServices::openUrl(QUrl::fromLocalFile(pdf_out));
}

// ---- Script step

QString CombineWindow::scriptLine() const
{
    using step_items::clean;
    auto box = [](const QCheckBox* b) { return Module1::one_zero(b->isChecked()); };
    QList<script::StepItem> items;
    items.append({QStringLiteral("name_sort"), box(name_sort)});
    if (file_count > 0)
        items.append({QStringLiteral("file_list"), file_names.join(QLatin1Char('@'))});
    items += QList<script::StepItem>{
        {QStringLiteral("add_blank"), box(add_blank)},
        {QStringLiteral("multiples"), clean(multiples->text())},
        {QStringLiteral("odd_even"), box(odd_even)},
        {QStringLiteral("last_pdf"), box(last_pdf)},
        {QStringLiteral("gx"), clean(gx->text())},
        {QStringLiteral("join_hor"), box(join_hor)},
        {QStringLiteral("join_ver"), box(join_ver)},
        {QStringLiteral("alternate"), box(alternate)},
        {QStringLiteral("reverse"), box(reverse)},
        {QStringLiteral("left_side"), box(left_side)},
        {QStringLiteral("right_side"), box(right_side)},
        {QStringLiteral("top_side"), box(top_side)},
        {QStringLiteral("bottom_side"), box(bottom_side)},
        {QStringLiteral("last_insert"), box(last_insert)},
        {QStringLiteral("after"), clean(after->text())},
        {QStringLiteral("last_replace"), box(last_replace)},
        {QStringLiteral("replace_page"), clean(replace_page->text())},
        {QStringLiteral("place"), box(place)},
        {QStringLiteral("plx"), clean(plx->text())},
        {QStringLiteral("ply"), clean(ply->text())},
        {QStringLiteral("top_bottom"), QString::number(top_bottom->currentIndex())},
        {QStringLiteral("align"), QString::number(align->currentIndex())},
        {QStringLiteral("scale_factor"), clean(scale_factor->text())},
        {QStringLiteral("pages"), clean(pages->text())},
    };
    return script::joinParamLine(items);
}

void CombineWindow::applyScriptLine(const QString& line)
{
    file_list->removeAllRows();
    int handedOn = 0;
    auto nextHandedOn = [&] {
        // A slot with no document left stays empty.
        if (handedOn < Module1::files.size())
            appendRow(Module1::files[handedOn++]);
    };
    QCheckBox* const boxes[] = {name_sort, add_blank, odd_even, last_pdf, join_hor, join_ver,
                                alternate, reverse, left_side, right_side, top_side, bottom_side,
                                last_insert, last_replace, place};
    QLineEdit* const fields[] = {multiples, gx, after, replace_page, plx, ply, scale_factor, pages};
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString value = Module1::decode_desc(item.value);
        if (item.key == QLatin1String("file_list")) {
            for (const QString& entry : value.split(QLatin1Char('@'))) {
                const QString fileName = entry.section(QLatin1Char('^'), 0, 0);
                if (fileName.isEmpty()) {
                    nextHandedOn();
                    continue;
                }
                const QString path = entry.section(QLatin1Char('^'), 1, 1);
                if (!m_stepRefused && !QFileInfo(path).isFile()) {
                    m_stepRefused = true;
                    ui::dialogs().message(QStringLiteral("The constant file ") + path
                                          + QStringLiteral(" cannot be found."));
                }
                file_list->addRow({fileName, path});
            }
            file_list->repaint();
            continue;
        }
        if (item.key == QLatin1String("top_bottom") || item.key == QLatin1String("align")) {
            QComboBox* p = item.key == QLatin1String("align") ? align : top_bottom;
            const double v = num::val(value);
            const int row = int(std::trunc(v));
            ui::setIndex(p, row >= 0 && row < p->count() ? row : 0);
            p->repaint();
            continue;
        }
        for (QCheckBox* b : boxes)
            if (item.key == b->objectName()) {
                ui::setChecked(b, Module1::true_false(value));
                b->repaint();
            }
        for (QLineEdit* f : fields)
            if (item.key == f->objectName()) {
                ui::setText(f, value);
                f->repaint();
            }
    }
    while (handedOn < Module1::files.size())
        nextHandedOn();
    file_list->repaint();
    if (name_sort->isChecked())
        sortByName();
}
