#include "impose/gang/GangPacking.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"

#include <algorithm>
#include <cmath>

namespace impose {

namespace {

// Float sums of two-decimal lengths carry noise far below a hundredth.
constexpr double Slack = 1e-6;

double pts(const QString& text)
{
    return num::val(Module1::points(num::val(text)));
}

double signedPts(const QString& text)
{
    return num::val(Module1::spoints(num::val(text)));
}

} // namespace

GangKey gang_key(const GangOptions& opt)
{
    if (opt.width_wise)
        return GangKey::Width;
    if (opt.height_wise)
        return GangKey::Height;
    return GangKey::Document;
}

std::vector<int> gang_order(const std::vector<GangPage>& pages, GangKey key, bool reverse,
                            bool duplex)
{
    const int n = int(pages.size());
    const int step = duplex ? 2 : 1;
    std::vector<int> leads; // every page, or the fronts of the pairs
    for (int p = 1; p + step - 1 <= n; p += step)
        leads.push_back(p);
    if (key != GangKey::Document) {
        // Sizes compared in hundredths of a point, then by page number.
        auto size = [&](int p) {
            const GangPage& g = pages[size_t(p - 1)];
            return std::llround((key == GangKey::Width ? g.w : g.h) * 100);
        };
        std::stable_sort(leads.begin(), leads.end(),
                         [&](int a, int b) { return size(a) < size(b); });
    }
    if (reverse)
        std::reverse(leads.begin(), leads.end());
    std::vector<int> order;
    order.reserve(leads.size() * size_t(step));
    for (int p : leads) {
        order.push_back(p);
        if (duplex)
            order.push_back(p + 1);
    }
    return order;
}

GangGeometry gang_geometry(const GangOptions& opt)
{
    GangGeometry g;
    if (opt.cut_marks) {
        g.bl = pts(opt.bleed);
        g.bll = pts(opt.bleed_length);
        g.blo = signedPts(opt.bleed_offset);
    }
    g.ogx = pts(opt.xg);
    g.ogy = pts(opt.yg);
    g.osx = pts(opt.sh_wd);
    g.osy = pts(opt.sh_ht);
    g.opx = pts(opt.prt_wd);
    g.opy = pts(opt.prt_ht);
    const double marks = g.bll + g.blo;
    if (opt.cut_marks && marks > 0) {
        g.opx -= marks;
        g.opy -= marks;
    }
    g.plm = (g.osx - g.opx) / 2;
    g.pbm = (g.osy - g.opy) / 2;
    if (opt.plateChosen()) {
        const double grip = num::val(Module1::points(opt.pl_g)) + marks;
        if (grip > g.pbm)
            g.pbm = grip;
    }
    return g;
}

GangPacker::GangPacker(const GangGeometry& g, GangAxis axis, bool mirrored)
    : m_g(g), m_axis(axis), m_mirrored(mirrored)
{
    startSheet();
}

void GangPacker::startSheet()
{
    m_along = m_axis == GangAxis::Rows ? m_g.plm : m_g.pbm;
    m_across = m_axis == GangAxis::Rows ? m_g.pbm : m_g.plm;
    m_extent = 0;
}

bool GangPacker::place(double w, double h, double& x, double& y)
{
    const bool rows = m_axis == GangAxis::Rows;
    // Along the axis and across it: the start, the far edge, the gap and the page's size.
    const double alongStart = rows ? m_g.plm : m_g.pbm;
    const double alongEnd = rows ? m_g.osx - m_g.plm : m_g.osy - m_g.pbm;
    const double acrossEnd = rows ? m_g.osy - m_g.pbm : m_g.osx - m_g.plm;
    const double alongGap = rows ? m_g.ogx : m_g.ogy, acrossGap = rows ? m_g.ogy : m_g.ogx;
    const double alongSize = rows ? w : h, acrossSize = rows ? h : w;

    if (m_along + alongSize > alongEnd + Slack) {
        m_along = alongStart;
        m_across += m_extent;
        m_extent = 0;
    }
    if (!m_mirrored && m_across + acrossGap + acrossSize > acrossEnd + Slack)
        return false;
    x = rows ? m_along : m_across;
    y = rows ? m_across : m_along;
    if (m_mirrored) // the same place measured from the sheet's right-hand edge
        x = m_g.osx - x - w;
    m_along += alongSize + alongGap;
    m_extent = std::max(m_extent, acrossSize + acrossGap);
    return true;
}

GangPlan gang_plan(const std::vector<GangPage>& pages, const std::vector<int>& order,
                   const GangGeometry& g, GangAxis axis, bool duplex)
{
    GangPlan plan;
    GangPacker front(g, axis), back(g, axis, true);
    const size_t step = duplex ? 2 : 1;
    bool needSheet = true;
    size_t k = 0;
    while (k < order.size()) {
        const int p = order[k];
        const GangPage& page = pages[size_t(p - 1)];
        if (needSheet) {
            plan.sheets.emplace_back();
            front.startSheet();
            back.startSheet();
            needSheet = false;
        }
        GangSlot slot{p, 0, 0};
        if (!front.place(page.w, page.h, slot.x, slot.y)) {
            if (plan.sheets.back().front.empty()) {
                // Not even an empty sheet holds it: nothing can be laid out.
                plan.sheets.clear();
                plan.tooLarge = p;
                return plan;
            }
            needSheet = true; // the same page again, on the next sheet
            continue;
        }
        plan.sheets.back().front.push_back(slot);
        if (duplex) {
            const GangPage& b = pages[size_t(p)];
            GangSlot behind{p + 1, 0, 0};
            back.place(b.w, b.h, behind.x, behind.y);
            plan.sheets.back().back.push_back(behind);
        }
        k += step;
    }
    return plan;
}

} // namespace impose
