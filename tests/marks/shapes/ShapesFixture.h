// Test support for the shapes module: the form helpers, an engine in Module1,
// input documents and rendered pixels.
#pragma once

#include "../../impose/support/FormTest.h"
#include "PdfFixtures.h"
#include "marks/shapes/ShapesWindow.h"
#include "marks/shapes/ShapesWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>

class ShapesTest : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        Module1::pdfo = std::make_shared<PdfEngine>();
        dir = testenv::freshFolder("shapes");
    }
    QString write(const QString& name, const std::vector<pdffix::PageSpec>& pages)
    {
        const QString path = QDir(dir).filePath(name);
        EXPECT_TRUE(pdffix::writePdf(path, pages));
        return path;
    }
    // A white page w x h points.
    static pdffix::PageSpec blankPage(double w, double h)
    {
        pdffix::PageSpec p;
        p.w = w;
        p.h = h;
        p.content = "q Q";
        return p;
    }
    // Grey level (0 black, 255 white) at (x, y) points of an output page
    // rendered at 72 dpi (y from the bottom).
    static int grey(const QImage& img, double pageH, double x, double y)
    {
        const QRgb c = img.pixel(int(x), int(pageH - y));
        return qGray(c);
    }
    QString dir;
};
