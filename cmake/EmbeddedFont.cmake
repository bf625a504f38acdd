# The Open Sans Bold font texts of Module1 are generated at build time from the
# installed font (Debian package fonts-open-sans) by a small host program.
find_file(TV_OPENSANS_BOLD OpenSans-Bold.ttf
  PATHS /usr/share/fonts/truetype/open-sans /usr/share/fonts/opentype/open-sans
        /usr/share/fonts/truetype /usr/share/fonts
  NO_DEFAULT_PATH)
if(NOT TV_OPENSANS_BOLD)
  message(FATAL_ERROR "OpenSans-Bold.ttf not found: install the Debian package fonts-open-sans "
                      "or set TV_OPENSANS_BOLD to the font file.")
endif()

add_executable(tv_fonttext tools/fonttext/fonttext.cpp)
target_link_libraries(tv_fonttext PRIVATE PkgConfig::FREETYPE ZLIB::ZLIB)
target_compile_options(tv_fonttext PRIVATE ${TV_WARNINGS})

set(TV_FONT_TEXTS ${CMAKE_BINARY_DIR}/generated/EmbeddedFont.cpp)
add_custom_command(
  OUTPUT ${TV_FONT_TEXTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND tv_fonttext ${TV_OPENSANS_BOLD} ${TV_FONT_TEXTS}
  DEPENDS tv_fonttext ${TV_OPENSANS_BOLD}
  COMMENT "Generating the Open Sans Bold font texts"
  VERBATIM)
target_sources(tv_app PRIVATE ${TV_FONT_TEXTS})
