// The split window's settings as the split writer reads them: a snapshot of
// the form taken when a run starts. Lengths are texts in Module1::pref_unit.
#pragma once

#include <QString>
#include <QStringList>

namespace page_split {

enum ValueType { Parts = 0, Percentage = 1, Value = 2 };

struct SplitOptions
{
    int val_type = Parts;
    // One text per part, in order. "?" and "-?" are rest parts; a text
    // beginning with "-" is a part left out (it keeps its room, gives no page).
    QStringList parts{QStringLiteral("1"), QStringLiteral("1")};
    bool horizontal = true;     // hor_ver: parts side by side across the page
    bool firstDirection = true; // direction[0]: "L-R" across, "B-T" down
    QString olap = QStringLiteral("0");   // overlap
    QString margin = QStringLiteral("0"); // caption margin below each page
    QString font_size = QStringLiteral("10");
    QString desc; // caption with [filename], [date], [page]
    bool cover = false;
    bool allPages = true; // sides "All Pages"
    QString pg_no;        // page-range text of the pages to split
    bool ignore_other_pages = false;
};

// "?" or "-?".
bool isRestPart(const QString& part);
// Number of rest parts.
int restPartCount(const QStringList& parts);

} // namespace page_split
