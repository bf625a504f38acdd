#include "window_kit/FormControls.h"

#include "controls/page_list.h"
#include "platform/ui/Layout.h"
#include "platform/ui/CellList.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>

namespace form_controls {

void build(QWidget* window, const QList<Row>& rows, form_layout::Frame frame)
{
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("TabPanel1_page0"));
    if (!page)
        page = window;
    for (const Row& r : rows) {
        QWidget* parent = r.parent ? window->findChild<QGroupBox*>(QLatin1String(r.parent)) : page;
        const QString name = QString::fromLatin1(r.name);
        const QString caption = QString::fromUtf8(r.caption);
        QWidget* w = nullptr;
        switch (r.kind) {
        case Kind::Radio: {
            auto* b = ui::place<QRadioButton>(parent, name, caption, r.left, r.top, r.width,
                                              r.height);
            const QSignalBlocker block(b);
            b->setChecked(r.checked);
            w = b;
            break;
        }
        case Kind::Group:
            w = ui::place<QGroupBox>(parent, name, caption, r.left, r.top, r.width, r.height);
            break;
        case Kind::List: {
            auto* list = new ui::CellList(parent, {caption});
            list->setObjectName(name);
            list->setGeometry(r.left, r.top, r.width, r.height);
            list->setEditableColumn(0);
            list->setLastColumnFills();
            list->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
            w = list;
            break;
        }
        case Kind::PageField:
            w = ui::place<page_list>(parent, name, caption, r.left, r.top, r.width, r.height);
            break;
        }
        if (w && r.index >= 0)
            w->setProperty("tvIndex", r.index);
        if (w && frame == form_layout::Frame::Window)
            ui::setWindowPlace(w, QRect(r.left, r.top, r.width, r.height));
    }
}

} // namespace form_controls
