// Points Module1::pdfo at a writer's engine for the length of a call, for the
// shared drawing helpers that work on pdfo (colour strip, page turns).
#pragma once

#include "app/Module1.h"
#include "platform/pdf/PdfEngine.h"

#include <memory>

namespace window_kit {

class EngineScope
{
public:
    explicit EngineScope(PdfEngine& e)
        : m_saved(Module1::pdfo)
    {
        if (Module1::pdfo.get() != &e)
            Module1::pdfo = std::shared_ptr<PdfEngine>(std::shared_ptr<PdfEngine>(), &e);
    }
    ~EngineScope() { Module1::pdfo = m_saved; }
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;

private:
    std::shared_ptr<PdfEngine> m_saved;
};

} // namespace window_kit
