// Checks that every caption of a window fits its box: label texts (word-
// wrapped ones by lines) and button texts, "&&" shown as one ampersand.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

inline void expectCaptionsFit(const QWidget* window)
{
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->text().isEmpty())
            continue;
        const QRect need = l->fontMetrics().boundingRect(
            QRect(0, 0, l->width(), 1000), (l->wordWrap() ? Qt::TextWordWrap : 0) | l->alignment(),
            l->text());
        EXPECT_LE(need.width(), l->width()) << l->objectName().toStdString();
        EXPECT_LE(need.height(), l->height() + 2) << l->objectName().toStdString();
    }
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty())
            continue;
        const int extra = qobject_cast<const QCheckBox*>(b) ? 22 : 6;
        QString t = b->text();
        EXPECT_LE(b->fontMetrics().horizontalAdvance(t.replace("&&", "&")) + extra, b->width())
            << b->objectName().toStdString();
    }
}
