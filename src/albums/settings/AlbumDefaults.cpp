#include "albums/settings/AlbumDefaults.h"

#include "albums/dialogs/get_album_desc.h"
#include "albums/run/OptionHandlers.h"
#include "albums/settings/AlbumSettingsFile.h"
#include "albums/settings/DefaultPages.h"
#include "albums/settings/NameLists.h"
#include "albums/settings/SettingsIo.h"
#include "albums/window/AlbumWindow.h"
#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "app/Module1_units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace albums::settings {

namespace {

QLineEdit* field(const AlbumWindow& w, const char* name) { return w.control<QLineEdit>(name); }

void enableSave(AlbumWindow& w, bool on = true) { w.control<QPushButton>("save_button")->setEnabled(on); }

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// A stored length in the preferred unit; an empty value empties the field.
void setLength(QLineEdit* f, const QString& stored)
{
    ui::setText(f, stored.isEmpty() ? QString() : Module1::convert_units(stored));
}

// The values the window would write now.
AlbumSettings currentSettings(const AlbumWindow& w)
{
    AlbumSettings s;
    const auto text = [&w](const char* name) { return field(w, name)->text(); };
    const auto length = [&text](const char* name) { return text(name) + Module1::pref_unit; };
    s.co_name = text("co_name");
    s.logo_file = native(Module1::logo_file);
    s.default_file_front = native(Module1::default_file_front);
    s.dp_textf = text("dp_textf");
    s.dp_sizef = text("dp_sizef");
    s.default_file_back = native(Module1::default_file_back);
    s.dp_textb = text("dp_textb");
    s.dp_sizeb = text("dp_sizeb");
    s.bc_w = length("bc_w");
    s.bc_h = length("bc_h");
    s.bc_s = length("bc_s");
    s.desc = w.st.desc_reset ? w.st.default_desc : text("desc");
    s.substrate = namesOf(w, NameList::Substrate);
    s.lamination = namesOf(w, NameList::Lamination);
    s.names = Module1::album_format_name;
    s.blocks = Module1::album_format_val;
    return s;
}

// Fields and lists from what a file gave; keys it lacked leave theirs.
void applySettings(AlbumWindow& w, const AlbumSettings& s, Dialect dialect)
{
    if (s.co_name)
        ui::setText(field(w, "co_name"), *s.co_name);
    if (dialect == Dialect::SettingsFile) {
        if (s.logo_file)
            setLogo(w, *s.logo_file);
        if (s.default_file_front && !s.default_file_front->isEmpty())
            setDefaultPage(w, Side::Front, *s.default_file_front);
        if (s.default_file_back && !s.default_file_back->isEmpty())
            setDefaultPage(w, Side::Back, *s.default_file_back);
    }
    const std::pair<const char*, const std::optional<QString>*> texts[] = {
        {"dp_textf", &s.dp_textf}, {"dp_sizef", &s.dp_sizef}, {"dp_textb", &s.dp_textb}, {"dp_sizeb", &s.dp_sizeb}};
    for (const auto& [name, value] : texts)
        if (*value)
            ui::setText(field(w, name), **value);
    const std::pair<const char*, const std::optional<QString>*> lengths[] = {
        {"bc_w", &s.bc_w}, {"bc_h", &s.bc_h}, {"bc_s", &s.bc_s}};
    for (const auto& [name, value] : lengths)
        if (*value)
            setLength(field(w, name), **value);
    if (s.substrate)
        fillNames(w, NameList::Substrate, *s.substrate);
    if (s.lamination)
        fillNames(w, NameList::Lamination, *s.lamination);
    if (s.desc) {
        w.st.default_desc = *s.desc;
        ui::setText(field(w, "desc"), *s.desc);
    }
}

// The stored blocks and the template pop-up from a file, then a new job.
void takeBlocks(AlbumWindow& w, const AlbumSettings& s)
{
    Module1::album_format_name = s.names;
    Module1::album_format_val = s.blocks;
    fillTemplateRows(w);
}

} // namespace

void fillTemplateRows(AlbumWindow& w)
{
    auto* rows = w.control<QComboBox>("set_names");
    const QSignalBlocker block(rows);
    rows->clear();
    rows->addItem(QStringLiteral("Album Format"));
    rows->addItems(Module1::album_format_name);
    rows->setCurrentIndex(-1);
}

void chooseRowZero(AlbumWindow& w)
{
    auto* rows = w.control<QComboBox>("set_names");
    {
        const QSignalBlocker block(rows);
        rows->setCurrentIndex(-1);
    }
    ui::setIndex(rows, 0);
}

void read_defaults(AlbumWindow& w)
{
    Module1::album_format_name.clear();
    Module1::album_format_val.clear();
    const ReadResult file = readTextFile(Module1::album_formats_folder);
    AlbumSettings s;
    if (file.ok) {
        s = readAlbumSettings(file.text, Dialect::SettingsFile);
        applySettings(w, s, Dialect::SettingsFile);
    } else if (file.exists) {
        ui::dialogs().message(file.error);
    }
    takeBlocks(w, s);
    chooseRowZero(w);
    w.st.desc_reset = true;
    enableSave(w, false);
}

bool save_all_defaults(AlbumWindow& w)
{
    const AlbumSettings s = currentSettings(w);
    QString error;
    if (!writeTextFile(Module1::album_formats_folder, albumSettingsText(s, Dialect::SettingsFile), &error)) {
        ui::dialogs().message(error);
        return false;
    }
    offerNames(w, NameList::Substrate, true);
    offerNames(w, NameList::Lamination, true);
    enableSave(w, false);
    return true;
}

void export_button_Action(AlbumWindow& w)
{
    const QString path = ui::dialogs().saveFile({}, {}, QStringLiteral("defaults.txt"), FileTypes1::Text().filter(),
                                                {});
    if (path.isEmpty())
        return;
    QString error;
    if (!writeTextFile(path, albumSettingsText(currentSettings(w), Dialect::DefaultsFile), &error)) {
        ui::dialogs().message(error);
        return;
    }
    offerNames(w, NameList::Substrate, false);
    offerNames(w, NameList::Lamination, false);
}

void import_button_Action(AlbumWindow& w)
{
    const QStringList chosen = ui::dialogs().openFiles({}, {}, FileTypes1::Text().filter(), false);
    if (chosen.isEmpty())
        return;
    const QString path = chosen.first();
    const ReadResult file = readTextFile(path);
    if (!file.ok) {
        ui::dialogs().message(file.exists ? file.error
                                          : QStringLiteral("Unable to read ") + native(path)
                                                + QStringLiteral(": the file does not exist."));
        return;
    }
    const AlbumSettings s = readAlbumSettings(file.text, Dialect::DefaultsFile);
    if (s.keyLines == 0) {
        ui::dialogs().message(QStringLiteral("This is not an album defaults file."));
        return;
    }
    takeBlocks(w, s);
    applySettings(w, s, Dialect::DefaultsFile);
    chooseRowZero(w);
    w.st.desc_reset = true;
    enableSave(w);
}

void installDefaultsHandlers(AlbumWindow& w)
{
    w.setHandler(QStringLiteral("read_defaults"), [&w](const QVariant&) { read_defaults(w); });
    w.setHandler(QStringLiteral("save_all_defaults"), [&w](const QVariant&) { save_all_defaults(w); });
    w.setHandler(QStringLiteral("save_button_Action"), [&w](const QVariant&) { save_all_defaults(w); });
    w.setHandler(QStringLiteral("export_button_Action"), [&w](const QVariant&) { export_button_Action(w); });
    w.setHandler(QStringLiteral("import_button_Action"), [&w](const QVariant&) { import_button_Action(w); });
    w.setHandler(QStringLiteral("co_name_TextChange"), [&w](const QVariant&) { enableSave(w); });
    for (const char* text : {"dp_textf", "dp_textb"})
        w.setHandler(QString::fromLatin1(text) + QStringLiteral("_TextChange"), [&w](const QVariant&) {
            enableSave(w);
        });
    for (const char* size : {"bc_w", "bc_h", "bc_s"})
        w.setHandler(QString::fromLatin1(size) + QStringLiteral("_TextChange"), [&w, size](const QVariant&) {
            applyLengthRule(field(w, size));
            enableSave(w);
        });
    const std::pair<const char*, const char*> labels[] = {{"olap_label3", "dp_textf"}, {"olap_label4", "dp_textb"}};
    for (const auto& [label, text] : labels)
        w.setHandler(QString::fromLatin1(label) + QStringLiteral("_MouseDown"), [&w, text](const QVariant&) {
            QLineEdit* f = field(w, text);
            ui::setText(f, editDescription(f->text()));
        });
    // A description changed after a reader emptied it is the one to keep.
    QObject::connect(field(w, "desc"), &QLineEdit::textChanged, &w, [&w] { w.st.desc_reset = false; });
    installNameListHandlers(w);
    installDefaultPageHandlers(w);
}

} // namespace albums::settings
