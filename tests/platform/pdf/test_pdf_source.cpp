// The lean source reader against QPDF: same pages, same objects, same stream
// data and inherited attributes over files in every cross-reference form;
// refusals at open; damaged files read soundly or with SourceError only.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfSource_p.h"

#include <QFileInfo>
#include <QProcess>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <zlib.h>

#include <gtest/gtest.h>

using pdfcore::SObject;
using pdfcore::SourceError;
using pdfcore::SourceFile;
using pdfcore::SValue;

namespace {

std::string refText(int o, int g) { return std::to_string(o) + " " + std::to_string(g) + " R"; }

std::string written(const SValue& v)
{
    std::string s;
    pdfcore::writeValue(v, s, refText);
    return s;
}

QByteArray deflated(const QByteArray& data)
{
    uLongf n = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(n), '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(data.constData()),
             uLong(data.size()));
    out.resize(qsizetype(n));
    return out;
}

std::string rawData(SourceFile& f, const SObject& s)
{
    std::string out;
    f.readStream(s, [&](const char* p, size_t n) { out.append(p, n); });
    return out;
}

// Everything the reader gives agrees with QPDF's reading of the same file
// (or of `reference`, the same objects written where QPDF reads them
// without repair).
void expectAgreement(const QString& path, const QString& reference = {})
{
    SCOPED_TRACE(path.toStdString());
    QString why;
    auto src = SourceFile::open(path, &why);
    ASSERT_TRUE(src) << why.toStdString();
    QPDF q;
    q.processFile((reference.isEmpty() ? path : reference).toLocal8Bit().constData());
    if (reference.isEmpty()) {
        // Read as written: a warning about a wrong /Size is fine, a rebuilt table is not.
        for (const QPDFExc& w : q.getWarnings())
            EXPECT_EQ(std::string(w.what()).find("reconstruct"), std::string::npos) << w.what();
    }

    const std::vector<QPDFObjectHandle> pages = q.getAllPages();
    ASSERT_EQ(src->pageCount(), int(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(src->pageRef(int(i)), std::make_pair(pages[i].getObjectID(), pages[i].getGeneration()));
        QPDFPageObjectHelper helper(pages[i]);
        for (const char* key : {"/Resources", "/MediaBox", "/CropBox", "/Rotate", "/Contents"}) {
            QPDFObjectHandle theirs = helper.getAttribute(key, false);
            const SValue mine = src->pageAttribute(int(i), key);
            if (theirs.isNull()) {
                EXPECT_EQ(mine.kind, SValue::Null) << key;
                continue;
            }
            if (theirs.isStream())
                theirs = theirs.getDict();
            EXPECT_EQ(QPDFObjectHandle::parse(&q, written(mine)).unparseResolved(), theirs.unparseResolved())
                << "page " << i << " " << key;
        }
    }

    EXPECT_EQ(written(*src->trailer().get("/Root")), q.getTrailer().getKey("/Root").unparse());
    int highest = 0;
    for (const auto& [og, entry] : q.getXRefTable()) {
        if (entry.getType() == 0)
            continue;
        highest = std::max(highest, og.getObj());
        SCOPED_TRACE(og.unparse());
        const SObject mine = src->object(og.getObj(), og.getGen());
        QPDFObjectHandle theirs = q.getObject(og);
        ASSERT_EQ(mine.stream, theirs.isStream());
        QPDFObjectHandle value = theirs.isStream() ? theirs.getDict() : theirs;
        EXPECT_EQ(QPDFObjectHandle::parse(&q, written(mine.value)).unparseResolved(), value.unparseResolved());
        if (mine.stream) {
            auto buf = theirs.getRawStreamData();
            EXPECT_EQ(rawData(*src, mine),
                      std::string(reinterpret_cast<const char*>(buf->getBuffer()), buf->getSize()));
        }
        // Another generation of the same number is not there.
        EXPECT_EQ(src->object(og.getObj(), og.getGen() + 1).value.kind, SValue::Null);
    }
    EXPECT_GT(src->objectCount(), highest);
}

enum class Form { Table, ObjStmPreserve, ObjStmGenerate, Linearized, LinearizedStreams };

QString rewrite(const QString& in, const QString& out, Form form)
{
    QPDF q;
    q.processFile(in.toLocal8Bit().constData());
    QPDFWriter w(q, out.toLocal8Bit().constData());
    w.setObjectStreamMode(form == Form::Table || form == Form::Linearized ? qpdf_o_disable
                          : form == Form::ObjStmPreserve                  ? qpdf_o_preserve
                                                                          : qpdf_o_generate);
    w.setLinearization(form == Form::Linearized || form == Form::LinearizedStreams);
    w.setStaticID(true);
    w.write();
    return out;
}

// Nested page tree with attributes on inner nodes, odd syntax, an indirect
// /Length.
QByteArray nestedTreePdf()
{
    const QByteArray font = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    auto content = [](const QByteArray& text) { return pdffix::streamObject("", text); };
    std::vector<QByteArray> o{
        /* 1 */ "<< /Type /Catalog /Pages 2 0 R /Extra 16 0 R >>",
        /* 2 */ "<< /Type /Pages /Kids [3 0 R 9 0 R] /Count 4 /MediaBox [0 0 612 792] /Resources 5 0 R >>",
        /* 3 */ "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R 6 0 R] /Count 3 /Rotate 90 "
                "/CropBox [10.5 10 600.25 780.] >>",
        /* 4 */ "<< /Type /Pages /Parent 3 0 R /Kids [7 0 R 8 0 R] /Count 2 "
                "/Resources << /Font << /F1 10 0 R >> >> /MediaBox 17 0 R >>",
        /* 5 */ "<< /Font << /F1 10 0 R >> /ProcSet [/PDF /Text] >>",
        /* 6 */ "<< /Type /Page /Parent 3 0 R /Contents 11 0 R /Rotate 180 >>",
        /* 7 */ "<< /Type /Page /Parent 4 0 R /Contents 12 0 R /CropBox [0 0 100 100] >>",
        /* 8 */ "<< /Type /Page /Parent 4 0 R /Contents 13 0 R /Annots [14 0 R] >>",
        /* 9 */ "<< /Type /Page /Parent 2 0 R /Contents 15 0 R /Resources 5 0 R /Rotate -90 >>",
        /* 10 */ font,
        /* 11 */ content("BT /F1 12 Tf 20 20 Td (six) Tj ET"),
        /* 12 */ content("0 0 m 50 50 l S"),
        /* 13 */ content("1 0 0 rg 0 0 10 10 re f"),
        /* 14 */ "<< /Type /Annot /Subtype /Text /Rect [0 0 10 10] /Contents (note \\) with \\\\ and (nested) "
                 "parens) /NM <48656C6C6F> /T#20x (a) /Name#20With#23Hash true /Gone null >>",
        /* 15 */ "<< /Length 18 0 R >>\nstream\nBT /F1 9 Tf (nine) Tj ET\nendstream",
        /* 16 */ "[ 1 -2 +3 4. -.5 0.25 % comment\n true" + QByteArray(1, '\0')
            + "false\fnull /A#42 /#28x#29 (a\\)b) <41 42> << /K [ [ ] << >> ] /Empty () >> 1 0 R 2147483648 ]",
        /* 17 */ "[0 0 300 400]",
        /* 18 */ "24",
    };
    return pdffix::rawPdf(o);
}

int highestObject(QPDF& q)
{
    int n = 0;
    for (const auto& [og, entry] : q.getXRefTable())
        n = std::max(n, og.getObj());
    return n;
}

// An update appended by hand: a classic section (rows ending CR LF and
// space LF) replacing the first page and adding an object.
void appendUpdate(const QString& path)
{
    QByteArray bytes = pdffix::readBytes(path);
    QPDF q;
    q.processFile(path.toLocal8Bit().constData());
    QPDFObjectHandle page = q.getAllPages().at(0);
    QPDFObjectHandle changed = page.shallowCopy();
    changed.replaceKey("/Rotate", QPDFObjectHandle::newInteger(270));
    const int added = highestObject(q) + 1;
    const QByteArray startxref = bytes.mid(bytes.lastIndexOf("startxref") + 9).trimmed().split('\n').at(0);
    bytes += "\n";
    const qsizetype at1 = bytes.size();
    bytes += QByteArray::number(page.getObjectID()) + " 0 obj\n" + QByteArray::fromStdString(changed.unparse())
             + "\nendobj\n";
    const qsizetype at2 = bytes.size();
    bytes += QByteArray::number(added) + " 0 obj\n<< /New (added) >>\nendobj\n";
    const qsizetype xref = bytes.size();
    bytes += "xref\n0 1\n0000000000 65535 f\r\n" + QByteArray::number(page.getObjectID()) + " 1\n"
             + QByteArray::number(at1).rightJustified(10, '0') + " 00000 n\r\n" + QByteArray::number(added)
             + " 1\n" + QByteArray::number(at2).rightJustified(10, '0') + " 00000 n \n";
    bytes += "trailer\n<< /Size " + QByteArray::number(added + 1) + " /Root "
             + QByteArray::fromStdString(q.getTrailer().getKey("/Root").unparse()) + " /Prev " + startxref
             + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    ASSERT_TRUE(pdffix::writeBytes(path, bytes));
}

// A hybrid update: the second page replaced by a copy inside an object
// stream that only the /XRefStm stream lists.
void appendHybridUpdate(const QString& path)
{
    QByteArray bytes = pdffix::readBytes(path);
    QPDF q;
    q.processFile(path.toLocal8Bit().constData());
    QPDFObjectHandle page = q.getAllPages().at(1);
    ASSERT_EQ(page.getGeneration(), 0);
    QPDFObjectHandle changed = page.shallowCopy();
    changed.replaceKey("/UserUnit", QPDFObjectHandle::newInteger(2));
    const int stm = highestObject(q) + 1, xs = stm + 1;
    const QByteArray startxref = bytes.mid(bytes.lastIndexOf("startxref") + 9).trimmed().split('\n').at(0);
    const QByteArray head = QByteArray::number(page.getObjectID()) + " 0 ";
    const QByteArray body = head + QByteArray::fromStdString(changed.unparse());
    bytes += "\n";
    const qsizetype atStm = bytes.size();
    bytes += QByteArray::number(stm) + " 0 obj\n<< /Type /ObjStm /N 1 /First " + QByteArray::number(head.size())
             + " /Length " + QByteArray::number(body.size()) + " >>\nstream\n" + body + "\nendstream\nendobj\n";
    QByteArray row(7, '\0');
    row[0] = 2;
    row[1] = char(stm >> 24), row[2] = char(stm >> 16), row[3] = char(stm >> 8), row[4] = char(stm);
    const qsizetype atXs = bytes.size();
    bytes += QByteArray::number(xs) + " 0 obj\n<< /Type /XRef /W [1 4 2] /Index [" + QByteArray::number(page.getObjectID())
             + " 1] /Size " + QByteArray::number(xs + 1) + " /Length 7 >>\nstream\n" + row + "\nendstream\nendobj\n";
    const qsizetype xref = bytes.size();
    bytes += "xref\n" + QByteArray::number(stm) + " 2\n" + QByteArray::number(atStm).rightJustified(10, '0')
             + " 00000 n \n" + QByteArray::number(atXs).rightJustified(10, '0') + " 00000 n \n";
    bytes += "trailer\n<< /Size " + QByteArray::number(xs + 1) + " /Root "
             + QByteArray::fromStdString(q.getTrailer().getKey("/Root").unparse()) + " /Prev " + startxref
             + " /XRefStm " + QByteArray::number(atXs) + " >>\nstartxref\n" + QByteArray::number(xref)
             + "\n%%EOF\n";
    ASSERT_TRUE(pdffix::writeBytes(path, bytes));
}

std::vector<pdffix::PageSpec> fixturePages()
{
    return {pdffix::initialStatePage(), pdffix::markupPage(), pdffix::croppedTurnedPage(), pdffix::formPage(),
            pdffix::turnedOnParentPage()};
}

struct Input
{
    const char* name;
    std::function<void(const QString&)> make;
};

class Agreement : public ::testing::TestWithParam<std::tuple<int, Form>>
{
};

const Input kInputs[] = {
    {"nested", [](const QString& p) { ASSERT_TRUE(pdffix::writeBytes(p, nestedTreePdf())); }},
    {"fixtures", [](const QString& p) { ASSERT_TRUE(pdffix::writePdf(p, fixturePages())); }},
};

TEST_P(Agreement, SameAsQpdf)
{
    const auto [input, form] = GetParam();
    const QString dir = testenv::freshFolder(QString("source_%1_%2").arg(input).arg(int(form)));
    const QString raw = dir + "/raw.pdf";
    kInputs[input].make(raw);
    if (form == Form::Table)
        expectAgreement(raw); // as written by hand or by the fixtures
    const QString out = rewrite(raw, dir + "/out.pdf", form);
    expectAgreement(out);
    if (form == Form::Table || form == Form::ObjStmGenerate) {
        appendUpdate(out);
        expectAgreement(out);
        auto src = SourceFile::open(out);
        ASSERT_TRUE(src);
        EXPECT_EQ(src->pageAttribute(0, "/Rotate").integer, 270);
        if (form == Form::Table) {
            appendHybridUpdate(out);
            expectAgreement(out);
            src = SourceFile::open(out);
            ASSERT_TRUE(src);
            EXPECT_EQ(src->pageAttribute(1, "/UserUnit").integer, 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, Agreement,
                         ::testing::Combine(::testing::Values(0, 1),
                                            ::testing::Values(Form::Table, Form::ObjStmPreserve,
                                                              Form::ObjStmGenerate, Form::Linearized,
                                                              Form::LinearizedStreams)));

TEST(SourceFile, NestedTreeInheritsFromTheNearestNode)
{
    const QString p = testenv::freshFolder("source_nested") + "/n.pdf";
    ASSERT_TRUE(pdffix::writeBytes(p, nestedTreePdf()));
    auto src = SourceFile::open(p);
    ASSERT_TRUE(src);
    ASSERT_EQ(src->pageCount(), 4);
    EXPECT_EQ(src->pageRef(0), std::make_pair(7, 0));
    EXPECT_EQ(written(src->pageAttribute(0, "/MediaBox")), "[ 0 0 300 400 ]"); // resolved reference
    // As written on the ancestor: the reference itself, for copies that keep it shared.
    EXPECT_EQ(src->inherited(0, "/MediaBox").kind, SValue::Ref);
    EXPECT_EQ(written(src->resolve(src->inherited(0, "/MediaBox"))), "[ 0 0 300 400 ]");
    EXPECT_EQ(src->inherited(0, "/Parent").kind, SValue::Null);
    EXPECT_EQ(written(src->pageAttribute(0, "/CropBox")), "[ 0 0 100 100 ]");
    EXPECT_EQ(written(src->pageAttribute(1, "/CropBox")), "[ 10.5 10 600.25 780. ]");
    EXPECT_EQ(src->pageAttribute(1, "/Rotate").integer, 90);
    EXPECT_EQ(src->pageAttribute(2, "/Rotate").integer, 180);
    EXPECT_EQ(written(src->pageAttribute(2, "/MediaBox")), "[ 0 0 612 792 ]");
    EXPECT_EQ(src->pageAttribute(3, "/CropBox").kind, SValue::Null);
    EXPECT_EQ(src->pageAttribute(3, "/Parent").kind, SValue::Dict);
    const SObject annot = src->object(14, 0);
    EXPECT_EQ(annot.value.get("/Contents")->text, "(note \\) with \\\\ and (nested) parens)");
    EXPECT_EQ(annot.value.get("/Gone"), nullptr);
    EXPECT_EQ(annot.value.get("/Name With#Hash")->kind, SValue::Bool);
    EXPECT_EQ(written(annot.value),
              "<< /Type /Annot /Subtype /Text /Rect [ 0 0 10 10 ] /Contents (note \\) with \\\\ and (nested) "
              "parens) /NM <48656C6C6F> /T#20x (a) /Name#20With#23Hash true >>");
    EXPECT_EQ(src->decodedStream(src->object(15, 0)), "BT /F1 9 Tf (nine) Tj ET");
}

// ---------------------------------------------------------------- files of other producers

bool runProgram(const QString& program, const QStringList& args, QString* said = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (said)
        *said = QString::fromLocal8Bit(p.readAll());
    return ok;
}

// The Python that has PyMuPDF: the system one, where the Debian package puts it.
QString python()
{
    return QFileInfo::exists("/usr/bin/python3") ? QString("/usr/bin/python3") : QString("python3");
}

// Three pages with text and a link, saved by PyMuPDF as it writes by default
// (`how`: the arguments of save()), then changed and saved incrementally when
// `update` is set.
void writeWithPyMuPdf(const QString& path, const QString& how, bool update)
{
    QString script = "import fitz, sys\n"
                     "d = fitz.open()\n"
                     "for i in range(3):\n"
                     "    p = d.new_page(width=300, height=200)\n"
                     "    p.insert_text((20, 50), 'Page %d' % (i + 1), fontsize=20)\n"
                     "    p.draw_rect(fitz.Rect(150, 20, 280, 180), color=(0, 0, 1), fill=(1, 0, 0))\n"
                     "d[1].insert_link({'kind': fitz.LINK_GOTO, 'from': fitz.Rect(10, 10, 100, 60), 'page': 0})\n"
                     "d.save(sys.argv[1], "
                     + how + ")\n";
    if (update)
        script += "d.close()\n"
                  "d = fitz.open(sys.argv[1])\n"
                  "d[0].insert_text((20, 100), 'added', fontsize=12)\n"
                  "d[2].set_rotation(90)\n"
                  "d.save(sys.argv[1], incremental=True, encryption=0)\n";
    QString said;
    ASSERT_TRUE(runProgram(python(), {"-c", script, path}, &said)) << said.toStdString();
}

void writeWithEngine(const QString& path)
{
    PdfEngine e;
    ASSERT_TRUE(e.CreateNewPDF(path));
    for (int n = 1; n <= 3; ++n) {
        e.Append();
        e.SetPageWidth(300);
        e.SetPageHeight(200);
        e.SetFont("Helvetica", 0, 14);
        e.WriteText(20, 50, QString("Page %1").arg(n));
        e.SetFillColor(std::vector<double>{1, 0, 0});
        e.Rectangle(150, 20, 130, 160, 3);
    }
    ASSERT_TRUE(e.CloseFile());
}

void writeWithGhostscript(const QString& path)
{
    const QString ps = path + ".ps";
    ASSERT_TRUE(pdffix::writeBytes(ps, "%!PS\n<< /PageSize [300 200] >> setpagedevice\n"
                                       "/Helvetica findfont 24 scalefont setfont\n"
                                       "20 20 moveto (Sheet 1) show 0 0 1 setrgbcolor 10 100 120 60 rectfill\n"
                                       "showpage\n<< /PageSize [200 300] >> setpagedevice\n"
                                       "/Times-Roman findfont 30 scalefont setfont 20 200 moveto (Page 2) show\n"
                                       "showpage\n"));
    ASSERT_TRUE(runProgram("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite",
                                  "-sOutputFile=" + path, ps}));
}

struct Producer
{
    const char* name;
    std::function<void(const QString& dir, const QString& out)> make;
};
void PrintTo(const Producer& p, std::ostream* os) { *os << p.name; }

class Producers : public ::testing::TestWithParam<Producer>
{
};

// Files as other programs write them are read lean, equal to QPDF's reading.
TEST_P(Producers, ReadLeanAndAsQpdfReadsThem)
{
    const QString dir = testenv::freshFolder(QString("source_producer_") + GetParam().name);
    const QString out = dir + "/out.pdf";
    GetParam().make(dir, out);
    if (HasFatalFailure())
        return;
    expectAgreement(out);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Producers,
    ::testing::Values(
        Producer{"QpdfProgram",
                 [](const QString& dir, const QString& out) {
                     writeWithEngine(dir + "/in.pdf");
                     ASSERT_TRUE(runProgram("qpdf", {"--object-streams=generate", dir + "/in.pdf", out}));
                 }},
        Producer{"Engine", [](const QString&, const QString& out) { writeWithEngine(out); }},
        Producer{"Ghostscript", [](const QString&, const QString& out) { writeWithGhostscript(out); }},
        Producer{"PyMuPdfPlain", [](const QString&, const QString& out) { writeWithPyMuPdf(out, "garbage=0", false); }},
        Producer{"PyMuPdfCompacted",
                 [](const QString&, const QString& out) { writeWithPyMuPdf(out, "garbage=4, deflate=True", false); }},
        Producer{"PyMuPdfIncremental",
                 [](const QString&, const QString& out) { writeWithPyMuPdf(out, "garbage=4", true); }},
        Producer{"Pdfunite",
                 [](const QString& dir, const QString& out) {
                     writeWithGhostscript(dir + "/gs.pdf");
                     writeWithPyMuPdf(dir + "/mu.pdf", "garbage=4", false);
                     ASSERT_TRUE(runProgram("pdfunite", {dir + "/gs.pdf", dir + "/mu.pdf", out}));
                 }},
        Producer{"HandUpdate", [](const QString&, const QString& out) {
                     writeWithEngine(out);
                     appendUpdate(out);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A classic cross-reference table written again with every row ended by
// `rowEnd` (the entry's last byte dropped first), the free head's generation
// replaced by `headGen`, `beforeXref` put in front of the keyword the
// startxref offset names, or the subsection's count raised by `extraRows`.
QByteArray rewrittenTable(const QByteArray& pdf, const QByteArray& rowEnd, const QByteArray& headGen = {},
                          const QByteArray& beforeXref = {}, int extraRows = 0)
{
    const qsizetype at = pdf.lastIndexOf("\nxref\n") + 1;
    const qsizetype trailer = pdf.indexOf("trailer", at);
    const QList<QByteArray> lines = pdf.mid(at, trailer - at).split('\n');
    QByteArray table = "xref\n";
    const QList<QByteArray> head = lines.at(1).split(' ');
    table += head.at(0) + " " + QByteArray::number(head.at(1).toInt() + extraRows) + "\n";
    for (qsizetype i = 2; i < lines.size(); ++i) {
        QByteArray row = lines[i].trimmed();
        if (row.isEmpty())
            continue;
        if (i == 2 && !headGen.isEmpty())
            row = row.left(11) + headGen + row.mid(16);
        table += row + rowEnd;
    }
    QByteArray out = pdf.left(at) + beforeXref + table;
    QByteArray tail = pdf.mid(trailer);
    tail = tail.left(tail.indexOf("startxref")) + "startxref\n" + QByteArray::number(at) + "\n%%EOF\n";
    return out + tail;
}

// What viewers read in a cross-reference table is read lean: rows ended by
// one byte of white space, a free-list head of any generation, white space
// where startxref points. QPDF reads some of these only by rebuilding the
// table; the objects are compared with its reading of the file as written
// first.
TEST(SourceFile, CrossReferenceSlipsViewersAcceptAreReadLean)
{
    const QString dir = testenv::freshFolder("source_slips");
    const QString plain = dir + "/plain.pdf";
    kInputs[1].make(dir + "/raw.pdf");
    rewrite(dir + "/raw.pdf", plain, Form::Table);
    const QByteArray bytes = pdffix::readBytes(plain);
    struct Slip
    {
        const char* name;
        QByteArray pdf;
        bool qpdfReadsIt; // without rebuilding the table
    };
    const Slip slips[] = {
        {"cr", rewrittenTable(bytes, "\r"), true},
        {"lf", rewrittenTable(bytes, "\n"), true},
        {"space_cr", rewrittenTable(bytes, " \r"), true},
        {"space", rewrittenTable(bytes, " "), false},
        {"two_spaces", rewrittenTable(bytes, "  "), false},
        {"head_65535", rewrittenTable(bytes, " \n", "65535"), true},
        {"head_65536", rewrittenTable(bytes, " \n", "65536"), true},
        {"head_99999", rewrittenTable(bytes, "\r\n", "99999"), true},
        {"space_before_xref", rewrittenTable(bytes, " \n", {}, "\n"), true},
    };
    for (const Slip& s : slips) {
        SCOPED_TRACE(s.name);
        const QString p = dir + "/" + s.name + ".pdf";
        ASSERT_TRUE(pdffix::writeBytes(p, s.pdf));
        expectAgreement(p, s.qpdfReadsIt ? p : plain);
        QPDF q;
        q.setSuppressWarnings(true);
        bool read = true;
        try {
            q.processFile(p.toLocal8Bit().constData());
            read = q.getAllPages().size() == fixturePages().size();
        } catch (const std::exception&) {
            read = false;
        }
        EXPECT_EQ(read, s.qpdfReadsIt);
    }
}

// A table that needs rebuilding (more rows announced than written) is
// refused, and the engine reads the file through QPDF, which rebuilds it.
TEST(SourceFile, TablesThatNeedRepairGoToTheFullReader)
{
    const QString dir = testenv::freshFolder("source_repair");
    kInputs[1].make(dir + "/raw.pdf");
    const QString plain = rewrite(dir + "/raw.pdf", dir + "/plain.pdf", Form::Table);
    const QString p = dir + "/short.pdf";
    ASSERT_TRUE(pdffix::writeBytes(p, rewrittenTable(pdffix::readBytes(plain), " \n", {}, {}, 1)));
    QString why;
    EXPECT_FALSE(SourceFile::open(p, &why));
    EXPECT_EQ(why, "bad cross-reference row");
    PdfEngine e;
    ASSERT_GE(e.OpenImportFile(p), 0);
    EXPECT_EQ(e.GetInPageCount(), int(fixturePages().size()));
    EXPECT_FALSE(e.TakeNotes().isEmpty()); // repaired
}

// ---------------------------------------------------------------- refusals

QByteArray withTrailerEntry(QByteArray pdf, const QByteArray& entry)
{
    pdf.replace("trailer\n<<", "trailer\n<< " + entry);
    return pdf;
}

QByteArray xrefOffset(const QByteArray& pdf) { return pdf.mid(pdf.lastIndexOf("startxref") + 10).split('\n').at(0); }

// The one-page file with a cross-reference stream: /W [1 4 2], rows for
// objects 0-5, `extra` appended to the stream dictionary (later keys win).
QByteArray xrefStreamPdf(const QByteArray& extra, bool flate, int predictor)
{
    const std::vector<QByteArray> objs = pdffix::onePageObjects("/MediaBox [0 0 200 100]");
    QByteArray out = "%PDF-1.5\n";
    std::vector<qsizetype> at;
    for (size_t i = 0; i < objs.size(); ++i) {
        at.push_back(out.size());
        out += QByteArray::number(qulonglong(i + 1)) + " 0 obj\n" + objs[i] + "\nendobj\n";
    }
    at.push_back(out.size());
    QByteArray rows;
    for (size_t i = 0; i <= at.size(); ++i) {
        const qsizetype off = i == 0 ? 0 : at[i - 1];
        const char row[7] = {char(i == 0 ? 0 : 1), char(off >> 24), char(off >> 16), char(off >> 8), char(off),
                             0, char(i == 0 ? 0xff : 0)};
        rows += QByteArray(row, 7);
    }
    QByteArray data = rows;
    QByteArray dict = "/Type /XRef /W [1 4 2] /Size 6 /Root 1 0 R";
    if (predictor) {
        data.clear();
        QByteArray prev(7, '\0');
        for (qsizetype r = 0; r < rows.size() / 7; ++r) {
            data += char(2);
            for (int i = 0; i < 7; ++i)
                data += char(rows[r * 7 + i] - prev[i]);
            prev = rows.mid(r * 7, 7);
        }
        dict += " /DecodeParms << /Predictor " + QByteArray::number(predictor) + " /Columns 7 >>";
    }
    if (flate) {
        data = deflated(data);
        dict += " /Filter /FlateDecode";
    }
    out += "5 0 obj\n<< " + dict + " /Length " + QByteArray::number(data.size()) + " " + extra + " >>\nstream\n"
           + data + "\nendstream\nendobj\nstartxref\n" + QByteArray::number(at.back()) + "\n%%EOF\n";
    return out;
}

TEST(SourceFile, CrossReferenceStreamsAgreeWithQpdf)
{
    const QString dir = testenv::freshFolder("source_xrefstm");
    int i = 0;
    for (auto [flate, predictor] : {std::pair{false, 0}, {true, 0}, {true, 12}, {true, 15}, {true, 10}}) {
        const QString p = dir + QString("/ok%1.pdf").arg(i++);
        ASSERT_TRUE(pdffix::writeBytes(p, xrefStreamPdf("", flate, predictor)));
        expectAgreement(p);
    }
}

struct Refused
{
    const char* name;
    std::function<QByteArray()> bytes;
};
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class Refusal : public ::testing::TestWithParam<Refused>
{
};

TEST_P(Refusal, OpenReturnsNullWithAReason)
{
    const QString p = testenv::freshFolder(QString("source_refused_") + GetParam().name) + "/in.pdf";
    ASSERT_TRUE(pdffix::writeBytes(p, GetParam().bytes()));
    QString why;
    EXPECT_FALSE(SourceFile::open(p, &why));
    EXPECT_FALSE(why.isEmpty());
}

QByteArray tree(const QByteArray& pages, const std::vector<QByteArray>& more)
{
    std::vector<QByteArray> o{"<< /Type /Catalog /Pages 2 0 R >>", pages};
    o.insert(o.end(), more.begin(), more.end());
    return pdffix::rawPdf(o);
}

const QByteArray kLeaf = "<< /Type /Page /MediaBox [0 0 10 10] >>";

INSTANTIATE_TEST_SUITE_P(
    Files, Refusal,
    ::testing::Values(
        Refused{"Encrypted",
                [] {
                    const QString p = testenv::freshFolder("source_enc") + "/e.pdf";
                    pdffix::writeEncryptedPdf(p, {pdffix::PageSpec()}, "pw");
                    return pdffix::readBytes(p);
                }},
        Refused{"JunkBeforeHeader", [] { return "junk\n" + tree("<< /Type /Pages /Kids [3 0 R] >>", {kLeaf}); }},
        Refused{"Truncated", [] { auto b = nestedTreePdf(); return b.left(b.size() * 2 / 3); }},
        Refused{"TruncatedTailKept",
                [] {
                    auto b = nestedTreePdf();
                    return b.left(b.size() / 3) + b.mid(b.lastIndexOf("startxref"));
                }},
        Refused{"StartxrefGarbage",
                [] {
                    auto b = nestedTreePdf();
                    return b.left(b.lastIndexOf("startxref") + 10) + "<zz>\n%%EOF\n";
                }},
        Refused{"NoStartxref", [] { auto b = nestedTreePdf(); return b.left(b.lastIndexOf("startxref")); }},
        Refused{"OffsetsPastTheEnd", [] { return pdffix::rawPdf(pdffix::onePageObjects(""), 1000000); }},
        Refused{"OffsetsShifted", [] { return pdffix::shiftXrefOffsets(nestedTreePdf()); }},
        Refused{"PrevLoop",
                [] { auto b = nestedTreePdf(); return withTrailerEntry(b, "/Prev " + xrefOffset(b)); }},
        Refused{"EncryptKey", [] { return withTrailerEntry(nestedTreePdf(), "/Encrypt << /Filter /Standard >>"); }},
        Refused{"TreeCycle", [] { return tree("<< /Type /Pages /Kids [3 0 R] >>",
                                              {"<< /Type /Pages /Kids [2 0 R] >>"}); }},
        Refused{"PageTwice", [] { return tree("<< /Type /Pages /Kids [3 0 R 3 0 R] >>", {kLeaf}); }},
        Refused{"DirectKid", [] { return tree("<< /Type /Pages /Kids [" + kLeaf + "] >>", {}); }},
        Refused{"LeafWithoutType",
                [] { return tree("<< /Type /Pages /Kids [3 0 R] >>", {"<< /MediaBox [0 0 10 10] >>"}); }},
        Refused{"LeafWithKids", [] { return tree("<< /Type /Pages /Kids [3 0 R] >>",
                                                 {"<< /Type /Page /Kids [] >>"}); }},
        Refused{"NoPages", [] { return tree("<< /Type /Pages /Kids [] /Count 0 >>", {}); }},
        Refused{"KidIsFree", [] { return tree("<< /Type /Pages /Kids [9 0 R] >>", {kLeaf}); }},
        Refused{"TooDeep",
                [] {
                    std::vector<QByteArray> o;
                    for (int i = 0; i < 300; ++i)
                        o.push_back("<< /Type /Pages /Kids [" + QByteArray::number(i + 4) + " 0 R] >>");
                    o.push_back(kLeaf);
                    return tree("<< /Type /Pages /Kids [3 0 R] >>", o);
                }},
        Refused{"XrefWideField", [] { return xrefStreamPdf("/W [1 8 1]", true, 0); }},
        Refused{"XrefFieldTooWide", [] { return xrefStreamPdf("/W [1 9 2]", false, 0); }},
        Refused{"XrefHugeIndex", [] { return xrefStreamPdf("/Index [0 2147483647]", false, 0); }},
        Refused{"XrefHugeIndexPairs", [] { return xrefStreamPdf("/Index [0 6 9223372036854775807 2]", false, 0); }},
        Refused{"XrefHugeSize", [] { return xrefStreamPdf("/Size 2147483648", false, 0); }},
        Refused{"XrefOtherFilter", [] { return xrefStreamPdf("/Filter /LZWDecode", false, 0); }},
        Refused{"XrefTiffPredictor", [] { return xrefStreamPdf("/DecodeParms << /Predictor 2 >>", true, 0); }},
        Refused{"XrefIndirectLength", [] { return xrefStreamPdf("/Length 4 0 R", false, 0); }},
        Refused{"XrefPrevToItself",
                [] { auto b = xrefStreamPdf("", false, 0); return xrefStreamPdf("/Prev " + xrefOffset(b), false, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- damaged files

class Damaged : public ::testing::TestWithParam<pdffix::CraftedPdf>
{
};

TEST_P(Damaged, NullOrSourceErrorsOnly)
{
    const pdffix::CraftedPdf& c = GetParam();
    pdffix::HangGuard guard(60, c.name);
    const QString p = testenv::freshFolder(QString::fromStdString("source_damaged_" + c.name)) + "/in.pdf";
    ASSERT_TRUE(pdffix::writeBytes(p, c.bytes));
    auto src = SourceFile::open(p);
    if (!src)
        return;
    auto guarded = [](const auto& f) {
        try {
            f();
        } catch (const SourceError&) {
        }
    };
    for (int i = 0; i < src->pageCount(); ++i) {
        guarded([&] { (void)src->page(i); });
        for (const char* key : {"/Resources", "/MediaBox", "/CropBox", "/Rotate", "/Contents"})
            guarded([&] { (void)src->pageAttribute(i, key); });
    }
    for (int o = 0; o <= src->objectCount(); ++o)
        guarded([&] {
            const SObject s = src->object(o, 0);
            if (s.stream) {
                guarded([&] { (void)rawData(*src, s); });
                guarded([&] { (void)src->decodedStream(s); });
            }
        });
}

INSTANTIATE_TEST_SUITE_P(Files, Damaged, ::testing::ValuesIn(pdffix::craftedPdfs()),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- streams and syntax

TEST(SourceFile, StreamsDecodeFlateAndPlainOnly)
{
    const QByteArray text = "q 1 0 0 1 5 5 cm 0 0 10 10 re f Q";
    auto src = [&] {
        const QString p = testenv::freshFolder("source_streams") + "/s.pdf";
        pdffix::writeBytes(p, pdffix::rawPdf(pdffix::onePageObjects(
                                  "", {pdffix::streamObject("/Filter /FlateDecode", deflated(text)),
                                       pdffix::streamObject("/Filter [/FlateDecode] /DecodeParms [<< >>]", deflated(text)),
                                       pdffix::streamObject("/Filter /ASCIIHexDecode", text.toHex() + ">"),
                                       pdffix::streamObject("/Filter /FlateDecode /DecodeParms << /Predictor 12 >>",
                                                            deflated(text)),
                                       pdffix::streamObject("/Filter /FlateDecode", "not deflated"),
                                       "<< /Length 5 >>\nstream\n0123456789\nendstream"})));
        return SourceFile::open(p);
    }();
    ASSERT_TRUE(src);
    EXPECT_EQ(src->decodedStream(src->object(4, 0)), pdffix::markerContent({0, 0, 200, 100}).toStdString());
    EXPECT_EQ(src->decodedStream(src->object(5, 0)), text.toStdString());
    EXPECT_EQ(src->decodedStream(src->object(6, 0)), text.toStdString());
    EXPECT_THROW(src->decodedStream(src->object(7, 0)), SourceError);
    EXPECT_THROW(src->decodedStream(src->object(8, 0)), SourceError);
    EXPECT_THROW(src->decodedStream(src->object(9, 0)), SourceError);
    const SObject shortLength = src->object(10, 0);
    EXPECT_THROW(rawData(*src, shortLength), SourceError);
    EXPECT_THROW(src->decodedStream(src->object(3, 0)), SourceError); // not a stream
}

TEST(SourceFile, BadSyntaxThrowsSourceError)
{
    const QString p = testenv::freshFolder("source_nesting") + "/n.pdf";
    ASSERT_TRUE(pdffix::writeBytes(
        p, pdffix::rawPdf(pdffix::onePageObjects("", {QByteArray(499, '[') + QByteArray(499, ']'),
                                                      QByteArray(501, '[') + QByteArray(501, ']'),
                                                      "<< /A (unterminated >>", "<< /A 1 0 R /B >>",
                                                      "[ 1 2 } ]",
                                                      "<< /Length 10 0 R >>\nstream\nabc\nendstream"}))));
    auto src = SourceFile::open(p);
    ASSERT_TRUE(src);
    EXPECT_EQ(src->object(5, 0).value.kind, SValue::Array);
    EXPECT_THROW(src->object(6, 0), SourceError);
    EXPECT_THROW(src->object(7, 0), SourceError);
    EXPECT_EQ(written(src->object(8, 0).value), "<< /A 1 0 R >>");
    EXPECT_THROW(src->object(9, 0), SourceError);
    EXPECT_THROW(src->object(10, 0), SourceError); // its length is itself
    EXPECT_EQ(src->object(11, 0).value.kind, SValue::Null); // past the table
    EXPECT_EQ(src->object(0, 0).value.kind, SValue::Null);
}

TEST(WriteValue, NamesEscapedNullEntriesLeftOut)
{
    SValue d;
    d.kind = SValue::Dict;
    SValue name;
    name.kind = SValue::Name;
    name.text = std::string("/a b#()<>[]{}/%\x7f\xe9", 17) + "x";
    d.keys = {"/N", "/Gone", "/R"};
    SValue ref;
    ref.kind = SValue::Ref;
    ref.integer = 12;
    d.items = {name, SValue(), ref};
    std::string out;
    pdfcore::writeValue(d, out, [](int o, int g) { return o == 12 && g == 0 ? std::string("null") : refText(o, g); });
    // An entry whose reference leads to nothing is as absent: left out too.
    EXPECT_EQ(out, "<< /N /a#20b#23#28#29#3C#3E#5B#5D#7B#7D#2F#25#7F#E9x >>");
    // Reals keep their text; an integer too large for 64 bits becomes a real.
    SValue big;
    big.kind = SValue::Real;
    big.text = "99999999999999999999";
    SValue half = big;
    half.text = "-.5";
    SValue a;
    a.kind = SValue::Array;
    a.items = {big, half};
    out.clear();
    pdfcore::writeValue(a, out, {});
    EXPECT_EQ(out, "[ 99999999999999999999. -.5 ]");
}

} // namespace
