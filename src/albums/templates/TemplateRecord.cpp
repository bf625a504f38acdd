#include "albums/templates/TemplateRecord.h"

#include "albums/settings/AlbumDefaults.h"
#include "albums/settings/AlbumSettingsFile.h"
#include "albums/settings/BlockLines.h"
#include "albums/settings/DefaultPages.h"
#include "albums/templates/TemplateKeys.h"
#include "albums/window/AlbumWindow.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace albums::templates {

namespace {

using settings::findName;

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }
bool isKey(const TemplateKey& k, const char* key) { return qstrcmp(k.key, key) == 0; }

QString valueOf(const AlbumWindow& w, const TemplateKey& k)
{
    const char* c = k.control;
    switch (k.kind) {
    case KeyKind::Length: return w.control<QLineEdit>(c)->text() + Module1::pref_unit;
    case KeyKind::Text:
        return settings::oneLine(w.control<QLineEdit>(c)->text(), isKey(k, "dp_textf") || isKey(k, "dp_textb"));
    case KeyKind::Tick: return Module1::one_zero(w.control<QAbstractButton>(c)->isChecked());
    case KeyKind::Row: return QString::number(w.control<QComboBox>(c)->currentIndex());
    case KeyKind::RowText: return w.control<QComboBox>(c)->currentText();
    case KeyKind::Button: return QString::number(w.st.m_output);
    case KeyKind::File:
        return QDir::toNativeSeparators(isKey(k, "default_file_front") ? Module1::default_file_front
                                                                       : Module1::default_file_back);
    }
    return {};
}

// A stored row or button index: its whole part, 0 when it is not one of `count`.
int indexOf(const QString& value, int count)
{
    const double v = num::val(value);
    return v > -1 && v < count ? int(v) : 0;
}

// The pop-up row holding `text` (case ignored), or -1.
int rowHolding(const QComboBox* p, const QString& text)
{
    for (int i = 0; i < p->count(); ++i)
        if (p->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void applyText(AlbumWindow& w, const TemplateKey& k, const QString& v)
{
    auto* f = w.control<QLineEdit>(k.control);
    if (isKey(k, "quality")) {
        ui::setText(f, v.isEmpty() ? QStringLiteral("200") : v);
    } else if (isKey(k, "jpeg_quality")) {
        ui::setText(f, v.isEmpty() ? QString::number(w.st.default_quality) : v);
    } else if (isKey(k, "output_folder_name")) {
        ui::setText(f, v);
        w.st.m_output_folder_name = v;
    } else if (isKey(k, "print_folder_name")) {
        ui::setText(f, v);
        w.st.m_print_folder_name = v;
    } else if (isKey(k, "fit_page")) {
        // The value only: fitting now, with the image list just emptied,
        // would rewrite the stored rows, columns and sizes.
        const QSignalBlocker block(f);
        f->setText(v);
        w.control<QLabel>("Label38")->setText(v == QLatin1String("1") ? QStringLiteral("Page")
                                                                       : QStringLiteral("Pages"));
    } else {
        ui::setText(f, v);
    }
}

void applyLine(AlbumWindow& w, const TemplateKey& k, const QString& v, bool fillColStored)
{
    switch (k.kind) {
    case KeyKind::Length:
        ui::setText(w.control<QLineEdit>(k.control), v.isEmpty() ? QString() : Module1::convert_units(v));
        break;
    case KeyKind::Text: applyText(w, k, v); break;
    case KeyKind::Tick: ui::setChecked(w.control<QAbstractButton>(k.control), Module1::true_false(v)); break;
    case KeyKind::Row: {
        auto* p = w.control<QComboBox>(k.control);
        const int row = indexOf(v, p->count());
        if (isKey(k, "fill_color_picker") && fillColStored) {
            // Its colour text follows on the fill_col line.
            const QSignalBlocker block(p);
            p->setCurrentIndex(row);
        } else {
            ui::setIndex(p, row);
        }
        break;
    }
    case KeyKind::RowText: {
        auto* p = w.control<QComboBox>(k.control);
        const int row = rowHolding(p, v);
        if (row >= 0)
            ui::setIndex(p, row);
        else if (isKey(k, "font_type"))
            ui::setIndex(p, p->count() - 1);
        break;
    }
    case KeyKind::Button: {
        const int b = indexOf(v, w.output.size());
        if (QRadioButton* button = w.output.at(b))
            ui::setChecked(button, true);
        w.st.m_output = b;
        break;
    }
    case KeyKind::File:
        if (!v.isEmpty())
            settings::setDefaultPage(w, isKey(k, "default_file_front") ? settings::Side::Front
                                                                      : settings::Side::Back,
                                     v);
        break;
    }
}

QComboBox* templateRows(const AlbumWindow& w) { return w.control<QComboBox>("set_names"); }

} // namespace

QString buildTemplate(const AlbumWindow& w, const QString& name)
{
    QString block = name + QStringLiteral("*type_format");
    for (const TemplateKey& k : templateKeys())
        block += QLatin1Char('\r') + name + QLatin1Char('*') + QLatin1String(k.key) + QLatin1Char('*')
            + valueOf(w, k);
    return block;
}

void applyTemplate(AlbumWindow& w, const QString& name, const QString& block)
{
    QList<std::pair<const TemplateKey*, QString>> lines;
    for (const QString& line : Module1::split_line(block)) {
        const settings::BlockLine b = settings::parseBlockLine(line);
        if (b.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (const TemplateKey* k = findKey(b.key))
            lines << std::pair{k, b.value};
    }
    bool fillColStored = false;
    for (const auto& [k, v] : lines)
        fillColStored = fillColStored || isKey(*k, "fill_col");
    std::optional<QString> cutStack;
    for (const auto& [k, v] : lines) {
        if (isKey(*k, "cut_stack"))
            cutStack = v; // once duplex and fit_page stand as stored
        else
            applyLine(w, *k, v, fillColStored);
    }
    if (cutStack)
        applyLine(w, *findKey(QStringLiteral("cut_stack")), *cutStack, fillColStored);
}

void load_new(AlbumWindow& w)
{
    for (const StartValue& s : startValues()) {
        const QString value = QString::fromLatin1(s.value);
        switch (s.kind) {
        case StartKind::Text:
            if (qstrcmp(s.control, "max_quality") == 0)
                ui::setText(w.control<QLineEdit>(s.control), QString::number(w.st.default_quality));
            else
                ui::setText(w.control<QLineEdit>(s.control), value);
            if (qstrcmp(s.control, "print_folder_name") == 0)
                w.st.m_print_folder_name.clear();
            break;
        case StartKind::Tick: ui::setChecked(w.control<QAbstractButton>(s.control), value == QLatin1String("1")); break;
        case StartKind::Row: ui::setIndex(w.control<QComboBox>(s.control), value.toInt()); break;
        case StartKind::Radio:
            ui::setChecked(qstrcmp(s.control, "output") == 0 ? w.output.at(0) : w.opa_cnc.at(0), true);
            break;
        case StartKind::Clear: w.control<ui::CellList>(s.control)->removeAllRows(); break;
        }
    }
}

void load_defaults(AlbumWindow& w, const QString& name)
{
    if (name.isEmpty()) {
        load_new(w);
    } else if (const int i = findName(Module1::album_format_name, name); i >= 0) {
        applyTemplate(w, name, Module1::album_format_val.value(i));
    }
    auto* width = w.control<QLineEdit>("sh_wd");
    width->selectAll();
    width->setFocus();
}

void set_names_Change(AlbumWindow& w)
{
    w.control<ui::CellList>("file_list")->removeAllRows();
    // A replayed step's images stay: the replay lays them out.
    if (!script::replaying())
        Module1::files.clear();
    w.st.total_pages = 0;
    w.control<QLabel>("total")->setText(QStringLiteral("0"));
    w.st.pdf_pages_saved.clear();
    QComboBox* rows = templateRows(w);
    const QString chosen = rows->currentIndex() > 0 ? rows->currentText() : QString();
    if (rows->currentIndex() == 0) {
        load_new(w);
        w.control<QLineEdit>("sh_wd")->setFocus();
        ui::setText(w.control<QLineEdit>("select_pages"), QStringLiteral("All"));
        ui::setIndex(w.control<QComboBox>("blanks"), 0);
        ui::setText(w.control<QLineEdit>("new_set"), QString());
    } else {
        load_defaults(w, chosen);
        ui::setText(w.control<QLineEdit>("select_pages"), QStringLiteral("All"));
        ui::setText(w.control<QLineEdit>("new_set"), chosen);
    }
    w.st.scale_change = false;
}

void save_template_Action(AlbumWindow& w)
{
    const QString name = w.control<QLineEdit>("new_set")->text();
    if (name.isEmpty()) {
        ui::dialogs().message(QStringLiteral("Please enter name of template to be added/updated."));
        return;
    }
    // Names are read back up to a "*" (block lines) or a "~" (settings lines).
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('~'))) {
        ui::dialogs().message(QStringLiteral("A template name cannot hold \"*\" or \"~\"."));
        return;
    }
    if (same(name, "All")) {
        ui::dialogs().message(QStringLiteral("\"All\" cannot be a template name: Delete takes it for all templates."));
        return;
    }
    const QString block = buildTemplate(w, name);
    const int i = findName(Module1::album_format_name, name);
    if (i < 0) {
        Module1::album_format_name << name;
        QComboBox* rows = templateRows(w);
        const QSignalBlocker quiet(rows);
        rows->addItem(name);
        Module1::album_format_val << block;
        ui::dialogs().message(QStringLiteral("Template : ") + name + QStringLiteral(" added."));
    } else if (Module1::confirm(QStringLiteral("Replace template : ") + name)) {
        Module1::album_format_val[i] = block;
        ui::dialogs().message(QStringLiteral("Template : ") + name + QStringLiteral(" updated."));
    }
    settings::save_all_defaults(w);
}

void delete_template_Action(AlbumWindow& w)
{
    const QString name = w.control<QLineEdit>("new_set")->text();
    if (name.isEmpty()) {
        ui::dialogs().message(QStringLiteral("Please enter name of template to be deleted."));
        return;
    }
    QComboBox* rows = templateRows(w);
    bool chosenGone = false;
    if (same(name, "All")) {
        if (!Module1::confirm(QStringLiteral("Delete all templates ?")))
            return;
        chosenGone = rows->currentIndex() > 0;
        Module1::album_format_name.clear();
        Module1::album_format_val.clear();
        {
            const QSignalBlocker quiet(rows);
            while (rows->count() > 1)
                rows->removeItem(rows->count() - 1);
        }
        ui::dialogs().message(QStringLiteral("All templates deleted."));
    } else {
        const int i = findName(Module1::album_format_name, name);
        if (i < 0) {
            ui::dialogs().message(QStringLiteral("Template : ") + name + QStringLiteral(", does not exist."));
            return;
        }
        if (!Module1::confirm(QStringLiteral("Delete default ") + name + QStringLiteral(" ?")))
            return;
        chosenGone = rows->currentIndex() == i + 1;
        Module1::album_format_val.removeAt(i);
        Module1::album_format_name.removeAt(i);
        {
            const QSignalBlocker quiet(rows);
            rows->removeItem(i + 1);
        }
        ui::dialogs().message(QStringLiteral("Template : ") + name + QStringLiteral(", deleted."));
    }
    settings::save_all_defaults(w);
    if (chosenGone)
        settings::chooseRowZero(w);
}

void installTemplateHandlers(AlbumWindow& w)
{
    w.setHandler(QStringLiteral("set_names_Change"), [&w](const QVariant&) { set_names_Change(w); });
    w.setHandler(QStringLiteral("save_template_Action"), [&w](const QVariant&) { save_template_Action(w); });
    w.setHandler(QStringLiteral("delete_template_Action"), [&w](const QVariant&) { delete_template_Action(w); });
    w.setHandler(QStringLiteral("load_new"), [&w](const QVariant&) { load_new(w); });
    w.setHandler(QStringLiteral("load_defaults"), [&w](const QVariant& name) { load_defaults(w, name.toString()); });
    // "NEW": a new job from the factory values, also when "Album Format" is already chosen.
    if (!w.hasHandler(QStringLiteral("PushButton5_Action")))
        w.setHandler(QStringLiteral("PushButton5_Action"), [&w](const QVariant&) { settings::chooseRowZero(w); });
}

} // namespace albums::templates
