// "GENERATE SCRATCH DATA": a sets file turned into the data of a run of scratch
// cards, one card value a line, every set shuffled anew.
//
// Sets file: first line "Sets" (letter case ignored, nothing else in the
// field), a TAB and the number of sets; then one line per card value: the
// value, a TAB and how many cards of a set carry it. The pool holds each value
// once per whole number from 1 up to its count, in file order; each set draws
// one key per pool entry from the Randomizer, sorts the pool by its keys (the
// pool keeps that order for the next set) and writes its first set-size
// entries. Every line written, the last one included, ends with a line end.
#pragma once

#include <QString>
#include <QList>
#include <QStringList>

class Randomizer;

namespace generator {

// The sample shown before the open dialog.
QString scratchSample();

// The most cards a pool may hold.
inline constexpr qint64 kMaxScratchCards = 10000000;

struct ScratchSets
{
    QString refusal;         // why the file cannot be used; empty when it can
    qint64 sets = 0;         // sets written: the whole part of the number of sets
    QStringList values;      // the card value of each value line that adds to the pool
    QList<qint32> pool;      // entries of `values`, in file order
    qint64 setSize = 0;      // cards written per set
};

// Reads only the first line: the "Sets" field and the number of sets. The
// messages are the generator's: "Invalid Scratch details." and "Set count
// should be atleast 1".
ScratchSets readScratchHeading(const QString& path);
// The whole file; a pool of more than kMaxScratchCards is refused naming its line.
ScratchSets readScratchSets(const QString& path);

// Writes `target` from `sets`; the closing message, or the failure naming the file.
struct ScratchResult
{
    bool written = false;
    QString message;
};
ScratchResult writeScratchData(const ScratchSets& sets, const QString& target, Randomizer& rnd);

} // namespace generator
