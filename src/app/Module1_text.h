// Small text routines and today's date.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace Module1 {

// t repeated n times; "" when n is 0 or less.
QString replicate(const QString& t, int n);
// CR LF to LF, then every remaining CR to LF.
QString linefeed(const QString& t);
// linefeed(t) cut at every LF, empty pieces kept; the empty text gives one
// empty piece.
QStringList split_line(const QString& t);
// The characters in reverse order (a character outside the basic plane stays whole).
QString reverse_text(const QString& t);
// Today's local date as "dd-mm-yyyy".
QString current_date_string();
// The same for a given date.
QString date_string(const QDate& date);

} // namespace Module1
