#include "Module1_yield.h"

#include <QCoreApplication>
#include <QThread>

namespace Module1 {

void yield_pass()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    else
        QThread::yieldCurrentThread();
}

} // namespace Module1
