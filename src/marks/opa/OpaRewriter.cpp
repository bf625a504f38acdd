#include "marks/opa/OpaRewriter.h"

namespace opa {

namespace {
Rewriter& current()
{
    static Rewriter r = markingRewriter();
    return r;
}
} // namespace

void setRewriter(Rewriter r) { current() = std::move(r); }
const Rewriter& rewriter() { return current(); }
bool rewriterAvailable() { return current().analyze && current().write_pdf; }

} // namespace opa
