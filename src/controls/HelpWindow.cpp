#include "HelpWindow.h"

#include "app/Module1.h"
#include "platform/ui/Layout.h"
#include "platform/ui/WindowRegistry.h"

#include <QLabel>
#include <QMap>
#include <QTextEdit>

HelpWindow::HelpWindow(const QString& name) : ui::Window(name)
{
    int top = 14;
    QString title;
    for (const help::HelpInfo& h : help::helpWindows())
        if (h.name == name) {
            top = h.textTop;
            title = h.title;
        }
    setWindowTitle(title);
    setFixedSize(600, 400);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    TextArea1 = ui::place<QTextEdit>(this, "TextArea1", QString(), 20, top, 560, 366);
    TextArea1->setReadOnly(true);
    TextArea1->setTabChangesFocus(true);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines wrap at the area's width: nothing is cut at the right edge.
    TextArea1->setLineWrapMode(QTextEdit::WidgetWidth);
    TextArea1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    ui::setStyleSheetKeepingFont(TextArea1, "QTextEdit { color: #000000; background: #FFFFFF; }");
    // The text keeps CR line ends; the area shows them as line breaks.
    TextArea1->setPlainText(help::helpText(name).replace('\r', '\n'));

    copyright_label = ui::place<QLabel>(this, "copyright_label", QString(), 439, 380, 141, 20);
    copyright_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    copyright_label->setTextInteractionFlags(Qt::NoTextInteraction);
}

void HelpWindow::Event_Open() { copyright_label->setText(Module1::copyright); }

namespace help {

const QList<HelpInfo>& helpWindows()
{
    static const QList<HelpInfo> list = {
        {"help_combine", "COMBINE - Help"},
        {"help_ups", "MULTIPLE COPIES - Help", 20},
        {"help_centre_pin", "CENTRE PIN & SECTIONS- Help"},
        {"help_single", "SINGLE COPY - Help", 20},
        {"help_split", "SPLIT - Help"},
        {"help_blank", "BLANK PAGE - Help"},
        {"help_join", "JOIN - Help", 20},
        {"help_resize", "RESIZE - Help"},
        {"help_page", "PAGES - Help"},
        {"help_add_text", "ADD TEXT - Help"},
        {"help_opa", "ADD OPA - Help"},
        {"help_pdf_info", "HELP PDF INFO - Help"},
        {"help_scale", "SCALE - Help"},
        {"help_tile", "TILE - Help"},
        {"help_defaults", "DEFAULTS - Help"},
        {"help_signature", "SiGNATURE - Help"},
        {"help_duplicate", "DUPLICATE - Help"},
        {"help_rotate", "ROTATE - Help"},
        {"help_ss_perfect", "EXTRACT - Help"},
        {"help_script", "DEFAULTS - Help"},
        {"help_shapes", "SHAPES - Help"},
        {"help_opacity", "OPACITY - Help", 20},
        {"help_variable_data", "VARIABLE DATA - Help"},
        {"help_blank_pdf", "BLANK PDF - Help"},
        {"help_data_generator", "DATA GENERATOR - Help"},
        {"help_manual", "MANUAL IMPOSITION - Help", 20},
        {"help_album_defaults", "ALBUM DEFAULTS - Help"},
        {"help_optimize_pdf", "OPTIMIZE PDF - Help"},
        {"help_labels", "LABELS - Help", 20},
    };
    return list;
}

namespace {

// Module window -> help window its HELP button opens.
const QMap<QString, QString>& openedBy()
{
    static const QMap<QString, QString> m = {
        {"combine", "help_combine"},          {"labels", "help_combine"},
        {"ups", "help_ups"},                  {"centre_pin", "help_centre_pin"},
        {"single_copy", "help_single"},       {"gang", "help_single"},
        {"split", "help_split"},              {"blank_page", "help_blank"},
        {"join", "help_join"},                {"resize", "help_resize"},
        {"page", "help_page"},                {"add_text", "help_add_text"},
        {"opa_marks", "help_opa"},            {"pdf_info", "help_pdf_info"},
        {"scale", "help_scale"},              {"tile", "help_tile"},
        {"defaults", "help_defaults"},        {"album_defaults", "help_defaults"},
        {"signature", "help_signature"},      {"duplicate", "help_duplicate"},
        {"rotate", "help_rotate"},            {"ss_perfect", "help_ss_perfect"},
        {"script", "help_script"},            {"shapes", "help_shapes"},
        {"opacity", "help_opacity"},          {"variable_data", "help_variable_data"},
        {"pdf_view", "help_variable_data"},   {"blank_pdf", "help_blank_pdf"},
        {"data_generator", "help_data_generator"}, {"manual", "help_manual"},
        {"optimize_pdf", "help_optimize_pdf"},
    };
    return m;
}

// Module window -> help window its close closes.
const QMap<QString, QString>& closedBy()
{
    static const QMap<QString, QString> m = {
        {"combine", "help_combine"},          {"ups", "help_ups"},
        {"centre_pin", "help_centre_pin"},    {"single_copy", "help_single"},
        {"gang", "help_single"},              {"split", "help_split"},
        {"blank_page", "help_blank"},         {"join", "help_join"},
        {"resize", "help_resize"},            {"page", "help_page"},
        {"add_text", "help_add_text"},        {"opa_marks", "help_opa"},
        {"pdf_info", "help_pdf_info"},        {"scale", "help_scale"},
        {"tile", "help_tile"},                {"defaults", "help_defaults"},
        {"signature", "help_signature"},      {"duplicate", "help_duplicate"},
        {"rotate", "help_rotate"},            {"ss_perfect", "help_ss_perfect"},
        {"script", "help_script"},            {"shapes", "help_shapes"},
        {"opacity", "help_opacity"},          {"variable_data", "help_variable_data"},
        {"pdf_view", "help_variable_data"},   {"data_generator", "help_data_generator"},
        {"manual", "help_manual"},            {"album_defaults", "help_album_defaults"},
        {"optimize_pdf", "help_optimize_pdf"}, {"labels", "help_labels"},
    };
    return m;
}

} // namespace

QString helpOpenedBy(const QString& moduleWindow) { return openedBy().value(moduleWindow); }
QString helpClosedBy(const QString& moduleWindow) { return closedBy().value(moduleWindow); }

void showHelp(const QString& moduleWindow)
{
    const QString name = helpOpenedBy(moduleWindow);
    if (name.isEmpty())
        return;
    if (QWidget* w = ui::window(name))
        ui::runModal(w);
}

void closeHelp(const QString& moduleWindow)
{
    const QString name = helpClosedBy(moduleWindow);
    if (name.isEmpty())
        return;
    if (QWidget* w = ui::existingWindow(name))
        w->close();
}

void registerHelpWindows()
{
    for (const HelpInfo& h : helpWindows()) {
        const QString name = h.name;
        ui::registerWindow(name, [name]() -> QWidget* {
            auto* w = new HelpWindow(name);
            w->Event_Open();
            return w;
        });
    }
}

} // namespace help
