// The program's one global state: everything that the windows share. One value
// per process; windows and helpers read and assign the properties by name.
// Module1::reset() puts every property back to its value at load (for tests).
#pragma once

#include "platform/pdf/PdfEngine.h"
#include "platform/ui/TextStreams.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace Module1 {

// Run and script state
inline QString run_mode;             // "", "n" recording, "r" replaying
inline QStringList openwindows;      // names of the module windows now open
inline QStringList files;            // documents of the current step
inline bool wait = false;            // a replay asked the next window to wait
inline QString base_file;            // base document of a replay
inline QStringList script_temp;      // documents put aside by SAVE
inline QString script_name;          // the script file (".sts")
inline ui::TextInputStream script_file;      // script being replayed
inline ui::TextOutputStream script_file_out; // script being recorded
inline QStringList script_key;       // script variable names
inline QStringList script_var;       // their values, in step with script_key
inline bool view_imposed = false;    // open outputs after a run
inline bool filter_warning = false;  // stream-filter warning shown

// Engine and fonts
inline std::shared_ptr<PdfEngine> pdfo;
inline std::vector<SysFontInfo> sysfonts;
inline QStringList fonts;
inline QStringList font_types;
inline QString default_font;
inline QString default_style;
inline double default_size = 0;
inline QStringList filters;

// Units and tolerance
inline QString pref_unit;
inline QStringList unit_array;
inline double size_tol = 0;
inline double pi = 3.14159;
inline QString start_units;
inline double start_tol = 0;
inline bool start_view_imposed = false;
inline bool pref_change = false;

// Presets
inline QStringList default_group_name;
inline QStringList default_group_val;
inline QStringList default_plate_name;
inline QStringList default_plate_val;
inline QStringList album_format_name;
inline QStringList album_format_val;

// Values handed between windows
inline QString get_input_text;
inline QString user_input;
inline QString var_text_title;
inline QString var_text_template;
inline QString cmyk;
inline uint32_t color_in_memory = 0; // RGB: red bits 16-23, green 8-15, blue 0-7
inline QString pdf_name;
inline QList<double> pdf_left, pdf_right, pdf_top, pdf_bottom;
inline QStringList pdf_align;
inline QList<double> pdf_angle;
inline QStringList ali_array;
inline QList<double> split_x, split_y;
inline double scale_x = 0, scale_y = 0;
inline QString scale_pages;
inline QString opa_pref, cnc_pref, plus_pref;
inline QString logo_file;
inline QString default_file_front, default_file_back;

// Folders and settings files (all inside the settings folder)
inline QString defaults_folder;      // "defaults.txt"
inline QString pref_folder;          // "pref.txt"
inline QString plate_desc_folder;    // "plate_desc.txt"
inline QString opa_pref_folder;      // "opa_pref.txt"
inline QString scripts_folder;       // "scripts"
inline QString album_formats_folder; // "album_format.txt"
inline QString start_pdf_folder;     // "start_pdfo.pdf"
inline QString spot_folder;          // "spot.txt"
inline QString default_jpegs_folder; // "default_jpegs"
inline QString opa_folder;           // "opa_defaults.txt"

// Product texts
inline QString actual_product_name;
inline QString actual_product_version;
inline QString build_type;
inline QString copyright;
inline QString delimiter;

// Scratch lists
inline QStringList d;
inline QStringList mf;
inline QStringList md;

// Embedded data
extern const char* const startpdf; // 668 hex digits: the 334-byte start PDF
QByteArray startPdfBytes();        // startpdf decoded
const QString& OpenSans_Bold_1();  // font dictionary body ("*FX1*" placeholder)
const QString& OpenSans_Bold_2();  // font descriptor body ("*FX2*" placeholder)
const QString& OpenSans_Bold_3();  // font-file object body, hex

// Every property back to its value at load.
void reset();

} // namespace Module1
