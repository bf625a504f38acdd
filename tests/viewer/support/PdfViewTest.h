// The viewer window on the offscreen platform: a fresh engine, the alignment
// words, a folder for test files, and helpers to write pages and show a
// synthetic picture.
#pragma once

#include "../../impose/support/FormTest.h"
#include "PdfFixtures.h"
#include "platform/pdf/PdfEngine.h"
#include "viewer/view/PdfViewWindow.h"

#include "platform/ui/CellList.h"

#include <QComboBox>
#include <QRadioButton>
#include <QFrame>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>

// Any viewer-area window: a fresh engine and a folder for test files.
class ViewerTest : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        Module1::pdfo = std::make_shared<PdfEngine>();
        dir = testenv::freshFolder("viewer");
    }
    template <class W> W* openWindow()
    {
        auto* w = new W;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    QString write(const QString& name, const std::vector<pdffix::PageSpec>& pages)
    {
        const QString p = QDir(dir).filePath(name);
        EXPECT_TRUE(pdffix::writePdf(p, pages));
        return p;
    }
    static pdffix::PageSpec sized(double w, double h, int rotate = 0)
    {
        pdffix::PageSpec p;
        p.w = w;
        p.h = h;
        p.rotate = rotate;
        return p;
    }
    QString dir;
};

class PdfViewTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        Module1::ali_array = {"TOP LEFT",     "TOP CENTRE",   "TOP RIGHT",   "CENTRE LEFT",
                              "CENTRE CENTRE", "CENTRE RIGHT", "BOTTOM LEFT", "BOTTOM CENTRE",
                              "BOTTOM RIGHT", "NONE"};
    }
    PdfViewWindow* open() { return openWindow<PdfViewWindow>(); }
    // A synthetic page picture shown 1:1 on a 325 x 460 canvas.
    static void showPicture(PdfViewWindow* w, const QImage& img, const QString& res)
    {
        w->view_res->setText(res);
        w->shownRes = res;
        w->view.picture = img;
        w->scale_pic();
    }
};
