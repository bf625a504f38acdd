// The data generator's three buttons as whole exchanges with the user: each
// takes the window's options as read at the press, asks for its files through
// the dialog service and ends with its message. The window's handlers call
// these and keep the masks of the result as its `fs`, `min_num` and `max_num`.
#pragma once

#include "vardata/generator/NumberData.h"

class Randomizer;

namespace generator {

// "GENERATE DATA" (PushButton5): skip-numbered data when the number in
// `skip_after` is above 0, else numbers, random values or a calendar.
RunResult pressGenerateData(const NumberOptions& o, Randomizer& rnd);
RunResult generate_data(const NumberOptions& o, Randomizer& rnd);
RunResult generate_skip_data(const NumberOptions& o);

// "GENERATE SCRATCH DATA" (PushButton14).
void generate_scratch(Randomizer& rnd);

// "LIST FOLDER" (PushButton12) with the text of `ftypes`.
void list_folder(const QString& ftypes);

} // namespace generator
