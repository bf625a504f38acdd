// Test support of the resize module: an A4 input, options in millimetres,
// the viewer's margin table, and numbers rounded as the writers round them.
#pragma once

#include "PagesFixture.h"
#include "pages/resize/ResizeWriter.h"

#include <cmath>

inline constexpr double kA4w = 595.28, kA4h = 841.89;

class ResizeTest : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        Module1::ali_array = {"TOP LEFT",     "TOP CENTRE",    "TOP RIGHT",
                              "CENTRE LEFT",  "CENTRE CENTRE", "CENTRE RIGHT",
                              "BOTTOM LEFT",  "BOTTOM CENTRE", "BOTTOM RIGHT", "NONE"};
    }

    QString a4(const QString& name, int count = 1, const QByteArray& content = {})
    {
        std::vector<pdffix::PageSpec> pages;
        for (int k = 0; k < count; ++k) {
            pdffix::PageSpec p = sized(kA4w, kA4h);
            p.content = content;
            pages.push_back(p);
        }
        return write(name, pages);
    }

    // One entry per page in the viewer's margin table for `file`.
    static void measured(const QString& file, const QStringList& align, double l, double r,
                         double t, double b, const QList<double>& angles = {})
    {
        Module1::pdf_name = file;
        Module1::pdf_align = align;
        Module1::pdf_left = Module1::pdf_right = Module1::pdf_top = Module1::pdf_bottom = {};
        for (qsizetype i = 0; i < align.size(); ++i) {
            Module1::pdf_left << l;
            Module1::pdf_right << r;
            Module1::pdf_top << t;
            Module1::pdf_bottom << b;
            Module1::pdf_angle << angles.value(i);
        }
    }

    static double round2(double v) { return std::round(v * 100) / 100; }
    static pdffix::Box media(const QString& file, int page)
    {
        return pdffix::pageBox(file, page, "/MediaBox").value_or(pdffix::Box{});
    }
};
