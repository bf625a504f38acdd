// Stream codecs of the raw PDF reader and the mark rewriter: Flate, ASCII85,
// ASCIIHex and LZW. Inputs may come from damaged or hostile files: every decoder
// ends on any input and its output is capped at filter_output_limit bytes
// (what was decoded up to the cap is kept).
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Module1 {

inline constexpr qsizetype filter_output_limit = qsizetype(512) << 20;

// zlib inflate; damaged data gives what was decoded before the damage.
QByteArray inflate(const QByteArray& data, qsizetype limit = filter_output_limit);
// zlib stream at level 9 (FlateDecode data).
QByteArray deflate(const QByteArray& data);

// ASCII85 of the text pair: four zero bytes are "!!!!!", no "z", no "<~ ~>",
// no line breaks; a last partial group gives n + 1 characters.
QByteArray ascii85_encode(const QByteArray& data);
// Decodes ASCII85: an optional "<~" at the start, "~>" ends the data, white
// space is skipped, "z" at a group start is four zero bytes.
QByteArray ascii85_decode(const QByteArray& text);
// ASCII85 of the byte pair: complete zero groups become "z".
QByteArray ascii85_encode_old(const QByteArray& data);
// Bare ASCII85 characters with "z" groups; nothing is skipped.
QByteArray ascii85_decode_old(const QByteArray& text);

// ASCIIHexDecode: white space skipped, ">" ends the data, a last odd digit
// counts as followed by 0; other characters are skipped.
QByteArray ascii_hex_decode(const QByteArray& text);

// LZWDecode with early change (9 to 12 bit codes, table up to code 4094).
QByteArray lzw_decode(const QByteArray& data, qsizetype limit = filter_output_limit);
// value in base 2, left-padded with "0" to `width` digits (never shortened).
QString binx(long long value, int width);

// One PDF filter by name (no "/"): "FlateDecode", "ASCIIHexDecode",
// "ASCII85Decode" or "LZWDecode" (letter case ignored); nullopt for any other.
// LZW shows "This PDF uses a filter that is supported but not fully tested."
// and "Please check output." once until Module1::filter_warning is cleared.
std::optional<QByteArray> decode_filter(const QByteArray& data, const QString& name);

} // namespace Module1
