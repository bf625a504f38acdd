// One fuzz input through every reader operation and the standard writer.
// Shared by the libFuzzer target and the seed replayer test.
#pragma once

#include "pdfreader/PdfReader.h"
#include "pdfreader/ReaderViews.h"
#include "pdfreader/StandardWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzentry {

inline void run(const uint8_t* data, size_t size)
{
    pdfreader::PdfReader r;
    const std::string file(reinterpret_cast<const char*>(data), size);
    const bool ok = r.analyze(file);
    // Every operation runs whatever the analysis said: each must cope with
    // the state it left.
    for (long long n = 0; n <= std::min<long long>(r.last_obj, 64); ++n)
        r.get_object(n);
    for (size_t i = 0; i < r.pages.size() && i < 32; ++i) {
        const long long p = std::stoll(r.pages[i]);
        const std::string page = r.get_object(p);
        r.get_contents(page);
        r.get_resource(page);
        r.get_obj_refs(page);
        r.get_dimension(p);
        r.get_page_objects(p);
    }
    r.xobjects = {1, 2, 3};
    r.get_image_pages("4");
    r.get_obj_refs(file.substr(0, 4096));
    pdfreader::ReadFields f{"0", "", "", ""};
    for (int k = 0; k < 4; ++k)
        pdfreader::do_read(r, f);
    pdfreader::ReadFields tail{"3", "", "startxref", ""};
    pdfreader::do_read(r, tail);
    pdfreader::display_pages(r, "mm");
    if (ok) {
        // The standard copy must read back.
        pdfreader::PdfReader back;
        back.analyze(pdfreader::standard_copy(r));
    }
}

} // namespace fuzzentry
