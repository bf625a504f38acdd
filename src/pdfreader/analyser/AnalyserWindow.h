// The PDF analyser window "pdf_analyzer": one file read whole and shown
// through the program's own object reader (structure, objects, raw bytes,
// cross-references, streams, ASCII85) and copied with a classic table.
#pragma once

#include "pdfreader/PdfReader.h"
#include "platform/ui/Window.h"

#include <QByteArray>
#include <QString>

#include <functional>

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

    // Page labels and the image and font inventories.
    void PushButton27_Action(); // "Labels"
    void PushButton33_Action(); // "Get Images Info"
    void PushButton34_Action(); // "Get Font Info"

    // Raw search and object listings.
    void PushButton22_Action(); // "First"
    void PushButton20_Action(); // "Prev"
    void PushButton21_Action(); // "Next"
    void PushButton19_Action(); // "Last"
    bool set_pos_KeyDown(const QString& key);
    void PushButton24_Action(); // "All"
    void PushButton25_Action(); // "All Objects"
    void PushButton26_Action(); // "Page Objects"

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // Reads the whole file into mb; false with a message naming it.
    bool readFile(const QString& path);
    void showRaw(const std::string& bytes);
    void runRead();
    void report(const std::string& text);
    void setList(const QStringList& headings, const QList<int>& widths);
    void searchList();
    void showHit(long long at);
    // Every "obj" header in the bytes: the object number, the offset of its
    // header line and its bytes through "endobj" and one byte more.
    void scanObjects(const std::function<void(const std::string& number, long long line, const QByteArray& obj)>& each);
    // The chosen file whose bytes the tables were built from; empty after a
    // cancelled selection or a read without analysis.
    QString m_analysed;
};

// Decoded stream output shown at most this many bytes.
inline constexpr long long kDecodeLimit = 1LL << 20;
