// Sheet and plate presets as text: the preset block, "defaults.txt" and its
// exported form. Pure functions, no widgets.
//
// A block is one preset's lines joined by CR, nothing after the last; each line
// is name ":" key ":" value, the name repeated on every line. "defaults.txt" is
// the font line, then every sheet block, then every plate block, each written
// as one line ending with CR. The export file is the header line followed by
// exactly the bytes of "defaults.txt".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace presets {

inline const QString kExportHeader = QStringLiteral("Torvane PDF PRO Defaults");
inline const QString kExportFileName = QStringLiteral("torvane_pdf_pro defaults.txt");
inline const QString kFontMarker = QStringLiteral("default_font~");

// The fourteen keys of a block, in the order they are written.
const QStringList& blockKeys();
// The length keys among them (pl_wd ... bleed_offset), in block order.
const QStringList& lengthKeys();

// FONT LINE

struct FontSettings
{
    QString font;
    QString style;
    double size = 0;
};

// "default_font~" font "," style "," size (size without trailing zeros).
QString fontLine(const FontSettings& f);
// The font settings of a line holding "default_font~" (any case); nullopt otherwise.
// Fields missing give the empty text, or 0 for the size.
std::optional<FontSettings> parseFontLine(const QString& line);

// BLOCKS

struct BlockLine
{
    QString name;  // text before the first ":" (the whole line when there is none)
    QString key;   // between the first and the second ":"
    QString value; // between the second and the third ":"
};
BlockLine splitBlockLine(const QString& line);

// The block of a preset: `values` holds one value per key of blockKeys(), in order.
QString makeBlock(const QString& name, const QStringList& values);
// The value of `key` on the lines of `block` that carry `name` (any case); empty when absent.
QString blockValue(const QString& block, const QString& name, const QString& key);

// Why a name cannot be stored, or the empty text when it can. ":" splits the
// fields of a block line and a line break splits the block, so either would make
// the preset unreadable and shift the presets after it.
QString nameProblem(const QString& name);

// THE STORE

// Names and blocks of one kind of preset, kept in step by index.
struct PresetList
{
    QStringList names;
    QStringList blocks;
    int size() const { return int(names.size()); }
};

struct PresetFile
{
    bool hasFontLine = false;
    FontSettings font;
    PresetList sheets;
    PresetList plates;
};

// Index of `name` among `names`, letter case ignored; -1 when absent.
int indexOfName(const QStringList& names, const QString& name);

// The operations below act on a kind's names and blocks together (the store of
// Module1 or a PresetList), so the two never fall out of step.

// Adds the preset, or replaces the block of the one of that name (the name
// entry and its place stay). True when it was added.
bool storePreset(QStringList& names, QStringList& blocks, const QString& name,
                 const QString& block);
// Removes entry `index`; false when there is none.
bool removePreset(QStringList& names, QStringList& blocks, int index);
// Swaps entries `a` and `b`, name and block together; false when either is out of range.
bool swapPresets(QStringList& names, QStringList& blocks, int a, int b);

// READING AND WRITING

// Reads preset lines into blocks. A block starts at the first line, at every
// line whose name differs from the line before (case ignored) and at every line
// whose key is "type"; its kind is sheet when the value of its first line is
// "sheet", plate otherwise. Blank lines carry no preset and are skipped.
void readPresetLines(const QStringList& lines, int first, PresetList& sheets, PresetList& plates);

// "defaults.txt": a first line holding "default_font~" is the font line, any
// other first line is a preset line.
PresetFile parseDefaults(const QStringList& lines);
// The export file; nullopt when its first line is not the header (case ignored).
// The line after the header is the font line when it holds "default_font~".
std::optional<PresetFile> parseExport(const QStringList& lines);

QByteArray defaultsBytes(const FontSettings& font, const PresetList& sheets,
                         const PresetList& plates);
QByteArray exportBytes(const FontSettings& font, const PresetList& sheets,
                       const PresetList& plates);

// Lines of a text file (CR, LF or CRLF); nullopt when it cannot be read.
std::optional<QStringList> readTextLines(const QString& path);

// STANDARD SIZES

struct StandardSize
{
    QString name;
    QString sh_wd, sh_ht, prt_wd, prt_ht, bleed, bleed_length, bleed_offset, colour;
};
const QList<StandardSize>& standardSizes();

} // namespace presets
