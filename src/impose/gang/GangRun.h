// The gang run: the form check, one gang writer per file of a list, the
// closing report and the hand-over of outputs to a script's next step.
#pragma once

#include "impose/gang/GangOptions.h"
#include "impose/multiple_copies/UpsRun.h"

#include <QString>
#include <QStringList>

class PdfEngine;

namespace impose {

struct GangRunOutcome
{
    bool completed = false; // every entry was taken
    int written = 0;        // outputs written
    bool lastWritten = false; // the last file's output was written
    QString lastOut;        // output of the last file written
    QString report;         // the closing report ("" when none is due)
};

// The closing report of a run over `entries` files that wrote `written`.
QString gang_report(int entries, int written, const QString& lastOut);

// Imposes every entry of `files` in order, with the width-wise writer when
// width_wise is ticked, else the height-wise one. A file that cannot be
// imposed is reported (through `message`) and the run goes on with the next;
// an empty entry ends the run at once. While `runMode` is not empty each
// output written takes its input's place in `files`. The closing report is
// shown when the last file was imposed, unless runMode is "r". The import
// file is closed after every file.
GangRunOutcome run_gang(const GangOptions& opt, PdfEngine& engine, QStringList& files,
                        const QString& runMode, const UpsRunHooks& hooks);

// The window's run (do_action) on Module1::files: the form check, the files
// imposed with messages through ui::dialogs(), then, by Module1::run_mode,
// the file field cleared (interactive), the window closed after a resumed
// replay, or the step recorded; the last file's output opened when
// Module1::view_imposed is set and it was written.
GangRunOutcome do_gang_run(const GangOptions& opt, PdfEngine& engine, const UpsRunWindow& w);

} // namespace impose
