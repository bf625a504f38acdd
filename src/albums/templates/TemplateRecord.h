// Album job templates on the album window: building a template block from
// the window's options, applying a stored block back over them, the factory
// values of a new job, the template pop-up's choice, and "Save / Replace
// Template" / "Delete". Keys and kinds: TemplateKeys.h.
//
// Applying sets each control as a user's change, in block order, so the
// controls' own handlers run; three keys differ so that a template comes back
// as saved: "fill_col" gives the custom fill colour (no CMYK dialog is asked),
// "fit_page" takes its value without running the page fit (the stored sizes
// stay), and "cut_stack" is applied after "duplex" and "fit_page".
#pragma once

#include <QString>

namespace albums {
class AlbumWindow;
}

namespace albums::templates {

QString buildTemplate(const AlbumWindow& w, const QString& name);
// Applies the lines of `block` whose name is `name` (case ignored).
void applyTemplate(AlbumWindow& w, const QString& name, const QString& block);
// The factory values of a new job (TemplateKeys.h, startValues).
void load_new(AlbumWindow& w);
// The stored block of `name` (first match) over the options; "" gives load_new.
void load_defaults(AlbumWindow& w, const QString& name);
// A row of the template pop-up chosen: a new job from the factory values
// (row 0) or from the chosen template or format.
void set_names_Change(AlbumWindow& w);
void save_template_Action(AlbumWindow& w);
void delete_template_Action(AlbumWindow& w);

void installTemplateHandlers(AlbumWindow& w);

} // namespace albums::templates
