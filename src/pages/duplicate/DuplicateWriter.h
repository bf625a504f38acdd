// The duplicate writers ("<name>_duplicated.pdf", the name being the part
// of the input's name before its first ".pdf"). Pages named in the page
// field occur `times` times, in input order: the whole run of them repeated
// (1,2,3,1,2,3) or each page in place (1,1,2,2,3,3). Pages not named are
// kept once (in the first run) or left out with "Delete other pages". Each
// page is imported once and its one template placed for every copy, at the
// page's displayed size.
#pragma once

#include "pages/duplicate/DuplicateOptions.h"
#include "pages/shared/PageOutput.h"

class PdfEngine;

namespace page_duplicate {

QString duplicateOutputFor(const QString& pdfIn);

pages::WriteResult write_duplicate(const DuplicateOptions& opt, PdfEngine& engine,
                                   const QString& pdfIn, const pages::WriterHooks& hooks = {});

} // namespace page_duplicate
