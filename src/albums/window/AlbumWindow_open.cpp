// Opening and closing the album window and its twin, the controls by name,
// and the drops on the spread list.
#include "albums/window/AlbumWindow.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "platform/ui/CellList.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/JobRegistry.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

#include <stdexcept>

namespace albums {

namespace {

const QColor kGrey(128, 128, 128);

QStringList firstCells(const AlbumWindow& w, const char* list)
{
    const auto* l = w.control<ui::CellList>(list);
    QStringList out;
    for (int r = 0; r < l->rowCount(); ++r)
        out << l->cell(r, 0);
    return out;
}

// New rows for a pop-up, none chosen; then `row` is chosen as a change is
// (its handler runs when `row` is not -1).
void refill(QComboBox* popup, const QStringList& rows, int row)
{
    {
        const QSignalBlocker block(popup);
        popup->clear();
        popup->addItems(rows);
        popup->setCurrentIndex(-1);
    }
    ui::setIndex(popup, row);
}

// Until the album settings are read by their own handler: what reading them
// does when there is no settings file.
void readDefaultsWithoutFile(AlbumWindow& w)
{
    Module1::album_format_name.clear();
    Module1::album_format_val.clear();
    refill(w.control<QComboBox>("set_names"), {QStringLiteral("Album Format")}, 0);
}

// Until the template picker has its own handler: what choosing "Album Format"
// does to the image list and the job values.
void chooseAlbumFormat(AlbumWindow& w)
{
    w.control<ui::CellList>("file_list")->removeAllRows();
    Module1::files.clear();
    w.st.total_pages = 0;
    w.control<QLabel>("total")->setText(QStringLiteral("0"));
    w.fire(QStringLiteral("load_new"));
}

} // namespace

void AlbumWindow::Event_Open()
{
    // 1. No job yet.
    thread_timer->stop();
    progress->setVisible(false);
    // 2.
    copyright_label->setText(Module1::copyright);
    // 3. Drops: the spread list takes the window's image types, bg_name JPEG
    // files, no other control any.
    auto* images = control<ui::CellList>("file_list");
    images->setDropExtensions(variant().extensions());
    images->setDropHandsEveryFile(true);
    ui::setDropExtensions(control<QWidget>("bg_name"), extensionsOf(QStringLiteral("image/jpeg")));
    // 4.
    ui::setChecked(control<QCheckBox>("combine_jpegs"), true);
    ui::setChecked(control<QCheckBox>("split_jpeg"), false);
    // 5. The page information keeps its row order (a heading press never sorts).
    control<ui::CellList>("var_list")->setSortingEnabled(false);
    // 6. Every unit label, hidden and disabled ones too, up to the first index without one.
    for (int i = 0; QLabel* unit = unit_label.at(i); ++i)
        unit->setText(Module1::pref_unit);
    // 7.
    ui::setText(control<QLineEdit>("bind_margin"), QString());
    ui::setText(control<QLineEdit>("desc_margin"), QString());
    ui::setChecked(control<QCheckBox>("centre_image"), false);
    // 8. Bar code sizes; the album settings may replace them (step 10).
    ui::setText(control<QLineEdit>("bc_w"), Module1::convert_units(QStringLiteral("30mm")));
    ui::setText(control<QLineEdit>("bc_h"), Module1::convert_units(QStringLiteral("10mm")));
    ui::setText(control<QLineEdit>("bc_s"), Module1::convert_units(QStringLiteral("25mm")));
    // 9. Before step 10: the built-in job values read the default quality.
    st.default_quality = 90;
    ui::setText(control<QLineEdit>("max_quality"), QString::number(st.default_quality));
    // A replay put its step's files into Module1::files; step 10 empties that
    // list, so they are kept aside for the step's run.
    const bool replay = script::replaying();
    const QStringList stepFiles = replay ? Module1::files : QStringList();
    // 10. Album settings, then the first template row: the built-in job values.
    if (hasHandler(QStringLiteral("read_defaults")))
        fire(QStringLiteral("read_defaults"));
    else
        readDefaultsWithoutFile(*this);
    if (!hasHandler(QStringLiteral("set_names_Change")))
        chooseAlbumFormat(*this);
    // 11. No registration marks; their fields shown, still disabled.
    ui::setChecked(opa_cnc.at(0), true);
    for (int i = 8; i <= 11; ++i) {
        ui::setCaptionColor(unit_label.at(i), kGrey);
        unit_label.at(i)->setVisible(true);
    }
    for (const char* shown : {"opa_dia", "s_margin", "t_margin", "w_margin", "ex_pages"})
        control<QWidget>(shown)->setVisible(true);
    // 12. Substrates, one empty selection each.
    st.paper = firstCells(*this, "substrate_list");
    st.psel = QStringList(st.paper.size(), QString());
    // 13.
    if (auto* p = control<QComboBox>("substrate_picker"); p->count() > 0)
        ui::setIndex(p, 0);
    st.lamination = firstCells(*this, "lamination_list");
    if (auto* p = control<QComboBox>("lamination_picker"); p->count() > 0)
        ui::setIndex(p, 0);
    // 14. Fonts: the default font chosen, none when it is not installed.
    refill(control<QComboBox>("font_name"), Module1::fonts, int(Module1::fonts.indexOf(Module1::default_font)));
    refill(control<QComboBox>("font_type"), Module1::font_types, Module1::font_types.isEmpty() ? -1 : 0);
    // 15.
    st.last_folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // 16. Last, so the step's values win.
    if (replay) {
        if (hasHandler(QStringLiteral("load_script")))
            fire(QStringLiteral("load_script"));
        else
            script::readStepLine(); // the step's line is read so the replay stays in step
        Module1::files = stepFiles; // for script_button
    }
    TabPanel1->setCurrentIndex(0);
    Timer1->start();
}

void AlbumWindow::Event_Close()
{
    thread_timer->stop();
    // Only a window destroyed while its job runs gets here with the job
    // running: the job is cancelled, its questions answered "NO".
    if (m_job && m_job->isRunning())
        m_job->status().abandon();
    ModuleWindow::Event_Close();
}

bool AlbumWindow::CancelClose()
{
    if (!jobRunning())
        return false;
    if (m_closing != Closing::Cancelled) {
        m_closing = Closing::Cancelled;
        m_job->status().abandon();
    }
    // The timer sees the end and closes the window.
    if (!thread_timer->isActive())
        thread_timer->start();
    return true;
}

void AlbumWindow::closeWhenJobEnds()
{
    if (!jobRunning()) {
        close();
        return;
    }
    if (m_closing == Closing::None)
        m_closing = Closing::AfterJob;
}

void AlbumWindow::closeAfterEnd()
{
    thread_timer->stop();
    clearProgress();
    m_closing = Closing::None;
    close();
}

void controlError(const QWidget* window, const QString& name, const char* wanted)
{
    const QObject* found = window->findChild<QObject*>(name);
    if (!found)
        throw std::logic_error(("no control " + name + " in " + window->objectName()).toStdString());
    throw std::logic_error(("type-cast error: " + name + " in " + window->objectName() + " is a "
                            + QString::fromLatin1(found->metaObject()->className()) + ", not a "
                            + QString::fromLatin1(wanted))
                               .toStdString());
}

void installOpeningHandlers(AlbumWindow& w)
{
    AlbumWindow* win = &w;
    w.control<ui::CellList>("file_list")->filesDropped = [win](const QStringList& paths) {
        const QStringList taken = win->variant().takeDropped(paths);
        if (!taken.isEmpty())
            win->fire(QStringLiteral("file_list_DropObject"), taken);
    };
    installTwinHandlers(w);
}

} // namespace albums
