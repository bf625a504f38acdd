// The handlers of the VIEW TEMPLATE tab: loading a template PDF (the "Select
// PDF" dialog, or a PDF dropped on that button or on the canvas), stepping
// through its pages, zooming and scrolling, the measure modes and the point
// fields, and clicks on the page that measure points, distances, angles and
// colours into the current element row; also "Use selected page as
// Template" of the VARIABLE SETTING tab.
//
// The preview keeps its own engine document (vardata/preview/
// TemplateDocument) while `viewing` is set; it never uses the shared engine,
// so it stays usable while a run writes. The canvas is the viewer's page
// canvas; the handlers keep the window's preview fields (`f.pdf_page`,
// `f.z_value`, `f.pc_x` ...) and the canvas shows them.
#pragma once

class VariableDataWindow;

namespace vardata {

// Installs the tab's handlers on the window by name; the window calls it once.
void bindTemplateTab(VariableDataWindow& w);

// Closing the window: when a template is shown, its document is discarded,
// `viewing` cleared and the navigation disabled.
void closeTemplatePreview(VariableDataWindow& w);

} // namespace vardata
