// Every caption of every window fits its box, whatever the desktop's fonts:
// each visible control with text is measured in the font it draws with, and
// the text's place by the control's alignment must lie inside what the
// control shows. Ampersands are shown as written, never as mnemonics.
#include "WindowWalk.h"

#include "platform/ui/BaseFont.h"
#include "platform/ui/Layout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

namespace {

QString nameOf(const QWidget* c)
{
    QString n = c->objectName();
    if (n.isEmpty())
        n = QString::fromLatin1(c->metaObject()->className()) + " in "
            + (c->parentWidget() ? c->parentWidget()->objectName() : QString());
    for (const char* key : {"tvIndex", "index"})
        if (c->property(key).isValid())
            n += QString("(%1)").arg(c->property(key).toInt());
    return n;
}

// Shown when its window is: hidden neither itself nor through a parent (a
// page of a tab panel that is not in front counts as shown).
bool shownInDesign(const QWidget* c, const QWidget* window)
{
    for (const QWidget* p = c; p && p != window; p = p->parentWidget()) {
        const bool tabPage = qobject_cast<const QStackedWidget*>(p->parentWidget());
        if (p->isHidden() && !tabPage)
            return false;
    }
    return true;
}

// On buttons, group boxes and tabs a single "&" turns into a keyboard
// mnemonic, and "&&" shows one "&": a caption escaped twice shows "&&".
bool showsMnemonic(const QString& text)
{
    return QString(text).remove(QLatin1String("&&")).contains(QLatin1Char('&'));
}
bool showsDoubledAmpersand(const QString& text) { return text.contains(QLatin1String("&&&&")); }

struct Checker
{
    QString window;
    QStringList faults;

    void fault(const QWidget* c, const QString& text, const QString& why)
    {
        faults << QString("%1 / %2: \"%3\" %4").arg(window, nameOf(c), text, why);
    }

    // The text laid out in `area` by `align` must lie inside `box`.
    void fits(const QWidget* c, const QString& text, const QFontMetrics& fm, const QRect& area,
              Qt::Alignment align, const QRect& box, int flags = Qt::TextShowMnemonic)
    {
        const QSize need = fm.size(flags, text);
        const QRect placed = QStyle::alignedRect(c->layoutDirection(), align, need, area);
        if (placed.left() < box.left() || placed.right() > box.right())
            fault(c, text, QString("is %1 wide, its box %2").arg(need.width()).arg(box.width()));
        if (placed.top() < box.top() || placed.bottom() > box.bottom())
            fault(c, text, QString("is %1 high, its box %2").arg(need.height()).arg(box.height()));
    }

    // Drawn in the program's own face at a pixel size, never in a desktop font.
    void ownFont(const QWidget* c, const QString& text)
    {
        const QFont f = c->font();
        if (f.pixelSize() <= 0)
            fault(c, text, "is sized in points, not pixels");
        if (QFontInfo(f).family() != QFontInfo(ui::baseFont()).family())
            fault(c, text, "is drawn in " + QFontInfo(f).family());
    }

    void label(const QLabel* l)
    {
        const QString text = l->text();
        if (text.isEmpty() || l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            return;
        ownFont(l, text);
        const QRect area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(),
                                                      -l->margin());
        if (l->wordWrap()) {
            const QRect r = l->fontMetrics().boundingRect(area, int(l->alignment()) | Qt::TextWordWrap,
                                                          text);
            if (r.height() > area.height())
                fault(l, text, QString("wraps to %1 high, its box %2").arg(r.height()).arg(area.height()));
            return;
        }
        fits(l, text, l->fontMetrics(), area, l->alignment(), l->rect(), 0);
    }

    void button(const QAbstractButton* b)
    {
        const QString text = b->text();
        if (text.isEmpty())
            return;
        ownFont(b, text);
        if (showsMnemonic(text))
            fault(b, text, "shows a keyboard mnemonic instead of \"&\"");
        if (showsDoubledAmpersand(text))
            fault(b, text, "shows \"&&\" instead of \"&\"");
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = text;
        QStyle* s = b->style();
        if (qobject_cast<const QCheckBox*>(b)) {
            const QRect area = s->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
            fits(b, text, b->fontMetrics(), area, Qt::AlignLeft | Qt::AlignVCenter,
                 QRect(area.left(), 0, b->width() - area.left(), b->height()));
        } else if (qobject_cast<const QRadioButton*>(b)) {
            const QRect area = s->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
            fits(b, text, b->fontMetrics(), area, Qt::AlignLeft | Qt::AlignVCenter,
                 QRect(area.left(), 0, b->width() - area.left(), b->height()));
        } else if (qobject_cast<const QPushButton*>(b)) {
            // Inside the bevel across, inside the button up and down.
            const QRect area = s->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            fits(b, text, b->fontMetrics(), area, Qt::AlignCenter,
                 QRect(area.left(), 0, area.width(), b->height()));
        } else {
            fits(b, text, b->fontMetrics(), b->rect(), Qt::AlignCenter, b->rect());
        }
    }

    void field(const QLineEdit* e)
    {
        const QString text = e->displayText();
        if (text.isEmpty())
            return;
        ownFont(e, text);
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        QRect area = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        area = area.marginsRemoved(e->textMargins()).adjusted(2, 0, -2, 0); // the field's own inner margin
        fits(e, text, e->fontMetrics(), area, Qt::AlignLeft | Qt::AlignVCenter,
             QRect(area.left(), 0, area.width(), e->height()), 0);
    }

    void popup(const QComboBox* p)
    {
        QStyleOptionComboBox opt;
        opt.initFrom(p);
        opt.editable = p->isEditable();
        const QRect area = p->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                      QStyle::SC_ComboBoxEditField, p);
        // The row shown.
        const QString text = p->currentText();
        if (text.isEmpty())
            return;
        ownFont(p, text);
        fits(p, text, p->fontMetrics(), area, Qt::AlignLeft | Qt::AlignVCenter,
             QRect(area.left(), 0, area.width(), p->height()), 0);
    }

    void tabs(const QTabBar* bar)
    {
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = bar->tabText(i);
            if (text.isEmpty())
                continue;
            ownFont(bar, text);
            if (showsMnemonic(text))
                fault(bar, text, "shows a keyboard mnemonic instead of \"&\"");
            if (showsDoubledAmpersand(text))
                fault(bar, text, "shows \"&&\" instead of \"&\"");
            const QRect tab = bar->tabRect(i);
            if (!bar->rect().contains(tab)
                || bar->fontMetrics().size(Qt::TextShowMnemonic, text).width() > tab.width())
                fault(bar, text, QString("does not fit its tab (%1 wide)").arg(tab.width()));
        }
    }

    void group(const QGroupBox* g)
    {
        const QString text = g->title();
        if (text.isEmpty())
            return;
        ownFont(g, text);
        if (showsMnemonic(text))
            fault(g, text, "shows a keyboard mnemonic instead of \"&\"");
        fits(g, text, g->fontMetrics(), g->rect(), g->alignment() | Qt::AlignTop, g->rect());
    }

    // Column headings of lists: each within its column (a hidden column has none).
    void headings(const QHeaderView* h)
    {
        if (h->orientation() != Qt::Horizontal || !h->model() || !h->isVisible())
            return;
        const int pad = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            const QString text = h->model()->headerData(i, Qt::Horizontal).toString();
            if (text.isEmpty() || h->isSectionHidden(i) || h->sectionSize(i) == 0)
                continue;
            ownFont(h, text);
            const int need = h->fontMetrics().horizontalAdvance(text) + pad;
            if (need > h->sectionSize(i))
                fault(h, text, QString("is %1 wide with its margins, its column %2")
                                   .arg(need)
                                   .arg(h->sectionSize(i)));
        }
    }

    // A text area without a horizontal scroll bar must wrap within its width.
    void area(const QTextEdit* t)
    {
        if (t->toPlainText().isEmpty())
            return;
        ownFont(t, t->toPlainText().left(40));
        if (t->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            return;
        const qreal need = t->document()->idealWidth();
        if (need > t->viewport()->width())
            fault(t, t->toPlainText().left(40),
                  QString("has a line %1 wide, the area %2").arg(need).arg(t->viewport()->width()));
    }

    void walk(QWidget* window)
    {
        window->ensurePolished();
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (c->isWindow())
                continue;
            if (!shownInDesign(c, window)) {
                // Shown later: at least in the program's own face and sizes.
                const QString text = ui::caption(c);
                if (!text.isEmpty() && (qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c)))
                    ownFont(c, text);
                if (auto* b = qobject_cast<QAbstractButton*>(c); b && showsDoubledAmpersand(b->text()))
                    fault(b, b->text(), "shows \"&&\" instead of \"&\"");
                continue;
            }
            if (auto* l = qobject_cast<QLabel*>(c))
                label(l);
            else if (auto* b = qobject_cast<QAbstractButton*>(c))
                button(b);
            else if (auto* e = qobject_cast<QLineEdit*>(c); e && !qobject_cast<QComboBox*>(e->parentWidget()))
                field(e);
            else if (auto* p = qobject_cast<QComboBox*>(c))
                popup(p);
            else if (auto* bar = qobject_cast<QTabBar*>(c))
                tabs(bar);
            else if (auto* g = qobject_cast<QGroupBox*>(c))
                group(g);
            else if (auto* t = qobject_cast<QTextEdit*>(c))
                area(t);
            else if (auto* h = qobject_cast<QHeaderView*>(c))
                headings(h);
        }
    }
};

QStringList misfits(const QString& window, QWidget* w)
{
    Checker k{window, {}};
    k.walk(w);
    return k.faults;
}

// Desktop font settings the windows must not care about.
struct Desktop
{
    const char* name;
    const char* family;
    int points;
    bool perClass; // the desktop also gives buttons, labels, fields ... their own font
};

const Desktop kDesktops[] = {
    {"platform default", nullptr, 0, false},
    {"DejaVu Sans 10 pt", "DejaVu Sans", 10, false},
    {"DejaVu Sans 11 pt", "DejaVu Sans", 11, false},
    {"DejaVu Serif 14 pt bold", "DejaVu Serif", 14, false},
    {"per-class 12 pt", "DejaVu Sans", 12, true},
};

void PrintTo(const Desktop& d, std::ostream* os) { *os << d.name; }

class WindowFit : public WindowWalk, public ::testing::WithParamInterface<Desktop>
{
protected:
    void SetUp() override
    {
        m_appFont = QApplication::font();
        const Desktop& d = GetParam();
        if (d.family) {
            QFont f(QString::fromLatin1(d.family), d.points);
            f.setBold(d.points >= 14);
            QApplication::setFont(f);
            if (d.perClass)
                for (const char* cls : kClasses)
                    QApplication::setFont(QFont(QString::fromLatin1(d.family), d.points + 1), cls);
        }
        WindowWalk::SetUp();
    }
    void TearDown() override
    {
        WindowWalk::TearDown();
        QApplication::setFont(m_appFont);
        if (GetParam().perClass)
            for (const char* cls : kClasses)
                QApplication::setFont(m_appFont, cls);
    }

    static constexpr const char* kClasses[] = {"QPushButton", "QLabel", "QCheckBox", "QRadioButton",
                                               "QLineEdit", "QComboBox", "QTabBar", "QTextEdit"};
    QFont m_appFont;
};

TEST_P(WindowFit, EveryCaptionFitsItsBox)
{
    QStringList faults = misfits("main_menu", mainWindow());
    eachRegisteredWindow([&](const QString& name, QWidget* w) { faults << misfits(name, w); });
    eachRegisteredDialog([&](const QString& name, QWidget* w) { faults << misfits(name, w); });
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    // The walk reached the windows that exist today.
    for (const char* name : {"ups", "single_copy", "centre_pin", "defaults", "script", "help_ups"})
        EXPECT_TRUE(ui::registeredWindows().contains(name)) << name;
    for (const char* name : {"cmyk_values", "get_input", "get_user_input", "get_variables"})
        EXPECT_TRUE(ui::registeredDialogs().contains(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowFit, ::testing::ValuesIn(kDesktops),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// The checker itself: it names a cut caption, a lost ampersand and a desktop font.
TEST(FitChecker, NamesTheWindowAndTheControl)
{
    QWidget w;
    w.setFont(ui::baseFont());
    auto* cut = ui::place<QPushButton>(&w, "cut", "MULTIPLE COPIES AND MORE", 0, 0, 125, 40);
    auto* tall = ui::place<QLabel>(&w, "tall", "Units", 0, 50, 60, 8);
    auto* amp = new QPushButton("Cut & Stack", &w);
    amp->setObjectName("amp");
    amp->setGeometry(0, 70, 200, 30);
    ui::place<QCheckBox>(&w, "twice", "Work && Turn", 210, 70, 200, 30); // escaped twice
    auto* desk = ui::place<QLabel>(&w, "desk", "Units", 0, 110, 100, 20);
    QFont points = ui::baseFont();
    points.setPointSize(9);
    desk->setFont(points);
    ui::place<QLabel>(&w, "fine", "Units", 0, 140, 100, 20);
    auto* list = ui::place<QTableWidget>(&w, "list", {}, 0, 170, 200, 80);
    list->setColumnCount(2);
    list->setHorizontalHeaderLabels({"Files to Process", "Size"});
    list->setColumnWidth(0, 40);
    w.show();
    const QString faults = misfits("test", &w).join('\n');
    EXPECT_TRUE(faults.contains("test / cut: \"MULTIPLE COPIES AND MORE\" is")) << faults.toStdString();
    EXPECT_TRUE(faults.contains("test / tall: \"Units\" is")) << faults.toStdString();
    EXPECT_TRUE(faults.contains("test / amp: \"Cut & Stack\" shows a keyboard mnemonic"))
        << faults.toStdString();
    EXPECT_TRUE(faults.contains("test / twice: \"Work &&&& Turn\" shows \"&&\""))
        << faults.toStdString();
    EXPECT_TRUE(faults.contains("test / desk: \"Units\" is sized in points")) << faults.toStdString();
    EXPECT_TRUE(faults.contains("test / QHeaderView in list: \"Files to Process\" is"))
        << faults.toStdString();
    EXPECT_FALSE(faults.contains("fine") || faults.contains("Size")) << faults.toStdString();
    (void)cut;
    (void)tall;
}

} // namespace
