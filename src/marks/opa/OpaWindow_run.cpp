// The registration-mark window's run: files from the run button (dialog or
// drop), each read whole into the window's reader and marked by the
// rewriter, the closing message, and the replayed step.
#include "marks/opa/OpaWindow.h"

#include "app/Module1.h"
#include "marks/opa/OpaRewriter.h"
#include "platform/ui/DialogService.h"
#include "script/StepProtocol.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

void OpaWindow::do_action()
{
    if (!opa::rewriterAvailable()) {
        ui::dialogs().message(QStringLiteral("OPA and CNC marking is not available yet."));
        return;
    }
    const opa::Rewriter& rw = opa::rewriter();
    const QStringList files = Module1::files; // the run never changes the list
    int written = 0;
    QString lastOutput;
    for (qsizetype i = 0; i < files.size(); ++i) {
        pdf_in = files[i];
        pdf_file->clear();
        if (pdf_in.isEmpty())
            return;
        pdf_file->setText(QFileInfo(pdf_in).fileName());
        pdf_file->repaint();
        action_button->setText(QStringLiteral("Reading PDF"));
        action_button->repaint();
        bool ok = false;
        QFile f(pdf_in);
        if (!f.open(QIODevice::ReadOnly)) {
            ui::dialogs().message(QStringLiteral("Unable to read ") + QFileInfo(pdf_in).fileName());
        } else {
            const QByteArray bytes = f.readAll();
            reader.blank();
            reader.mb.assign(bytes.constData(), size_t(bytes.size()));
            pdf_out.clear();
            ok = rw.analyze(*this) && rw.write_pdf(*this);
        }
        if (ok) {
            ++written;
            lastOutput = pdf_out;
            if (i == files.size() - 1 && !script::replaying()) {
                if (files.size() > 1)
                    ui::dialogs().message(QString::number(written) + QStringLiteral(" files marked."));
                else
                    ui::dialogs().message(QFileInfo(pdf_out).fileName() + QStringLiteral(" file created."));
            }
        }
        action_button->setText(idleCaption());
        action_button->repaint();
        progress->setValue(0);
        progress->setVisible(false);
        reader.blank();
    }
    pdf_file->clear(); // in every run mode
    endRun(lastOutput);
}
