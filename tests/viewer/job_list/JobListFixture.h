// The job-listing window's tests: an engine and a default font in Module1, a
// fresh folder, PDFs of a given page count, the text of report pages.
#pragma once

#include "PdfFixtures.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "platform/pdf/PdfEngine.h"
#include "viewer/job_list/JobListWindow.h"
#include "viewer/job_list/JobReports.h"
#include "viewer/job_list/StockLedger.h"

#include <QDir>
#include <QPushButton>
#include <QPointer>
#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

class JobListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileTypes1::_Initialize();
        Module1::reset();
        Module1::default_font = "Helvetica";
        Module1::copyright = "Notice line";
        Module1::pref_unit = "mm";
        Module1::pdfo = std::make_shared<PdfEngine>();
        dir = testenv::freshFolder("joblist");
        job_list::setJobsVolume(QDir(dir).filePath("Volumes/Jobs"));
    }
    void TearDown() override
    {
        for (QPointer<JobListWindow>& w : m_windows)
            delete w.data();
        Module1::reset();
    }

    JobListWindow* open()
    {
        auto* w = new JobListWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }

    QString pdf(const QString& name, int pages)
    {
        const QString path = QDir(dir).filePath(name);
        EXPECT_TRUE(pdffix::writePdf(path, std::vector<pdffix::PageSpec>(size_t(pages))));
        return path;
    }

    // Every word of a page with its box in points from the page's top left.
    struct Word
    {
        QString text;
        double x, y, w;
    };
    static std::vector<Word> words(const QString& file, int page)
    {
        std::vector<Word> out;
        std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(file.toStdString()));
        if (!doc)
            return out;
        std::unique_ptr<poppler::page> p(doc->create_page(page - 1));
        if (!p)
            return out;
        for (const poppler::text_box& b : p->text_list()) {
            const auto u = b.text().to_utf8();
            out.push_back({QString::fromUtf8(u.data(), qsizetype(u.size())), b.bbox().x(),
                           b.bbox().y(), b.bbox().width()});
        }
        return out;
    }
    static QString text(const QString& file, int page)
    {
        QStringList t;
        for (const Word& w : words(file, page))
            t << w.text;
        return t.join(' ');
    }

    QString dir;
    QList<QPointer<JobListWindow>> m_windows;
};
