#include "page_list_only.h"

page_list_only::page_list_only(QWidget* parent)
    : PageRangeField(parent, pagerange::Flavour::Only, {{'a', "All"}, {'o', "Others"}})
{
}
