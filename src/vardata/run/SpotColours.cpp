#include "vardata/run/SpotColours.h"

#include "app/Module1_tints.h"
#include "platform/pdf/PdfEngine.h"

#include <algorithm>
#include <vector>

namespace vardata::run {

namespace {

// A fraction as a byte of the packed CMYK value, cut toward zero: 0.5 gives
// 127, 0.1 gives 25.
int byte(double fraction) { return int(std::clamp(fraction, 0.0, 1.0) * 255); }

} // namespace

SpotColours::SpotColours(QList<elements::SpotColour> colours) : m_colours(std::move(colours)) {}

void SpotColours::beginDocument()
{
    m_handles.clear();
    m_made = false;
}

void SpotColours::create_spot(PdfEngine& engine)
{
    if (m_made)
        return;
    m_made = true;
    for (const elements::SpotColour& s : m_colours) {
        QString tint;
        Module1::CreateBlendFunction(tint, {s.c, s.m, s.y, s.k});
        const int deviceN = engine.CreateDeviceNColorSpace({s.name}, tint, 1, -1);
        if (deviceN < 0)
            return;
        const int separation = engine.CreateSeparationCS(
            s.name, 1, -1, PdfEngine::CMYK(byte(s.c), byte(s.m), byte(s.y), byte(s.k)));
        engine.AddDeviceNSeparations(deviceN, {s.name}, std::vector<int>{separation});
        // The first colour of a name wins; names are found ignoring case.
        if (!m_handles.contains(s.name.toCaseFolded()))
            m_handles.insert(s.name.toCaseFolded(), deviceN);
    }
}

int SpotColours::handle(const QString& name) const { return m_handles.value(name.toCaseFolded(), -1); }

} // namespace vardata::run
