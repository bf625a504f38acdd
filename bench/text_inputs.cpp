// Benchmark: typed and stored texts on large inputs. Loading a 630 KB script
// full of distinct {variables}, a repeat() value at and beyond its cap, and
// 14 KB page-range texts in both page-range readers. Each case runs in a
// child process so its peak memory is its own.
//
// Usage: bench_text_inputs
#include "app/Module1_pages.h"
#include "controls/PageRangeText.h"
#include "script/ScriptDocument.h"
#include "platform/ui/CellList.h"
#include "script/ScriptFormat.h"

#include <QApplication>

#include <QElapsedTimer>
#include <QStringList>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

// A script of `steps` steps whose parameter lines each name 100 new variables.
QStringList bigScript(int steps)
{
    QStringList lines;
    int n = 0;
    for (int i = 0; i < steps; ++i) {
        QString p = "job_desc~";
        for (int k = 0; k < 100; ++k)
            p += QString("{v%1}").arg(n++);
        lines << "ups" << p;
    }
    return lines;
}

QString repeatedRanges(int times) { return QStringList(QList<QString>(times, "1-10000")).join(','); }

void measure(const char* what, const std::function<qsizetype()>& work)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        QElapsedTimer t;
        t.start();
        const qsizetype size = work();
        const double s = double(t.nsecsElapsed()) / 1e9;
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        std::printf("%-58s %9.3f s %9.1f MB peak  (result %lld)\n", what, s, double(ru.ru_maxrss) / 1024,
                    (long long)size);
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

} // namespace

int main()
{
    const QStringList script = bigScript(800);
    qsizetype bytes = 0;
    for (const QString& l : script)
        bytes += l.toUtf8().size() + 1;
    std::printf("script: %lld bytes, %lld lines\n", (long long)bytes, (long long)script.size());
    measure("load script (80,000 distinct variables)",
            [&] { return script::readForLoad(script).variables.size(); });
    // The yardstick: the same names collected by searching the list each time.
    measure("  the same names by list search (the earlier way)", [&] {
        QStringList found;
        for (int i = 1; i < script.size(); i += 2)
            for (const QString& name : [&] {
                     QStringList names;
                     script::collectVariables(script[i], names);
                     return names;
                 }())
                if (!found.contains(name))
                    found << name;
        return found.size();
    });

    measure("variables listed in the script window's table", [&] {
        int argc = 1;
        char name[] = "bench";
        char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const QStringList vars = script::readForLoad(script).variables;
        ui::CellList list(nullptr, {"Variable", "Value"});
        for (const QString& v : vars)
            list.addRow({v, QString()});
        return qsizetype(list.rowCount());
    });

    const QString item(99, QChar('7'));
    measure("repeat(99 chars, 10000): at the cap",
            [&] { return script::expandRepeat("repeat(" + item + ",10000)").size(); });
    measure("repeat(5000 chars, 1000000): refused",
            [&] {
                bool tooLong = false;
                script::expandRepeat("repeat(" + QString(5000, QChar('7')) + ",1000000)", &tooLong);
                return qsizetype(tooLong);
            });

    const QString huge = repeatedRanges(1750); // 14 KB
    const QString atCap = repeatedRanges(100);
    std::printf("range texts: %lld and %lld characters\n", (long long)huge.size(), (long long)atCap.size());
    measure("Module1::get_page_list, 14 KB of 1-10000: refused",
            [&] { return Module1::get_page_list(huge, 10000).size(); });
    measure("Module1::get_page_list, 100 x 1-10000: 1,000,000 pages",
            [&] { return Module1::get_page_list(atCap, 10000).size(); });
    measure("pagerange::expand, 14 KB of 1-10000: refused",
            [&] { return pagerange::expand(huge, 10000, pagerange::Flavour::Full).size(); });
    measure("pagerange::expand, 100 x 1-10000: 1,000,000 pages",
            [&] { return pagerange::expand(atCap, 10000, pagerange::Flavour::Full).size(); });
    return 0;
}
