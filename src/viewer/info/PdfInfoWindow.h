// The PDF information window "pdf_info": one file at a time, by its
// "Select" dialog or a drop; shows the page-size summary or the page boxes
// of a page. Writes nothing and records no script step.
#pragma once

#include "platform/ui/Window.h"
#include "viewer/info/PageAnalysis.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
namespace ui {
class CellList;
}

class PdfInfoWindow : public ui::Window
{
    Q_OBJECT
public:
    PdfInfoWindow();

    void Event_Open();
    void help_button_Action();
    void PushButton16_Action();
    void action_button_DragEnter(const QStringList& paths);
    void action_button_DragExit();
    void action_button_DropObject(const QStringList& paths);
    bool analyze();
    void display_pages();
    void view_page_Action();
    void view_bbox_Action();

    QString pdf_in;
    info::PageAnalysis result;

    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QLineEdit* pdf_file = nullptr;
    QPushButton* PushButton16 = nullptr;
    QPushButton* action_button = nullptr;
    QTextEdit* content = nullptr;
    ui::CellList* property_list = nullptr;
    QPushButton* view_page = nullptr;
    QPushButton* view_bbox = nullptr;
    QLineEdit* page_no = nullptr;
    QLabel* image_count = nullptr;

protected:
    void Event_Close() override;

private:
    void build();
};
