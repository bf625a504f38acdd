#include "albums/run/AlbumStep.h"

#include "albums/window/AlbumWindow.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"
#include "window_kit/StepItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace albums {

namespace {

enum class Kind { Text, Length, Check, Popup, Mark, Unit };

struct Key
{
    const char* name;
    Kind kind;
};

// The nineteen items in their order.
const Key kKeys[] = {
    {"sh_wd", Kind::Length},        {"sh_ht", Kind::Length},       {"unit_menu", Kind::Unit},
    {"combine_jpegs", Kind::Check}, {"split_jpeg", Kind::Check},   {"hor_ver", Kind::Popup},
    {"fill_col", Kind::Text},       {"fill_color_picker", Kind::Popup}, {"desc_margin", Kind::Length},
    {"font_size", Kind::Text},      {"desc", Kind::Text},          {"bind_margin", Kind::Length},
    {"extend_image", Kind::Length}, {"desc_loc", Kind::Popup},     {"opa_mark", Kind::Mark},
    {"s_margin", Kind::Length},     {"t_margin", Kind::Length},    {"w_margin", Kind::Length},
    {"ex_pages", Kind::Text},
};

const Key* keyOf(const QString& key)
{
    for (const Key& k : kKeys)
        if (key.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

bool isUnit(const QString& u)
{
    for (const char* known : {"mm", "in", "cm", "pt"})
        if (u.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool endsInDigit(const QString& v) { return !v.isEmpty() && v.back().isDigit(); }

// The index a value names: its leading number cut toward zero.
int indexOf(const QString& value) { return int(num::val(value)); }

} // namespace

const QStringList& albumStepKeys()
{
    static const QStringList keys = [] {
        QStringList k;
        for (const Key& key : kKeys)
            k << QString::fromLatin1(key.name);
        return k;
    }();
    return keys;
}

QList<script::StepItem> albumStepPlan(const QString& line)
{
    const QList<script::StepItem> items = script::splitParamLine(line);
    QString recorded;
    for (const script::StepItem& item : items)
        if (const Key* k = keyOf(item.key); k && k->kind == Kind::Unit)
            recorded = item.value.trimmed();
    const QString& prefUnit = Module1::pref_unit;
    const bool convert = isUnit(recorded) && isUnit(prefUnit) && recorded.compare(prefUnit, Qt::CaseInsensitive) != 0;

    QList<script::StepItem> plan;
    QList<script::StepItem> heldColour; // fill_col items waiting for the pop-up's item
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Key* k = keyOf(items[i].key);
        if (!k || k->kind == Kind::Unit)
            continue;
        script::StepItem item{QString::fromLatin1(k->name), Module1::decode_desc(items[i].value)};
        if (k->kind == Kind::Length && convert && endsInDigit(item.value))
            item.value = Module1::convert_units(item.value + recorded);
        const bool colourText = item.key == QLatin1String("fill_col");
        if (colourText) {
            const bool pickerFollows = std::any_of(items.begin() + i + 1, items.end(), [](const script::StepItem& s) {
                const Key* later = keyOf(s.key);
                return later && QLatin1String(later->name) == QLatin1String("fill_color_picker");
            });
            if (pickerFollows) {
                heldColour << item;
                continue;
            }
        }
        plan << item;
        if (item.key == QLatin1String("fill_color_picker")) {
            plan += heldColour;
            heldColour.clear();
        }
    }
    return plan;
}

QList<script::StepItem> albumStepItems(const AlbumWindow& w)
{
    QList<script::StepItem> items;
    for (const Key& k : kKeys) {
        const QString name = QString::fromLatin1(k.name);
        QString value;
        switch (k.kind) {
        case Kind::Text:
        case Kind::Length: value = step_items::clean(w.control<QLineEdit>(k.name)->text()); break;
        case Kind::Check: value = Module1::one_zero(w.control<QCheckBox>(k.name)->isChecked()); break;
        case Kind::Popup: value = QString::number(w.control<QComboBox>(k.name)->currentIndex()); break;
        case Kind::Mark: value = QString::number(w.st.opa_mark); break;
        case Kind::Unit: value = Module1::pref_unit; break;
        }
        items << script::StepItem{name, value};
    }
    return items;
}

void write_script(const AlbumWindow& w) { script::writeStep(QString::fromLatin1(kAlbumStepName), albumStepItems(w)); }

void applyAlbumStep(AlbumWindow& w, const QString& line)
{
    for (const script::StepItem& item : albumStepPlan(line)) {
        const Key* k = keyOf(item.key);
        const QByteArray name = item.key.toLatin1();
        switch (k->kind) {
        case Kind::Text:
        case Kind::Length: {
            auto* f = w.control<QLineEdit>(name.constData());
            ui::setText(f, item.value);
            f->repaint();
            break;
        }
        case Kind::Check: {
            auto* b = w.control<QCheckBox>(name.constData());
            ui::setChecked(b, Module1::true_false(item.value));
            b->repaint();
            break;
        }
        case Kind::Popup: {
            auto* p = w.control<QComboBox>(name.constData());
            const int row = indexOf(item.value);
            if (row < -1 || row >= p->count()) {
                script::noteReplayProblem(QStringLiteral("%1: no row %2").arg(item.key).arg(row));
                break;
            }
            ui::setIndex(p, row);
            p->repaint();
            break;
        }
        case Kind::Mark: {
            const int index = indexOf(item.value);
            QRadioButton* mark = w.opa_cnc.at(index);
            if (!mark) {
                script::noteReplayProblem(QStringLiteral("%1: no mark type %2").arg(item.key).arg(index));
                break;
            }
            ui::setChecked(mark, true);
            w.st.opa_mark = index;
            for (int i = 0; QRadioButton* b = w.opa_cnc.at(i); ++i)
                b->repaint();
            break;
        }
        case Kind::Unit: break;
        }
    }
}

void load_script(AlbumWindow& w) { applyAlbumStep(w, script::readStepLine()); }

} // namespace albums
