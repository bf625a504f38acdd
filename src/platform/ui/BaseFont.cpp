#include "BaseFont.h"

#include <QWidget>

namespace ui {

QFont baseFont(int pixels)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                   QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setWeight(QFont::Normal);
    f.setStyle(QFont::StyleNormal);
    f.setUnderline(false);
    f.setStrikeOut(false);
    f.setStretch(QFont::Unstretched);
    f.setCapitalization(QFont::MixedCase);
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    f.setWordSpacing(0);
    f.setResolveMask(QFont::AllPropertiesResolved);
    return f;
}

void useBaseFont(QWidget* window) { window->setFont(baseFont()); }

void setFontSize(QWidget* control, int size)
{
    const QFont now = control->font();
    QFont f = baseFont(size);
    f.setWeight(now.weight());
    f.setItalic(now.italic());
    control->setFont(f);
}

} // namespace ui
