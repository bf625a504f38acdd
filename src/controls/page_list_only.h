// Page-range field without progressions: "Others" selects every page, the empty
// text selects none (its expansion is empty); shortcut keys a and o.
#pragma once

#include "PageRangeField.h"

class page_list_only : public PageRangeField
{
    Q_OBJECT
public:
    explicit page_list_only(QWidget* parent = nullptr);
};
