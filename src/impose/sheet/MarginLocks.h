// Handlers of the sheet set-up form that both imposition windows run the same
// way on their own controls: "Auto Sheet Size", "Equal Margins" and the
// centring boxes "Hor." and "Ver." with the "Centre Page" label.
#pragma once

#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace margin_locks {

// "Auto Sheet Size" changed. Ticked with rows and columns both above 0: the
// sizes read "Auto" and are locked, "Fit to Page" is unticked. Ticked
// otherwise: "Rows and Columns should be more than 0" and the box is unticked.
// Unticked: the sizes are free again, their texts as they are.
void autoSheetChanged(QCheckBox* autoSheet, const QLineEdit* rows, const QLineEdit* columns,
                      const QList<QLineEdit*>& sizes, QCheckBox* fitPage);

// Rows or columns typed. Either given: "Rotate" (unticked) instead of "Auto
// Rotate" (ticked). Both given: "Auto Sheet Size" may be ticked; otherwise it
// is unticked and locked.
void gridChanged(const QLineEdit* rows, const QLineEdit* columns, QCheckBox* autoRotate,
                 QCheckBox* autoSheet);

// "Fit to" changed. Ticked: "Auto Sheet Size" unticked and, with neither rows
// nor columns given, one sheet asked for. Unticked: the sheet count emptied.
void fitPageChanged(const QCheckBox* fitPage, QCheckBox* autoSheet, const QLineEdit* rows,
                    const QLineEdit* columns, QLineEdit* sheets);
// The sheet count typed: a positive odd whole count unticks Duplex and Cut &
// Stack; the label after it reads "sheet" for the text "1", else "sheets".
void sheetCountChanged(const QLineEdit* sheets, QCheckBox* duplex, QCheckBox* cutStack,
                       QLabel* label);
// "Inner" follows "Cut Marks" and the manual layout: without cut marks it is
// unticked and locked; with a layout typed, ticked and locked; otherwise free
// and, unless `keepTick`, unticked.
void innerFollowsLayout(const QCheckBox* cutMarks, const QLineEdit* layout, QCheckBox* inner,
                        bool keepTick);

// Equal margins and centring lock the gutters and margins. Whichever box is
// ticked last keeps all of its settings: the other side is cleared first.
class Centring
{
public:
    Centring() = default;
    Centring(QLineEdit* xg, QLineEdit* yg, QLineEdit* left_margin, QLineEdit* bottom_margin,
             QCheckBox* inner, QCheckBox* sheet_centre, QCheckBox* equal_margins,
             QCheckBox* c_hor, QCheckBox* c_ver)
        : xg(xg), yg(yg), left_margin(left_margin), bottom_margin(bottom_margin), inner(inner),
          sheet_centre(sheet_centre), equal_margins(equal_margins), c_hor(c_hor), c_ver(c_ver)
    {
    }

    QLineEdit *xg = nullptr, *yg = nullptr, *left_margin = nullptr, *bottom_margin = nullptr;
    QCheckBox *inner = nullptr, *sheet_centre = nullptr, *equal_margins = nullptr,
              *c_hor = nullptr, *c_ver = nullptr;

    // Ticked: the centring boxes unticked, the four fields emptied and
    // locked, "Inner" ticked. Unticked: gutters emptied, fields free, "Inner"
    // unticked.
    void equalMarginsChanged();
    // Either box ticked: "Equal Margins" unticked, the four fields emptied
    // and locked, "Inner" and "Sheet Centre Mark" ticked and shown. Neither:
    // gutters emptied, fields free, "Inner" unticked, the centre mark
    // unticked and hidden.
    void centringChanged();
    // "Centre Page": both ticked unticks both, otherwise ticks both.
    void centrePageClicked();

private:
    QList<QLineEdit*> four() const { return {xg, yg, left_margin, bottom_margin}; }
    bool m_equalSetting = false; // Equal Margins is unticking the centring boxes
};

} // namespace margin_locks
