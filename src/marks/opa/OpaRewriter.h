// The registration-mark rewriter's two steps as the window's run calls them.
// Until a rewriter is installed the run says marking is not available yet.
#pragma once

#include <functional>

class OpaWindow;

namespace opa {

struct Rewriter
{
    // Reads the window's file (reader.mb) into its reader; false after a message.
    std::function<bool(OpaWindow&)> analyze;
    // Writes the marked copy, sets pdf_out; false after a message or a No.
    std::function<bool(OpaWindow&)> write_pdf;
};

// The marking rewriter the window uses unless another is installed.
Rewriter markingRewriter();

void setRewriter(Rewriter r); // an empty Rewriter removes it
const Rewriter& rewriter();
bool rewriterAvailable();

} // namespace opa
