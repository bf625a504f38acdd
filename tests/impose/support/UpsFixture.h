// A multiple-copies window for tests: opened offscreen with a clean Module1,
// its runs recorded instead of imposing.
#pragma once

#include "FormTest.h"
#include "impose/multiple_copies/UpsWindow.h"

// The window with its run replaced by a record of the files and options it was given.
class RecordingUps : public UpsWindow
{
public:
    void do_action() override
    {
        runs << Module1::files;
        options << collectOptions();
    }
    QList<QStringList> runs;
    QList<UpsOptions> options;
};

class UpsTest : public FormTest
{
protected:
    // Built only: no opening, so no handler has run.
    RecordingUps* built()
    {
        auto* w = new RecordingUps;
        m_windows << w;
        return w;
    }
    // A freshly built and opened window (not shown).
    RecordingUps* open()
    {
        RecordingUps* w = built();
        w->Event_Open();
        return w;
    }
};
