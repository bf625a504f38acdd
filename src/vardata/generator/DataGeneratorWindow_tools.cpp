// The buttons of the data-file tools: the files come from dialogs, the work
// from DataToolsFiles, the message goes to the dialog service.
#include "vardata/generator/DataGeneratorWindow.h"

#include "app/FileTypes1.h"
#include "app/Numbers.h"
#include "platform/ui/DialogService.h"
#include "vardata/generator/DataToolsFiles.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

namespace fs = std::filesystem;

fs::path toPath(const QString& path)
{
    const QByteArray utf8 = path.toUtf8();
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()), std::size_t(utf8.size())));
}

std::vector<fs::path> toPaths(const QStringList& paths)
{
    std::vector<fs::path> out;
    for (const QString& p : paths)
        out.push_back(toPath(p));
    return out;
}

QString textFilter() { return FileTypes1::Text().filter(); }

// One text file from the open dialog; empty when cancelled.
QString openOne(const QString& title)
{
    return ui::dialogs().openFiles(title, {}, textFilter(), false).value(0);
}

QString saveAs(const QString& proposedName)
{
    return ui::dialogs().saveFile(QStringLiteral("Save As"), {}, proposedName, textFilter(), {});
}

// Shows a tool's message; an empty one (stopped by an answer) shows nothing.
void report(const std::string& message)
{
    if (!message.empty())
        ui::dialogs().message(QString::fromUtf8(message.data(), qsizetype(message.size())));
}

datatools::Question confirmation()
{
    return [](const std::string& q) { return ui::dialogs().confirm(QString::fromUtf8(q.data(), qsizetype(q.size()))); };
}

// The whole number a field holds: the number its text begins with, cut toward
// zero, kept within the range of a 32-bit count.
long long wholeNumber(const QLineEdit* field)
{
    return static_cast<long long>(std::clamp(std::trunc(num::val(field->text())), -2147483647.0, 2147483647.0));
}

// A count field below 1 is refused with a message naming it.
bool atLeastOne(const QLineEdit* field, const QString& caption)
{
    if (wholeNumber(field) >= 1)
        return true;
    ui::dialogs().message(caption + QStringLiteral(" should be at least 1."));
    return false;
}

} // namespace

void DataGeneratorWindow::combine(char separator)
{
    const QStringList files =
        ui::dialogs().openFiles(QStringLiteral("Select Files to combine"), {}, textFilter(), true);
    if (files.isEmpty())
        return;
    const std::vector<fs::path> inputs = toPaths(files);
    if (const std::string bad = datatools::unreadable(inputs); !bad.empty()) {
        report(bad);
        return;
    }
    const QString out = saveAs(QStringLiteral("datac.txt"));
    if (out.isEmpty())
        return;
    report(separator ? datatools::combineFiles(inputs, toPath(out), separator)
                   : datatools::appendFiles(inputs, toPath(out)));
}

void DataGeneratorWindow::PushButton6_Action() { combine('\t'); }

void DataGeneratorWindow::PushButton15_Action() { combine('\r'); }

void DataGeneratorWindow::PushButton7_Action() { combine(0); }

void DataGeneratorWindow::PushButton8_Action()
{
    if (!atLeastOne(cards_page, QStringLiteral("Cards / Page")) || !atLeastOne(Pages_set, QStringLiteral("Pages / Set")))
        return;
    const QString in = openOne({});
    if (in.isEmpty())
        return;
    const QString out = saveAs(QStringLiteral("data.txt"));
    if (out.isEmpty())
        return;
    const datatools::CollateOptions options{wholeNumber(cards_page), wholeNumber(Pages_set), page_wise->isChecked()};
    report(datatools::collateFile(toPath(in), toPath(out), options, confirmation()));
}

void DataGeneratorWindow::PushButton9_Action()
{
    if (!atLeastOne(per_file, QStringLiteral("Cards / File")))
        return;
    const QString in = openOne({});
    if (in.isEmpty())
        return;
    const datatools::SplitOptions options{wholeNumber(per_file), include_start->isChecked()};
    report(datatools::splitFile(toPath(in), options, confirmation()));
}

void DataGeneratorWindow::PushButton10_Action()
{
    const QString in = openOne({});
    if (!in.isEmpty())
        report(datatools::lineToTabFile(toPath(in), wholeNumber(num_line)));
}

void DataGeneratorWindow::PushButton11_Action()
{
    const QString in = openOne({});
    if (!in.isEmpty())
        report(datatools::tabToLineFile(toPath(in), blanks->isChecked(), line_separator->isChecked()));
}

void DataGeneratorWindow::PushButton13_Action()
{
    const QString in = openOne({});
    if (!in.isEmpty())
        report(datatools::numberToTabFile(toPath(in)));
}
