#include "pages/PagesWindows.h"

#include "pages/blanks/BlankPdfWindow.h"
#include "pages/blanks/BlankWindow.h"
#include "pages/combine/CombineWindow.h"
#include "pages/combine/JoinPlaceWriter.h"
#include "pages/duplicate/DuplicateWindow.h"
#include "pages/join/JoinWindow.h"
#include "pages/labels/LabelsWindow.h"
#include "pages/page_order/PageWindow.h"
#include "pages/resize/ResizeWindow.h"
#include "pages/rotate_flip/RotateWindow.h"
#include "pages/scale/ScaleWindow.h"
#include "pages/split/SplitWindow.h"
#include "pages/tile/TileWindow.h"
#include "platform/ui/WindowRegistry.h"

void registerPagesWindows()
{
    pdf_combine::installJoinWriters();
    ui::registerWindow(QStringLiteral("split"), [] {
        auto* w = new SplitWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("join"), [] {
        auto* w = new JoinWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("page"), [] {
        auto* w = new PageWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("resize"), [] {
        auto* w = new ResizeWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("scale"), [] {
        auto* w = new ScaleWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("rotate"), [] {
        auto* w = new RotateWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("duplicate"), [] {
        auto* w = new DuplicateWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("blank_page"), [] {
        auto* w = new BlankWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("blank_pdf"), [] {
        auto* w = new BlankPdfWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("combine"), [] {
        auto* w = new CombineWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("labels"), [] {
        auto* w = new LabelsWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("tile"), [] {
        auto* w = new TileWindow;
        w->Event_Open();
        return w;
    });
}

SplitWindow* split() { return ui::window<SplitWindow>(QStringLiteral("split")); }

PageWindow* page() { return ui::window<PageWindow>(QStringLiteral("page")); }

ScaleWindow* scale() { return ui::window<ScaleWindow>(QStringLiteral("scale")); }

RotateWindow* rotate() { return ui::window<RotateWindow>(QStringLiteral("rotate")); }

DuplicateWindow* duplicate() { return ui::window<DuplicateWindow>(QStringLiteral("duplicate")); }

ResizeWindow* resize() { return ui::window<ResizeWindow>(QStringLiteral("resize")); }

JoinWindow* join() { return ui::window<JoinWindow>(QStringLiteral("join")); }

BlankWindow* blank_page() { return ui::window<BlankWindow>(QStringLiteral("blank_page")); }

BlankPdfWindow* blank_pdf() { return ui::window<BlankPdfWindow>(QStringLiteral("blank_pdf")); }

CombineWindow* combine() { return ui::window<CombineWindow>(QStringLiteral("combine")); }

TileWindow* tile() { return ui::window<TileWindow>(QStringLiteral("tile")); }

LabelsWindow* labels() { return ui::window<LabelsWindow>(QStringLiteral("labels")); }
