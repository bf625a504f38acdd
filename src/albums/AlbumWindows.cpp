#include "albums/AlbumWindows.h"

#include "albums/window/AlbumSettingsHandlers.h"
#include "albums/window/AlbumWindow.h"
#include "albums/window/get_album_name.h"
#include "platform/ui/WindowRegistry.h"

void registerAlbumWindows()
{
    for (const char* name : {"image_pdf", "jpeg_pdf"})
        ui::registerWindow(QString::fromLatin1(name), [name] {
            auto* w = new albums::AlbumWindow(QString::fromLatin1(name));
            w->Event_Open();
            return w;
        });
    albums::get_album_name::registerDialog();
    albums::registerAlbumSettingsWindows();
}
