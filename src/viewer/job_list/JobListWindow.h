// The job-listing window "list_pdf": PDFs dropped or chosen become priced job
// rows with a printed job report (tab "LIST PDF"); the substrate stock is
// carried from report to report in "ostock.txt" (tab "STOCK").
#pragma once

#include "viewer/job_list/JobCosting.h"
#include "window_kit/ModuleWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace ui {
class CellList;
}

class JobListWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    JobListWindow();

    void Event_Open();

    void help_button_Action() override;

    // ---- Job list
    void intake(const QStringList& paths);
    void file_list_DropObject(const QStringList& paths);
    void PushButton4_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void PushButton5_Action();
    bool file_list_CellClick(int row, int column);
    void file_list_CellTextChange(int row, int column);
    void pages_per_side_TextChange();
    void duplex_Action();

    // ---- Costing
    void do_calc();
    void load_rate();
    void get_value();
    bool rate_box_CellClick(int row, int column);
    void rate_box_CellTextChange(int row, int column);

    // ---- Report
    void do_action() override;

    // ---- Stock
    bool stock_CellClick(int row, int column);
    void stock_CellTextChange(int row, int column);
    void PushButton6_Action();
    void PushButton7_Action();
    void PushButton8_Action();
    void PushButton9_Action();
    void PushButton10_Action();
    void PushButton11_Action();
    void stock_cal();
    void list_stock();

    // The stock file SAVE and CLEAR act on: the one GET STOCK read, else the
    // place `jobs` chooses.
    QString stockFile() const;
    // Rows of the list: the job rows (before the substrate summary).
    job_list::Rows jobRows() const;
    job_list::Rows allRows(const ui::CellList* list) const;

    // ---- Properties
    int crow = 0;
    QStringList rate_type;
    QList<double> rate;
    QStringList ptype;
    QList<double> pqty;
    QString pdf_out;
    QString ostock_folder;
    bool open_ok = false;
    int job_count = 0;        // job rows at the top of file_list
    bool stock_read = false;  // GET STOCK chose ostock_folder

    // ---- Controls
    QTabWidget* TabPanel1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QPushButton* PushButton5 = nullptr;
    QLineEdit* pages_per_side = nullptr;
    QCheckBox* duplex = nullptr;
    ui::CellList* file_list = nullptr;
    QLabel* total_pdfs = nullptr;
    QLabel* total_sides = nullptr;
    QLabel* total_pages = nullptr;
    QLabel* total_sheets = nullptr;
    QLabel* total_value = nullptr;
    ui::CellList* rate_box = nullptr;
    QCheckBox* jobs = nullptr;
    QPushButton* PushButton6 = nullptr;
    QPushButton* PushButton7 = nullptr;
    QPushButton* PushButton8 = nullptr;
    QPushButton* PushButton9 = nullptr;
    QPushButton* PushButton10 = nullptr;
    QPushButton* PushButton11 = nullptr;
    QLineEdit* l_date = nullptr;
    QLineEdit* c_date = nullptr;
    ui::CellList* stock = nullptr;

private:
    void connectHandlers();
    void showTotals(const job_list::Totals& t);
    void setJobRows(const job_list::Rows& rows, const job_list::Rows& summary);
    bool ledgerFits();
};

// The open job-listing window, or a new one (nullptr before registration).
JobListWindow* list_pdf();
