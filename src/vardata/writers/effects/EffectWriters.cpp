#include "vardata/writers/effects/EffectWriters.h"

#include "vardata/run/ElementWriters.h"
#include "vardata/writers/effects/CircleText.h"
#include "vardata/writers/effects/ClipText.h"
#include "vardata/writers/effects/FillText.h"
#include "vardata/writers/effects/ParagraphText.h"
#include "vardata/writers/effects/RandomText.h"
#include "vardata/writers/effects/RepeatText.h"
#include "vardata/writers/effects/SplitText.h"
#include "vardata/writers/effects/SwingText.h"
#include "vardata/writers/effects/VerticalText.h"

namespace vardata::writers {

void registerEffectWriters(run::ElementWriters& table)
{
    table.add(QStringLiteral("Text Circle"), write_var_ctext);
    table.add(QStringLiteral("Text Swing"), write_var_stext);
    table.add(QStringLiteral("Text Split"), write_var_sptext);
    table.add(QStringLiteral("Text Random"), write_var_rtext);
    table.add(QStringLiteral("Text Vertical"), write_var_vtext);
    table.add(QStringLiteral("Text Para"), write_var_ptext);
    table.add(QStringLiteral("Text Clip"), write_var_textclip);
    table.add(QStringLiteral("Text Fill"), write_var_textfill);
    table.add(QStringLiteral("Text Repeat"), write_var_textrepeat);
}

} // namespace vardata::writers
