// The extended graphics states and shadings a page paints with, in the order
// its content uses them, read with QPDF.
#pragma once

#include "PageOps.h"
#include "PdfFixtures.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace vdtest {

struct UsedGState
{
    std::optional<double> ca, CA; // fill and stroke alpha
    std::optional<bool> op, OP;   // fill and stroke overprint
    std::optional<int> OPM;
};

struct UsedShading
{
    int type = 0;               // 2 axial, 3 radial
    std::vector<double> coords; // as written: the creation space
    std::vector<bool> extend;
    std::vector<double> c0, c1; // colours of its interpolation function
};

struct UsedResources
{
    std::vector<UsedGState> gstates;   // one per "gs"
    std::vector<UsedShading> shadings; // one per "sh"
};

inline std::vector<double> numbers(QPDFObjectHandle a)
{
    std::vector<double> v;
    if (a.isArray())
        for (int i = 0; i < a.getArrayNItems(); ++i)
            v.push_back(a.getArrayItem(i).getNumericValue());
    return v;
}

inline UsedResources usedResources(const QString& file, int page = 1)
{
    UsedResources out;
    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    QPDFObjectHandle res =
        QPDFPageDocumentHelper(pdf).getAllPages().at(size_t(page - 1)).getAttribute("/Resources", false);
    for (const PageOp& o : pageOps(pdffix::pageContent(file, page))) {
        if (o.op == "gs") {
            QPDFObjectHandle d = res.getKey("/ExtGState").getKey(o.name);
            UsedGState g;
            if (d.getKey("/ca").isNumber())
                g.ca = d.getKey("/ca").getNumericValue();
            if (d.getKey("/CA").isNumber())
                g.CA = d.getKey("/CA").getNumericValue();
            if (d.getKey("/op").isBool())
                g.op = d.getKey("/op").getBoolValue();
            if (d.getKey("/OP").isBool())
                g.OP = d.getKey("/OP").getBoolValue();
            if (d.getKey("/OPM").isInteger())
                g.OPM = int(d.getKey("/OPM").getIntValue());
            out.gstates.push_back(g);
        } else if (o.op == "sh") {
            QPDFObjectHandle d = res.getKey("/Shading").getKey(o.name);
            UsedShading s;
            s.type = int(d.getKey("/ShadingType").getIntValue());
            s.coords = numbers(d.getKey("/Coords"));
            QPDFObjectHandle e = d.getKey("/Extend");
            if (e.isArray())
                for (int i = 0; i < e.getArrayNItems(); ++i)
                    s.extend.push_back(e.getArrayItem(i).getBoolValue());
            s.c0 = numbers(d.getKey("/Function").getKey("/C0"));
            s.c1 = numbers(d.getKey("/Function").getKey("/C1"));
            out.shadings.push_back(s);
        }
    }
    return out;
}

} // namespace vdtest
