// One sheet side of the single-copy writer: the output page and its size, the
// sheet marks, the job description, the pages in their cells with their cut
// marks, the registration marks and the plate description.
#pragma once

#include "impose/sheet/Marks.h"
#include "impose/sheet/SheetDescription.h"
#include "impose/single_copy/SheetGeometry.h"
#include "impose/single_copy/SingleCopyOptions.h"

#include <functional>
#include <vector>

class PdfEngine;

namespace impose {

struct SideInput
{
    const std::vector<int>* cells = nullptr;      // page numbers in cell order, 0 blank
    const std::vector<PageSlot>* pages = nullptr; // rotation of each input page
    int side = 1;                                 // side number in the run, from 1
    bool back = false;                            // a duplex back (mirrored, backs up a front)
    DescriptionValues description;
    std::function<void(int page)> unreadable;     // a page whose import failed
};

// Appends the side's page to the open output document and draws it. The
// caller has pointed Module1::pdfo at `e`.
void draw_sheet_side(PdfEngine& e, const SingleCopyOptions& opt, const SheetLayout& L,
                     const SideInput& in);

// The mark settings the writer's options and layout give.
CutMarkSpec cut_mark_spec(const SingleCopyOptions& opt, const SheetLayout& L);
RegistrationMarkSpec registration_mark_spec(const SingleCopyOptions& opt);

} // namespace impose
