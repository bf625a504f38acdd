// The variable-data intake: lines of a data file become records (one line,
// or several lines grouped) and field names. Pure functions over the decoded
// lines; the heading question is a callback. QtCore only.
//
// Records hold their fields separated by TAB, with every "[" of the data
// stored as "((" and every "]" as "))" (the text writers turn them back).
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

namespace vardata {

// How a line is cut into fields.
struct LineFormat
{
    QString fieldSep;                   // "": TAB already; ",": csv_to_tsv; else that text
    QChar quote = QLatin1Char('\'');    // csvQuote(text of "Text Separator")
};

// The line with its separator turned into TAB: unchanged for an empty
// separator, csv_to_tsv for ",", and every occurrence of any other separator
// (letters in either case) replaced by one TAB.
QString convertLine(const QString& line, const LineFormat& format);

// "[" becomes "((", then "]" becomes "))".
QString replaceBrackets(QString record);

// Asked with the converted first line; true means "Yes, it is a heading".
using HeadingQuestion = std::function<bool(const QString& line)>;

struct RecordModel
{
    QStringList filedata;
    QStringList head;
};

// The plain intake. A byte-order mark is dropped from the heading line before
// its conversion and from each record's first line after it. Yes: the heading
// line's fields, trimmed, are the names (an empty heading line gives none) and
// the records begin with the next line. Each record takes up to `groupCount`
// lines joined by TAB (a count below 1 counts as 1), ending early at an empty
// line. With records and no names, or a count above 1, the names are "1", "2"
// ... up to the largest field count of a record.
RecordModel plainIntake(const QStringList& lines, const LineFormat& format, long long groupCount,
                        const HeadingQuestion& isHeading);

// The group count of a "Group by" text: the whole part of its leading number.
long long groupCountOf(const QString& groupText);

// True for a "Group by" text holding "*" whose part before the first "*", or
// between it and the next "*" (or the end), is empty: "Invalid group info".
bool invalidGroupInfo(const QString& groupText);

struct GroupedIntake
{
    RecordModel model;
    long long maxLines = 0;        // lines of the largest group ("Maximum Lines : ")
    bool invalidFieldName = false; // a key name no heading field carries
};

// The grouping read of a "Group by" text "N" or "N*F": consecutive lines with
// equal keys (field F, letter case ignored; a field number, or a name looked up
// among the untrimmed heading fields) form one record of at most N lines (no
// limit for N below 1). A pending last line that ends a group is a record of
// its own unless it is empty. Names: heading field (trimmed) or "Fld<f>",
// followed by "(<slot>)", for N slots (the largest group's line count when N is
// below 1). Slots beyond the largest group are made up to kMaxEmptySlots only.
// A key name that matches no heading field (or any name without a heading)
// gives no records and `invalidFieldName`.
GroupedIntake groupedIntake(const QStringList& lines, const LineFormat& format,
                            const QString& groupText, const HeadingQuestion& isHeading);

inline constexpr long long kMaxEmptySlots = 64;

} // namespace vardata
