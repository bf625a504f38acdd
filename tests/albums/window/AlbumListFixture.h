// An album window with images made for the test, and what its album list
// shows: columns, rows, styles, the page count.
#pragma once

#include "AlbumFixture.h"
#include "ImageFiles.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class AlbumListTest : public AlbumTest
{
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        dir = testenv::freshFolder("albumlist");
    }
    QString jpeg(const QString& name, int w, int h, double res)
    {
        return imagefiles::write(dir + "/" + name, "JPEG", w, h, res, res);
    }
    ui::CellList* list() { return c<ui::CellList>("file_list"); }
    QStringList column(int col, const char* listName = "file_list")
    {
        QStringList out;
        auto* l = c<ui::CellList>(listName);
        for (int r = 0; r < l->rowCount(); ++r)
            out << l->cell(r, col);
        return out;
    }
    QStringList row(int r, const char* listName = "file_list")
    {
        QStringList out;
        auto* l = c<ui::CellList>(listName);
        for (int col = 0; col < l->columnCount(); ++col)
            out << l->cell(r, col);
        return out;
    }
    bool bold(int r) { return list()->item(r, 1)->font().bold(); }
    bool italic(int r) { return list()->item(r, 10)->font().italic(); }
    QString total() { return c<QLabel>("total")->text(); }
    void tick(const char* box, bool on = true) { ui::setChecked(c<QCheckBox>(box), on); }
    void text(const char* field, const QString& t) { ui::setText(c<QLineEdit>(field), t); }
    // An album size typed while the list is empty ticks "Check Sizes" and
    // "Split Images"; a test of adding images without them clears both.
    void untickSizeRule()
    {
        tick("check_size", false);
        tick("split_jpeg", false);
    }
    void press(const char* button) { c<QPushButton>(button)->click(); }

    QString dir;
};
