#include "ImposeKit.h"

#include "TestEnv.h"
#include "app/Module1.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFile>

#include <cmath>

namespace kit {

namespace {

using M = std::array<double, 6>;

// a then b (row vectors: p * a * b).
M concat(const M& a, const M& b)
{
    return {a[0] * b[0] + a[1] * b[2],        a[0] * b[1] + a[1] * b[3],
            a[2] * b[0] + a[3] * b[2],        a[2] * b[1] + a[3] * b[3],
            a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]};
}

std::vector<double> numbers(QPDFObjectHandle a)
{
    std::vector<double> v;
    if (a.isArray())
        for (int i = 0; i < a.getArrayNItems(); ++i)
            v.push_back(a.getArrayItem(i).getNumericValue());
    return v;
}

} // namespace

std::vector<Placed> placedPages(const QString& file, int page)
{
    std::vector<Placed> out;
    QPDF pdf;
    pdf.processFile(QFile::encodeName(file).constData());
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (page < 1 || page > int(pages.size()))
        return out;
    auto xobjects = pages[size_t(page - 1)].getAttribute("/Resources", false).getKey("/XObject");
    for (const pdffix::Placement& p : pdffix::placements(file, page)) {
        auto form = xobjects.getKey("/" + p.name);
        const std::vector<double> box = numbers(form.getDict().getKey("/BBox"));
        std::vector<double> fm = numbers(form.getDict().getKey("/Matrix"));
        if (fm.size() != 6)
            fm = {1, 0, 0, 1, 0, 0};
        const M m = concat({fm[0], fm[1], fm[2], fm[3], fm[4], fm[5]}, p.m);
        double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
        for (double x : {box[0], box[2]})
            for (double y : {box[1], box[3]}) {
                const double px = x * m[0] + y * m[2] + m[4], py = x * m[1] + y * m[3] + m[5];
                x0 = std::min(x0, px), y0 = std::min(y0, py);
                x1 = std::max(x1, px), y1 = std::max(y1, py);
            }
        Placed pl;
        pl.name = p.name;
        pl.rect = QRectF(QPointF(x0, y0), QPointF(x1, y1));
        pl.m = m;
        const double sx = std::hypot(m[0], m[1]), sy = std::hypot(m[2], m[3]);
        pl.scale = sx;
        pl.unstretched = std::abs(sx - sy) < 1e-3 * sx && std::abs(m[0] * m[2] + m[1] * m[3]) < 1e-6 * sx * sy;
        out.push_back(pl);
    }
    return out;
}

QSizeF pageSize(const QString& file, int page)
{
    const auto b = pdffix::pageBox(file, page, "/MediaBox");
    return b ? QSizeF((*b)[2] - (*b)[0], (*b)[3] - (*b)[1]) : QSizeF();
}

::testing::AssertionResult sameRect(const QRectF& got, const QRectF& want)
{
    const double e = 0.05;
    if (std::abs(got.left() - want.left()) < e && std::abs(got.top() - want.top()) < e &&
        std::abs(got.width() - want.width()) < e && std::abs(got.height() - want.height()) < e)
        return ::testing::AssertionSuccess();
    auto text = [](const QRectF& r) {
        return QStringLiteral("(%1, %2) %3 x %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
    };
    return ::testing::AssertionFailure() << "got " << text(got).toStdString() << ", want "
                                         << text(want).toStdString();
}

std::vector<pdffix::PageSpec> samePages(int n, double w, double h, int rotate)
{
    std::vector<pdffix::PageSpec> pages(static_cast<size_t>(n));
    for (auto& p : pages) {
        p.w = w;
        p.h = h;
        p.rotate = rotate;
    }
    return pages;
}

void WriterTest::SetUp()
{
    Module1::reset();
    Module1::pref_unit = "pt";
    Module1::default_font = "Helvetica";
    dir = testenv::freshFolder(QString::fromStdString(
        ::testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '_'));
    engine = std::make_shared<PdfEngine>();
    opt = SingleCopyOptions();
    opt.sh_wd = opt.prt_wd = "600";
    opt.sh_ht = opt.prt_ht = "400";
    opt.repeat = "Repeat On";
    opt.auto_rotate = false;
}

void WriterTest::TearDown()
{
    engine->CloseImportFile();
    Module1::reset();
}

QString WriterTest::input(const QString& name, const std::vector<pdffix::PageSpec>& pages)
{
    const QString path = dir + "/" + name;
    EXPECT_TRUE(pdffix::writePdf(path, pages));
    return path;
}

impose::SingleCopyResult WriterTest::run(const QString& in)
{
    impose::SingleCopyHooks hooks;
    hooks.ask = [this](const QString& q) {
        questions << q;
        return answer;
    };
    hooks.progress = [this](const QString& c) { captions << c; };
    auto r = impose::write_single_copy(opt, *engine, in, hooks);
    engine->CloseImportFile();
    return r;
}

} // namespace kit
