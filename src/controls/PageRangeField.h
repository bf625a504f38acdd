// Common base of the page-range fields: a one-line field whose key-released
// shortcuts replace the whole text by a word, and whose `pages` expands the text.
#pragma once

#include "PageRangeText.h"

#include <QLineEdit>

class PageRangeField : public QLineEdit
{
    Q_OBJECT
public:
    struct Shortcut
    {
        QChar key;    // lower case; the upper-case key acts the same
        QString word; // the text put in the field
    };

    // The expansion of the field's text for a document of `count` pages
    // (see pagerange::expand); reads the text each time, changes nothing. A
    // text listing too many pages selects none and says so in a message.
    QString pages(int count) const;

    // The field's own key-released handling: a shortcut key replaces the text.
    void Event_KeyUp(const QString& key);

protected:
    PageRangeField(QWidget* parent, pagerange::Flavour flavour, QList<Shortcut> shortcuts);
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    pagerange::Flavour m_flavour;
    QList<Shortcut> m_shortcuts;
};
