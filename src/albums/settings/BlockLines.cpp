#include "albums/settings/BlockLines.h"

namespace albums::settings {

BlockLine parseBlockLine(const QString& line)
{
    const QChar sep = line.contains(QLatin1Char('*')) ? QLatin1Char('*') : QLatin1Char(':');
    const QStringList f = line.split(sep);
    return {f.value(0), f.value(1), f.value(2)};
}

QString starForm(const QString& line)
{
    if (line.contains(QLatin1Char('*')) || !line.contains(QLatin1Char(':')))
        return line;
    QString s = line;
    s.replace(QLatin1Char(':'), QLatin1Char('*'));
    return s;
}

QString blockName(const QString& line) { return line.section(QLatin1Char('*'), 0, 0); }

void BlockGatherer::add(const QString& line)
{
    const QString name = blockName(line);
    if (m_open && name.compare(m_name, Qt::CaseInsensitive) == 0) {
        m_block += QLatin1Char('\r') + line;
        return;
    }
    finish();
    m_open = true;
    m_name = name;
    m_block = line;
    names << name;
}

void BlockGatherer::finish()
{
    if (!m_open)
        return;
    blocks << m_block;
    m_open = false;
    m_block.clear();
}

int findName(const QStringList& names, const QString& name)
{
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace albums::settings
