#include "albums/settings/DefaultPages.h"

#include "albums/settings/SettingsIo.h"
#include "albums/window/AlbumWindow.h"
#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>

namespace albums::settings {

namespace {

struct Page
{
    QString& file;
    QImage& picture;
    QWidget* canvas;
};

Page pageOf(AlbumWindow& w, Side side)
{
    if (side == Side::Front)
        return {Module1::default_file_front, w.st.default_picture_front,
                w.control<QWidget>("default_canvas_front")};
    return {Module1::default_file_back, w.st.default_picture_back, w.control<QWidget>("default_canvas_back")};
}

void enableSave(AlbumWindow& w) { w.control<QPushButton>("save_button")->setEnabled(true); }

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// The chosen picture copied into the default pages folder, replacing an item
// of its name only once the copy is whole. False after a message.
bool copyIn(const QString& source, const QString& target, const QByteArray& bytes)
{
    QString reason;
    if (ui::writeWholeFile(target, bytes, &reason))
        return true;
    ui::dialogs().message(QStringLiteral("Unable to copy ") + QFileInfo(source).fileName() + QStringLiteral(" into ")
                          + native(QFileInfo(target).path()) + QStringLiteral(": ") + reason);
    return false;
}

void chooseDefault(AlbumWindow& w, Side side)
{
    Page page = pageOf(w, side);
    const QStringList chosen = ui::dialogs().openFiles({}, {}, FileTypes1::Jpeg().filter(), false);
    if (chosen.isEmpty()) {
        if (!Module1::confirm(side == Side::Front ? QStringLiteral("Remove Front Default File ?")
                                                  : QStringLiteral("Remove Back Default File ?")))
            return;
        page.file.clear();
        page.picture = QImage();
        page.canvas->update();
        enableSave(w);
        return;
    }
    const QFileInfo source(chosen.first());
    const QString target = QDir(Module1::default_jpegs_folder).filePath(source.fileName());
    const bool present = QFileInfo::exists(target);
    if (present && !Module1::confirm(QStringLiteral("Replace existing default file ?")))
        return;
    QFile in(source.filePath());
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    const QImage picture = QImage::fromData(bytes);
    if (picture.isNull()) {
        ui::dialogs().message(QStringLiteral("Unable to open ") + source.fileName() + QStringLiteral(" as a picture."));
        return;
    }
    // The very file already in the folder stays: it is the only copy.
    const bool same = present && source.canonicalFilePath() == QFileInfo(target).canonicalFilePath();
    if (!same && !copyIn(source.filePath(), target, bytes))
        return;
    page.file = target;
    page.picture = picture;
    page.canvas->resize(fitCanvasWhole(picture.size(), page.canvas->height()));
    page.canvas->update();
    enableSave(w);
}

void deleteDefaults(AlbumWindow& w)
{
    if (!Module1::confirm(QStringLiteral("Delete all Default Jpegs ?")))
        return;
    QStringList stuck;
    const QDir folder(Module1::default_jpegs_folder);
    if (!Module1::default_jpegs_folder.isEmpty())
        for (const QFileInfo& item :
             folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const bool gone = item.isDir() && !item.isSymLink() ? QDir(item.filePath()).removeRecursively()
                                                                 : QFile::remove(item.filePath());
            if (!gone)
                stuck << item.fileName();
        }
    if (!stuck.isEmpty())
        ui::dialogs().message(QStringLiteral("Unable to delete ") + stuck.join(QStringLiteral(", ")));
    for (Side side : {Side::Front, Side::Back}) {
        Page page = pageOf(w, side);
        page.file.clear();
        page.picture = QImage();
        page.canvas->update();
    }
    auto* save = w.control<QPushButton>("save_button");
    save->setEnabled(true);
    save->click();
}

void paintCanvas(AlbumWindow& w, Side side)
{
    const Page page = pageOf(w, side);
    QPainter g(page.canvas);
    if (!page.picture.isNull())
        g.drawImage(QRectF(QPointF(0, 0), fitCanvas(page.picture.size(), page.canvas->height())), page.picture);
    g.drawRect(QRect(0, 0, page.canvas->width() - 1, page.canvas->height() - 1));
}

} // namespace

QSizeF fitCanvas(QSize picture, double bound)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    const double w = picture.width(), h = picture.height();
    const double fitted = 216 * h / w;
    if (fitted > bound)
        return {144 * w / h, 144};
    return {216, fitted};
}

QSize fitCanvasWhole(QSize picture, int bound)
{
    const QSizeF s = fitCanvas(picture, bound);
    return {int(s.width()), int(s.height())};
}

void setDefaultPage(AlbumWindow& w, Side side, const QString& path)
{
    Page page = pageOf(w, side);
    const QImage picture = QFileInfo(path).isFile() ? QImage(path) : QImage();
    page.file = picture.isNull() ? QString() : path;
    page.picture = picture;
    page.canvas->update();
}

void setLogo(AlbumWindow& w, const QString& path)
{
    const QImage picture = !path.isEmpty() && QFileInfo(path).isFile() ? QImage(path) : QImage();
    Module1::logo_file = picture.isNull() ? QString() : path;
    w.st.logo_picture = picture;
}

void installDefaultPageHandlers(AlbumWindow& w)
{
    w.setHandler(QStringLiteral("default_front_Action"), [&w](const QVariant&) { chooseDefault(w, Side::Front); });
    w.setHandler(QStringLiteral("default_back_Action"), [&w](const QVariant&) { chooseDefault(w, Side::Back); });
    w.setHandler(QStringLiteral("PushButton18_Action"), [&w](const QVariant&) { deleteDefaults(w); });
    w.setHandler(QStringLiteral("default_canvas_front_Paint"), [&w](const QVariant&) {
        paintCanvas(w, Side::Front);
    });
    w.setHandler(QStringLiteral("default_canvas_back_Paint"), [&w](const QVariant&) {
        paintCanvas(w, Side::Back);
    });
}

} // namespace albums::settings
