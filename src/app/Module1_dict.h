// Dictionary entries of one PDF object held as raw bytes, read and changed as
// text without building an object tree. The object's dictionary text ends at
// its "stream" keyword; the keyword, the data and what follows (the tail) are
// never searched for keys and pass unchanged into every new buffer.
//
// A key is given without its slash. It matches a whole name ("Length" does not
// match "/Length1") at the level of the object's own dictionary (not inside a
// nested dictionary or array, nor inside a string). A value runs:
// - from "<" or "[": to the matching ">" or "]" (strings in parentheses skipped);
// - from anything else: up to the next "/" or ">" outside a string, or the end.
#pragma once

#include <QByteArray>
#include <QString>

namespace Module1 {

// Where the object's dictionary text ends: the offset of its "stream" keyword
// (outside strings and the dictionary), or the size when it has none.
qsizetype dict_end(const QByteArray& obj);

// The key's value passed through single_space; "" when the key is absent. The
// pseudo-key "obj" gives the value of the whole object (what follows "obj").
QString get_property(const QByteArray& obj, const QString& key);
// A new buffer with the key's value replaced by `value`, written right after the
// key (the caller gives the leading blank); add_property when the key is absent.
QByteArray replace_property(const QByteArray& obj, const QString& key, const QString& value);
// A new buffer without the entry; the same bytes when the key is absent.
QByteArray remove_property(const QByteArray& obj, const QString& key);
// A new buffer with "/key value" put first in the first "<<"; the same bytes
// when the key is present, is "obj", or there is no "<<".
QByteArray add_property(const QByteArray& obj, const QString& key, const QString& value);

// "[llx lly urx ury]" from up to three box texts ("" for an absent box): the
// first box whole (start "[0 0 9999999999 9999999999]"), then each later box
// can only shrink it. A box of fewer than four numbers changes only those given.
QString get_box(const QString& box1, const QString& box2, const QString& box3);

} // namespace Module1
