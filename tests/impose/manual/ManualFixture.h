// The manual imposition window for tests: opened offscreen with a clean
// Module1, rows put into its page list, and clicks on cells made with the
// mouse as the operator makes them.
#pragma once

#include "FormTest.h"
#include "PdfFixtures.h"
#include "impose/manual/ManualCanvas.h"
#include "impose/manual/ManualWindow.h"
#include "platform/ui/CellList.h"
#include "platform/ui/UpDownArrows.h"

#include <QHeaderView>
#include <QImage>
#include <QToolButton>

class ManualTest : public FormTest
{
protected:
    ManualWindow* open()
    {
        auto* w = new ManualWindow;
        m_windows << w;
        w->Event_Open();
        w->show();
        return w;
    }
    // Rows of width, height, sheet, R, X, Y, scale ("Page" numbered from 1).
    static void setRows(ManualWindow* w, const QList<QStringList>& rows)
    {
        w->page_details->removeAllRows();
        int page = 0;
        for (const QStringList& r : rows)
            w->page_details->addRow(QStringList{QString::number(++page)} + r);
    }
    static QStringList rowOf(ManualWindow* w, int row)
    {
        QStringList cells;
        for (int c = 1; c < 8; ++c)
            cells << w->page_details->cell(row, c);
        return cells;
    }
    static QStringList column(ManualWindow* w, int c)
    {
        QStringList out;
        for (int r = 0; r < w->page_details->rowCount(); ++r)
            out << w->page_details->cell(r, c);
        return out;
    }
    // A mouse click on a cell of the page list.
    static void clickCell(ManualWindow* w, int row, int column)
    {
        ui::CellList* list = w->page_details;
        const QModelIndex i = list->model()->index(row, column);
        list->scrollTo(i);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(i).center());
    }
    static double mm(double v) { return v * 72 / 25.4; }
    // A press on the upper or lower arrow of an up-down control.
    static void arrow(ui::UpDownArrows* a, bool up)
    {
        QTest::mouseClick(up ? a->upButton() : a->downButton(), Qt::LeftButton);
    }
    // What the canvas shows, on white.
    static QImage picture(ManualWindow* w)
    {
        QImage img(w->sheets->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        w->sheets->render(&img);
        return img;
    }
};
