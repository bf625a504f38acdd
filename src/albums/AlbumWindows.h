// The album windows, registered by name with the window registry.
#pragma once

// Registers "image_pdf" and its JPEG-only twin "jpeg_pdf"; call once at start-up.
void registerAlbumWindows();
