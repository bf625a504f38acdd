#include "StepProtocol.h"

#include "app/MainMenu.h"
#include "app/Module1.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

namespace script {

namespace {
QStringList& problems()
{
    static QStringList p;
    return p;
}
} // namespace

bool recording() { return Module1::run_mode == QLatin1String("n"); }
bool replaying() { return Module1::run_mode == QLatin1String("r"); }

QString readStepLine() { return Module1::script_file.readLine(); }

void writeStep(const QString& windowName, const QList<StepItem>& items)
{
    record_script_lines({windowName, joinParamLine(items)});
}

QTimer* makeTimer1(QWidget* window, QAbstractButton* scriptButton)
{
    auto* t = new QTimer(window);
    t->setObjectName(QStringLiteral("Timer1"));
    t->setSingleShot(true);
    t->setInterval(100);
    QPointer<QAbstractButton> button(scriptButton);
    QObject::connect(t, &QTimer::timeout, window, [button] {
        if (button && replaying())
            button->click();
    });
    return t;
}

void noteReplayProblem(const QString& text)
{
    if (replaying())
        problems() << text;
}

QStringList takeReplayProblems()
{
    QStringList out;
    out.swap(problems());
    return out;
}

} // namespace script
