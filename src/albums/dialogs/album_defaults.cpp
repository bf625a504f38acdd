#include "albums/dialogs/album_defaults.h"

#include "albums/dialogs/get_album_desc.h"
#include "albums/settings/AlbumSettingsFile.h"
#include "albums/settings/BlockLines.h"
#include "albums/settings/FormatBlock.h"
#include "albums/settings/SettingsIo.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/HelpWindow.h"
#include "controls/LengthText.h"
#include "controls/measure.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MouseDown.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace albums {

namespace {

using namespace settings;

const QString kName = QStringLiteral("album_defaults");
// The units the window offers, in the order of Module1::unit_array.
const QStringList kUnits = {QStringLiteral("mm"), QStringLiteral("in"), QStringLiteral("cm")};

QLabel* label(QWidget* w, const char* name, const char* text, int left, int top, int width,
              Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* l = ui::place<QLabel>(w, QString::fromLatin1(name), QString::fromLatin1(text), left, top, width, 22);
    l->setAlignment(align);
    return l;
}

template <class T> T* field(QWidget* w, const char* name, int left, int top, int width = 60)
{
    auto* f = ui::place<T>(w, QString::fromLatin1(name), {}, left, top, width, 22);
    f->setAlignment(Qt::AlignRight);
    return f;
}

QCheckBox* check(QWidget* w, const char* name, const char* caption, int left, int top, int width)
{
    return ui::place<QCheckBox>(w, QString::fromLatin1(name), QString::fromLatin1(caption), left, top, width, 20);
}

QPushButton* button(QWidget* w, const char* name, const char* caption, int left, int top, int width = 130)
{
    return ui::place<QPushButton>(w, QString::fromLatin1(name), QString::fromLatin1(caption), left, top, width, 24);
}

// A stored number in the form a field shows it; an empty value empties it.
QString shown(const QString& value, const char* pattern)
{
    return value.isEmpty() ? QString() : num::format(num::val(value), QString::fromLatin1(pattern));
}

bool refusedName(const QString& name)
{
    return name.isEmpty() || name.contains(QLatin1Char(':')) || name.contains(QLatin1Char('*'))
        || name.contains(QLatin1Char('~'));
}

} // namespace

album_defaults::album_defaults(QWidget* parent) : ui::Window(kName, parent)
{
    buildLayout();
    connect(set_names, &QTableWidget::itemSelectionChanged, this, [this] { set_names_Change(); });
    connect(set_name, &QLineEdit::textChanged, this, [this] { set_name_TextChange(); });
    connect(unit, &QComboBox::currentIndexChanged, this, [this] { load_units(); });
    for (QLineEdit* typed : {left_margin, top_margin, font_size, min_res})
        connect(typed, &QLineEdit::textChanged, this, [typed] {
            if (lengthtext::convertsWhileTyping(typed->text()))
                ui::setText(typed, Module1::convert_units(typed->text()));
        });
    connect(add_button, &QPushButton::clicked, this, [this] { add_button_Action(); });
    connect(del_button, &QPushButton::clicked, this, [this] { del_button_Action(); });
    connect(clear_button, &QPushButton::clicked, this, [this] { clear_button_Action(); });
    connect(save_button, &QPushButton::clicked, this, [this] { save_button_Action(); });
    connect(findChild<QPushButton*>(QStringLiteral("help_button")), &QPushButton::clicked, this,
            [this] { help_button_Action(); });
    ui::onMouseDown(findChild<QLabel*>(QStringLiteral("Label15")), [this](int, int) { Label15_MouseDown(); });
}

void album_defaults::buildLayout()
{
    setWindowTitle(QStringLiteral("ALBUM DEFAULTS"));
    setFixedSize(620, 430);
    button(this, "help_button", "HELP", 540, 14, 60);

    label(this, "Label1", "Format Name", 20, 14, 90);
    set_name = field<QLineEdit>(this, "set_name", 114, 14, 170);
    set_name->setAlignment(Qt::AlignLeft);
    set_names = ui::place<ui::CellList>(this, QStringLiteral("set_names"), {}, 20, 46, 264, 300);
    {
        const QSignalBlocker block(set_names);
        set_names->setColumnCount(1);
        set_names->setHorizontalHeaderLabels({QStringLiteral("Album Format Names")});
        set_names->setLastColumnFills();
        set_names->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    constexpr int L = 300, F = 424;
    label(this, "Label2", "Units", L, 14, 120);
    unit = ui::place<QComboBox>(this, QStringLiteral("unit"), {}, F, 14, 70, 22);
    unit->addItems(kUnits);
    label(this, "Label3", "Sheet Size", L, 46, 120);
    sh_wd = field<measure>(this, "sh_wd", F, 46);
    sh_ht = field<measure>(this, "sh_ht", F + 66, 46);
    label(this, "Label4", "Album Size", L, 74, 120);
    alb_wd = field<measure>(this, "alb_wd", F, 74);
    alb_ht = field<measure>(this, "alb_ht", F + 66, 74);
    hor_ver = ui::place<QComboBox>(this, QStringLiteral("hor_ver"), {}, F, 102, 70, 22);
    hor_ver->addItems({QStringLiteral("Hor"), QStringLiteral("Ver")});
    label(this, "Label5", "Binding Margin", L, 130, 120);
    bind_margin = field<measure>(this, "bind_margin", F, 130);
    label(this, "Label6", "Extend Image", L, 158, 120);
    extend_image = field<measure>(this, "extend_image", F, 158);
    label(this, "Label7", "Left Margin", L, 186, 120);
    left_margin = field<QLineEdit>(this, "left_margin", F, 186);
    label(this, "Label8", "Top Margin", L, 214, 120);
    top_margin = field<QLineEdit>(this, "top_margin", F, 214);
    centre_image = check(this, "centre_image", "Centre Image", F, 242, 150);
    label(this, "Label9", "Desc. Point Size", L, 270, 120);
    font_size = field<QLineEdit>(this, "font_size", F, 270, 40);
    in_binding = check(this, "in_binding", "Desc. in Binding Margin", F, 298, 190);
    label(this, "Label15", "Description", L, 326, 120);
    desc = field<QLineEdit>(this, "desc", F, 326, 176);
    desc->setAlignment(Qt::AlignLeft);
    desc->setReadOnly(true);
    label(this, "Label10", "Min. Resolution", L, 354, 120);
    min_res = field<QLineEdit>(this, "min_res", F, 354);
    label(this, "Label11", "dpi", F + 64, 354, 30, Qt::AlignLeft | Qt::AlignVCenter);
    cut_marks = check(this, "cut_marks", "Cut Marks", F, 382, 120);

    const std::pair<int, int> unitPlaces[] = {{F + 130, 46}, {F + 130, 74}, {F + 64, 130}, {F + 64, 158},
                                              {F + 64, 186}};
    int index = 0;
    for (const auto& [left, top] : unitPlaces) {
        QLabel* u = label(this, "unit_label", "mm", left, top, 30, Qt::AlignLeft | Qt::AlignVCenter);
        u->setProperty("tvIndex", index);
        unit_label.add(index++, u);
    }

    add_button = button(this, "add_button", "Add/Update Setting", 20, 356);
    del_button = button(this, "del_button", "Delete Size", 154, 356);
    clear_button = button(this, "clear_button", "Clear Defaults", 20, 388);
    save_button = button(this, "save_button", "Save Defaults", 154, 388);
}

void album_defaults::Event_Open()
{
    start_unit = Module1::pref_unit;
    read_defaults();
    if (set_names->rowCount() > 0) {
        set_names->selectRow(0);
    } else {
        ui::setText(set_name, QString());
        load_defaults(QString());
    }
    selectUnit(Module1::pref_unit);
    load_units();
    save_button->setEnabled(false);
}

void album_defaults::selectUnit(const QString& unitName)
{
    // A unit the pop-up does not offer ("pt") shows as millimetres.
    const qsizetype row = kUnits.indexOf(unitName.toLower());
    ui::setIndex(unit, row < 0 ? 0 : int(row));
}

void album_defaults::read_defaults()
{
    Module1::album_format_name.clear();
    Module1::album_format_val.clear();
    set_names->removeAllRows();
    const ReadResult file = readTextFile(Module1::album_formats_folder);
    if (!file.ok) {
        if (file.exists)
            ui::dialogs().message(file.error);
        return;
    }
    const AlbumSettings s = readAlbumSettings(file.text, Dialect::SettingsFile);
    if (s.desc)
        ui::setText(desc, *s.desc);
    Module1::album_format_name = s.names;
    Module1::album_format_val = s.blocks;
    for (const QString& name : s.names)
        set_names->addRow({name});
}

void album_defaults::load_units()
{
    for (int i = 0; unit_label.at(i); ++i)
        unit_label.at(i)->setText(unit->currentText());
    Module1::pref_unit = unit->currentText();
}

void album_defaults::load_new()
{
    selectUnit(start_unit);
    factoryValues();
}

void album_defaults::clear_fields()
{
    factoryValues();
    save_button->setEnabled(true);
}

void album_defaults::factoryValues()
{
    for (measure* f : {sh_wd, sh_ht, alb_wd, alb_ht})
        ui::setText(f, QString());
    ui::setIndex(hor_ver, 0);
    ui::setText(bind_margin, QString());
    ui::setText(extend_image, QString());
    ui::setText(font_size, QStringLiteral("10"));
    ui::setChecked(in_binding, false);
    ui::setText(left_margin, QString());
    ui::setText(top_margin, QString());
    ui::setChecked(centre_image, false);
    ui::setText(min_res, QStringLiteral("150"));
    ui::setChecked(cut_marks, true);
}

void album_defaults::add_setting()
{
    const QString name = set_name->text();
    QStringList values;
    for (const FormatKey& k : formatKeys()) {
        QWidget* c = findChild<QWidget*>(QString::fromLatin1(k.key));
        switch (k.kind) {
        case FormatKind::Unit: values << Module1::pref_unit; break;
        case FormatKind::Row: values << QString::number(hor_ver->currentIndex()); break;
        case FormatKind::Tick: values << Module1::one_zero(static_cast<QCheckBox*>(c)->isChecked()); break;
        default: values << static_cast<QLineEdit*>(c)->text(); break;
        }
    }
    const QString block = formatBlock(name, values);
    const int i = findName(Module1::album_format_name, name);
    if (i >= 0) {
        Module1::album_format_val[i] = block;
        return;
    }
    Module1::album_format_name << name;
    Module1::album_format_val << block;
    set_names->addRow({name});
}

void album_defaults::load_defaults(const QString& name)
{
    if (name.isEmpty()) {
        ui::setText(set_name, QString());
        load_new();
        return;
    }
    const int i = findName(Module1::album_format_name, name);
    if (i < 0)
        return;
    for (const QString& line : Module1::split_line(Module1::album_format_val.value(i))) {
        const BlockLine b = parseBlockLine(line);
        if (b.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString key = b.key.toLower();
        const QString& v = b.value;
        if (key == QLatin1String("pref_unit")) {
            if (kUnits.contains(v.toLower()))
                selectUnit(v);
        } else if (QStringList{"sh_wd", "sh_ht", "alb_wd", "alb_ht", "bind_margin", "extend_image"}.contains(key)) {
            ui::setText(findChild<QLineEdit*>(key), shown(v, "0.00"));
        } else if (key == QLatin1String("left_margin") || key == QLatin1String("top_margin")) {
            ui::setText(findChild<QLineEdit*>(key), shown(v, "-0.00"));
        } else if (key == QLatin1String("min_res")) {
            ui::setText(min_res, shown(v, "0"));
        } else if (key == QLatin1String("font_size")) {
            ui::setText(font_size, v);
        } else if (key == QLatin1String("hor_ver")) {
            const double row = num::val(v);
            ui::setIndex(hor_ver, row >= 1 && row < 2 ? 1 : 0);
        } else if (QStringList{"in_binding", "centre_image", "cut_marks"}.contains(key)) {
            ui::setChecked(findChild<QCheckBox*>(key), Module1::true_false(v));
        }
    }
}

bool album_defaults::writeFile(const QStringList& blocks)
{
    const ReadResult file = readTextFile(Module1::album_formats_folder);
    if (file.exists && !file.ok) {
        ui::dialogs().message(file.error);
        return false;
    }
    AlbumSettings s = file.ok ? readAlbumSettings(file.text, Dialect::SettingsFile) : AlbumSettings{};
    s.desc = desc->text();
    s.blocks = blocks;
    QString error;
    if (!writeTextFile(Module1::album_formats_folder, albumSettingsText(s, Dialect::SettingsFile), &error)) {
        ui::dialogs().message(error);
        return false;
    }
    return true;
}

bool album_defaults::save_defaults() { return writeFile(Module1::album_format_val); }

void album_defaults::set_names_Change()
{
    const int row = set_names->selectedRow();
    if (row >= 0)
        ui::setText(set_name, set_names->cell(row, 0));
}

void album_defaults::set_name_TextChange()
{
    const QString name = set_name->text();
    if (findName(Module1::album_format_name, name) < 0)
        load_new();
    else
        load_defaults(name);
}

void album_defaults::add_button_Action()
{
    const QString name = set_name->text();
    if (refusedName(name)) {
        ui::dialogs().message(QStringLiteral("A format name cannot be empty or hold \":\", \"*\" or \"~\"."));
        return;
    }
    if (findName(Module1::album_format_name, name) >= 0
        && !Module1::confirm(QStringLiteral("Replace existing ") + name + QStringLiteral(" defaults ?"))) {
        const int row = set_names->selectedRow();
        if (row >= 0) {
            ui::setText(set_name, set_names->cell(row, 0));
            load_defaults(set_names->cell(row, 0));
        }
        return;
    }
    add_setting();
    save_button->setEnabled(true);
}

void album_defaults::del_button_Action()
{
    const QString name = set_name->text();
    const int i = findName(Module1::album_format_name, name);
    if (i < 0 || !Module1::confirm(QStringLiteral("Delete default ") + name + QStringLiteral(" ?")))
        return;
    Module1::album_format_val.removeAt(i);
    Module1::album_format_name.removeAt(i);
    {
        const QSignalBlocker block(set_names);
        set_names->removeRow(i);
        set_names->clearSelection();
    }
    clear_fields();
}

void album_defaults::clear_button_Action()
{
    if (!Module1::confirm(QStringLiteral("Clear all Defaults sizes ?")))
        return;
    if (!writeFile({}))
        return;
    Module1::album_format_name.clear();
    Module1::album_format_val.clear();
    set_names->removeAllRows();
    load_new();
    ui::setText(set_name, QString());
}

void album_defaults::save_button_Action()
{
    if (save_defaults())
        save_button->setEnabled(false);
}

void album_defaults::Label15_MouseDown()
{
    const QString before = desc->text();
    ui::setText(desc, editDescription(before));
    if (desc->text() != before)
        save_button->setEnabled(true);
}

void album_defaults::help_button_Action() { help::showHelp(kName); }

bool album_defaults::CancelClose()
{
    if (!save_button->isEnabled())
        return false;
    if (!Module1::confirm(QStringLiteral("Quit without saving changes ?")))
        return true;
    Module1::pref_unit = start_unit;
    return false;
}

void album_defaults::Event_Close()
{
    Module1::pref_unit = start_unit;
    for (qsizetype i = 0; i < Module1::openwindows.size(); ++i)
        if (Module1::openwindows[i].compare(kName, Qt::CaseInsensitive) == 0) {
            Module1::openwindows.removeAt(i);
            break;
        }
    help::closeHelp(kName);
}

void registerAlbumDefaultsWindow()
{
    ui::registerWindow(kName, [] {
        auto* w = new album_defaults;
        w->Event_Open();
        return w;
    });
}

} // namespace albums
