find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Test)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(QPDF REQUIRED IMPORTED_TARGET libqpdf)
# Use QPDF's std::shared_ptr interface (silences its transition warning).
set_property(TARGET PkgConfig::QPDF APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS POINTERHOLDER_TRANSITION=4)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz harfbuzz-subset)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(POPPLER_CPP REQUIRED IMPORTED_TARGET poppler-cpp)
# Poppler's own renderer classes (the page renderer keeps one document and one
# renderer for a run); its include folder holds generic names (Page.h,
# Error.h), so only the PDF platform library sees it.
pkg_check_modules(POPPLER REQUIRED IMPORTED_TARGET poppler)
pkg_check_modules(GMAGICK REQUIRED IMPORTED_TARGET GraphicsMagick++)
pkg_check_modules(MARIADB REQUIRED IMPORTED_TARGET libmariadb)

# Debian's libzint-dev ships no pkg-config file.
find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIBRARY NAMES zint REQUIRED PATHS /usr/lib /usr/lib/x86_64-linux-gnu)
add_library(Zint::Zint UNKNOWN IMPORTED)
set_target_properties(Zint::Zint PROPERTIES
  IMPORTED_LOCATION "${ZINT_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${ZINT_INCLUDE_DIR}")
