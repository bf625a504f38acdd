// The PDF analyser window "pdf_analyzer": one file read whole and shown
// through the program's own object reader (structure, objects, raw bytes,
// cross-references, streams, ASCII85) and copied with a classic table.
#pragma once

#include "pdfreader/PdfReader.h"
#include "platform/ui/Window.h"

#include <QString>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class CellList;
}

class AnalyserWindow : public ui::Window
{
    Q_OBJECT
public:
    AnalyserWindow();

    void Event_Open();

    // Intake.
    void PushButton16_Action(); // "Select"
    void action_button_DragEnter(const QStringList& paths);
    void action_button_DragExit();
    void action_button_DropObject(const QStringList& paths);
    void PushButton36_Action(); // "PDF INFO"

    // Analysis pass and structure display.
    bool analyze();
    void PushButton4_Action() { analyze(); }
    void PushButton2_Action();  // "Root"
    void PushButton3_Action();  // "Trailer"
    void PushButton1_Action();  // "Page Obj"
    void PushButton35_Action(); // "Pages"
    void PushButton18_Action(); // "Read"

    // Object lookup and cross-references.
    void PushButton7_Action(); // "Get Obj"
    void PushButton6_Action(); // "xrefs"
    bool objects_list_CellClick(int row, int column);

    // Streams, ASCII85 and the standard copy.
    void PushButton23_Action(); // "Decode"
    void PushButton29_Action(); // "ASCII85 E", text
    void PushButton30_Action(); // "ASCII85 D", text
    void PushButton31_Action(); // "ASCII85 E", bytes
    void PushButton32_Action(); // "ASCII85 D", bytes
    void std_pdf_Action();      // "Create Standard PDF"

    // Loaded file and reader state.
    QString pdf_in, pdf_out;
    std::string mb;
    pdfreader::PdfReader reader;

    QTabWidget* TabPanel1 = nullptr;
    ui::CellList* page_box = nullptr;
    QLineEdit* pdf_file = nullptr;
    QPushButton* PushButton16 = nullptr;
    QPushButton* action_button = nullptr;
    QCheckBox* only_open = nullptr;
    QLineEdit* display = nullptr;
    QPushButton* std_pdf = nullptr;
    QPushButton* PushButton36 = nullptr;

    QLineEdit* search = nullptr;
    QLineEdit* set_pos = nullptr;
    QLabel* no_of_objects = nullptr;
    ui::CellList* objects_list = nullptr;
    QLabel* image_count = nullptr;
    QLabel* font_count = nullptr;
    QLineEdit* nchar = nullptr;
    QLineEdit* object_no = nullptr;
    QPlainTextEdit* content = nullptr;
    QLineEdit* decode_length = nullptr;

protected:
    void Event_Close() override;

private:
    void build();
    // Reads the whole file into mb; false with a message naming it.
    bool readFile(const QString& path);
    void showRaw(const std::string& bytes);
    void runRead();
    void report(const std::string& text);
    // The chosen file whose bytes the tables were built from; empty after a
    // cancelled selection or a read without analysis.
    QString m_analysed;
};

// Decoded stream output shown at most this many bytes.
inline constexpr long long kDecodeLimit = 1LL << 20;
