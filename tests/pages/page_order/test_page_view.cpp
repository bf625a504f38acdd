// With "view" ticked in the main window, a run opens its last output with the
// desktop's viewer (through QDesktopServices, caught here).
#include "PagesFixture.h"
#include "pages/page_order/PageWindow.h"

#include <QDesktopServices>
#include <QRadioButton>

class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }

public:
    QStringList opened;
};

TEST_F(PagesTest, OnlyTheLastOutputIsOpened)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    auto* w = new PageWindow;
    m_windows << w;
    w->Event_Open();
    ui::setChecked(w->even_odd(2), true);
    Module1::view_imposed = true;
    const QString a = numbered("a.pdf", 3), b = numbered("b.pdf", 3), c = numbered("c.pdf", 3);
    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages();
    drop(w->action_button, {a, b, c});
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(catcher.opened, QStringList{QDir(dir).filePath("c_Odd.pdf")});
    EXPECT_EQ(dialogs.messages().size(), 3);
}

#include "test_page_view.moc"
