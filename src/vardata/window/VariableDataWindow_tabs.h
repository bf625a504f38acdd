// What the tab handler files of the variable-data window share: binding a
// handler that takes no argument, and finding a tab's handler object again.
#pragma once

#include "vardata/window/VariableDataWindow.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace vardata {

// Binds `run` to the handler name, ignoring the event's argument.
inline void onEvent(VariableDataWindow& w, const QString& name, std::function<void()> run)
{
    w.setHandler(name, [run = std::move(run)](const QVariant&) { run(); });
}

// The tab object named `name` that a bind function made a child of the
// window; std::logic_error when the tab was never bound.
template <class Tab> Tab* boundTab(VariableDataWindow& w, const char* name)
{
    auto* tab = w.findChild<Tab*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!tab)
        throw std::logic_error(std::string(name) + " is not bound");
    return tab;
}

} // namespace vardata
