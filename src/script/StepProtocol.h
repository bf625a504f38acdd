// How a module window takes part in scripts.
//
// A module window is a ui::Window registered with ui::registerWindow under its
// step name (the names of script::moduleStepNames(), e.g. "split"). The replay
// finds it by that name; nothing in the script window changes when a module
// is added. Its members, under these names:
//
//   write_script()   appends the window's step to Module1::script_file_out
//   load_script()    reads the window's parameter line and applies it
//   Timer1           QTimer, single shot, 100 ms, started at the end of the
//                    open handler (makeTimer1 below builds it)
//   script_button    hidden QPushButton "OK": runs the replayed step
//   action_button    the run button; captioned "RESUME" while a step waits
//   do_action()      runs the module on Module1::files and ends the step
//
// Recording (Module1::run_mode == "n"): at the end of a successful run over
// Module1::files, do_action calls write_script once; write_script writes two
// lines: the window's name and its parameter line (writeStep below). Keys are
// the window's control names; values: text fields as typed, check boxes "1"
// or "0", radio groups "1,0,0", pop-ups the selected row index. A value never
// holds "|", "~" or a line break (replace them before writing).
//
// Replay (Module1::run_mode == "r"). The script window's replay:
//   1. adds the window's name to Module1::openwindows, puts the step's one
//      parameter line into Module1::script_file and shows the window with
//      ui::runModal, which returns when the window has closed;
//   2. the window's open handler does its usual set-up and then, because
//      run_mode is "r", calls load_script, which reads exactly one line from
//      Module1::script_file (readStepLine), splits it (splitParamLine), passes
//      each value through Module1::decode_desc (the variable-data window
//      alone applies values as they are) and applies the items in order,
//      ignoring keys it does not know; noteReplayProblem reports items it
//      cannot apply, and the replay shows them with its summary;
//   3. Timer1 fires once, 100 ms after opening; while run_mode is "r" it
//      presses script_button;
//   4. script_button: Module1::files empty -> nothing (the user chooses
//      documents with action_button or drops them); Module1::wait set ->
//      caption action_button "RESUME" and leave the window to the user;
//      otherwise call do_action and close the window;
//   5. while Module1::wait is set, action_button runs do_action on
//      Module1::files as they are, without its file dialog;
//   6. do_action, whenever run_mode is not empty, puts each output in place
//      of its input in Module1::files (same position); while replaying it
//      shows no closing message; when Module1::wait is set it closes the
//      window and clears wait;
//   7. closing the window removes its name from Module1::openwindows.
// Files hand-over: Module1::files holds full paths; each step's outputs stand
// where their inputs stood, so the next step works on them. Windows that
// depart on purpose: "combine" replaces the whole list, "opa_marks" leaves it
// as it was, "blank_pdf" runs without documents and puts its new document in,
// "jpeg_pdf" and "variable_data" write in the background and leave it as it was.
#pragma once

#include "ScriptFormat.h"

#include <QString>
#include <QStringList>

class QAbstractButton;
class QTimer;
class QWidget;

namespace script {

bool recording(); // run_mode "n"
bool replaying(); // run_mode "r"

// One line of Module1::script_file (the step's parameter line while replaying).
QString readStepLine();
// write_script's two lines: the window's name, then the items joined by "|".
void writeStep(const QString& windowName, const QList<StepItem>& items);

// The replay's Timer1: a single-shot 100 ms child timer named "Timer1" that,
// when it fires while replaying, presses `scriptButton`. The caller starts it
// at the end of its open handler.
QTimer* makeTimer1(QWidget* window, QAbstractButton* scriptButton);

// Something of the current step could not be applied; shown by the replay
// after the script has run. Ignored when no replay runs.
void noteReplayProblem(const QString& text);
// The replay's collected notes (taken: the list is emptied).
QStringList takeReplayProblems();

} // namespace script
