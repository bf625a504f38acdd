// The two album writers, plain functions of the job, an engine of their own
// and the hooks to the window (JobHooks.h). The horizontal writer lays the
// pages of a spread side by side ("Hor"), the vertical one stacks them
// ("Ver"). Each runs on the job's worker thread with a fresh PdfEngine that
// it may leave with documents open (the runner frees the engine); it returns
// what it wrote, or an error text in AlbumResult::error; an exception ends
// the job with its text, which names the file.
//
// A window without a writer for a direction refuses to start its job with
// kWriterNotAvailable.
#pragma once

#include "albums/run/AlbumJob.h"
#include "albums/run/AlbumResult.h"
#include "albums/run/JobHooks.h"

#include <functional>

class PdfEngine;

namespace albums {

inline constexpr const char* kWriterNotAvailable = "The album writer is not available yet.";

AlbumResult writeHorizontal(const AlbumJob& job, PdfEngine& engine, JobHooks& hooks);
AlbumResult writeVertical(const AlbumJob& job, PdfEngine& engine, JobHooks& hooks);

using AlbumWriter = std::function<AlbumResult(const AlbumJob&, PdfEngine&, JobHooks&)>;

} // namespace albums
