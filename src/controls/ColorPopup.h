// Common base of the colour pop-ups: a fixed list of named rows, each with its
// colour text ("0 0 0 1", "None", "Gradient" ...). The rows are filled when the
// control is built, with row 0 selected, before the holding window's opening.
//
// The "Custom" row asks for four ink values in the "cmyk_values" dialog each
// time its colour is asked for; while a script replays (run mode "r") it gives
// the empty text without asking, since the replay restores the colour itself.
// When the dialog is cancelled the pop-up gives the colour it gave last, so a
// cancelled "Custom" never leaves the window with an empty colour.
#pragma once

#include <QComboBox>
#include <QStringList>

class ColorPopup : public QComboBox
{
    Q_OBJECT
public:
    // The colour text of row `row`; the empty text for a row that does not exist.
    QString color_value(int row);
    // Selects the first row whose name equals `name` (letter case ignored), as a
    // choice by the user would; with no such row no row is selected.
    void set_color(const QString& name);

    const QStringList& cname() const { return m_name; }
    const QStringList& cvalue() const { return m_value; }

protected:
    struct Row
    {
        const char* name;
        const char* value;
    };
    // The rows "Black" to "Random" that both pop-ups offer, in this order.
    static QList<Row> namedColours();
    ColorPopup(QWidget* parent, const QList<Row>& rows);

private:
    QStringList m_name;
    QStringList m_value;
    QString m_last; // the colour given last
};
