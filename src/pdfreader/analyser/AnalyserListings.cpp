// The analyser's raw search, object listings, page labels and the image and
// font inventories. The scans read the bytes as stored; each one moves
// forward on every step and stops at the end of the data.
#include "app/Module1_dict.h"
#include "app/Module1_rawpdf.h"
#include "pdfreader/ReaderText.h"
#include "pdfreader/analyser/AnalyserWindow.h"
#include "platform/ui/CellList.h"
#include "platform/ui/MacRoman.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QByteArray view(const std::string& s) { return QByteArray::fromRawData(s.data(), qsizetype(s.size())); }

QString searchText(const QLineEdit* f) { return f->text(); }

} // namespace

void AnalyserWindow::setList(const QStringList& headings, const QList<int>& widths)
{
    objects_list->removeAllRows();
    objects_list->setColumnCount(int(headings.size()));
    objects_list->setHorizontalHeaderLabels(headings);
    for (int i = 0; i < widths.size(); ++i)
        objects_list->setColumnWidth(i, widths[i]);
}

void AnalyserWindow::searchList()
{
    setList({QStringLiteral("String"), QStringLiteral("Location")}, {100});
}

void AnalyserWindow::showHit(long long at)
{
    set_pos->setText(QString::number(at));
    nchar->clear();
}

void AnalyserWindow::PushButton22_Action()
{
    searchList();
    showHit(Module1::string_search(view(reader.mb), searchText(search), 0));
}

void AnalyserWindow::PushButton19_Action()
{
    searchList();
    showHit(Module1::string_search_rev(view(reader.mb), searchText(search), 0));
}

void AnalyserWindow::PushButton21_Action()
{
    searchList();
    const long long size = static_cast<long long>(reader.mb.size());
    const long long start = static_cast<long long>(pdfreader::text::leading_number(set_pos->text().toStdString())
                                                   + double(searchText(search).size()));
    showHit(start < 0 || start >= size ? -1 : Module1::string_search(view(reader.mb), searchText(search), start));
}

void AnalyserWindow::PushButton20_Action()
{
    searchList();
    const long long size = static_cast<long long>(reader.mb.size());
    const long long from = pdfreader::text::leading_int(set_pos->text().toStdString());
    // A position outside the data finds nothing (0 searches from the end).
    showHit(from < 0 || from >= size ? -1 : Module1::string_search_rev(view(reader.mb), searchText(search), from));
}

bool AnalyserWindow::set_pos_KeyDown(const QString& key)
{
    if (!key.isEmpty() && key.at(0).unicode() == 13) {
        search->clear();
        nchar->clear();
    }
    return false;
}

void AnalyserWindow::PushButton24_Action()
{
    searchList();
    const QString t = searchText(search);
    const QByteArray buf = view(reader.mb);
    for (qsizetype p = 0; !t.isEmpty();) {
        p = Module1::string_search(buf, t, p);
        if (p < 0)
            break;
        objects_list->addRow({t, QString::number(p)});
        p += t.size();
    }
    nchar->clear();
}

void AnalyserWindow::scanObjects(const std::function<void(const std::string& number, long long line, const QByteArray& obj)>& each)
{
    const QByteArray buf = view(reader.mb);
    const qsizetype size = buf.size();
    for (qsizetype g = 0; g < size;) {
        const qsizetype h = Module1::string_search(buf, QStringLiteral("obj"), g);
        if (h < 0)
            break;
        qsizetype l = h;
        while (l > 0 && static_cast<unsigned char>(buf[l - 1]) >= 32)
            --l;
        const std::string header(buf.constData() + l, size_t(h - l));
        // "endobj" is sought behind this header, so two objects on one line
        // are each bounded by their own end; without one the object runs to
        // the end of the data.
        const qsizetype e = Module1::string_search(buf, QStringLiteral("endobj"), h + 3);
        const qsizetype stop = e < 0 ? size : std::min(size, e + 7);
        const std::string trimmed = pdfreader::text::single_space(header);
        each(trimmed.substr(0, trimmed.find(' ')), l, QByteArray::fromRawData(buf.constData() + l, stop - l));
        g = e < 0 ? size : e + 6;
    }
}

void AnalyserWindow::PushButton25_Action()
{
    setList({QStringLiteral("Object No."), QStringLiteral("Object Type & Subtype"), QStringLiteral("Location")}, {100, 150});
    scanObjects([this](const std::string& number, long long line, const QByteArray& obj) {
        QString type = Module1::get_property(obj, QStringLiteral("Type"));
        const QString sub = Module1::get_property(obj, QStringLiteral("Subtype"));
        if (!sub.isEmpty())
            type = type.isEmpty() ? sub : type + QStringLiteral(", ") + sub;
        objects_list->addRow({QString::fromStdString(number), type, QString::number(line)});
    });
    nchar->clear();
    no_of_objects->setText(QString::number(objects_list->rowCount()));
    image_count->clear();
    font_count->clear();
}

void AnalyserWindow::PushButton26_Action()
{
    reader.get_page_objects(pdfreader::text::leading_int(nchar->text().toStdString()));
    objects_list->removeAllRows();
    for (const long long n : reader.page_objects)
        objects_list->addRow({QString::number(n)});
}

void AnalyserWindow::PushButton33_Action()
{
    reader.xobjects.clear();
    setList({QStringLiteral("Object No."), QStringLiteral("Image Color Space"), QStringLiteral("Width Px"),
             QStringLiteral("Height Px"), QStringLiteral("Pages")},
            {80, 150, 65, 65, 100});
    scanObjects([this](const std::string& number, long long, const QByteArray& obj) {
        const QString type = Module1::get_property(obj, QStringLiteral("Type"));
        const QString sub = Module1::get_property(obj, QStringLiteral("Subtype"));
        const bool image = sub.compare(QStringLiteral("/Image"), Qt::CaseInsensitive) == 0;
        if (type.compare(QStringLiteral("/XObject"), Qt::CaseInsensitive) == 0 && !image)
            reader.xobjects.push_back(pdfreader::text::leading_int(number));
        if (!image)
            return;
        QString space = Module1::get_property(obj, QStringLiteral("ColorSpace"));
        const qsizetype r = space.indexOf(QStringLiteral(" 0 R"));
        if (r >= 0) {
            qsizetype d = r;
            while (d > 0 && space.at(d - 1).isDigit())
                --d;
            const std::string target = reader.get_object(space.mid(d, r - d).toLongLong());
            const QByteArray c = Module1::get_object_content(view(target));
            space = ui::macRomanText(c.toStdString());
        }
        const std::string pages = reader.get_image_pages(number);
        if (pages.empty())
            return;
        objects_list->addRow({QString::fromStdString(number), space, Module1::get_property(obj, QStringLiteral("Width")),
                              Module1::get_property(obj, QStringLiteral("Height")), QString::fromStdString(pages)});
    });
    nchar->clear();
    image_count->setText(QStringLiteral("Image Count : ") + QString::number(objects_list->rowCount()));
    font_count->clear();
    no_of_objects->clear();
}

void AnalyserWindow::PushButton34_Action()
{
    reader.xobjects.clear();
    setList({QStringLiteral("Object No."), QStringLiteral("Font")}, {100});
    scanObjects([this](const std::string& number, long long, const QByteArray& obj) {
        if (Module1::get_property(obj, QStringLiteral("Type")).compare(QStringLiteral("/FontDescriptor"), Qt::CaseInsensitive) != 0)
            return;
        QString name = Module1::get_property(obj, QStringLiteral("FontName"));
        name.remove(QLatin1Char('/'));
        const qsizetype plus = name.indexOf(QLatin1Char('+'));
        if (plus >= 0)
            name = name.mid(plus + 1);
        objects_list->addRow({QString::fromStdString(number), name});
    });
    font_count->setText(QString::number(objects_list->rowCount()));
    image_count->clear();
    no_of_objects->clear();
}

void AnalyserWindow::PushButton27_Action()
{
    const QString value = Module1::single_space(Module1::get_property(view(reader.root_object), QStringLiteral("PageLabels")));
    if (!value.contains(QStringLiteral("0 R"))) {
        content->clear();
        return;
    }
    std::string tree = reader.get_object(value.section(QLatin1Char(' '), 0, 0).toLongLong());
    for (const std::string& ref : reader.get_obj_refs(tree)) {
        const std::string target = reader.get_object(pdfreader::text::leading_int(ref.substr(1)));
        const QByteArray inner = Module1::get_object_content(view(target));
        const std::string from = ref + " 0 R";
        const std::string to(inner.constData(), size_t(inner.size()));
        // Replace left to right; what was inserted is not searched again.
        for (size_t at = tree.find(from); at != std::string::npos; at = tree.find(from, at + to.size()))
            tree.replace(at, from.size(), to);
    }
    showRaw(Module1::get_object_content(view(tree)).toStdString());
}
