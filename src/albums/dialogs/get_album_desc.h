// "Album Page Description": the modal dialog that edits one page description
// (nine parts, DescriptionText.h) in nine text areas on the tabs "Bottom",
// "Top" and "Sheet", three each for the left-, centre- and right-aligned text.
//
// The text comes in and goes out through Module1::get_input_text: building the
// dialog runs its opening, which fills the nine areas from that property. OK
// refuses a part holding "^" (it would split the part when read again) and,
// while "Validate Brackets" is ticked, a part whose brackets do not balance,
// naming the first such box; otherwise it stores the nine parts joined by "^"
// and closes. CANCEL and the close box store nothing.
//
// The "Add" pop-up inserts its row's token into the current part (the box of
// the column that last had the focus, on the tab shown) at one insertion point
// shared by all parts: a click in a Bottom box or a key in any box moves it,
// and each token moves it on by the token's length. "CLEAR" empties the
// current part, or with "All" the three parts of the tab shown; "Default" puts
// in the default description, asking first when the dialog was handed a text.
#pragma once

#include "platform/ui/Window.h"

#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace albums {

class get_album_desc : public ui::Window
{
    Q_OBJECT
public:
    explicit get_album_desc(QWidget* parent = nullptr);

    // The box of part k, 1 to 9 (TextArea1 ... TextArea9).
    QTextEdit* TextArea(int k) const { return m_area.at(size_t(k - 1)); }
    QTabWidget* TabPanel1 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QCheckBox* clear_all = nullptr;
    QCheckBox* brackets = nullptr;

    // State
    QStringList verbs; // token of each pop-up row
    QString cfield;    // "l", "c" or "r": column of the box that last had the focus
    int ix = 0;        // insertion point of the pop-up's tokens

    void Event_Open();
    void PushButton1_Action();  // OK
    void PushButton2_Action();  // CANCEL
    void PushButton6_Action();  // CLEAR
    void PushButton22_Action(); // Default
    void PopupMenu1_Change();
    void TextArea_GotFocus(int k);
    void TextArea_MouseDown(int k, const QPoint& at);
    void TextArea_KeyDown(int k);

    // The current part's box: column cfield on the tab shown; nullptr without one.
    QTextEdit* currentPart() const;

signals:
    // OK stored the text (emitted just before the dialog closes).
    void stored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QTextEdit*, 9> m_area{};
};

// Registers the dialog as "get_album_desc" with the dialog service: input and
// output key "get_input_text", output "accepted" true after OK.
void registerDescriptionDialog();

// Edits `text` in the dialog and gives the text it hands back (the same text
// after CANCEL or the close box).
QString editDescription(const QString& text);

} // namespace albums
