#include "albums/run/JobHooks.h"

#include "platform/ui/JobRegistry.h"
#include "platform/ui/JobStatus.h"

namespace albums {

JobHooks::JobHooks(Wiring wiring) : m_wiring(std::move(wiring)) {}

JobHooks::JobHooks(ui::JobStatus& status)
{
    ui::JobStatus* s = &status;
    m_wiring.ask = [s](const QString& q) { return s->ask(q); };
    m_wiring.cancelled = [s] { return s->cancelled(); };
    m_wiring.progress = [s](qint64 delta) {
        if (delta == 0)
            s->setProgress(0);
        else
            s->addProgress(delta);
    };
    m_wiring.callOnUiThread = [](const std::function<void()>& f) { return ui::callOnUiThread(f); };
    m_wiring.output = [s](const QString& path) { s->setOutput(path); };
}

bool JobHooks::ask(const QString& question)
{
    const bool yes = !m_wiring.ask || m_wiring.ask(question);
    if (!yes)
        m_declined = true;
    return yes;
}

void JobHooks::progress()
{
    if (m_wiring.progress)
        m_wiring.progress(1);
}

void JobHooks::resetProgress()
{
    if (m_wiring.progress)
        m_wiring.progress(0);
}

bool JobHooks::cancelled() const { return m_wiring.cancelled && m_wiring.cancelled(); }

bool JobHooks::callOnUiThread(const std::function<void()>& f)
{
    if (m_wiring.callOnUiThread)
        return m_wiring.callOnUiThread(f);
    f();
    return true;
}

void JobHooks::writing(const QString& path)
{
    m_underWay = path;
    if (m_wiring.output)
        m_wiring.output(path);
}

void JobHooks::written() { m_underWay.clear(); }

} // namespace albums
