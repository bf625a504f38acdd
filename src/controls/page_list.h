// Page-range field with the full language: progressions ("1,3,..."), the
// empty text for every page, and the shortcut keys o, e, r and b.
#pragma once

#include "PageRangeField.h"

class page_list : public PageRangeField
{
    Q_OBJECT
public:
    explicit page_list(QWidget* parent = nullptr);
};
