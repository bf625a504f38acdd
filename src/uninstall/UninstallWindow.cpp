#include "uninstall/UninstallWindow.h"

#include "uninstall/Uninstaller.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace {

// The logo canvas: the small logo of the program's resources as its backdrop.
class LogoCanvas : public QWidget
{
public:
    using QWidget::QWidget;
    void setBackdrop(const QPixmap& p)
    {
        m_backdrop = p;
        update();
    }
    const QPixmap& backdrop() const { return m_backdrop; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_backdrop.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), m_backdrop);
    }

private:
    QPixmap m_backdrop;
};

template <class T> T* place(QWidget* parent, const char* name, const QString& caption, QRect g, bool bold)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setText(caption);
    w->setGeometry(g);
    if (bold) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    }
    return w;
}

void showMessageBox(const QString& text)
{
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace

static void initResources() { Q_INIT_RESOURCE(uninstall); }

UninstallWindow::UninstallWindow() : m_message(showMessageBox)
{
    initResources();
    setObjectName(QStringLiteral("uninstall"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    resize(600, 400);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    auto* canvas = new LogoCanvas(this);
    canvas->setObjectName(QStringLiteral("Canvas1"));
    canvas->setGeometry(275, 22, 50, 50);
    Canvas1 = canvas;
    uninstall_app = place<QCheckBox>(this, "uninstall_app", {}, {210, 122, 200, 20}, true);
    PushButton2 = place<QPushButton>(this, "PushButton2", QStringLiteral("QUIT"), {207, 221, 80, 44}, true);
    PushButton1 = place<QPushButton>(this, "PushButton1", QStringLiteral("YES"), {314, 221, 80, 44}, true);
    for (QPushButton* b : {PushButton1, PushButton2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(PushButton1, &QPushButton::clicked, this, &UninstallWindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &UninstallWindow::PushButton2_Action);
}

void UninstallWindow::Event_Open()
{
    actual_product_name = QString::fromLatin1(uninstall::kProductName);
    uninstall_app->setText(QStringLiteral("Uninstall ") + actual_product_name);
    static_cast<LogoCanvas*>(Canvas1)->setBackdrop(QPixmap(QStringLiteral(":/TorvanePDFPROSmall.png")));
    setWindowTitle(actual_product_name + QStringLiteral(" Unistaller"));
}

void UninstallWindow::PushButton1_Action()
{
    if (uninstall_app->isChecked())
        m_message(uninstall::removeSettings(uninstall::settingsFolder()));
    close();
}

void UninstallWindow::PushButton2_Action() { close(); }

void UninstallWindow::closeEvent(QCloseEvent* e)
{
    QApplication::setQuitOnLastWindowClosed(true);
    e->accept();
}
