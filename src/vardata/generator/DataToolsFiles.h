// The data generator's tools run on files: each takes the paths the window's
// dialogs gave, asks its questions through a callback, and returns the
// message the window shows. No Qt in the interface: paths are std::filesystem
// paths, texts UTF-8.
//
// OUTPUTS
// Every output is written to a temporary file in its own folder and renamed
// into place when it is complete, so a run that fails keeps the earlier file
// of that name and reports the file; the success message comes only after
// the rename. A link at an output is written through to the file it names. An output that is one of the inputs is refused before anything
// is written. Inputs are never changed.
//
// MESSAGES
// The words of the messages are the tools' behaviour: tests compare them.
// An empty message means the operator stopped the run by an answer.
#pragma once

#include "vardata/generator/DataTools.h"

#include <filesystem>
#include <string>
#include <vector>

namespace datatools {

namespace fs = std::filesystem;

// The message of a failure to read the first input that cannot be opened;
// empty when every input opens.
std::string unreadable(const std::vector<fs::path>& inputs);

// ROW WISE (TAB) and INTERLEAVE (CR) of the inputs into `output`.
std::string combineFiles(const std::vector<fs::path>& inputs, const fs::path& output, char separator);
// APPEND FILES.
std::string appendFiles(const std::vector<fs::path>& inputs, const fs::path& output);

// COLLATE DATA: the heading question, then the collation (DataTools.h).
std::string collateFile(const fs::path& input, const fs::path& output, const CollateOptions& options,
                        const Question& ask);

// SPLIT FILE into the folder "Split Files from <base>" beside the input,
// `perFile` (at least 1) records a file. With `includeStart`, the first fields
// that would name the files are checked before anything is asked or written.
// An existing folder is used after the overwrite question; only its earlier
// "<base>_*.txt" files are removed, after the new ones are written.
struct SplitOptions
{
    long long perFile = 1;
    bool includeStart = false;
};
std::string splitFile(const fs::path& input, const SplitOptions& options, const Question& ask);

// LINE TO TAB and NUMBER TO TAB write "<base>_tab.txt", TAB TO LINE
// "<base>_line.txt", beside the input.
std::string lineToTabFile(const fs::path& input, long long perRow);
std::string tabToLineFile(const fs::path& input, bool blanks, bool separator);
std::string numberToTabFile(const fs::path& input);

// The file name of a path as UTF-8 text.
std::string displayName(const fs::path& path);

} // namespace datatools
