// Shared set-up of the book tests: a fresh folder, points as the preferred
// unit, an engine, input books made in code, and readers for what a press
// operator checks on the output (boxes, placements, lines, colours, text).
#pragma once

#include "app/Module1.h"
#include "impose/book/BookWriter.h"
#include "platform/pdf/PdfEngine.h"

#include "PdfFixtures.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace booktest {

// A stroked line segment of a content stream.
struct Segment
{
    double x1, y1, x2, y2;
};

// What a page's content strokes: line segments (m ... l ... S), stroke colours
// (K) and line widths (w), in order. Paths used only to clip are left out.
struct Drawn
{
    std::vector<Segment> segments;
    std::vector<std::array<double, 4>> strokeColours;
    std::vector<double> lineWidths;

    bool hasSegment(const Segment& s, double tol = 0.011) const
    {
        for (const Segment& d : segments)
            if (std::abs(d.x1 - s.x1) < tol && std::abs(d.y1 - s.y1) < tol
                && std::abs(d.x2 - s.x2) < tol && std::abs(d.y2 - s.y2) < tol)
                return true;
        return false;
    }
};

inline Drawn drawn(const QByteArray& content)
{
    Drawn d;
    std::vector<double> nums;
    std::vector<Segment> path;
    double cx = 0, cy = 0;
    static const QRegularExpression ws("\\s+");
    for (const QString& tok : QString::fromLatin1(content).split(ws, Qt::SkipEmptyParts)) {
        bool isNum = false;
        const double v = tok.toDouble(&isNum);
        if (isNum) {
            nums.push_back(v);
            continue;
        }
        const size_t n = nums.size();
        if (tok == "m" && n >= 2) {
            cx = nums[n - 2];
            cy = nums[n - 1];
        } else if (tok == "l" && n >= 2) {
            path.push_back({cx, cy, nums[n - 2], nums[n - 1]});
            cx = nums[n - 2];
            cy = nums[n - 1];
        } else if (tok == "S" || tok == "s") {
            d.segments.insert(d.segments.end(), path.begin(), path.end());
            path.clear();
        } else if (tok == "n" || tok == "f" || tok == "f*") {
            path.clear();
        } else if (tok == "K" && n >= 4) {
            d.strokeColours.push_back({nums[n - 4], nums[n - 3], nums[n - 2], nums[n - 1]});
        } else if (tok == "w" && n >= 1) {
            d.lineWidths.push_back(nums[n - 1]);
        }
        nums.clear();
    }
    return d;
}

struct Placed
{
    double x, y, w, h;
};

// Placements of a page in drawing order, sizes relative to a w x h template.
inline std::vector<Placed> placed(const QString& file, int page, double w = 420, double h = 595)
{
    std::vector<Placed> out;
    for (const auto& p : pdffix::placements(file, page))
        out.push_back({p.m[4], p.m[5], p.m[0] * w, p.m[3] * h});
    return out;
}

// The text Poppler reads from a page, blanks folded to one.
inline QString pageText(const QString& file, int page)
{
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(file.toStdString()));
    if (!doc)
        return {};
    std::unique_ptr<poppler::page> p(doc->create_page(page - 1));
    if (!p)
        return {};
    const std::vector<char> utf8 = p->text().to_utf8();
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).simplified();
}

class BookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
        Module1::size_tol = 0;
        Module1::default_font = "Helvetica";
        m_dir = testenv::freshFolder(
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    void TearDown() override { Module1::reset(); }

    // A book of n pages of w x h points, each with `content` (a marker drawing
    // when empty), saved as `name` in the test's folder.
    QString book(int n, double w = 420, double h = 595, const QString& name = "book.pdf",
                 const QByteArray& content = {})
    {
        std::vector<pdffix::PageSpec> pages(static_cast<size_t>(n));
        for (auto& p : pages) {
            p.w = w;
            p.h = h;
            p.content = content;
        }
        return write(name, pages);
    }

    QString write(const QString& name, const std::vector<pdffix::PageSpec>& pages)
    {
        const QString path = m_dir + "/" + name;
        EXPECT_TRUE(pdffix::writePdf(path, pages));
        return path;
    }

    book::BookRun run(CentrePinOptions o, const QString& input)
    {
        o.pdf_in = input;
        book::BookRun r = book::write_pdf_hor(o, m_pdf);
        m_pdf.CloseImportFile();
        return r;
    }

    book::BookRun runVer(CentrePinOptions o, const QString& input)
    {
        o.pdf_in = input;
        o.hor = false;
        book::BookRun r = book::write_pdf_ver(o, m_pdf);
        m_pdf.CloseImportFile();
        return r;
    }

    QString m_dir;
    PdfEngine m_pdf;
};

} // namespace booktest
