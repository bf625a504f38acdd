#include "vardata/window/VariableDataWindow_layout.h"

#include "app/FileTypes1.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "app/Module1_units.h"
#include "vardata/data/RunSettings.h"
#include "vardata/data/TextRules.h"
#include "vardata/preview/PrintLayout.h"
#include "vardata/preview/TemplateDocument.h"
#include "vardata/window/VariableDataWindow.h"
#include "vardata/window/VariableDataWindow_tabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace vardata {

namespace {

namespace pv = preview;

// One step of the layout switch on one control.
enum class Op { Enable, Disable, Text, Uncheck, FirstRow, RemoveRows };
struct Step
{
    const char* control;
    Op op;
    const char* text = "";
};

// The switch, control by control in the order the steps run; a text is
// written before the control is enabled or disabled.
// clang-format off
const Step kLayoutOn[] = {
    {"sheetx", Op::Enable}, {"sheety", Op::Enable}, {"printx", Op::Enable}, {"printy", Op::Enable},
    {"auto_rotate", Op::Enable},
    {"cols", Op::Text, "1"}, {"cols", Op::Enable}, {"rows", Op::Text, "1"}, {"rows", Op::Enable},
    {"cardx", Op::Text}, {"cardx", Op::Enable}, {"cardy", Op::Text}, {"cardy", Op::Enable},
    {"variable_height", Op::Enable}, {"variable_height", Op::Uncheck},
    {"gutterx", Op::Text, "0.00"}, {"gutterx", Op::Enable}, {"guttery", Op::Text, "0.00"}, {"guttery", Op::Enable},
    {"marginl", Op::Text, "0.00"}, {"marginl", Op::Enable}, {"marginb", Op::Text, "0.00"}, {"marginb", Op::Enable},
    {"max_x", Op::Text, "0.00"}, {"max_y", Op::Text, "0.00"},
    {"bleed", Op::Enable},
    {"start", Op::Enable}, {"colrow", Op::Enable},
    {"reg_mark", Op::Enable},
    {"rm_width", Op::Enable}, {"rm_height", Op::Enable}, {"rm_offset", Op::Enable}, {"rm_align", Op::Enable},
    {"template_button", Op::Enable}, {"max_button", Op::Enable},
    {"cut_stack", Op::Uncheck}, {"cut_stack", Op::Enable},
    {"pg_set", Op::Text}, {"pg_set", Op::Disable},
    {"orient_button", Op::Enable},
    {"orientation", Op::Enable},
};
const Step kLayoutOff[] = {
    {"start", Op::FirstRow}, {"colrow", Op::FirstRow},
    {"sheetx", Op::Disable}, {"sheety", Op::Disable}, {"printx", Op::Disable}, {"printy", Op::Disable},
    {"variable_height", Op::Disable}, {"variable_height", Op::Uncheck},
    {"auto_rotate", Op::Disable},
    {"cols", Op::Text, "1"}, {"cols", Op::Disable}, {"rows", Op::Text, "1"}, {"rows", Op::Disable},
    {"cardx", Op::Text}, {"cardx", Op::Disable}, {"cardy", Op::Text}, {"cardy", Op::Disable},
    {"gutterx", Op::Text}, {"gutterx", Op::Disable}, {"guttery", Op::Text}, {"guttery", Op::Disable},
    {"marginl", Op::Text}, {"marginl", Op::Disable}, {"marginb", Op::Text}, {"marginb", Op::Disable},
    {"max_x", Op::Text}, {"max_y", Op::Text},
    {"bleed", Op::Disable},
    {"start", Op::Disable}, {"colrow", Op::Disable},
    {"reg_mark", Op::Disable},
    {"rm_width", Op::Disable}, {"rm_height", Op::Disable}, {"rm_offset", Op::Disable}, {"rm_align", Op::Disable},
    {"reg_mark", Op::FirstRow},
    {"template_button", Op::Disable}, {"max_button", Op::Disable},
    {"cut_stack", Op::Uncheck},
    {"pg_set", Op::Text}, {"pg_set", Op::Disable},
    {"orient_button", Op::Disable},
    {"orientation", Op::RemoveRows}, {"orientation", Op::Disable},
};
// clang-format on

class LayoutTab : public QObject
{
    Q_OBJECT
public:
    explicit LayoutTab(VariableDataWindow& window) : QObject(&window), w(window)
    {
        setObjectName(QStringLiteral("layout_tab"));
    }

    void layoutSwitched();
    void centre();
    void setNamesChanged();
    void loadDefaults(const QString& name);
    void templateDropped(const QStringList& paths);
    void templateDragOver(const QStringList& paths);
    void templateDragExit();
    void templateClicked();
    void switchSheet();
    void maximum();
    void variableHeight();
    void regMarkChanged();
    void cutStack();
    void pagesPerSet();
    void reverse();
    void orientations();
    void orientationClicked(const QPoint& cell);

private:
    template <class T> T* c(const char* name) const { return w.control<T>(name); }
    QString text(const char* field) const { return c<QLineEdit>(field)->text(); }
    void setText(const char* field, const QString& t) { ui::setText(c<QLineEdit>(field), t); }
    bool layoutOn() const { return c<QCheckBox>("layout")->isChecked(); }
    void apply(const Step& s);
    pv::GridFields grid() const;
    // Reads the card size from `file` into the card fields; false, after a
    // message naming the file, when it has none to give.
    bool takeCard(const QString& file, QSizeF* points);
    void captionBlack() { ui::setCaptionColor(c<QWidget>("template_button"), Qt::black); }
    void pressMaximum() { c<QPushButton>("max_button")->click(); }

    VariableDataWindow& w;
};

void LayoutTab::apply(const Step& s)
{
    QWidget* target = c<QWidget>(s.control);
    const QString t = QString::fromLatin1(s.text);
    switch (s.op) {
    case Op::Enable: target->setEnabled(true); break;
    case Op::Disable: target->setEnabled(false); break;
    case Op::Text:
        if (auto* field = qobject_cast<QLineEdit*>(target))
            ui::setText(field, t);
        else
            qobject_cast<QLabel*>(target)->setText(t);
        break;
    case Op::Uncheck: ui::setChecked(qobject_cast<QAbstractButton*>(target), false); break;
    case Op::FirstRow: ui::setIndex(qobject_cast<QComboBox*>(target), 0); break;
    case Op::RemoveRows: qobject_cast<ui::CellList*>(target)->removeAllRows(); break;
    }
}

void LayoutTab::layoutSwitched()
{
    if (layoutOn())
        for (const Step& s : kLayoutOn)
            apply(s);
    else
        for (const Step& s : kLayoutOff)
            apply(s);
}

pv::GridFields LayoutTab::grid() const
{
    return {text("sheetx"),  text("sheety"),  text("printx"),   text("printy"),    text("cols"),
            text("rows"),    text("cardx"),   text("cardy"),    text("gutterx"),   text("guttery"),
            text("marginl"), text("marginb"), text("rm_width"), text("rm_height"), text("rm_offset")};
}

void LayoutTab::centre()
{
    const pv::Centring r = pv::centreGrid(grid());
    setText("marginl", r.marginl);
    setText("marginb", r.marginb);
    c<QLabel>("max_x")->setText(r.max_x);
    c<QLabel>("max_y")->setText(r.max_y);
}

void LayoutTab::setNamesChanged()
{
    auto* sets = c<QComboBox>("set_names");
    if (sets->currentIndex() >= 0)
        loadDefaults(sets->currentText());
}

void LayoutTab::loadDefaults(const QString& name)
{
    const pv::PaperSizes p = pv::paperSizes(name, c<QComboBox>("set_names")->currentText());
    const std::pair<const char*, const std::optional<QString>*> sizes[] = {
        {"sheetx", &p.sheetx}, {"sheety", &p.sheety}, {"printx", &p.printx}, {"printy", &p.printy}};
    for (const auto& [field, value] : sizes)
        if (*value)
            setText(field, **value);
    setText("cols", QStringLiteral("1"));
    setText("rows", QStringLiteral("1"));
    auto* sheet = c<QLineEdit>("sheetx");
    sheet->selectAll();
    sheet->setFocus();
}

bool LayoutTab::takeCard(const QString& file, QSizeF* points)
{
    const pv::PageRead page = pv::readFirstPageSize(file);
    if (!page.problem.isEmpty()) {
        captionBlack();
        ui::dialogs().message(page.problem);
        return false;
    }
    const pv::CardTexts card = pv::cardTexts(page.points);
    setText("cardx", card.cardx);
    setText("cardy", card.cardy);
    *points = page.points;
    return true;
}

void LayoutTab::templateDropped(const QStringList& paths)
{
    if (!layoutOn() || paths.isEmpty() || !FileTypes1::Pdf().accepts(paths.first()))
        return;
    QSizeF card;
    if (!takeCard(paths.first(), &card))
        return;
    captionBlack();
    if (pv::leavesGridToMaximum(grid())) {
        pressMaximum();
        return;
    }
    // The margins are raised first; the sheet is sized with them.
    const pv::SheetForCards sheet = pv::sheetForCards(grid(), card);
    setText("marginl", sheet.marginl);
    setText("marginb", sheet.marginb);
    setText("sheetx", sheet.sheetx);
    setText("sheety", sheet.sheety);
    setText("printx", text("sheetx"));
    setText("printy", text("sheety"));
}

void LayoutTab::templateDragOver(const QStringList& paths)
{
    if (layoutOn())
        ui::showDragFeedback(c<QWidget>("template_button"), paths, {QStringLiteral("pdf")});
}

void LayoutTab::templateDragExit()
{
    if (layoutOn())
        captionBlack();
}

void LayoutTab::templateClicked()
{
    if (!layoutOn())
        return;
    const QStringList chosen = ui::dialogs().openFiles({}, {}, FileTypes1::Pdf().filter(), false);
    if (chosen.isEmpty())
        return;
    QSizeF card;
    if (FileTypes1::Pdf().accepts(chosen.first()) && !takeCard(chosen.first(), &card))
        return;
    captionBlack();
    pressMaximum();
}

void LayoutTab::switchSheet()
{
    for (const auto& [a, b] : {std::pair{"sheetx", "sheety"}, std::pair{"printx", "printy"}}) {
        const QString kept = text(a);
        setText(a, text(b));
        setText(b, kept);
    }
}

void LayoutTab::maximum()
{
    if (c<QCheckBox>("auto_rotate")->isChecked() && pv::turnSheetForMore(grid()))
        c<QPushButton>("switch_button")->click();
    if (c<QCheckBox>("variable_height")->isChecked()) {
        const pv::VariableHeightGrid v = pv::variableHeightGrid(grid(), text("bleed"));
        setText("cols", v.cols);
        setText("rows", v.rows);
        setText("marginl", v.marginl);
        setText("marginb", v.marginb);
        setText("sheety", v.sheety);
        setText("printy", v.sheety);
        return;
    }
    const pv::MaximumGrid m = pv::maximumGrid(grid());
    setText("cols", m.cols);
    setText("rows", m.rows);
    setText("marginl", m.marginl);
    setText("marginb", m.marginb);
    c<QLabel>("max_x")->setText(m.max_x);
    c<QLabel>("max_y")->setText(m.max_y);
}

void LayoutTab::variableHeight()
{
    if (!c<QCheckBox>("variable_height")->isChecked())
        return;
    setText("printx", text("sheetx"));
    setText("printy", text("sheety"));
    setText("gutterx", Module1::convert_units(QStringLiteral("3mm")));
    setText("guttery", Module1::convert_units(QStringLiteral("3mm")));
    setText("marginb", Module1::convert_units(QStringLiteral("-.5mm")));
}

void LayoutTab::regMarkChanged()
{
    const pv::MarkSize m = pv::markSize(c<QComboBox>("reg_mark")->currentIndex());
    setText("rm_width", m.rm_width);
    setText("rm_height", m.rm_height);
    setText("rm_offset", m.rm_offset);
}

void LayoutTab::cutStack()
{
    auto* box = c<QCheckBox>("cut_stack");
    // Cut and stack exists only in layout mode.
    if (!layoutOn())
        ui::setChecked(box, false);
    auto* perSet = c<QLineEdit>("pg_set");
    setText("pg_set", QString());
    perSet->setEnabled(box->isChecked());
    if (box->isChecked())
        perSet->setFocus();
}

void LayoutTab::pagesPerSet()
{
    const double sets = numberOf(text("pg_set"));
    if (!(sets > 0))
        return;
    setText("qty_per_file", numberText(numberOf(text("cols")) * numberOf(text("rows")) * sets));
}

void LayoutTab::reverse()
{
    auto* start = c<QComboBox>("start");
    const int i = start->currentIndex();
    if (i >= 0 && i <= 3)
        ui::setIndex(start, i ^ 1);
    start->setEnabled(!c<QCheckBox>("reverse")->isChecked());
}

void LayoutTab::orientations()
{
    auto* list = c<ui::CellList>("orientation");
    list->removeAllRows();
    const double positions = numberOf(text("cols")) * numberOf(text("rows"));
    for (int64_t i = 1; double(i) <= positions && i <= kMaxCardPositions; ++i)
        list->addRow({QString::number(i), QStringLiteral("0")});
}

void LayoutTab::orientationClicked(const QPoint& cell)
{
    if (cell.x() == 1)
        c<ui::CellList>("orientation")->editCell(cell.y(), 1);
}

} // namespace

void bindLayoutTab(VariableDataWindow& w)
{
    auto* t = new LayoutTab(w);
    auto on = [&w](const char* name, std::function<void()> run) {
        onEvent(w, QString::fromLatin1(name), std::move(run));
    };
    auto onFiles = [&w](const char* name, std::function<void(const QStringList&)> run) {
        w.setHandler(QString::fromLatin1(name), [run](const QVariant& v) { run(v.toStringList()); });
    };
    on("layout_Action", [t] { t->layoutSwitched(); });
    on("centrebutton_Action", [t] { t->centre(); });
    on("set_names_Change", [t] { t->setNamesChanged(); });
    on("switch_button_Action", [t] { t->switchSheet(); });
    on("template_button_Action", [t] { t->templateClicked(); });
    onFiles("template_button_DropObject", [t](const QStringList& p) { t->templateDropped(p); });
    onFiles("template_button_DragOver", [t](const QStringList& p) { t->templateDragOver(p); });
    on("template_button_DragExit", [t] { t->templateDragExit(); });
    on("max_button_Action", [t] { t->maximum(); });
    on("variable_height_Action", [t] { t->variableHeight(); });
    on("reg_mark_Change", [t] { t->regMarkChanged(); });
    on("cut_stack_Action", [t] { t->cutStack(); });
    on("pg_set_TextChange", [t] { t->pagesPerSet(); });
    on("reverse_Action", [t] { t->reverse(); });
    on("orient_button_Action", [t] { t->orientations(); });
    w.setHandler(QStringLiteral("orientation_CellClick"),
                 [t](const QVariant& v) { t->orientationClicked(v.toPoint()); });
    for (const char* field : {"pg_set", "qty_per_file"})
        on((QByteArray(field) + "_GotFocus").constData(),
           [&w, field] { w.control<QLineEdit>(field)->selectAll(); });
}

void load_defaults(VariableDataWindow& w, const QString& name)
{
    boundTab<LayoutTab>(w, "layout_tab")->loadDefaults(name);
}

} // namespace vardata

#include "VariableDataWindow_layout.moc"
