#include "impose/single_copy/SingleCopyOrder.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"

#include <algorithm>
#include <cmath>

namespace impose {

namespace {

// Page of a 1-based slot; pages beyond the input are blank.
int pageOf(const std::vector<int>& slotList, long long slot, int pages)
{
    if (slot < 1 || slot > static_cast<long long>(slotList.size()))
        return 0;
    const int p = slotList[slot - 1];
    return p > pages ? 0 : p;
}

// A side whose cell j (0-based, in cell order) holds slot(j); a back mirrors
// every row.
template <typename SlotOf>
std::vector<int> makeSide(const OrderSpec& s, const std::vector<int>& slotList, bool back,
                          SlotOf slotOf)
{
    std::vector<int> side;
    side.reserve(static_cast<size_t>(s.ocol) * s.orow);
    for (int r = 0; r < s.orow; ++r) {
        for (int c = 0; c < s.ocol; ++c) {
            const int j = r * s.ocol + (back ? s.ocol - 1 - c : c);
            side.push_back(pageOf(slotList, slotOf(j), s.pages));
        }
    }
    return side;
}

OrderResult columnOrRowWise(const OrderSpec& s, SideList& sides)
{
    const bool byColumn = s.mode == RepeatMode::ColumnWise;
    const int sideCount = s.duplex ? 2 : 1;
    // An odd page count in duplex gets a blank back for its last page.
    const int n = s.duplex && s.pages % 2 ? s.pages + 1 : s.pages;
    const long long g = byColumn ? s.ocol : s.orow;
    const long long q = n / sideCount;
    const long long L = Module1::lcm(g, q);
    const long long S = L / g;
    const long long cells = S * sideCount * s.ocol * static_cast<long long>(s.orow);
    if (cells > MaxCellsPerRun)
        return OrderResult::TooLarge;
    const long long total = g * S * sideCount;
    std::vector<int> slotList;
    slotList.reserve(static_cast<size_t>(total));
    for (long long i = 0; i < total; ++i)
        slotList.push_back(static_cast<int>(i % n) + 1);

    for (long long sheet = 1; sheet <= S; ++sheet) {
        const long long b = (sheet - 1) * g * sideCount + 1;
        auto lane = [&](int j) { return byColumn ? j % s.ocol : j / s.ocol; };
        sides.push_back(makeSide(s, slotList, false, [&](int j) {
            return b + static_cast<long long>(lane(j)) * sideCount;
        }));
        if (s.duplex) {
            // makeSide mirrors the cell index, so the back's cell j sits behind front cell j.
            sides.push_back(makeSide(s, slotList, byColumn, [&](int j) {
                return b + static_cast<long long>(lane(j)) * 2 + 1;
            }));
        }
    }
    return OrderResult::Ok;
}

} // namespace

RepeatMode repeatMode(const QString& text)
{
    const QString t = text.toLower();
    if (t == QLatin1String("repeat off"))
        return RepeatMode::Off;
    if (t == QLatin1String("page wise"))
        return RepeatMode::PageWise;
    if (t == QLatin1String("column wise"))
        return RepeatMode::ColumnWise;
    if (t == QLatin1String("row wise"))
        return RepeatMode::RowWise;
    return RepeatMode::On;
}

int missingSlots(const OrderSpec& s)
{
    if (s.mode != RepeatMode::Off)
        return 0;
    const long long full = static_cast<long long>(s.ocol) * s.orow * (s.duplex ? 2 : 1);
    const long long r = s.pages % full;
    return r == 0 ? 0 : static_cast<int>(full - r);
}

OrderResult orderSides(const OrderSpec& s, SideList& sides, std::vector<bool>* backs)
{
    sides.clear();
    if (backs)
        backs->clear();
    // Plain orders alternate front and back with duplex.
    auto alternating = [&]() {
        if (backs)
            for (size_t k = 0; k < sides.size(); ++k)
                backs->push_back(s.duplex && k % 2 == 1);
    };
    if (s.mode == RepeatMode::ColumnWise || s.mode == RepeatMode::RowWise) {
        const OrderResult r = columnOrRowWise(s, sides);
        alternating();
        return r;
    }

    const int sideCount = s.duplex ? 2 : 1;
    const long long c = static_cast<long long>(s.ocol) * s.orow;
    const long long full = c * sideCount;
    const int n = s.pages;
    const long long r = n % full;
    if (r != 0 && s.mode == RepeatMode::PageWise && full < n)
        return OrderResult::InvalidRepeat;
    if (n + full > MaxCellsPerRun)
        return OrderResult::TooLarge;

    std::vector<int> slotList;
    slotList.reserve(static_cast<size_t>(n + full));
    for (int i = 1; i <= n; ++i)
        slotList.push_back(i);
    if (r != 0) {
        const long long a = full - r;
        if (s.mode == RepeatMode::Off) {
            slotList.insert(slotList.end(), static_cast<size_t>(a), 0);
        } else if (s.mode != RepeatMode::PageWise) {
            for (long long i = 0; i < a; ++i)
                slotList.push_back(static_cast<int>(i % n) + 1);
        } else {
            // Every page on the one sheet, each repeated in neighbouring cells.
            slotList.clear();
            const long long copies = std::max<long long>(1, full / n);
            long long left = full;
            int p = 1;
            while (left >= 1) {
                for (long long k = 0; k < copies && left >= 1; ++k) {
                    slotList.push_back(p);
                    --left;
                    if (s.duplex) {
                        slotList.push_back(p + 1); // beyond the input: a blank back
                        --left;
                    }
                }
                if (p + sideCount <= n)
                    p += sideCount;
            }
        }
    }

    const long long m = static_cast<long long>(slotList.size());
    const long long N = m / c;
    if (!s.cut_stack) {
        const long long P = s.duplex ? (N + 1) / 2 : N;
        for (long long sheet = 1; sheet <= P; ++sheet) {
            const long long b = (sheet - 1) * c * sideCount;
            sides.push_back(makeSide(s, slotList, false, [&](int j) { return b + 1 + j * sideCount; }));
            if (s.duplex)
                sides.push_back(makeSide(s, slotList, true, [&](int j) { return b + 2 + j * 2LL; }));
        }
        alternating();
        return OrderResult::Ok;
    }

    // Cut and stack: each stack's piles, laid in cell order, give its slotList in order.
    long long p = s.pages_per_stack.isEmpty() ? N : static_cast<long long>(std::trunc(
                                                      std::clamp(num::val(s.pages_per_stack), -1e9, 1e9)));
    if (p <= 0)
        p = N; // 0, a negative number or no number: one stack
    long long K = N / p;
    const long long rest = N % p;
    if (rest > 0)
        ++K;
    for (long long st = 1; st <= K; ++st) {
        const long long B = p * c * (st - 1);
        const long long pp = st == K && rest > 0 ? rest : p;
        for (long long k = 1; k <= pp; ++k) {
            const bool back = s.duplex && k % 2 == 0;
            sides.push_back(makeSide(s, slotList, back, [&](int j) { return B + k + j * pp; }));
            if (backs)
                backs->push_back(back);
        }
    }
    return OrderResult::Ok;
}

int stackFileCount(int sideCount, const QString& pagesPerStack)
{
    const double x = num::val(pagesPerStack);
    if (!(x > 0))
        return 0;
    return static_cast<int>(std::min(std::ceil(sideCount / x), 1e9));
}

bool endsStackFile(int k, int sideCount, const QString& pagesPerStack, int fileCount,
                   int stackFiles)
{
    if (pagesPerStack.isEmpty() || k >= sideCount || fileCount + 1 > stackFiles)
        return false;
    const double x = num::val(pagesPerStack);
    if (!(x > 0))
        return false;
    const long long n = std::max<long long>(1, static_cast<long long>(std::min(std::trunc(x), 1e9)));
    return k % n == 0;
}

} // namespace impose
