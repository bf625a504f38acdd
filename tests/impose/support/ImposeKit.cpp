#include "ImposeKit.h"

#include <algorithm>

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

// The XObject dictionary of a page (null when there is no such page).
QPDFObjectHandle xobjectsOf(QPDF& pdf, const QString& file, int page)
{
    pdf.processFile(QFile::encodeName(file).constData());
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (page < 1 || page > int(pages.size()))
        return QPDFObjectHandle::newNull();
    return pages[size_t(page - 1)].getAttribute("/Resources", false).getKey("/XObject");
}

} // namespace

std::vector<Placed> placedPages(const QString& file, int page)
{
    std::vector<Placed> out;
    QPDF pdf;
    auto xobjects = xobjectsOf(pdf, file, page);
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

namespace {

// The number written by numberPages into a form's content, following nested forms.
int formNumber(QPDFObjectHandle form, int depth = 0)
{
    if (!form.isStream() || depth > 4)
        return 0;
    const auto data = form.getStreamData(qpdf_dl_generalized);
    const std::string text(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    const size_t at = text.find("%page ");
    if (at != std::string::npos)
        return std::atoi(text.c_str() + at + 6);
    auto xobjects = form.getDict().getKey("/Resources").getKey("/XObject");
    if (xobjects.isDictionary())
        for (auto& key : xobjects.getKeys())
            if (int n = formNumber(xobjects.getKey(key), depth + 1))
                return n;
    return 0;
}

} // namespace

std::vector<int> sourcePages(const QString& file, int page)
{
    std::vector<int> out;
    QPDF pdf;
    auto xobjects = xobjectsOf(pdf, file, page);
    for (const pdffix::Placement& p : pdffix::placements(file, page))
        out.push_back(formNumber(xobjects.getKey("/" + p.name)));
    return out;
}

namespace {

class SegmentCollector : public QPDFObjectHandle::ParserCallbacks
{
public:
    std::vector<Segment> found;
    void handleObject(QPDFObjectHandle obj) override
    {
        if (!obj.isOperator()) {
            operands.push_back(obj.isNumber() ? obj.getNumericValue() : 0);
            return;
        }
        const std::string op = obj.getOperatorValue();
        if (op == "q") {
            stack.push_back(ctm);
        } else if (op == "Q" && !stack.empty()) {
            ctm = stack.back();
            stack.pop_back();
        } else if (op == "cm" && operands.size() == 6) {
            ctm = concat({operands[0], operands[1], operands[2], operands[3], operands[4], operands[5]}, ctm);
        } else if (op == "m" && operands.size() == 2) {
            at = map(operands[0], operands[1]);
        } else if (op == "l" && operands.size() == 2) {
            const auto to = map(operands[0], operands[1]);
            found.push_back({at.first, at.second, to.first, to.second});
            at = to;
        }
        operands.clear();
    }
    void handleEOF() override {}

private:
    std::pair<double, double> map(double x, double y) const
    {
        auto r = [](double v) { return std::round(v * 100) / 100; };
        return {r(x * ctm[0] + y * ctm[2] + ctm[4]), r(x * ctm[1] + y * ctm[3] + ctm[5])};
    }
    M ctm{1, 0, 0, 1, 0, 0};
    std::vector<M> stack;
    std::vector<double> operands;
    std::pair<double, double> at;
};

} // namespace

std::vector<Segment> segments(const QString& file, int page)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(file).constData());
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (page < 1 || page > int(pages.size()))
        return {};
    SegmentCollector c;
    pages[size_t(page - 1)].parseContents(&c);
    return c.found;
}

std::vector<pdffix::Stroke> strokesWith(const QString& file, int page, const Segment& line)
{
    const Segment back{line[2], line[3], line[0], line[1]};
    std::vector<pdffix::Stroke> found;
    for (const auto& s : pdffix::strokes(file, page))
        if (std::find(s.lines.begin(), s.lines.end(), line) != s.lines.end()
            || std::find(s.lines.begin(), s.lines.end(), back) != s.lines.end())
            found.push_back(s);
    return found;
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
    numberPages(pages);
    return pages;
}

void numberPages(std::vector<pdffix::PageSpec>& pages)
{
    for (size_t i = 0; i < pages.size(); ++i) {
        auto& p = pages[i];
        const pdffix::Box media = p.media.value_or(pdffix::Box{0, 0, p.w, p.h});
        const QByteArray drawing = p.content.isEmpty() ? pdffix::markerContent(media) : p.content;
        p.content = "%page " + QByteArray::number(qulonglong(i + 1)) + "\n" + drawing;
    }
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
    opt.repeat_text = "Repeat On";
    opt.auto_rotate = false;
    opt.auto_rotate_caption = "Auto Rotate";
    opt.cut_marks = false;
    opt.duplex = false;
    opt.cut_stack = false;
    opt.job_color_picker_text = "None";
    opt.cut_mark_color = "0 0 0 1";
    opt.job_desc_size = "10";
    opt.plate_desc_size = "36";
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
    hooks.bar = [this](int value, int maximum) { bars << QString("%1/%2").arg(value).arg(maximum); };
    auto r = impose::write_single_copy(opt, *engine, in, hooks);
    engine->CloseImportFile();
    return r;
}

} // namespace kit
