// Text helpers of the PDF object reader over plain byte strings: searches,
// dictionary values, numbers and stream filters. They wrap the shared raw-PDF
// routines so the reader's own interface stays free of Qt types.
#pragma once

#include <string>

namespace pdfreader::text {

// First token match of `word` at or after `from` (-1 when none).
long long search(const std::string& buf, const std::string& word, long long from);
// The same, only inside [from, to).
long long search_in(const std::string& buf, const std::string& word, long long from, long long to);
// First exact match at or after `from`.
long long search_plain(const std::string& buf, const std::string& word, long long from);
// Start of the last token match in the buffer.
long long search_rev(const std::string& buf, const std::string& word);

std::string single_space(const std::string& t);
// A key's value in the object's own dictionary ("obj": the object's value).
std::string get_property(const std::string& obj, const std::string& key);
// The value of the first "/key" anywhere in the dictionary text, nested
// dictionaries included.
std::string get_property_any(const std::string& obj, const std::string& key);

// The number a text begins with (0 when none).
double leading_number(const std::string& t);
// The same cut to a whole number and held within +-2^62.
long long leading_int(const std::string& t);
// "0.00"
std::string format2(double v);
// Plain decimal text without trailing zeros.
std::string plain(double v);

// Decodes `data` in place through one filter (name with or without "/"):
// Flate, ASCIIHex, ASCII85 or LZW, capped at `limit` bytes; false for others.
bool decode(const std::string& name, std::string& data, long long limit);

} // namespace pdfreader::text
