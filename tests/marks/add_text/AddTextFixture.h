// Test support for the text-stamping module: an engine in Module1, input
// documents, options for a plain black stamp, rendered pixels.
#pragma once

#include "../../impose/support/FormTest.h"
#include "PdfFixtures.h"
#include "marks/add_text/AddTextWindow.h"
#include "marks/add_text/AddTextWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>

class AddTextTest : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        Module1::pdfo = std::make_shared<PdfEngine>();
        Module1::pref_unit = "mm";
        dir = testenv::freshFolder("add_text");
    }
    QString write(const QString& name, const std::vector<pdffix::PageSpec>& pages)
    {
        const QString path = QDir(dir).filePath(name);
        EXPECT_TRUE(pdffix::writePdf(path, pages));
        return path;
    }
    static pdffix::PageSpec blankPage(double w, double h)
    {
        pdffix::PageSpec p;
        p.w = w;
        p.h = h;
        p.content = "q Q";
        return p;
    }
    static add_text::AddTextOptions plain()
    {
        add_text::AddTextOptions o;
        o.font_name = "Helvetica";
        o.text_size = "40";
        o.stroke_col = "None";
        return o;
    }
    // Grey level (0 black, 255 white) at (x, y) points, y from the bottom, of
    // a page rendered at 72 dpi.
    static int grey(const QImage& img, double pageH, double x, double y)
    {
        return qGray(img.pixel(int(x), int(pageH - y)));
    }
    // Darkest grey in a box around (x, y).
    static int darkest(const QImage& img, double pageH, double x, double y, int r = 6)
    {
        int best = 255;
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy) {
                const int px = int(x) + dx, py = int(pageH - y) + dy;
                if (px >= 0 && py >= 0 && px < img.width() && py < img.height())
                    best = std::min(best, qGray(img.pixel(px, py)));
            }
        return best;
    }
    QString dir;
};
