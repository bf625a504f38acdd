#include "impose/book/BookWriterPlan.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace book {

namespace {

// Whole part of a leading number, kept in range for the counts below.
long long whole(const QString& text)
{
    const double v = std::trunc(num::val(text));
    return (long long)std::clamp(v, -1e12, 1e12);
}

struct CustomItem
{
    long long count = 0;
    long long pages = 0;
};

// "8x16" -> 8 sections of 16; a blank item or one without a count adds nothing.
QList<CustomItem> customItems(const QString& text)
{
    QList<CustomItem> items;
    for (const QString& item : text.split(',')) {
        if (item.trimmed().isEmpty())
            continue;
        const qsizetype x = item.indexOf('x', 0, Qt::CaseInsensitive);
        CustomItem c;
        c.count = whole(x < 0 ? item : item.left(x));
        c.pages = x < 0 ? 0 : whole(item.mid(x + 1));
        items << c;
    }
    return items;
}

// Large enough for any real book, small enough to keep the slot list sane.
constexpr long long maxSlots = 1000000;

QString countText(long long v) { return QString::number(v); }

} // namespace

double value(const QString& text) { return num::val(text); }

double points(const QString& text) { return num::val(Module1::points(num::val(text))); }

QString sectionFieldsError(const CentrePinOptions& o)
{
    if (!o.sec_pages.isEmpty()) {
        const long long s = whole(o.sec_pages);
        if (s % 4 != 0)
            return "Pages per section should be in multiples of 4.";
        if (s <= 0 && o.custom_sec.isEmpty())
            return "Pages per section should be more than 0.";
    }
    if (!o.min_pages.isEmpty() && whole(o.min_pages) % 4 != 0)
        return "Minimum pages per section should be in multiples of 4.";
    if (!o.custom_sec.isEmpty()) {
        for (const CustomItem& c : customItems(o.custom_sec)) {
            if (c.pages % 4 != 0)
                return "Pages/Section should be in multiples of 4.";
            if (c.count > 0 && c.pages <= 0)
                return "Pages/Section should be more than 0.";
        }
    }
    return {};
}

QString outputPath(const QString& input, const QString& suffix)
{
    const QFileInfo fi(input);
    QString name = fi.fileName();
    const qsizetype cut = name.indexOf(".pdf", 0, Qt::CaseInsensitive);
    if (cut >= 0)
        name = name.left(cut);
    return fi.dir().filePath(name + suffix);
}

int SectionPlan::slotCount() const { return std::accumulate(sections.begin(), sections.end(), 0); }

QString blankQuestion(int blanks)
{
    if (blanks == 1)
        return "Add a blank page at the end and proceed ?";
    return "Add " + QString::number(blanks) + " blank pages at the end and proceed ?";
}

namespace {

void planSaddle(int n, const CentrePinOptions& o, SectionPlan& p)
{
    p.kind = BookKind::Saddle;
    const int r = n % 4;
    p.blanks = r == 0 ? 0 : 4 - r;
    p.ask = p.blanks > 0 && !o.before_last && !o.add_blanks;
    p.beforeLast = o.before_last;
    p.sections = {n + p.blanks};
}

void planFixed(int n, const CentrePinOptions& o, SectionPlan& p)
{
    p.kind = BookKind::Fixed;
    const long long s = whole(o.sec_pages);
    const long long m = whole(o.min_pages);
    const long long oddAt = whole(o.odd_sec_no);
    if (s <= 0) {
        p.error = "Pages per section should be more than 0.";
        return;
    }
    const long long r1 = n % s;
    long long b = 0;
    if (r1 != 0) {
        if (m <= 0) {
            p.error = "Minimum pages in the odd section should be more than 0.";
            return;
        }
        const long long r2 = r1 % m;
        b = r2 == 0 ? 0 : m - r2;
        // Odd sections that would outgrow a full section: one more full one instead.
        if (r1 + b > s)
            b = s - r1;
    }
    const long long total = n + b;
    if (total > maxSlots) {
        p.error = "The sections hold too many pages.";
        return;
    }
    p.blanks = int(b);
    p.ask = b > 0;
    const long long full = total / s;
    const long long left = total - s * full;
    const long long odd = left == 0 ? 0 : left / m;
    const long long at = std::clamp(oddAt, 0LL, full);

    p.sections.assign(size_t(full), int(s));
    p.sections.insert(p.sections.begin() + (full - at), size_t(odd), int(m));

    if (left == 0) {
        p.sec_details = countText(full) + "x" + o.sec_pages;
    } else if (at != oddAt) {
        // The odd sections could not go where the field says (a book shorter
        // than that): the summary names only the sections there are.
        QStringList parts;
        if (full - at > 0)
            parts << countText(full - at) + "x" + o.sec_pages;
        if (odd >= 1)
            parts << countText(odd) + "x" + o.min_pages;
        if (at > 0)
            parts << countText(at) + "x" + o.sec_pages;
        p.sec_details = parts.join(',');
    } else {
        p.sec_details = countText(full - at) + "x" + o.sec_pages;
        if (odd >= 1)
            p.sec_details += "," + countText(odd) + "x" + o.min_pages;
        const QString after = value(o.odd_sec_no) == double(at) ? o.odd_sec_no : countText(at);
        p.sec_details += "," + after + "x" + o.sec_pages;
    }
}

void planCustom(int n, const CentrePinOptions& o, SectionPlan& p)
{
    p.kind = BookKind::Custom;
    p.sec_details = o.custom_sec;
    long long total = 0;
    const QList<CustomItem> items = customItems(o.custom_sec);
    for (const CustomItem& c : items) {
        if (c.count <= 0)
            continue;
        if (c.pages <= 0 || c.pages % 4 != 0) {
            p.error = c.pages <= 0 ? "Pages/Section should be more than 0."
                                   : "Pages/Section should be in multiples of 4.";
            return;
        }
        total += c.count * c.pages;
        if (total > maxSlots) {
            p.error = "The custom sections hold too many pages.";
            return;
        }
    }
    if (total < n) {
        p.error = "The custom sections hold " + countText(total) + " pages but the document has "
            + countText(n) + " pages.";
        return;
    }
    for (const CustomItem& c : items)
        if (c.count > 0)
            p.sections.insert(p.sections.end(), size_t(c.count), int(c.pages));
    p.blanks = int(total - n);
    p.ask = p.blanks > 0;
}

} // namespace

SectionPlan planSections(int n, const CentrePinOptions& o)
{
    SectionPlan p;
    if (n < 1) {
        p.error = "The document has no pages.";
        return p;
    }
    if (!o.custom_sec.isEmpty())
        planCustom(n, o, p);
    else if (o.sec_pages.isEmpty())
        planSaddle(n, o, p);
    else
        planFixed(n, o, p);
    if (p.error.isEmpty() && p.slotCount() != n + p.blanks)
        p.error = "The sections do not hold every page of the document.";
    return p;
}

std::vector<int> slotPages(int n, const SectionPlan& plan)
{
    std::vector<int> bookSlots;
    bookSlots.reserve(size_t(n + plan.blanks + 1));
    bookSlots.push_back(0);
    for (int i = 1; i <= n; ++i)
        bookSlots.push_back(i);
    const auto at = plan.beforeLast ? bookSlots.end() - 1 : bookSlots.end();
    bookSlots.insert(at, size_t(plan.blanks), 0);
    return bookSlots;
}

void forEachSide(const std::vector<int>& sections, const std::vector<int>& bookSlots,
                 bool right_binding, const std::function<void(const SheetSide&)>& visit)
{
    auto page = [&bookSlots](int slot) {
        return slot >= 0 && size_t(slot) < bookSlots.size() ? bookSlots[size_t(slot)] : 0;
    };
    int c = 0;
    for (size_t s = 0; s < sections.size(); ++s) {
        const int first = c + 1;
        const int last = c + sections[s];
        int side = 0;
        for (int lo = first, hi = last; lo <= hi; ++lo, --hi) {
            // Odd slots sit on the right of a left-bound spread.
            const bool loRight = (lo % 2 == 1) != right_binding;
            SheetSide sd;
            sd.left = page(loRight ? hi : lo);
            sd.right = page(loRight ? lo : hi);
            sd.section = int(s);
            sd.side = side++;
            visit(sd);
        }
        c = last;
    }
}

QStringList sheetList(const std::vector<int>& sections, const std::vector<int>& bookSlots,
                      bool right_binding)
{
    QStringList out;
    forEachSide(sections, bookSlots, right_binding, [&out](const SheetSide& s) {
        out << QString::number(s.left) + "," + QString::number(s.right);
    });
    return out;
}

QStringList verticalSpreads(const std::vector<int>& sections, const std::vector<int>& bookSlots)
{
    // A vertical spread is a left-bound one turned a quarter: its right half
    // goes below the spine.
    QStringList out;
    forEachSide(sections, bookSlots, false, [&out](const SheetSide& s) {
        out << QString::number(s.right) + "," + QString::number(s.left);
    });
    return out;
}

std::vector<int> sectionStarts(const std::vector<int>& sections)
{
    std::vector<int> starts;
    int c = 0;
    for (int p : sections) {
        starts.push_back(c + 1);
        c += p;
    }
    return starts;
}

} // namespace book
