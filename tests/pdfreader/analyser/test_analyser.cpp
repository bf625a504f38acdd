// The analyser window: intake, the analysis pass and its displays, object
// lookup, the cross-reference listing, stream decoding, ASCII85 and the
// standard copy, driven through the window's handlers offscreen.
#include "../MiniPdf.h"
#include "CaptionCheck.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "app/Module1_filters.h"
#include "pdfreader/analyser/AnalyserWindow.h"
#include "pdfreader/analyser/AnalyserWindows.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MacRoman.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>

namespace {

const std::string corpus =
    std::filesystem::path(__FILE__).parent_path().parent_path().string() + "/corpus/";

// Two pages (objects 3 and 4) under a classic table; extra objects are added
// by the caller before the table.
mini::Doc twoPages()
{
    mini::Doc d;
    d.obj(1, "<< /Type /Catalog /Pages 2 0 R >>");
    d.obj(2, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /MediaBox [0 0 595.28 841.89] >>");
    d.obj(3, "<< /Type /Page /Parent 2 0 R >>");
    d.obj(4, "<< /Type /Page /Parent 2 0 R >>");
    return d;
}

class AnalyserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = testenv::freshFolder(QStringLiteral("analyser"));
        Module1::pref_unit = QStringLiteral("mm");
        w = std::make_unique<AnalyserWindow>();
        w->Event_Open();
    }
    QString write(const QString& name, const std::string& bytes)
    {
        const QString p = QDir(dir).filePath(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes.data(), qsizetype(bytes.size()));
        return p;
    }
    // Drops the file and answers every message; returns the messages.
    QStringList drop(const QString& path)
    {
        ScriptedDialogs d;
        d.allowAnyMessages();
        w->action_button_DropObject({path});
        return d.messages();
    }
    QString content() const { return w->content->toPlainText(); }

    QString dir;
    std::unique_ptr<AnalyserWindow> w;
};

} // namespace

TEST_F(AnalyserTest, OpensEmptyAndIsRegistered)
{
    EXPECT_EQ(w->windowTitle(), "PDF Analyze");
    EXPECT_EQ(w->size(), QSize(900, 600));
    EXPECT_TRUE(w->std_pdf->isHidden());
    EXPECT_EQ(w->search->text(), "xref");
    EXPECT_EQ(w->objects_list->columnCount(), 2);
    expectCaptionsFit(w.get());
    registerPdfReaderWindows();
    EXPECT_TRUE(ui::windowAvailable("pdf_analyzer"));
}

TEST_F(AnalyserTest, NotAPdfBeforeAndAfterLoading)
{
    {
        ScriptedDialogs d;
        d.expectMessage("Not a valid pdfo.");
        EXPECT_FALSE(w->analyze());
    }
    EXPECT_EQ(drop(write("x.pdf", " %PDF-1.4\n")), QStringList{"Not a valid pdfo."});
    EXPECT_EQ(w->pdf_file->text(), "x.pdf");
    EXPECT_EQ(w->action_button->text(), "Reading PDF");
}

TEST_F(AnalyserTest, ClassicFileShowsPagesTrailerAndRoot)
{
    mini::Doc d = twoPages();
    // The trailer holds a nested dictionary: it ends at its own ">>".
    const std::string trailer = "<< /Size 5 /Root 1 0 R /Info << /A 1 >> >>";
    const long long x = d.table({"0 5", "0000000000 65535 f ", "{1} 00000 n ", "{2} 00000 n ", "{3} 00000 n ", "{4} 00000 n "}, trailer);
    // No line end between the offset and the end marker: "%" ends the number.
    const QString p = write("a.pdf", d.data + "startxref\n" + std::to_string(x) + "%%EOF");
    w->search->setText("x");
    w->set_pos->setText("3");
    EXPECT_TRUE(drop(p).isEmpty());
    EXPECT_EQ(w->display->text(), "Page size : 210.00 x 297.00 mm     Pages : 2");
    EXPECT_TRUE(content().contains("1\t3 0 R"));
    EXPECT_TRUE(content().contains("2\t4 0 R"));
    EXPECT_TRUE(w->std_pdf->isHidden());
    EXPECT_TRUE(w->search->text().isEmpty());
    EXPECT_TRUE(w->set_pos->text().isEmpty());
    w->PushButton3_Action();
    EXPECT_EQ(content(), QString::fromStdString(trailer));
    w->PushButton2_Action();
    EXPECT_TRUE(content().startsWith("1 0 obj"));
    // "Read" does nothing without a position, then reads through "endobj".
    w->content->setPlainText("keep");
    w->PushButton18_Action();
    EXPECT_EQ(content(), "keep");
    w->set_pos->setText(QString::number(d.at[3]));
    w->PushButton18_Action();
    EXPECT_TRUE(content().startsWith("3 0 obj") && content().endsWith("endobj"));
    EXPECT_EQ(w->set_pos->text().toLongLong(), d.at[3] + w->nchar->text().toLongLong());
}

TEST_F(AnalyserTest, OpenOnlyReadsWithoutAnalysis)
{
    mini::Doc d = twoPages();
    const QString p = write("a.pdf", d.finish(d.fullTable("/Root 1 0 R")));
    w->only_open->setChecked(true);
    EXPECT_TRUE(drop(p).isEmpty());
    EXPECT_TRUE(w->display->text().isEmpty());
    EXPECT_TRUE(w->reader.pages.empty());
    w->PushButton4_Action();
    EXPECT_EQ(w->reader.pages.size(), 2u);
}

TEST_F(AnalyserTest, XrefListingRunsAndEntries)
{
    mini::Doc d = twoPages();
    d.obj(5, "<< >>");
    d.obj(8, "<< >>");
    d.obj(9, "<< >>");
    const long long x = d.table({"0 6", "0000000000 65535 f ", "{1} 00000 n ", "{2} 00000 n ", "{3} 00000 n ", "{4} 00000 n ",
                                 "{5} 00000 n ", "8 2", "{8} 00000 n ", "{9} 00000 n "},
                                "<< /Size 10 /Root 1 0 R >>");
    drop(write("a.pdf", d.finish(x)));
    w->PushButton6_Action();
    // The pane shows each carriage return as a line break.
    const QStringList lines = content().split('\n');
    ASSERT_EQ(lines.size(), 12); // 11 lines and the empty text after the last one
    EXPECT_EQ(lines[0], "xref");
    EXPECT_EQ(lines[1], "0 6");
    EXPECT_EQ(lines[2], "0000000000 65535 f");
    EXPECT_EQ(lines[8], "8 2");
    char off[16];
    std::snprintf(off, sizeof off, "%010lld", d.at[9]);
    EXPECT_EQ(lines[10], QString(off) + " 00000 n");
}

TEST_F(AnalyserTest, GetObjectFromTablesFreeAndRawHeader)
{
    mini::Doc d = twoPages();
    d.obj(12, "<< /Only raw >>");
    d.obj(13, "<< /Body 112 0 obj >>");
    const long long x = d.table({"0 5", "0000000000 65535 f ", "{1} 00000 n ", "{2} 00000 n ", "{3} 00000 n ", "{4} 00000 n "},
                                "<< /Size 5 /Root 1 0 R >>");
    drop(write("a.pdf", d.finish(x)));

    w->object_no->setText("3");
    w->PushButton7_Action();
    EXPECT_TRUE(content().startsWith("3 0 obj"));
    w->object_no->setText("0");
    w->PushButton7_Action();
    EXPECT_EQ(content(), "Free Object");
    {
        // Not in the tables, found by its header in the raw bytes.
        ScriptedDialogs s;
        s.allowAnyMessages();
        w->object_no->setText("12");
        w->PushButton7_Action();
        ASSERT_EQ(s.messages().size(), 1);
        EXPECT_TRUE(s.messages()[0].contains("12"));
        EXPECT_EQ(content(), "12 0 obj\n<< /Only raw >>\nendobj");
        EXPECT_EQ(w->search->text(), "12 0 obj");
    }
    {
        // "112 0 obj" does not stand for 12's header.
        mini::Doc e = twoPages();
        e.obj(13, "<< /Body 112 0 obj >>");
        const long long ex = e.table({"0 5", "0000000000 65535 f ", "{1} 00000 n ", "{2} 00000 n ", "{3} 00000 n ",
                                      "{4} 00000 n "},
                                     "<< /Size 5 /Root 1 0 R >>");
        drop(write("b.pdf", e.finish(ex)));
        ScriptedDialogs s;
        s.allowAnyMessages();
        w->object_no->setText("12");
        w->PushButton7_Action();
        ASSERT_FALSE(s.messages().isEmpty());
        EXPECT_EQ(s.messages().last(), "Object not found in file.");
    }
}

TEST_F(AnalyserTest, ObjectFromAnObjectStream)
{
    drop(QString::fromStdString(corpus + "objstm.pdf"));
    ASSERT_FALSE(w->reader.cob_nos.empty());
    const long long n = w->reader.cob_nos.front();
    w->set_pos->setText("7");
    w->object_no->setText(QString::number(n));
    ScriptedDialogs s; // no message expected
    w->PushButton7_Action();
    EXPECT_EQ(content(), QString::fromStdString(w->reader.cob_obj.front()).replace('\r', '\n'));
    EXPECT_EQ(w->set_pos->text(), "7");
    EXPECT_FALSE(w->std_pdf->isHidden());
}

struct DecodeCase
{
    const char* filter;
    const char* message; // empty: decoded
};

class DecodeTest : public AnalyserTest, public ::testing::WithParamInterface<DecodeCase>
{};

TEST_P(DecodeTest, FilterTable)
{
    const std::string plain = "BT /F1 12 Tf (Hello) Tj ET";
    const std::string packed = mini::deflate(plain);
    const std::string f = GetParam().filter;
    w->reader.current_object = "5 0 obj\n<< " + (f.empty() ? std::string() : "/Filter " + f) + " /Length " +
                               std::to_string(packed.size()) + " >>\nstream\r\n" + packed + "\r\nendstream\nendobj";
    w->content->setPlainText("an earlier and much longer text than the result");
    w->decode_length->setText("99");
    ScriptedDialogs s;
    s.allowAnyMessages();
    w->PushButton23_Action();
    if (*GetParam().message) {
        EXPECT_EQ(s.messages(), QStringList{GetParam().message});
        EXPECT_EQ(w->decode_length->text(), "99");
    } else {
        EXPECT_TRUE(s.messages().isEmpty());
        EXPECT_EQ(content(), QString::fromStdString(plain));
        EXPECT_EQ(w->decode_length->text(), QString::number(plain.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Filters, DecodeTest,
                         ::testing::Values(DecodeCase{"/FlateDecode", ""}, DecodeCase{"[ /FlateDecode ]", ""},
                                           DecodeCase{"[/flatedecode]", ""},
                                           DecodeCase{"[/FlateDecode /DCTDecode]",
                                                      "/FlateDecode /DCTDecode encoded file. Cannot be decoded."},
                                           DecodeCase{"/DCTDecode", "/DCTDecode encoded file. Cannot be decoded."},
                                           DecodeCase{"", "This is not an encoded object."}));

TEST_F(AnalyserTest, DecodeOutputIsCapped)
{
    const std::string zeros(kDecodeLimit + 4096, '\0');
    const std::string packed = mini::deflate(zeros);
    w->reader.current_object = "5 0 obj\n<< /Filter /FlateDecode >>\nstream\n" + packed + "\nendstream\nendobj";
    w->PushButton23_Action();
    EXPECT_LE(w->decode_length->text().toLongLong(), kDecodeLimit);
}

TEST_F(AnalyserTest, Ascii85PairsRoundTrip)
{
    const QString text = QStringLiteral("Torvane text ") + QChar(0x00C4) + QChar(0x2122);
    for (auto [enc, dec] : {std::pair{&AnalyserWindow::PushButton29_Action, &AnalyserWindow::PushButton30_Action},
                            std::pair{&AnalyserWindow::PushButton31_Action, &AnalyserWindow::PushButton32_Action}}) {
        w->content->setPlainText(text);
        (w.get()->*enc)();
        EXPECT_NE(content(), text);
        (w.get()->*dec)();
        EXPECT_EQ(content(), text);
    }
    // Four zero bytes: "z" in the byte pair, five digits in the text pair.
    w->content->setPlainText(QString(4, QChar(0)));
    w->PushButton31_Action();
    EXPECT_EQ(content(), "z");
    w->content->setPlainText(QString(4, QChar(0)));
    w->PushButton29_Action();
    EXPECT_EQ(content(), "!!!!!");
}

TEST_F(AnalyserTest, StandardCopyOnlyAfterItWasWritten)
{
    const QString in = QDir(dir).filePath("report.pdf");
    QFile::copy(QString::fromStdString(corpus + "objstm.pdf"), in);
    drop(in);
    ASSERT_FALSE(w->std_pdf->isHidden());
    {
        ScriptedDialogs s;
        s.expectMessage("Standard version report_std.pdf creaed.");
        w->std_pdf_Action();
    }
    EXPECT_TRUE(w->std_pdf->isHidden());
    QPDF q;
    q.processFile(QDir(dir).filePath("report_std.pdf").toLocal8Bit().constData());
    EXPECT_EQ(q.getAllPages().size(), size_t(w->reader.pages.size()));

    // A folder where the copy should go: a failure naming the file, no success.
    w->analyze();
    QDir(dir).mkdir("report_std.pdf.d");
    const QString blocked = QDir(dir).filePath("sub");
    QDir().mkpath(blocked);
    const QString in2 = QDir(blocked).filePath("x.pdf");
    QFile::copy(in, in2);
    QDir().mkpath(QDir(blocked).filePath("x_std.pdf"));
    drop(in2);
    {
        ScriptedDialogs s;
        s.allowAnyMessages();
        w->std_pdf_Action();
        ASSERT_EQ(s.messages().size(), 1);
        EXPECT_TRUE(s.messages()[0].contains("x_std.pdf")) << s.messages()[0].toStdString();
        EXPECT_FALSE(s.messages()[0].contains("creaed"));
    }

    // After a cancelled "Select" the copy is refused.
    {
        ScriptedDialogs s;
        s.allowAnyMessages();
        s.expectOpenFiles({});
        w->PushButton16_Action();
        EXPECT_TRUE(w->pdf_file->text().isEmpty());
        w->std_pdf_Action();
        ASSERT_EQ(s.messages().size(), 1);
        EXPECT_FALSE(s.messages()[0].contains("creaed"));
    }
}

TEST_F(AnalyserTest, FirstColumnClickShowsOnlyAFifthCell)
{
    w->objects_list->addRow({"1", "10"});
    {
        ScriptedDialogs s; // no message
        EXPECT_FALSE(w->objects_list_CellClick(0, 0));
    }
    w->objects_list->setColumnCount(5);
    w->objects_list->removeAllRows();
    w->objects_list->addRow({"7", "/DeviceRGB", "10", "20", "1, 3"});
    ScriptedDialogs s;
    s.expectMessage("1, 3");
    w->objects_list_CellClick(0, 0);
    w->objects_list_CellClick(0, 1);
}

TEST(MacRoman, EveryByteIsOneCharacterAndComesBack)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString t = ui::macRomanText(all);
    EXPECT_EQ(t.size(), 256);
    EXPECT_EQ(t[0x80], QChar(0x00C4));
    EXPECT_EQ(ui::macRomanBytes(t), all);
}

// ---- Raw search, object listings and inventories

namespace {

// Three images: 10 and 11 on page 3, 12 on pages 4 and 5; fonts 20 and 21.
std::string inventoryFile()
{
    mini::Doc d;
    d.obj(1, "<< /Type /Catalog /Pages 2 0 R /PageLabels 30 0 R >>");
    d.obj(2, "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 /MediaBox [0 0 200 200] >>");
    d.obj(3, "<< /Type /Page /Parent 2 0 R /Resources << /XObject << /Im1 10 0 R /Im2 11 0 R >> >> >>");
    d.obj(4, "<< /Type /Page /Parent 2 0 R /Resources << /XObject << /Im3 12 0 R >> >> >>");
    d.obj(5, "<< /Type /Page /Parent 2 0 R /Resources << /XObject << /Im3 12 0 R >> >> >>");
    d.obj(9, "[/ICCBased 8 0 R]");
    d.stream(10, "/Type /XObject /Subtype /Image /Width 4 /Height 2 /ColorSpace /DeviceRGB /BitsPerComponent 8", "abc");
    d.stream(11, "/Type /XObject /Subtype /Image /Width 1 /Height 1 /ColorSpace 9 0 R /BitsPerComponent 8", "a");
    d.stream(12, "/Type /XObject /Subtype /Image /Width 3 /Height 3 /ColorSpace /DeviceGray /BitsPerComponent 8", "abc");
    d.stream(13, "/Type /XObject /Subtype /Image /Width 3 /Height 3 /ColorSpace /DeviceGray", "unused");
    d.obj(20, "<< /Type /FontDescriptor /FontName /ABCDEF+Helvetica-Bold >>");
    d.obj(21, "<< /Type /FontDescriptor /FontName /Helvetica >>");
    d.obj(22, "<< /Subtype /Type1 /Type /Font /BaseFont /Helvetica >>");
    d.obj(23, "[1 2 3]");
    d.obj(30, "<< /Nums [0 31 0 R] >>");
    d.obj(31, "<< /S /r /P (A-) >>");
    std::string out = d.finish(d.fullTable("/Root 1 0 R"));
    out.replace(out.find("23 0 obj\n["), 10, "23 0 obj[ "); // no delimiter after "obj"
    return out;
}

} // namespace

TEST_F(AnalyserTest, SearchStepsThroughWordHits)
{
    mini::Doc d = twoPages();
    const long long x = d.fullTable("/Root 1 0 R");
    const std::string file = d.finish(x);
    drop(write("a.pdf", file));
    const auto pos = [&] { return w->set_pos->text().toLongLong(); };
    w->search->setText("xref");
    w->nchar->setText("5");
    w->PushButton22_Action(); // "First": the table, not "startxref"
    EXPECT_EQ(pos(), x);
    EXPECT_TRUE(w->nchar->text().isEmpty());
    EXPECT_EQ(w->objects_list->columnCount(), 2);
    w->PushButton21_Action(); // "Next": none after the table's keyword
    EXPECT_EQ(pos(), -1);
    w->PushButton20_Action(); // "Prev" after -1
    EXPECT_EQ(pos(), -1);
    w->search->setText("obj");
    w->PushButton19_Action(); // "Last"
    const long long last = pos();
    EXPECT_EQ(last, d.at[4] + 4);
    w->set_pos->clear();
    w->PushButton20_Action(); // "Prev" from nothing = "Last"
    EXPECT_EQ(pos(), last);
    w->PushButton24_Action(); // "All"
    EXPECT_EQ(w->objects_list->rowCount(), 4);
    EXPECT_EQ(w->objects_list->cell(0, 1), QString::number(d.at[1] + 4));
    // Return in the position field empties the search and the count.
    w->nchar->setText("3");
    EXPECT_FALSE(w->set_pos_KeyDown("\r"));
    EXPECT_TRUE(w->search->text().isEmpty() && w->nchar->text().isEmpty());
    w->PushButton24_Action(); // empty search text finds nothing
    EXPECT_EQ(w->objects_list->rowCount(), 0);
}

TEST_F(AnalyserTest, AllObjectsListsHeadersWithTypes)
{
    drop(write("a.pdf", inventoryFile()));
    w->PushButton25_Action();
    const auto* l = w->objects_list;
    ASSERT_EQ(l->columnCount(), 3);
    QMap<QString, QString> type;
    for (int r = 0; r < l->rowCount(); ++r)
        type[l->cell(r, 0)] = l->cell(r, 1);
    EXPECT_EQ(type["3"], "/Page");
    EXPECT_EQ(type["10"], "/XObject, /Image");
    EXPECT_FALSE(type.contains("23")); // "obj" followed by "["
    EXPECT_EQ(w->no_of_objects->text(), QString::number(l->rowCount()));
    // A click on any column reads that object.
    int row = -1;
    for (int r = 0; r < l->rowCount(); ++r)
        if (l->cell(r, 0) == "3")
            row = r;
    ASSERT_GE(row, 0);
    w->objects_list_CellClick(row, 1);
    EXPECT_TRUE(content().startsWith("3 0 obj") && content().endsWith("endobj"));
    // "Page Objects" keeps the three columns and fills the first.
    w->nchar->setText("4");
    w->PushButton26_Action();
    EXPECT_EQ(l->columnCount(), 3);
    ASSERT_GE(l->rowCount(), 2);
    EXPECT_EQ(l->cell(0, 0), "4");
    EXPECT_EQ(w->nchar->text(), "4");
}

TEST_F(AnalyserTest, ObjectStreamIsListedAndScansEnd)
{
    drop(QString::fromStdString(corpus + "objstm.pdf"));
    w->PushButton25_Action();
    bool objStm = false;
    for (int r = 0; r < w->objects_list->rowCount(); ++r)
        objStm = objStm || w->objects_list->cell(r, 1).startsWith("/ObjStm");
    EXPECT_TRUE(objStm);
    // Two objects on one line and a header without "endobj": each listed once.
    w->reader.mb = "%PDF-1.4\n1 0 obj << /Type /A >> endobj 2 0 obj << /Type /B >> endobj\n3 0 obj << /Type /C >>";
    w->PushButton25_Action();
    ASSERT_EQ(w->objects_list->rowCount(), 3);
    EXPECT_EQ(w->objects_list->cell(2, 1), "/C");
}

TEST_F(AnalyserTest, ImageAndFontInventories)
{
    drop(write("a.pdf", inventoryFile()));
    w->PushButton33_Action();
    const auto* l = w->objects_list;
    ASSERT_EQ(l->columnCount(), 5);
    ASSERT_EQ(l->rowCount(), 3);
    EXPECT_EQ(w->image_count->text(), "Image Count : 3");
    EXPECT_EQ(l->cell(0, 1), "/DeviceRGB");
    EXPECT_EQ(l->cell(0, 2), "4");
    EXPECT_EQ(l->cell(0, 4), "1");
    EXPECT_EQ(l->cell(1, 1), "[/ICCBased 8 0 R]");
    EXPECT_EQ(l->cell(2, 4), "2, 3");
    {
        ScriptedDialogs s;
        s.expectMessage("2, 3");
        w->objects_list_CellClick(2, 0);
    }
    w->PushButton34_Action();
    ASSERT_EQ(l->columnCount(), 2);
    ASSERT_EQ(l->rowCount(), 2);
    EXPECT_EQ(l->cell(0, 1), "Helvetica-Bold");
    EXPECT_EQ(l->cell(1, 1), "Helvetica");
    EXPECT_EQ(w->font_count->text(), "2");
    EXPECT_TRUE(w->image_count->text().isEmpty());
}

TEST_F(AnalyserTest, PageLabelsWithReferencesInPlace)
{
    drop(write("a.pdf", inventoryFile()));
    w->PushButton27_Action();
    // The reference with the blank before it is replaced.
    EXPECT_EQ(content(), "<< /Nums [0<< /S /r /P (A-) >>] >>");
}

TEST_F(AnalyserTest, PdfInfoClosesTheAnalyserFirst)
{
    Module1::openwindows = {"pdf_analyzer"};
    QStringList openWhenShown;
    ui::setModalRunner([&](QWidget* shown) {
        openWhenShown = Module1::openwindows;
        EXPECT_EQ(shown->objectName(), "pdf_info_stand_in");
        return 0;
    });
    if (!ui::windowAvailable("pdf_info"))
        ui::registerWindow("pdf_info", [] {
            auto* s = new QWidget;
            s->setObjectName("pdf_info_stand_in");
            return s;
        });
    w->show();
    w->PushButton36_Action();
    ui::setModalRunner({});
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(openWhenShown, QStringList{"pdf_info"});
    Module1::openwindows.clear();
    delete ui::existingWindow("pdf_info");
}

// Every command on every seed of the corpus (damaged files included) ends
// and stays inside the data.
class CorpusCommands : public AnalyserTest, public ::testing::WithParamInterface<std::string>
{};

TEST_P(CorpusCommands, EveryCommandEnds)
{
    ScriptedDialogs s;
    s.allowAnyMessages();
    const QString in = write("seed.pdf", [&] {
        QFile f(QString::fromStdString(corpus + GetParam()));
        f.open(QIODevice::ReadOnly);
        return f.readAll().toStdString();
    }());
    w->action_button_DropObject({in});
    using W = AnalyserWindow;
    for (auto cmd : {&W::PushButton2_Action, &W::PushButton3_Action, &W::PushButton1_Action, &W::PushButton35_Action,
                     &W::PushButton6_Action, &W::PushButton22_Action, &W::PushButton21_Action, &W::PushButton20_Action,
                     &W::PushButton19_Action, &W::PushButton24_Action, &W::PushButton25_Action, &W::PushButton33_Action,
                     &W::PushButton34_Action, &W::PushButton27_Action, &W::PushButton23_Action, &W::PushButton29_Action,
                     &W::PushButton30_Action, &W::PushButton31_Action, &W::PushButton32_Action})
        (w.get()->*cmd)();
    for (const char* n : {"0", "1", "3", "99999999999", "-5"}) {
        w->object_no->setText(n);
        w->PushButton7_Action();
        w->nchar->setText(n);
        w->PushButton26_Action();
        w->set_pos->setText(n);
        w->nchar->clear();
        w->PushButton18_Action();
        w->PushButton23_Action();
    }
    w->search->setText("startxref");
    w->set_pos->setText("0");
    w->nchar->clear();
    w->PushButton18_Action();
    for (int r = 0; r < w->objects_list->rowCount() && r < 5; ++r)
        w->objects_list_CellClick(r, 1);
    w->std_pdf_Action();
    SUCCEED();
}

INSTANTIATE_TEST_SUITE_P(Seeds, CorpusCommands, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const auto& e : std::filesystem::directory_iterator(corpus))
                                 if (e.path().extension() == ".pdf")
                                     names.push_back(e.path().filename().string());
                             std::sort(names.begin(), names.end());
                             return names;
                         }()),
                         [](const auto& info) {
                             std::string n = info.param.substr(0, info.param.size() - 4);
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

TEST_F(AnalyserTest, DragColoursAndFirstOfSeveralFiles)
{
    w->action_button_DragEnter({"/x/A.PDF"});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 255, 0));
    w->action_button_DragEnter({"/x/a.jpg"});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(255, 0, 0));
    w->action_button_DragExit();
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 0, 0));

    mini::Doc d = twoPages();
    const QString a = write("first.pdf", d.finish(d.fullTable("/Root 1 0 R")));
    const QString b = write("second.pdf", "%PDF-1.4\n");
    ScriptedDialogs s; // no message: only the first, valid file is read
    w->action_button_DragEnter({a, b});
    w->action_button_DropObject({a, b});
    EXPECT_EQ(w->pdf_file->text(), "first.pdf");
    EXPECT_EQ(w->reader.pages.size(), 2u);
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 0, 0));
}

TEST_F(AnalyserTest, SelectKeepsDisplayAndReportsAnUnreadableFile)
{
    mini::Doc d = twoPages();
    const QString a = write("a.pdf", d.finish(d.fullTable("/Root 1 0 R")));
    drop(a);
    const QString shown = w->display->text();
    {
        ScriptedDialogs s;
        s.expectOpenFiles({QDir(dir).filePath("gone.pdf")});
        s.expectMessage("Unable to read gone.pdf");
        w->PushButton16_Action();
    }
    EXPECT_EQ(w->display->text(), shown);
    EXPECT_EQ(w->action_button->text(), "Reading PDF");
    // The earlier bytes stay loaded.
    w->search->setText("xref");
    w->PushButton22_Action();
    EXPECT_GT(w->set_pos->text().toLongLong(), 0);
}
