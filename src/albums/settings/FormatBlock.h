// An album size format block as the "ALBUM DEFAULTS" window builds it: sixteen
// lines joined by carriage returns, "name:type:format" and then one line
// "name:key:value" per key below, in this order. Lengths stay as typed, in the
// block's own unit (its "pref_unit" value); check boxes are "1" or "0", the
// "hor_ver" row 0 ("Hor") or 1 ("Ver").
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace albums::settings {

enum class FormatKind { Unit, Length, Text, Row, Tick };

struct FormatKey
{
    const char* key;     // also the name of its control in the window
    FormatKind kind;
    const char* factory; // factory value ("" empty; ticks "1"/"0"; rows their index)
};

// The fifteen keys in block order.
const QList<FormatKey>& formatKeys();

// The block of `name` from one value per key, in table order.
QString formatBlock(const QString& name, const QStringList& values);

} // namespace albums::settings
