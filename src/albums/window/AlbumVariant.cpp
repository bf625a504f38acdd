#include "albums/window/AlbumVariant.h"

#include "app/FileTypes1.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace albums {

namespace {

const QString kTwin = QStringLiteral("jpeg_pdf");

AlbumVariant albumWindow()
{
    AlbumVariant v;
    v.name = QStringLiteral("image_pdf");
    v.title = QStringLiteral("IMAGE to PDF");
    v.imageTypes = QStringLiteral("image/jpeg;image/png;image/tiff");
    v.filesDialogTitle = QStringLiteral("Select IMAGE files to convert to PDF");
    v.folderDialogTitle = QStringLiteral("Select folder containging IMAGE files to convert to PDF");
    v.emptyListMessage = QStringLiteral("Please select IMAGES to convert");
    return v;
}

AlbumVariant twin()
{
    AlbumVariant v;
    v.name = kTwin;
    v.title = QStringLiteral("JPEG to PDF");
    v.imageTypes = QStringLiteral("image/jpeg");
    v.filesDialogTitle = QStringLiteral("Select JPEG files to convert to PDF");
    v.folderDialogTitle = QStringLiteral("Select folder containging JPEG files to convert to PDF");
    v.emptyListMessage = QStringLiteral("Please select JPEGS to convert");
    v.combineGovernsDuplexOnly = true;
    v.sidesAlwaysAlternate = true;
    v.centreMarksOnFullWidth = true;
    return v;
}

QList<const FileTypes1::FileType*> typesOf(const QString& typeNames)
{
    QList<const FileTypes1::FileType*> out;
    for (const QString& name : typeNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (const FileTypes1::FileType* t = FileTypes1::byName(name))
            out << t;
    return out;
}

struct Caption
{
    const char* control;
    const char* caption;
};

// The twin's captions where the album window says "IMAGE" or "Images".
const Caption kTwinCaptions[] = {
    {"action_button", "Convert JPEG to PDF"},
    {"PushButton4", "Select JPEG files"},
    {"PushButton19", "Select JPEG folder"},
    {"combine_jpegs", "Combine JPEGs"},
    {"split_jpeg", "Split JPEGS"},
    {"save_split", "Save Split Jpegs"},
};

struct Place
{
    const char* control;
    QRect place; // in its parent, as the album layout places it
};

// The page description group of the twin: the buttons "Edit", "Default" and
// "Clear", the fonts, then `desc` and the placeholder list, the margin row
// last; the template name below it, without its caption.
const Place kTwinPlaces[] = {
    {"GroupBox3", {396, 160, 394, 196}},
    {"PushButton21", {142, 22, 60, 22}},
    {"desc", {10, 82, 374, 22}},
    {"margin_label1", {10, 166, 40, 22}},
    {"font_size", {54, 166, 40, 22}},
    {"margin_label", {100, 166, 100, 22}},
    {"desc_margin", {204, 166, 60, 22}},
    {"new_set", {400, 366, 250, 22}},
    {"delete_template", {656, 366, 80, 22}},
    {"save_template", {400, 396, 200, 24}},
};
const QRect kTwinDescUnit{266, 166, 30, 22};
const QRect kTwinPlaceholders{10, 108, 374, 54};
const QRect kTwinDefault{76, 22, 60, 22};

} // namespace

const AlbumVariant& albumVariant(const QString& windowName)
{
    static const AlbumVariant album = albumWindow();
    static const AlbumVariant jpegOnly = twin();
    return windowName == kTwin ? jpegOnly : album;
}

QString AlbumVariant::filter() const { return FileTypes1::filterFor(imageTypes); }

QStringList extensionsOf(const QString& typeNames)
{
    QStringList out;
    for (const FileTypes1::FileType* t : typesOf(typeNames))
        for (QString e : t->extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            out << e.remove(QLatin1Char('.')).toLower();
    return out;
}

QStringList AlbumVariant::extensions() const { return extensionsOf(imageTypes); }

bool AlbumVariant::takes(const QString& path) const
{
    const QString name = QFileInfo(path).fileName();
    for (const FileTypes1::FileType* t : typesOf(imageTypes))
        if (t->accepts(name))
            return true;
    return false;
}

std::function<bool(const QString&)> AlbumVariant::typeTest() const
{
    return [this](const QString& path) { return takes(path); };
}

QStringList AlbumVariant::takeDropped(const QStringList& paths) const
{
    QStringList taken;
    for (const QString& p : paths) {
        if (takes(p))
            taken << p;
        else
            ui::dialogs().message(QStringLiteral("Ignoring file ") + QFileInfo(p).fileName());
    }
    return taken;
}

QString defaultDescription()
{
    return QStringLiteral("[r]Order No. [order]   Date - [date]^Substrate-[substrate]     "
                          "Lamination-[lamination]^[r]PAGE [page]");
}

QString placeholderList()
{
    return QStringLiteral("[filename], [album], [page], [pageof], [pages], [sheet], [sheets], [date], "
                          "[co_name], [customer], [r], [g], [b], [c], [m], [ y], [k], [w] for auto "
                          "substitution and {variable name} for user input substitution.");
}

void applyVariantLayout(QWidget* window, const AlbumVariant& variant)
{
    if (variant.name != kTwin)
        return;
    for (const Caption& c : kTwinCaptions)
        ui::setCaption(ui::control<QWidget>(window, QString::fromLatin1(c.control)),
                       QString::fromLatin1(c.caption));

    // The spread list lies exactly over the single-page list.
    auto* images = ui::control<ui::CellList>(window, QStringLiteral("file_list"));
    images->setGeometry(ui::control<ui::CellList>(window, QStringLiteral("file_list_single"))->geometry());
    images->horizontalHeaderItem(0)->setText(QStringLiteral("Drop JPEG Files"));
    images->raise();

    for (const Place& p : kTwinPlaces)
        ui::control<QWidget>(window, QString::fromLatin1(p.control))->setGeometry(p.place);
    auto* group = ui::control<QGroupBox>(window, QStringLiteral("GroupBox3"));
    for (QLabel* unit : group->findChildren<QLabel*>(QStringLiteral("unit_label")))
        unit->setGeometry(kTwinDescUnit);
    ui::control<QLineEdit>(window, QStringLiteral("desc"))->setVisible(true);
    delete ui::control<QLabel>(window, QStringLiteral("Label47"));

    auto* placeholders = ui::place<QLabel>(group, QStringLiteral("Label13"), placeholderList(),
                                           kTwinPlaceholders.x(), kTwinPlaceholders.y(),
                                           kTwinPlaceholders.width(), kTwinPlaceholders.height());
    placeholders->setWordWrap(true);
    placeholders->setAlignment(Qt::AlignCenter);
    QFont small = placeholders->font();
    small.setPixelSize(11);
    placeholders->setFont(small);
    auto* standard = ui::place<QPushButton>(group, QStringLiteral("PushButton22"), QStringLiteral("Default"),
                                            kTwinDefault.x(), kTwinDefault.y(), kTwinDefault.width(),
                                            kTwinDefault.height());
    ui::setCaptionBold(standard, true);
}

} // namespace albums
