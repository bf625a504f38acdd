#include "albums/dialogs/album_defaults.h"
#include "albums/dialogs/get_album_desc.h"
#include "albums/settings/AlbumDefaults.h"
#include "albums/settings/BlockLines.h"
#include "albums/settings/MarkPrefs.h"
#include "albums/templates/TemplateRecord.h"
#include "albums/window/AlbumSettingsHandlers.h"
#include "albums/window/AlbumWindow.h"
#include "app/Module1.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QPointer>

namespace albums {

namespace {

// "Formats": the album size formats window, over this one until it closes.
// It shares the stored blocks, so the template pop-up follows them afterwards.
void openFormats(AlbumWindow& w)
{
    const QString name = QStringLiteral("album_defaults");
    if (Module1::openwindows.contains(name, Qt::CaseInsensitive))
        return;
    Module1::openwindows.append(name);
    QPointer<QWidget> formats = ui::window(name);
    if (!formats) {
        Module1::openwindows.removeAll(name);
        return;
    }
    ui::runModal(formats);
    auto* rows = w.control<QComboBox>("set_names");
    const QString chosen = rows->currentIndex() > 0 ? rows->currentText() : QString();
    settings::fillTemplateRows(w);
    const int i = chosen.isEmpty() ? -1 : settings::findName(Module1::album_format_name, chosen);
    const QSignalBlocker quiet(rows);
    rows->setCurrentIndex(i + 1);
}

} // namespace

void installSettingsHandlers(AlbumWindow& w)
{
    settings::installDefaultsHandlers(w);
    settings::installMarkHandlers(w);
    templates::installTemplateHandlers(w);
    installPageInfoHandlers(w);
    w.setHandler(QStringLiteral("formats_button_Action"), [&w](const QVariant&) { openFormats(w); });
}

void registerAlbumSettingsWindows()
{
    registerDescriptionDialog();
    registerAlbumDefaultsWindow();
}

} // namespace albums
