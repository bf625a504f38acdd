// Page orders of the page window: which input pages, in which order, a
// selection, reordering or deletion writes. Pure functions, no engine.
//
// Codes: 's' select, 'e' even, 'o' odd, 'r' reverse, 'i' interleave,
// 'd' delete (the order lists the pages to delete, highest first), 'c' calendar.
#pragma once

#include "pages/page_order/PageOptions.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace page_order {

struct Order
{
    QList<int> pages; // page numbers (for 'd': the pages deleted, highest first)
    QString cpin;     // the centre-pin text when the page field held one ('s')
    QString error;    // the refusal's message; pages then empty
};

// True when `text` begins with "CP" (any letter case).
bool isCentrePin(const QString& text);

// The page-range text of a centre-pin text ("CP" and section sizes joined by
// "+") for n pages: "1-4,13-16,5-8,9-12" for CP8 on 16 pages. Refused (empty
// result, `error` set): a text with anything but digits and "+" after "CP",
// n not a multiple of four, a section size that is 0 or odd (odd sizes would
// leave pages out), sizes that do not add up to n.
QString centrePinRanges(const QString& text, int n, QString* error);

// Every chosen page brings the other side of its sheet (odd page: the next,
// even page: the one before), each page once, in the order of first mention.
QStringList includeBack(const QStringList& entries);

// The order of `code` for an input of n pages with the window's settings.
Order pageOrder(QChar code, const PageOptions& opt, int n);

} // namespace page_order
