// Private state of PdfEngine, shared by the engine's own source files.
#pragma once

#include "PdfEngine.h"

struct PdfEngine::Impl
{
    PdfEngine::Error lastError;
    void fail(int code, const QString& text)
    {
        lastError.code = code;
        lastError.text = text;
    }
};
