// How the gang writers lay pages of different sizes on press sheets of one
// size: the placing order, the sheet geometry in points, and one greedy packing
// routine whose axis is a parameter (rows for the height-wise writer, columns
// for the width-wise one). Pure: no engine, no window.
//
// Sheet coordinates: points, origin at the sheet's lower-left corner, x right,
// y up. Page sizes are as displayed (quarter turns exchange them).
#pragma once

#include "impose/gang/GangOptions.h"

#include <QString>

#include <vector>

namespace impose {

// How the pages are ordered.
enum class GangKey { Document, Height, Width };

// Rows: pages fill a row left to right, rows stack upward (height-wise).
// Columns: pages fill a column upward, columns go left to right (width-wise).
enum class GangAxis { Rows, Columns };

struct GangPage
{
    double w = 0, h = 0; // displayed size, points
    int rotation = 0;    // the page's /Rotate, 0, 90, 180 or 270
};

// The key the options order by: width when width_wise is ticked, else height
// when height_wise is, else document order.
GangKey gang_key(const GangOptions& opt);

// The placing order: page numbers (from 1) by ascending key, sizes equal to
// 0.01 pt going by page number; largest first (and equal sizes by descending
// number) with `reverse`. In duplex the pages are the pairs (2k-1, 2k), front
// then back, ordered by the front's key; the result lists each front followed
// by its back, so fronts stand at the even indexes (0, 2, ...).
std::vector<int> gang_order(const std::vector<GangPage>& pages, GangKey key, bool reverse,
                            bool duplex);

struct GangGeometry
{
    double osx = 0, osy = 0; // sheet
    double opx = 0, opy = 0; // print area less the cut-mark allowance
    double ogx = 0, ogy = 0; // gaps between pages
    double plm = 0, pbm = 0; // left and bottom margin of the print area
    double bl = 0, bll = 0, blo = 0; // bleed, cut-mark length and offset (0 without cut marks)
};

// The geometry of the form's fields (in opt.pref_unit, which must be the
// preferred unit in force): the cut-mark length plus offset, when above 0,
// taken once off each print-area dimension; the print area centred; a plate's
// gripper (plus the cut marks) raising the bottom margin when it needs more.
GangGeometry gang_geometry(const GangOptions& opt);

// One page laid on a sheet: its number and lower-left corner.
struct GangSlot
{
    int page = 0;
    double x = 0, y = 0;
};

// One front sheet and, in duplex, its back sheet.
struct GangSheet
{
    std::vector<GangSlot> front;
    std::vector<GangSlot> back; // empty in simplex
};

// The greedy packing of one sheet. A page that would pass the far edge of the
// print area along the axis starts a new row (column); a page fits when the
// row (column) with the gap beyond it stays inside the print area across the
// axis. A mirrored packer lays the same rows from the right-hand edge leftwards
// and tests no fit: the back of a front sheet.
class GangPacker
{
public:
    GangPacker(const GangGeometry& g, GangAxis axis, bool mirrored = false);
    // An empty sheet: the cursor at the print area's lower-left (lower-right) corner.
    void startSheet();
    // Lays a page of w x h: true with its lower-left corner when it fits (a
    // mirrored packer always lays it); false when it does not (the sheet is full).
    bool place(double w, double h, double& x, double& y);

private:
    GangGeometry m_g;
    GangAxis m_axis;
    bool m_mirrored;
    double m_along = 0, m_across = 0, m_extent = 0;
};

// The sheets of a document: the order packed front by front; in duplex each
// front's back page (the page after it) laid on the back sheet, mirrored.
struct GangPlan
{
    std::vector<GangSheet> sheets;
    int tooLarge = 0; // a page that does not fit on an empty sheet (no sheets then)
};

GangPlan gang_plan(const std::vector<GangPage>& pages, const std::vector<int>& order,
                   const GangGeometry& g, GangAxis axis, bool duplex);

} // namespace impose
