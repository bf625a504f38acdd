// The text effect rows of a variable-data run, one writer each (their
// headers tell the cells): "Text Circle" (CircleText.h), "Text Swing"
// (SwingText.h), "Text Split" (SplitText.h), "Text Random" (RandomText.h),
// "Text Vertical" (VerticalText.h), "Text Para" (ParagraphText.h), "Text
// Clip" (ClipText.h), "Text Fill" (FillText.h), "Text Repeat"
// (RepeatText.h). They share the text rows' font styles, width measure,
// texts and paint (EffectStyle.h).
//
// Every effect but "Text Clip" leaves the graphics state as it found it
// (some leave their font set). Problems go to the row's log line and the run
// goes on: "Spot colour <name> not found" (that colour is not set), "Text
// length exceeds <capacity>" (Random), "ASCII <code> Glyph missing in
// <font>" (Para).
#pragma once

namespace vardata::run {
class ElementWriters;
}

namespace vardata::writers {

void registerEffectWriters(run::ElementWriters& table);

} // namespace vardata::writers
