// Test support for the page modules: the imposition windows' form helpers,
// an engine in Module1, input documents whose pages tell themselves apart.
#pragma once

#include "../../impose/support/FormTest.h"
#include "PdfFixtures.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>

#include <vector>

// Lists of texts in failure messages.
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

class PagesTest : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        Module1::default_font = "Helvetica";
        Module1::pdfo = std::make_shared<PdfEngine>();
        dir = testenv::freshFolder("pages");
    }

    static pdffix::PageSpec sized(double w, double h)
    {
        pdffix::PageSpec p;
        p.w = w;
        p.h = h;
        return p;
    }

    // A document of `count` pages; page k is 100 + k points wide, so an
    // output's page widths name the input pages it holds.
    QString numbered(const QString& name, int count)
    {
        std::vector<pdffix::PageSpec> pages;
        for (int k = 1; k <= count; ++k)
            pages.push_back(sized(100.0 + k, 150));
        return write(name, pages);
    }
    QString write(const QString& name, const std::vector<pdffix::PageSpec>& pages)
    {
        const QString path = QDir(dir).filePath(name);
        EXPECT_TRUE(pdffix::writePdf(path, pages));
        return path;
    }
    // The input page numbers of an output made from numbered().
    static QList<int> pagesOf(const QString& file)
    {
        QList<int> out;
        for (int p = 1; p <= pdffix::pageCount(file); ++p)
            out << int(pdffix::pageBox(file, p, "/MediaBox")->at(2) - 100 + 0.5);
        return out;
    }

    QString dir;
};
