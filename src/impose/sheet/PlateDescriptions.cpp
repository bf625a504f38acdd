#include "impose/sheet/PlateDescriptions.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "controls/ControlsDialogs.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSaveFile>

namespace impose {

QString descriptionRecord(const QString& job, const QString& plate)
{
    return job + QLatin1Char('|') + plate;
}

Descriptions parseDescriptions(const QString& content)
{
    qsizetype end = content.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const QString line = end < 0 ? content : content.left(end);
    return {line.section(QLatin1Char('|'), 0, 0), line.section(QLatin1Char('|'), 1, 1)};
}

void editInTextInput(QLineEdit* field)
{
    Module1::get_input_text = field->text();
    const QVariantMap out = ui::dialogs().runDialog(
        QStringLiteral("get_input"), {{QStringLiteral("get_input_text"), Module1::get_input_text}});
    Module1::get_input_text =
        out.value(QStringLiteral("get_input_text"), Module1::get_input_text).toString();
    ui::setText(field, Module1::get_input_text);
}

void saveDescriptions(const QString& job, const QString& plate)
{
    const QString path = Module1::plate_desc_folder;
    if (!path.isEmpty() && QFileInfo::exists(path)
        && !Module1::confirm(QStringLiteral("Replace existing description ?")))
        return;
    // Written beside the old file and renamed over it, so a failed write
    // leaves the saved description as it was.
    QSaveFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::WriteOnly)
        || f.write(descriptionRecord(job, plate).toUtf8()) < 0 || !f.commit()) {
        ui::dialogs().message(QStringLiteral("Unable to save description."));
        return;
    }
}

void loadDescriptions(QLineEdit* job, QLineEdit* plate, const QComboBox* plateNames)
{
    const QString path = Module1::plate_desc_folder;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        ui::dialogs().message(QStringLiteral("Saved description not available."));
        return;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ui::dialogs().message(QStringLiteral("Unable to read the saved description."));
        return;
    }
    const Descriptions d = parseDescriptions(QString::fromUtf8(f.readAll()));
    f.close();

    ui::setText(job, fill_variables(d.job, QStringLiteral("Data for Job Description")));
    Module1::var_text_title = QStringLiteral("Data for Plate Description");
    if (plateNames->currentText().compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
        return;
    ui::setText(plate, fill_variables(d.plate, Module1::var_text_title));
}

} // namespace impose
