#include "page_list.h"

page_list::page_list(QWidget* parent)
    : PageRangeField(parent, pagerange::Flavour::Full,
                     {{'o', "Odd"}, {'e', "Even"}, {'r', "Right,Left"}, {'b', "Bottom,Top"}})
{
}
