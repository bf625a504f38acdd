// The album windows, registered by name with the window registry.
#pragma once

// Registers "image_pdf" and its JPEG-only twin "jpeg_pdf" with the window
// registry and the "Album Name" dialog "get_album_name" with the dialog
// service; call once at start-up.
void registerAlbumWindows();
