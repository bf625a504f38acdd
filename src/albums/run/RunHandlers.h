// The album run's handlers on the album window and its twin: the run button,
// do_action and the replayed step (the window's overrides of the module
// window's glue call them), the script step, and the rules of the option
// fields (installed by name).
//
// RUN BUTTON (action_button_Action)
// While a job of the window runs: "An album job is already running." and
// nothing else. Otherwise the checks of runRefusal (JobChecks.h); then
// custom_layout is set (rows or columns hold text) and do_action runs. A
// press while a replayed step waits ("RESUME") ends the step like the other
// module windows: once its job has ended the window closes and
// Module1::wait is cleared.
//
// DO_ACTION, in this order; every early end starts nothing and leaves the
// status, the bar and the timer as they were:
// 1. rows whose Width cell is bold: warningsQuestion; "No" ends;
// 2. Duplex ticked and blankPageWanted: kAddBlankQuestion; "No" ends; "Yes"
//    appends a blank row (width and height of the row before, resolution 72,
//    one page), renumbers the pages, appends an empty entry to
//    Module1::files, shows kBlankAdded and ends;
// 3. the album name into Module1::user_input: with Combine Images the "Album
//    Name" dialog (its CANCEL leaves it empty); without, the name of the
//    first row's file without its extension (the first row that has a file;
//    "album" when none has). Empty ends;
// 4. the variables of desc, dp_textf and dp_textb, in this order, asked in
//    the variables dialog when the text holds "{" ("Data for Job
//    Description", "Data for Default Page Front", "Data for Default Page
//    Back"). The values go into the job only: the controls keep their
//    "{name}" markers, so the next job asks again;
// 5. the job (buildJob) with the filled texts, started (AlbumWindow::startJob:
//    bar, worker at the priority of Update Frequency, timer);
// 6. while a script is recorded, the step is appended (AlbumStep.h) once the
//    job has started.
// Returns whether a job started.
#pragma once

namespace albums {

class AlbumWindow;

void installRunHandlers(AlbumWindow& w);

bool do_action(AlbumWindow& w);
void action_button_Action(AlbumWindow& w);

// REPLAY (ReplayStart.cpp): load_script applies the step's line while the
// window opens (AlbumStep.h); the hidden script button then lists the step's
// documents (Module1::files, left as they are) as image rows, a document
// that cannot be read named in "Unable to read <name>" and left out, and
// numbers the pages. While the script waits the run button reads "RESUME".
// Otherwise do_action runs: the window closes once its job has ended, or at
// once when no job started (or no document could be read).
void script_button_Action(AlbumWindow& w);
void installReplayHandlers(AlbumWindow& w);

} // namespace albums
