// The job and plate descriptions of the imposition windows: edited in the Text
// Input dialog, and saved to and loaded from "plate_desc.txt" in the settings
// folder (Module1::plate_desc_folder).
//
// The file holds one record, UTF-8, with no line end: the job description,
// "|", the plate description, each unchanged. Reading takes the first line
// only: the job description is the text before its first "|" (the whole line
// without one), the plate description the text between the first and the
// second "|" (empty without one).
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

namespace impose {

struct Descriptions
{
    QString job;
    QString plate;
};

QString descriptionRecord(const QString& job, const QString& plate);
// The two descriptions of a file's content (its first line).
Descriptions parseDescriptions(const QString& content);

// Opens the field's text in the Text Input dialog; "OK" puts the edited text in.
void editInTextInput(QLineEdit* field);

// "Save Desc.": asks before replacing the file; "Unable to save description."
// when it cannot be written (an older file then stays as it was).
void saveDescriptions(const QString& job, const QString& plate);

// "Load Desc.": fills `job` and, unless `plateNames` shows "None", `plate`;
// each text holding a "{" first goes through the Variable Input Form.
// "Saved description not available." when there is no file.
void loadDescriptions(QLineEdit* job, QLineEdit* plate, const QComboBox* plateNames);

} // namespace impose
