// "Album Name": the small modal dialog a job that combines its images asks
// before the album is written: album name, order number and customer, beside
// the rows and columns of the job's album grid (read-only).
//
// The answer travels in Module1::user_input: after OK the three texts exactly
// as typed joined by "~" (all empty gives "~~", which is not a cancel); after
// CANCEL the empty text. OK is the default button (Return presses it from any
// field); no key cancels and there is no close box.
//
// A "~" typed into a field would shift the fields the writer reads by place
// and lose the customer, so OK refuses it with a message naming the field and
// the dialog stays open.
#pragma once

#include "platform/ui/Window.h"

class QLineEdit;

namespace albums {

class AlbumWindow;

class get_album_name : public ui::Window
{
    Q_OBJECT
public:
    // `opener`: the album window whose job asks (its rows and columns are
    // shown); nullptr shows none.
    explicit get_album_name(const AlbumWindow* opener, QWidget* parent = nullptr);

    // What a job runs: empties Module1::user_input, shows the dialog modally
    // through the dialog service ("get_album_name") and returns when it has
    // closed, with Module1::user_input as the dialog left it.
    static QString ask(AlbumWindow& opener);
    // Registers the dialog with the dialog service; input "opener" (the album
    // window as a QObject*), outputs "accepted" and "user_input".
    static void registerDialog();

    void Event_Open();
    void PushButton1_Action(); // OK
    void PushButton2_Action(); // CANCEL

    QLineEdit* album_name = nullptr;
    QLineEdit* order_no = nullptr;
    QLineEdit* cust_name = nullptr;
    QLineEdit* nrows = nullptr;
    QLineEdit* ncols = nullptr;

signals:
    void stored();

private:
    const AlbumWindow* m_opener;
};

} // namespace albums
