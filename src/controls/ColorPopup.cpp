#include "ColorPopup.h"

#include "app/Module1.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

QList<ColorPopup::Row> ColorPopup::namedColours()
{
    return {{"Black", "0 0 0 1"},   {"White", "0 0 0 0"},    {"Red", "0 1 1 0"},
            {"Green", "1 0 1 0"},   {"Blue", "1 1 0 0"},     {"Cyan", "1 0 0 0"},
            {"Magenta", "0 1 0 0"}, {"Yellow", "0 0 1 0"},   {"Gray 20", "0 0 0 .2"},
            {"Gray 50", "0 0 0 .5"}, {"Custom", "0 0 0 0"},  {"Gradient", "Gradient"},
            {"Random", "Random"}};
}

ColorPopup::ColorPopup(QWidget* parent, const QList<Row>& rows) : QComboBox(parent)
{
    for (const Row& r : rows) {
        m_name << r.name;
        m_value << r.value;
    }
    const QSignalBlocker block(this);
    clear();
    addItems(m_name);
    setCurrentIndex(0);
    m_last = m_value.value(0);
}

QString ColorPopup::color_value(int row)
{
    if (row < 0 || row >= m_name.size())
        return {};
    if (m_name[row] != "Custom")
        return m_last = m_value[row];
    if (Module1::run_mode.compare("r", Qt::CaseInsensitive) == 0)
        return {};
    const QVariantMap out = ui::dialogs().runDialog("cmyk_values", {});
    if (out.value("accepted").toBool() && !out.value("cmyk").toString().isEmpty())
        m_last = out.value("cmyk").toString();
    return m_last;
}

void ColorPopup::set_color(const QString& name)
{
    int row = -1;
    for (int i = 0; i < m_name.size() && row < 0; ++i)
        if (m_name[i].compare(name, Qt::CaseInsensitive) == 0)
            row = i;
    ui::setIndex(this, row);
}
