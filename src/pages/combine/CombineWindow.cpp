#include "pages/combine/CombineWindow.h"

#include "app/Module1.h"
#include "controls/measure_n.h"
#include "controls/page_list.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/RunButton.h"
#include "pages/combine/CombineLayout.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace pdf_combine {

namespace {
JoinWriters& writersSlot()
{
    static JoinWriters w;
    return w;
}
} // namespace

void setJoinWriters(JoinWriters writers) { writersSlot() = std::move(writers); }
const JoinWriters& joinWriters() { return writersSlot(); }

bool fitsStep(const QString& text)
{
    for (QChar c : {QChar('@'), QChar('^'), QChar('|'), QChar('~'), QChar('{'), QChar('\n'),
                    QChar('\r')})
        if (text.contains(c))
            return false;
    return true;
}

} // namespace pdf_combine

CombineWindow::CombineWindow()
    : ModuleWindow(QStringLiteral("combine"), QStringLiteral("Combine PDF"))
{
    combine_layout::build(this);
    bindShared(Intake::runOnly());
    TV_BIND(Canvas1);
    TV_BIND(name_sort);
    TV_BIND(PushButton4);
    TV_BIND(PushButton5);
    TV_BIND(file_list);
    TV_BIND(PushButton1);
    TV_BIND(PushButton2);
    TV_BIND(PushButton3);
    TV_BIND(constant);
    TV_BIND(add_blank);
    TV_BIND(multiples);
    TV_BIND(odd_even);
    TV_BIND(last_pdf);
    TV_BIND(left_side);
    TV_BIND(right_side);
    TV_BIND(top_side);
    TV_BIND(bottom_side);
    TV_BIND(join_hor);
    TV_BIND(join_ver);
    TV_BIND(gx);
    TV_BIND(alternate);
    TV_BIND(reverse);
    TV_BIND(last_insert);
    TV_BIND(after);
    TV_BIND(last_replace);
    TV_BIND(replace_page);
    TV_BIND(place);
    TV_BIND(plx);
    TV_BIND(ply);
    TV_BIND(top_bottom);
    TV_BIND(align);
    TV_BIND(scale_factor);
    TV_BIND(pages);
    connectHandlers();
}

QList<QCheckBox*> CombineWindow::optionBoxes() const
{
    return {add_blank, odd_even, last_pdf, join_hor, join_ver, left_side,
            top_side,  right_side, bottom_side, last_insert, last_replace, place};
}

void CombineWindow::connectHandlers()
{
    using W = CombineWindow;
    for (QCheckBox* box : optionBoxes())
        connect(box, &QAbstractButton::toggled, this, [this, box] { option_Action(box); });
    wiring::onPress(this, PushButton1, &W::PushButton1_Action);
    wiring::onPress(this, PushButton2, &W::PushButton2_Action);
    wiring::onPress(this, PushButton3, &W::PushButton3_Action);
    wiring::onPress(this, PushButton4, &W::PushButton4_Action);
    wiring::onPress(this, PushButton5, &W::PushButton5_Action);
    file_list->cellClick = [this](int row, int column) { return file_list_CellClick(row, column); };
    file_list->cellTextPaint = [this](QPainter& g, int row, int column, const QRect& cell) {
        return file_list_CellBackgroundPaint(g, row, column, cell);
    };
    file_list->filesDropped = [this](const QStringList& p) { file_list_DropObject(p); };
}

// ---- Opening and closing

void CombineWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    Module1::delimiter = QStringLiteral("</> \n\r");
    for (QCheckBox* box : {constant, add_blank, odd_even, last_pdf, join_hor, join_ver, left_side,
                           top_side, right_side, bottom_side, last_insert, last_replace, place})
        ui::setChecked(box, false);
    // Rows become constant files only while a script is recorded.
    constant->setVisible(script::recording());
    openStep();
}

// ---- File list

int CombineWindow::appendRow(const QString& path)
{
    return file_list->addRow({QFileInfo(path).fileName(), path});
}

QStringList CombineWindow::paths() const
{
    QStringList out;
    for (int r = 0; r < file_list->rowCount(); ++r)
        out << file_list->cell(r, 1);
    return out;
}

QStringList CombineWindow::names() const
{
    QStringList out;
    for (int r = 0; r < file_list->rowCount(); ++r)
        out << file_list->cell(r, 0);
    return out;
}

bool CombineWindow::isConstant(int row) const
{
    const QTableWidgetItem* item = file_list->item(row, 0);
    return item && item->font().bold();
}

void CombineWindow::sortByName()
{
    struct Row
    {
        QTableWidgetItem* name;
        QTableWidgetItem* path;
    };
    QList<Row> rows;
    for (int r = 0; r < file_list->rowCount(); ++r)
        rows.append(Row{file_list->takeItem(r, 0), file_list->takeItem(r, 1)});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return QString::compare(a.name ? a.name->text() : QString(),
                                b.name ? b.name->text() : QString(), Qt::CaseInsensitive)
               < 0;
    });
    for (int r = 0; r < rows.size(); ++r) {
        file_list->setItem(r, 0, rows[r].name);
        file_list->setItem(r, 1, rows[r].path);
    }
}

void CombineWindow::swapRows(int a, int b)
{
    for (int c = 0; c < 2; ++c) {
        QTableWidgetItem* x = file_list->takeItem(a, c);
        QTableWidgetItem* y = file_list->takeItem(b, c);
        file_list->setItem(a, c, y);
        file_list->setItem(b, c, x);
    }
}

void CombineWindow::PushButton4_Action()
{
    for (const QString& p : run_button::chooseDocuments(QStringLiteral("Select PDF files to combine")))
        appendRow(p);
    if (name_sort->isChecked())
        sortByName();
    do_clear();
}

void CombineWindow::file_list_DropObject(const QStringList& paths)
{
    for (const QString& p : paths)
        appendRow(p);
    crow = file_list->rowCount() - 1;
    if (name_sort->isChecked())
        sortByName();
    do_clear();
}

bool CombineWindow::file_list_CellClick(int row, int column)
{
    crow = row;
    if (!constant->isChecked())
        return false;
    QTableWidgetItem* item = file_list->item(row, column);
    if (!item)
        return false;
    QFont f = item->font();
    if (f.bold()) {
        f.setBold(false);
        --file_count;
    } else {
        // The step keeps the file by its name and path; some characters would split it.
        if (!pdf_combine::fitsStep(file_list->cell(row, 0)) || !pdf_combine::fitsStep(file_list->cell(row, 1))) {
            ui::dialogs().message(file_list->cell(row, 0)
                                  + QStringLiteral(" cannot be kept as a constant file: its name "
                                                   "or folder holds one of @ ^ | ~ {"));
            return false;
        }
        f.setBold(true);
        ++file_count;
    }
    item->setFont(f);
    return false;
}

bool CombineWindow::file_list_CellBackgroundPaint(QPainter& g, int, int, const QRect& cell)
{
    ui::CellList::drawCellGrid(g, cell);
    return false;
}

void CombineWindow::PushButton1_Action()
{
    if (crow >= 0 && crow < file_list->rowCount())
        file_list->removeRow(crow);
}

void CombineWindow::PushButton2_Action()
{
    if (crow > 0 && crow < file_list->rowCount()) {
        swapRows(crow, crow - 1);
        --crow;
        file_list->selectRow(crow);
    }
}

void CombineWindow::PushButton3_Action()
{
    if (crow >= 0 && crow < file_list->rowCount() - 1) {
        swapRows(crow, crow + 1);
        ++crow;
        file_list->selectRow(crow);
    }
}

void CombineWindow::PushButton5_Action()
{
    file_list->removeAllRows();
    ui::setChecked(odd_even, false);
    ui::setChecked(last_pdf, false);
    ui::setChecked(last_insert, false);
    ui::setText(after, QString());
    ui::setChecked(last_replace, false);
    ui::setText(replace_page, QString());
}

void CombineWindow::do_clear()
{
    ui::setChecked(odd_even, false);
    ui::setChecked(last_pdf, false);
    ui::setText(gx, QString());
    for (QCheckBox* b : {join_hor, join_ver, alternate, reverse, left_side, right_side, top_side,
                         bottom_side, last_insert})
        ui::setChecked(b, false);
    ui::setText(after, QString());
    ui::setChecked(last_replace, false);
    ui::setText(replace_page, QString());
}

// ---- Options

namespace {
enum class Rule { NoneListed, LessThanOne, LessThanTwo, NotTwo };
struct OptionRule
{
    const char* box;
    Rule rule;
    bool waived; // while last_pdf is ticked
    const char* message;
};
// clang-format off
const OptionRule kRules[] = {
    {"add_blank",    Rule::NoneListed,  false, "Atleast one file should be selected."},
    {"odd_even",     Rule::LessThanOne, true,  "Atleast two files should be selected."},
    {"last_pdf",     Rule::LessThanTwo, false, "Atlease two files should be selected."},
    {"join_hor",     Rule::LessThanOne, true,  "Atleast two files should be selected."},
    {"join_ver",     Rule::LessThanOne, true,  "Atleast two files should be selected."},
    {"left_side",    Rule::LessThanOne, true,  "Atleast two files should be selected."},
    {"top_side",     Rule::LessThanOne, true,  "Atleast two files should be selected."},
    {"right_side",   Rule::LessThanOne, true,  "Atleast two files should be selected."},
    {"bottom_side",  Rule::LessThanOne, true,  "Atleast two files should be selected."},
    {"last_insert",  Rule::NotTwo,      true,  "Two files should be selected."},
    {"last_replace", Rule::NotTwo,      true,  "Two files should be selected."},
    {"place",        Rule::LessThanTwo, true,  "At least two files should be selected."},
};
// clang-format on

bool fails(Rule rule, int n)
{
    switch (rule) {
    case Rule::NoneListed:
    case Rule::LessThanOne:
        return n < 1;
    case Rule::LessThanTwo:
        return n < 2;
    case Rule::NotTwo:
        return n != 2;
    }
    return false;
}
} // namespace

void CombineWindow::option_Action(QCheckBox* box)
{
    if (script::replaying())
        return;
    // The fields a box owns, with their start texts (nullptr: text kept).
    QList<std::pair<QLineEdit*, const char*>> fields;
    if (box == add_blank)
        fields = {{multiples, "2"}};
    else if (box == last_insert)
        fields = {{after, nullptr}};
    else if (box == last_replace)
        fields = {{replace_page, nullptr}};
    else if (box == place)
        fields = {{plx, "0"}, {ply, "0"}, {scale_factor, "100"}};
    if (!box->isChecked()) {
        for (auto& [f, start] : fields) {
            ui::setText(f, QString());
            f->setEnabled(false);
        }
        return;
    }
    const OptionRule* rule = nullptr;
    for (const OptionRule& r : kRules)
        if (box->objectName() == QLatin1String(r.box))
            rule = &r;
    if (rule && fails(rule->rule, file_list->rowCount())
        && !(rule->waived && last_pdf->isChecked())) {
        ui::dialogs().message(QString::fromUtf8(rule->message));
        ui::setChecked(box, false);
        return;
    }
    for (QCheckBox* other : optionBoxes())
        if (other != box)
            ui::setChecked(other, false);
    for (auto& [f, start] : fields) {
        if (start)
            ui::setText(f, QString::fromLatin1(start));
        f->setEnabled(true);
    }
    if (!fields.isEmpty())
        fields.first().first->setFocus();
}
