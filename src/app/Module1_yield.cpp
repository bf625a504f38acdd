#include "Module1_yield.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace Module1 {

namespace {
std::function<void()>& yieldCheck()
{
    static std::function<void()> check; // the user-interface thread's only
    return check;
}
} // namespace

void yield_pass()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (const std::function<void()> check = yieldCheck())
            check();
    } else {
        QThread::yieldCurrentThread();
    }
}

std::function<void()> set_yield_check(std::function<void()> check)
{
    return std::exchange(yieldCheck(), std::move(check));
}

} // namespace Module1
