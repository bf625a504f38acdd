// An album window whose writers are stand-ins that keep the job they were
// given and end at once, with a list of album rows made in place.
#pragma once

#include "AlbumListFixture.h"
#include "albums/list/AlbumRows.h"
#include "albums/window/AlbumListView.h"
#include "albums/window/AlbumWindow_list.h"
#include "platform/ui/JobRegistry.h"

#include <QFileInfo>
#include <QMutex>
#include <QTimer>

#include <memory>

class AlbumRunTest : public AlbumListTest
{
protected:
    struct Seen
    {
        QMutex mutex;
        QList<albums::AlbumJob> jobs;
        QStringList writers;
    };

    void SetUp() override
    {
        AlbumListTest::SetUp();
        seen = std::make_shared<Seen>();
    }
    void TearDown() override
    {
        if (w && w->currentJob())
            w->currentJob()->wait(10000);
        AlbumListTest::TearDown();
    }
    // The window opened, its timer fast, its writers the stand-ins.
    void open(const QString& name = "image_pdf")
    {
        build(true, name);
        useStandIns();
    }
    void useStandIns()
    {
        w->thread_timer->setInterval(5);
        for (const char* thread : {"album_hor", "album_ver"}) {
            std::shared_ptr<Seen> s = seen;
            const QString t = thread;
            w->setWriter(thread, [s, t](const albums::AlbumJob& job, PdfEngine&, albums::JobHooks&) {
                QMutexLocker lock(&s->mutex);
                s->jobs << job;
                s->writers << t;
                albums::AlbumResult r;
                r.pdf_out = "/out/" + job.album + ".pdf";
                r.album = job.album;
                for (int p = 1; p <= job.total_pages; ++p)
                    r.pdf_pages << QString::number(p);
                if (job.m_combine_jpegs)
                    r.files << r.pdf_out;
                else
                    for (const QString& f : job.files)
                        r.files << "/out/" + QFileInfo(f).completeBaseName() + ".pdf";
                return r;
            });
        }
    }
    // `n` image rows of 200 x 300 (rows listed in `warned` carry the warning
    // mark), numbered; Module1::files in step.
    void listRows(int n, const QList<int>& warned = {})
    {
        albums::AlbumRows rows;
        for (int i = 0; i < n; ++i) {
            const QString name = QString("p%1.jpg").arg(i + 1);
            albums::AlbumRow r({name, "200.00", "300.00", "300", "1", "", "200.00", "300.00", "300",
                                "/img/" + name, ""});
            r.bold = warned.contains(i);
            rows.append(r);
        }
        albums::showRows(*list(), rows);
        albums::showPages(*w);
        Module1::files = rows.files();
    }
    int jobsSeen()
    {
        QMutexLocker lock(&seen->mutex);
        return int(seen->jobs.size());
    }
    albums::AlbumJob lastJob()
    {
        QMutexLocker lock(&seen->mutex);
        return seen->jobs.isEmpty() ? albums::AlbumJob{} : seen->jobs.last();
    }
    // Until the window has shown the end of its job.
    bool jobShown(int timeoutMs = 10000)
    {
        return QTest::qWaitFor([this] { return !w || (w->currentJob() && !w->currentJob()->isRunning()
                                                      && !w->thread_timer->isActive()); }, timeoutMs);
    }

    std::shared_ptr<Seen> seen;
};
