#include "albums/run/OptionHandlers.h"
#include "albums/window/AlbumWindow.h"
#include "app/FileTypes1.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>

namespace albums {

namespace {

QLineEdit* field(AlbumWindow& w, const char* name) { return w.control<QLineEdit>(name); }

void setDestination(AlbumWindow& w, const QString& path)
{
    ui::setText(field(w, "output_folder_name"), path);
    w.st.m_output_folder_name = path;
}

void setPrintFolder(AlbumWindow& w, const QString& path)
{
    ui::setText(field(w, "print_folder_name"), path);
    w.st.m_print_folder_name = path;
}

void output_Action(AlbumWindow& w, int index)
{
    w.st.m_output = index;
    if (index == 0)
        setDestination(w, QString());
    else if (index == 1)
        setDestination(w, QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)));
}

// Where the folder dialogs open: the destination shown, else last_folder.
QString dialogStart(AlbumWindow& w)
{
    const QString shown = field(w, "output_folder_name")->text();
    return shown.isEmpty() ? w.st.last_folder : shown;
}

void output_folder_name_MouseDown(AlbumWindow& w)
{
    if (w.st.m_output != 2)
        return;
    const QString chosen = ui::dialogs().chooseFolder(QStringLiteral("Select Destination Folder for PDF"), {},
                                                      dialogStart(w));
    if (!chosen.isEmpty()) {
        setDestination(w, QDir::toNativeSeparators(chosen));
        return;
    }
    ui::setChecked(w.output.at(0), true);
    setDestination(w, QString());
}

void print_folder_name_MouseDown(AlbumWindow& w)
{
    const QString chosen =
        ui::dialogs().chooseFolder(QStringLiteral("Select Print Folder for PDF"), {}, dialogStart(w));
    setPrintFolder(w, chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen));
}

void setBackground(AlbumWindow& w, const QString& path)
{
    w.st.bg_folder = path;
    ui::setText(field(w, "bg_name"), path.isEmpty() ? QString() : QFileInfo(path).fileName());
}

void bg_name_MouseDown(AlbumWindow& w)
{
    const QStringList chosen = ui::dialogs().openFiles({}, {}, FileTypes1::Jpeg().filter(), false);
    setBackground(w, chosen.value(0));
}

// "NEW": the template pop-up's first row starts a new job; already on it,
// its handler runs all the same.
void PushButton5_Action(AlbumWindow& w)
{
    auto* templates = w.control<QComboBox>("set_names");
    if (templates->currentIndex() == 0)
        w.fire(QStringLiteral("set_names_Change"));
    else
        ui::setIndex(templates, 0);
}

} // namespace

void installOutputHandlers(AlbumWindow& w)
{
    w.setHandler(QStringLiteral("output_Action"), [&w](const QVariant& index) { output_Action(w, index.toInt()); });
    w.setHandler(QStringLiteral("output_folder_name_MouseDown"),
                 [&w](const QVariant&) { output_folder_name_MouseDown(w); });
    w.setHandler(QStringLiteral("print_folder_name_MouseDown"),
                 [&w](const QVariant&) { print_folder_name_MouseDown(w); });
    w.setHandler(QStringLiteral("bg_name_MouseDown"), [&w](const QVariant&) { bg_name_MouseDown(w); });
    w.setHandler(QStringLiteral("bg_name_DropObject"),
                 [&w](const QVariant& paths) { setBackground(w, paths.toStringList().value(0)); });
    w.setHandler(QStringLiteral("PushButton5_Action"), [&w](const QVariant&) { PushButton5_Action(w); });
}

} // namespace albums
