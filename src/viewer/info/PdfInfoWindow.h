// The PDF information window "pdf_info": one file at a time, by its
// "Select" dialog or a drop; shows the page-size summary or the page boxes
// of a page. Writes nothing and records no script step.
#pragma once

#include "window_kit/ModuleWindow.h"
#include "viewer/info/PageAnalysis.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
namespace ui {
class CellList;
}

class PdfInfoWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    PdfInfoWindow();

    void Event_Open();
    void PushButton16_Action();
    void action_button_DropObject(const QStringList& paths) override;
    bool analyze();
    void display_pages();
    void view_page_Action();
    void view_bbox_Action();

    QString pdf_in;
    info::PageAnalysis result;

    QPushButton* PushButton16 = nullptr;
    QTextEdit* content = nullptr;
    ui::CellList* property_list = nullptr;
    QPushButton* view_page = nullptr;
    QPushButton* view_bbox = nullptr;
    QLineEdit* page_no = nullptr;
    QLabel* image_count = nullptr;

private:
    void build();
};
