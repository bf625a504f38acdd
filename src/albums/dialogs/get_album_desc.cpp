#include "albums/dialogs/get_album_desc.h"

#include "albums/dialogs/DescriptionText.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace albums {

namespace {

namespace text = description;

// The tab pages' origin in window coordinates: the layout places the boxes by
// window position.
constexpr int kPageLeft = 21;
constexpr int kPageTop = 46;

const char kHint[] = "[filename], [album], [page], [pageof], [pages], [sheet], [sheets], [date], [co_name], "
                     "[customer], [r], [g], [b], [c], [m], [ y], [k], [w] for auto substitution and "
                     "{variable name} for user input substitution.";

QString columnOf(int k)
{
    static const char* const codes[] = {"l", "c", "r"};
    return QString::fromLatin1(codes[(k - 1) % 3]);
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
              int height)
{
    return ui::place<QLabel>(parent, name, caption, left, top, width, height);
}

} // namespace

get_album_desc::get_album_desc(QWidget* parent) : ui::Window(QStringLiteral("get_album_desc"), parent, Kind::Dialog)
{
    setWindowTitle(QStringLiteral("Album Page Description"));
    setFixedSize(550, 404);

    TabPanel1 = ui::place<QTabWidget>(this, QStringLiteral("TabPanel1"), {}, 20, 20, 510, 238);
    static const char* const labelNames[3][3] = {
        {"Label1", "Label2", "Label3"}, {"Label8", "Label7", "Label6"}, {"Label11", "Label10", "Label9"}};
    static const char* const captions[] = {"Left Aligned", "Centre Aligned", "Right Aligned"};
    static const int tops[] = {50, 116, 182};
    int k = 1;
    for (const char* tab : {"Bottom", "Top", "Sheet"}) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabPanel1_%1").arg(QLatin1String(tab)));
        ui::addTab(TabPanel1, page, QString::fromLatin1(tab));
        for (int column = 0; column < 3; ++column, ++k) {
            const int top = tops[column];
            label(page, QString::fromLatin1(labelNames[(k - 1) / 3][column]), QString::fromLatin1(captions[column]),
                  50 - kPageLeft, top - kPageTop, 100, 20);
            auto* area = ui::place<QTextEdit>(page, QStringLiteral("TextArea%1").arg(k), {}, 50 - kPageLeft,
                                              top + 20 - kPageTop, 450, 38);
            area->setAcceptRichText(false);
            area->setTabChangesFocus(true);
            area->setLineWrapMode(QTextEdit::WidgetWidth);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->installEventFilter(this);
            if (k <= 3)
                area->viewport()->installEventFilter(this);
            m_area[size_t(k - 1)] = area;
        }
    }
    TabPanel1->setCurrentIndex(0);

    label(this, QStringLiteral("Label12"), QStringLiteral("Add"), 50, 269, 31, 20);
    PopupMenu1 = ui::place<QComboBox>(this, QStringLiteral("PopupMenu1"), {}, 83, 269, 157, 20);
    {
        const QSignalBlocker block(PopupMenu1);
        for (const text::Token& t : text::tokens())
            PopupMenu1->addItem(QString::fromLatin1(t.row));
        PopupMenu1->setCurrentIndex(0);
    }
    auto* defaultButton = ui::place<QPushButton>(this, QStringLiteral("PushButton22"), QStringLiteral("Default"), 318,
                                                 269, 60, 20);
    auto* clear = ui::place<QPushButton>(this, QStringLiteral("PushButton6"), QStringLiteral("CLEAR"), 390, 270, 80,
                                         20);
    clear_all = ui::place<QCheckBox>(this, QStringLiteral("clear_all"), QStringLiteral("All"), 473, 270, 48, 20);
    auto* hint = label(this, QStringLiteral("Label4"), QString::fromLatin1(kHint), 38, 296, 475, 55);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    brackets = ui::place<QCheckBox>(this, QStringLiteral("brackets"), QStringLiteral("Validate Brackets"), 57, 364,
                                    136, 20);
    brackets->setChecked(true);
    auto* cancel = ui::place<QPushButton>(this, QStringLiteral("PushButton2"), QStringLiteral("CANCEL"), 311, 364, 80,
                                          20);
    auto* ok = ui::place<QPushButton>(this, QStringLiteral("PushButton1"), QStringLiteral("OK"), 412, 364, 80, 20);

    connect(ok, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(cancel, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(clear, &QPushButton::clicked, this, [this] { PushButton6_Action(); });
    connect(defaultButton, &QPushButton::clicked, this, [this] { PushButton22_Action(); });
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this] { PopupMenu1_Change(); });

    Event_Open();
}

void get_album_desc::Event_Open()
{
    verbs.clear();
    for (const text::Token& t : text::tokens())
        verbs << QString::fromLatin1(t.text);
    const QStringList p = text::parts(Module1::get_input_text);
    for (int k = 1; k <= text::kParts; ++k)
        ui::setText(TextArea(k), p[k - 1]);
    TextArea(1)->setFocus();
    TextArea_GotFocus(1); // the focus arrives once the dialog shows
}

bool get_album_desc::eventFilter(QObject* watched, QEvent* event)
{
    for (int k = 1; k <= text::kParts; ++k) {
        QTextEdit* area = TextArea(k);
        if (watched == area && event->type() == QEvent::FocusIn)
            TextArea_GotFocus(k);
        else if (watched == area && event->type() == QEvent::KeyPress)
            TextArea_KeyDown(k);
        else if (watched == area->viewport() && event->type() == QEvent::MouseButtonPress)
            TextArea_MouseDown(k, static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    return ui::Window::eventFilter(watched, event);
}

void get_album_desc::TextArea_GotFocus(int k) { cfield = columnOf(k); }

void get_album_desc::TextArea_MouseDown(int k, const QPoint& at)
{
    ix = TextArea(k)->cursorForPosition(at).position();
}

void get_album_desc::TextArea_KeyDown(int k) { ix = int(TextArea(k)->toPlainText().size()) + 1; }

QTextEdit* get_album_desc::currentPart() const
{
    const int column = QStringList{"l", "c", "r"}.indexOf(cfield);
    const int tab = TabPanel1->currentIndex();
    if (column < 0 || tab < 0)
        return nullptr;
    return TextArea(tab * 3 + column + 1);
}

void get_album_desc::PopupMenu1_Change()
{
    const int row = PopupMenu1->currentIndex();
    if (row <= 0)
        return;
    const QString token = verbs.value(row);
    if (QTextEdit* part = currentPart()) {
        ui::setText(part, text::insertAt(part->toPlainText(), ix, token));
        QTextCursor caret = part->textCursor();
        caret.setPosition(qBound(0, ix + int(token.size()), int(part->toPlainText().size())));
        part->setTextCursor(caret);
    }
    ix += int(token.size());
}

void get_album_desc::PushButton6_Action()
{
    if (clear_all->isChecked()) {
        const int tab = TabPanel1->currentIndex();
        for (int k = tab * 3 + 1; k <= tab * 3 + 3; ++k)
            ui::setText(TextArea(k), QString());
        return;
    }
    if (QTextEdit* part = currentPart())
        ui::setText(part, QString());
}

void get_album_desc::PushButton22_Action()
{
    if (Module1::get_input_text.isEmpty()
        || Module1::confirm(QStringLiteral("Replace description with default description ?"))) {
        const QStringList p = text::parts(text::defaultText());
        for (int k = 1; k <= text::kParts; ++k)
            ui::setText(TextArea(k), p[k - 1]);
    }
    TextArea(1)->setFocus();
    TextArea_GotFocus(1);
}

void get_album_desc::PushButton1_Action()
{
    QStringList p;
    for (int k = 1; k <= text::kParts; ++k) {
        const QString part = TextArea(k)->toPlainText();
        if (part.contains(QLatin1Char('^'))) {
            ui::dialogs().message(QStringLiteral("\"^\" cannot be used") + text::messageSuffix(k));
            return;
        }
        if (brackets->isChecked()) {
            const QString result = text::check_brackets(part);
            if (result != QLatin1String("ok")) {
                ui::dialogs().message(result + text::messageSuffix(k));
                return;
            }
        }
        p << part;
    }
    Module1::get_input_text = text::join(p);
    emit stored();
    close();
}

void get_album_desc::PushButton2_Action() { close(); }

void registerDescriptionDialog()
{
    ui::registerDialog(QStringLiteral("get_album_desc"), [](const QVariantMap& inputs) {
        if (inputs.contains(QStringLiteral("get_input_text")))
            Module1::get_input_text = inputs.value(QStringLiteral("get_input_text")).toString();
        auto* d = new get_album_desc;
        bool accepted = false;
        QObject::connect(d, &get_album_desc::stored, [&accepted] { accepted = true; });
        QPointer<get_album_desc> alive(d);
        ui::runModal(d);
        if (alive)
            alive->deleteLater();
        return QVariantMap{{QStringLiteral("accepted"), accepted},
                           {QStringLiteral("get_input_text"), Module1::get_input_text}};
    });
}

QString editDescription(const QString& text)
{
    const QVariantMap out = ui::dialogs().runDialog(QStringLiteral("get_album_desc"),
                                                    {{QStringLiteral("get_input_text"), text}});
    return out.contains(QStringLiteral("get_input_text")) ? out.value(QStringLiteral("get_input_text")).toString()
                                                          : text;
}

} // namespace albums
