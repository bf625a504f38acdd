// The analyser's object lookup, cross-reference listing, stream decoding,
// ASCII85 and standard-copy commands.
#include "app/Module1_filters.h"
#include "pdfreader/ReaderText.h"
#include "pdfreader/StandardWriter.h"
#include "pdfreader/analyser/AnalyserWindow.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MacRoman.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdio>

namespace text = pdfreader::text;

void AnalyserWindow::PushButton7_Action()
{
    const long long n = text::leading_int(object_no->text().toStdString());
    const long long i = reader.indexOf(n);
    if (i >= 0 && reader.object_free[size_t(i)] == 'c') {
        for (size_t k = 0; k < reader.cob_nos.size(); ++k)
            if (reader.cob_nos[k] == n) {
                showRaw(reader.cob_obj[k]);
                return;
            }
        content->clear();
    } else if (i >= 0 && reader.object_free[size_t(i)] == 'f') {
        content->setPlainText(QStringLiteral("Free Object"));
        return;
    } else {
        nchar->clear();
        showRaw(reader.get_object(n));
    }
    if (!content->toPlainText().isEmpty())
        return;
    search->setText(object_no->text() + QStringLiteral(" 0 obj"));
    const long long at = text::search(reader.mb, search->text().toStdString(), 0);
    if (at < 0) {
        report("Object not found in file.");
        return;
    }
    set_pos->setText(QString::number(at));
    runRead();
}

void AnalyserWindow::PushButton6_Action()
{
    std::string out = "xref\r";
    const size_t count = reader.object_nos.size();
    char line[64];
    for (size_t start = 0; start < count;) {
        size_t end = start + 1;
        while (end < count && reader.object_nos[end] == reader.object_nos[end - 1] + 1)
            ++end;
        out += std::to_string(reader.object_nos[start]) + " " + std::to_string(end - start) + "\r";
        for (size_t k = start; k < end; ++k) {
            std::snprintf(line, sizeof line, "%010lld %05lld %c\r", reader.object_loc[k], reader.object_ver[k],
                          reader.object_free[k]);
            out += line;
        }
        start = end;
    }
    content->setPlainText(QString::fromLatin1(out.data(), qsizetype(out.size())));
}

bool AnalyserWindow::objects_list_CellClick(int row, int column)
{
    if (row < 0 || row >= objects_list->rowCount())
        return false;
    if (objects_list->columnCount() == 3) {
        search->setText(objects_list->cell(row, 0) + QStringLiteral(" 0 obj"));
        set_pos->setText(objects_list->cell(row, 2));
        nchar->clear();
        runRead();
    }
    // Only the image inventory has a fifth cell (the pages using the image).
    if (column == 0 && objects_list->columnCount() >= 5)
        ui::dialogs().message(objects_list->cell(row, 4));
    return false;
}

void AnalyserWindow::PushButton23_Action()
{
    const std::string& obj = reader.current_object;
    std::string filter = text::get_property(obj, "Filter");
    std::erase(filter, '[');
    std::erase(filter, ']');
    filter = text::single_space(filter);
    while (!filter.empty() && filter.front() == ' ')
        filter.erase(0, 1);
    while (!filter.empty() && filter.back() == ' ')
        filter.pop_back();
    if (filter.empty()) {
        report("This is not an encoded object.");
        return;
    }
    if (QString::fromStdString(filter).compare(QStringLiteral("/FlateDecode"), Qt::CaseInsensitive) != 0) {
        report(filter + " encoded file. Cannot be decoded.");
        return;
    }
    const long long size = static_cast<long long>(obj.size());
    const long long s = text::search_plain(obj, "stream", 0);
    const long long e = s < 0 ? -1 : text::search_plain(obj, "endstream", s + 6);
    if (s < 0 || e < 0) {
        report("This is not an encoded object.");
        return;
    }
    long long first = s + 6;
    while (first < size && static_cast<unsigned char>(obj[size_t(first)]) <= 32)
        ++first;
    long long last = e - 1;
    while (last >= first && static_cast<unsigned char>(obj[size_t(last)]) <= 32)
        --last;
    const QByteArray data = last >= first ? QByteArray(obj.data() + first, qsizetype(last - first + 1)) : QByteArray();
    const QByteArray out = Module1::inflate(data, kDecodeLimit);
    showRaw(std::string(out.constData(), size_t(out.size())));
    decode_length->setText(QString::number(content->toPlainText().size()));
}

namespace {

QByteArray bytesOf(const QPlainTextEdit* e)
{
    const std::string b = ui::macRomanBytes(e->toPlainText());
    return QByteArray(b.data(), qsizetype(b.size()));
}

} // namespace

void AnalyserWindow::PushButton29_Action()
{
    const QByteArray r = Module1::ascii85_encode(bytesOf(content));
    showRaw(r.toStdString());
}

void AnalyserWindow::PushButton30_Action()
{
    const QByteArray r = Module1::ascii85_decode(bytesOf(content));
    showRaw(r.toStdString());
}

void AnalyserWindow::PushButton31_Action()
{
    const QByteArray r = Module1::ascii85_encode_old(bytesOf(content));
    showRaw(r.toStdString());
}

void AnalyserWindow::PushButton32_Action()
{
    const QByteArray r = Module1::ascii85_decode_old(bytesOf(content));
    showRaw(r.toStdString());
}

void AnalyserWindow::std_pdf_Action()
{
    // The copy goes beside the file its tables were read from; after a
    // cancelled selection or a read without analysis there is none.
    if (pdf_in.isEmpty() || m_analysed != pdf_in) {
        ui::dialogs().message(QStringLiteral("Select and analyse a PDF file before creating its standard version."));
        return;
    }
    std::string out, error;
    if (!pdfreader::write_pdf(reader, pdf_in.toStdString(), &out, &error)) {
        report(error);
        return;
    }
    pdf_out = QString::fromStdString(out);
    ui::dialogs().message(QStringLiteral("Standard version ") + QFileInfo(pdf_out).fileName() + QStringLiteral(" creaed."));
    std_pdf->setVisible(false);
}
