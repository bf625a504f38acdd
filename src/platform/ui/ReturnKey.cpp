#include "ReturnKey.h"

#include <QLineEdit>
#include <QVariant>

namespace ui {

namespace {
constexpr const char* kReturnHandler = "tvReturnHandler";
}

void onReturn(QLineEdit* field, std::function<void()> handler)
{
    field->setProperty(kReturnHandler, true);
    QObject::connect(field, &QLineEdit::returnPressed, field, std::move(handler));
}

bool hasReturnHandler(const QWidget* field) { return field->property(kReturnHandler).toBool(); }

} // namespace ui
