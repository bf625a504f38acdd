// The JPEG-only twin's own handler: "Default" puts the standard description
// into the page description.
#include "albums/window/AlbumWindow.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QLineEdit>
#include <QPushButton>

namespace albums {

namespace {

// "No" keeps the description; "Yes" replaces it whole, which runs the
// description's change handler like any change.
void PushButton22_Action(AlbumWindow& w)
{
    if (!ui::dialogs().confirm(QStringLiteral("Replace description with default description ?")))
        return;
    ui::setText(w.control<QLineEdit>("desc"), defaultDescription());
}

} // namespace

void installTwinHandlers(AlbumWindow& w)
{
    auto* standard = w.findChild<QPushButton*>(QStringLiteral("PushButton22"));
    if (!standard)
        return; // the album window has no "Default" button
    AlbumWindow* win = &w;
    QObject::connect(standard, &QPushButton::clicked, win, [win] { win->fire(QStringLiteral("PushButton22_Action")); });
    w.setHandler(QStringLiteral("PushButton22_Action"), [win](const QVariant&) { PushButton22_Action(*win); });
}

} // namespace albums
