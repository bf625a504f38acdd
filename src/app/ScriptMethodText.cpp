#include "ScriptMethodText.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>

namespace scripttext {

Kind kindOf(const QWidget* c)
{
    if (qobject_cast<const QLineEdit*>(c))
        return Kind::TextField;
    if (qobject_cast<const QCheckBox*>(c))
        return Kind::CheckBox;
    if (qobject_cast<const QRadioButton*>(c))
        return Kind::Radio;
    if (qobject_cast<const QComboBox*>(c))
        return Kind::PopUp;
    if (qobject_cast<const QAbstractItemView*>(c))
        return Kind::ListBox;
    return Kind::Other;
}

namespace {

// Controls whose children are Qt's own parts, not controls of the window.
bool isLeafControl(const QWidget* w)
{
    return kindOf(w) != Kind::Other || qobject_cast<const QAbstractButton*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w)
        || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTabBar*>(w);
}

void collect(const QObject* parent, QList<QWidget*>& out)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_"))
            out << w;
        if (!isLeafControl(w))
            collect(w, out);
    }
}

QString quoted(const QString& s)
{
    QString q = s;
    q.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + q + '"';
}

QString append(const QString& name, const QString& valueExpr)
{
    return "Module1::script_file_out.write(" + quoted(name + "~") + " + " + valueExpr
        + " + \"|\");";
}

QString refresh(const QString& name) { return name + "()->update();"; }

} // namespace

QList<QWidget*> controlsInOrder(const QWidget* window)
{
    QList<QWidget*> out;
    if (window)
        collect(window, out);
    return out;
}

QStringList writerLines(const QWidget* window)
{
    QStringList lines;
    for (const QWidget* c : controlsInOrder(window)) {
        const QString n = c->objectName();
        switch (kindOf(c)) {
        case Kind::TextField: lines << append(n, n + "()->text()"); break;
        case Kind::CheckBox:
        case Kind::Radio: lines << append(n, "Module1::one_zero(" + n + "()->isChecked())"); break;
        case Kind::PopUp: lines << append(n, "QString::number(" + n + "()->currentIndex())"); break;
        case Kind::ListBox: lines << n + "\tR"; break;
        case Kind::Other: break;
        }
    }
    return lines;
}

QStringList readerLines(const QWidget* window)
{
    QStringList lines{
        "int i = 0, n = 0;",
        "QString line, key, value; QStringList items;",
        "line = fin.readLine();",
        "items = line.split(\"|\");",
        "for (i = 0, n = int(items.size()); i < n; ++i) {",
        "key = items[i].section(\"~\", 0, 0);",
        "value = items[i].section(\"~\", 1, 1);",
        "value = Module1::decode_desc(value);",
        "if (false) {",
    };
    for (const QWidget* c : controlsInOrder(window)) {
        const QString n = c->objectName();
        lines << "} else if (key.compare(" + quoted(n) + ", Qt::CaseInsensitive) == 0) {";
        switch (kindOf(c)) {
        case Kind::TextField: lines << "ui::setText(" + n + "(), value);" << refresh(n); break;
        case Kind::CheckBox:
        case Kind::Radio:
            lines << "ui::setChecked(" + n + "(), Module1::true_false(value));" << refresh(n);
            break;
        case Kind::PopUp: lines << "ui::setIndex(" + n + "(), int(num::val(value)));" << refresh(n); break;
        case Kind::ListBox: lines << n + "\tR" << refresh(n); break;
        case Kind::Other: break;
        }
    }
    lines << "}" << "}";
    return lines;
}

} // namespace scripttext
