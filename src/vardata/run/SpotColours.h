// The spot colours of one variable-data run. The run reads "spot.txt" once
// (elements::readSpotFile) and hands the colours here. create_spot, called
// after every page the run appends, makes each colour's DeviceN colour space
// (the colour as its one colorant, device CMYK as alternate, the CMYK mix as
// tint transform) with a Separation colour space of the same name attached,
// once per output document. An element colour "S-" + name is painted with
// handle(name).
//
// The name -> handle table belongs to the output document: beginDocument
// empties it, so a later document never gets the handles of an earlier one.
// A DeviceN space the engine refuses stops the making for that document: that
// colour and the ones after it get no handle. Names are handed to the engine
// as they stand; the engine writes them as PDF names.
#pragma once

#include "vardata/elements/SpotFile.h"

#include <QHash>
#include <QList>
#include <QString>

class PdfEngine;

namespace vardata::run {

class SpotColours
{
public:
    explicit SpotColours(QList<elements::SpotColour> colours = {});

    // A new output document begins.
    void beginDocument();
    // Makes the colour spaces in the engine's output document, the first
    // time it is called since beginDocument; later calls change nothing.
    void create_spot(PdfEngine& engine);
    // The DeviceN colour space of a spot colour in the current document (the
    // first colour of that name, letter case ignored); -1 when there is none.
    int handle(const QString& name) const;

    const QList<elements::SpotColour>& colours() const { return m_colours; }

private:
    QList<elements::SpotColour> m_colours;
    QHash<QString, int> m_handles;
    bool m_made = false;
};

} // namespace vardata::run
