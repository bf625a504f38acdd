// Annotation and form shapes of real files: markup whose /Rect misses its
// drawing, framed fields without appearances, an office suite's form.
#include "PdfFixtures.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>

#include <cstdio>

namespace pdffix {

namespace {

std::string num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string rectOf(const Box& b)
{
    return "/Rect [" + num(b[0]) + " " + num(b[1]) + " " + num(b[2]) + " " + num(b[3]) + "]";
}

QPDFObjectHandle formStream(QPDF& pdf, const std::string& ops, double w, double h,
                            QPDFObjectHandle resources)
{
    auto s = QPDFObjectHandle::newStream(&pdf, ops);
    auto d = s.getDict();
    d.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    d.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    d.replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 " + num(w) + " " + num(h) + "]"));
    if (!resources.isNull())
        d.replaceKey("/Resources", resources);
    return s;
}

const char* const toUnicodeCMap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                                  "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                                  "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                                  "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n"
                                  "1 beginbfrange\n<20> <7E> <0020>\nendbfrange\n"
                                  "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";

} // namespace

std::vector<Box> wrongRectBoxes()
{
    return {{20, 140, 190, 170}, {210, 140, 290, 150}, {20, 20, 190, 110}, {230, 30, 250, 40}};
}

PageSpec wrongRectPage()
{
    PageSpec p = whitePage(300, 200);
    const auto b = wrongRectBoxes();
    const Box& q = b[0];
    const Box& ink = b[2];
    const std::string quads = "/QuadPoints [" + num(q[0]) + " " + num(q[3]) + " " + num(q[2]) + " " + num(q[3])
                              + " " + num(q[0]) + " " + num(q[1]) + " " + num(q[2]) + " " + num(q[1]) + "]";
    const std::string strokes = "/InkList [[" + num(ink[0]) + " " + num(ink[1]) + " " + num(ink[2]) + " "
                                + num(ink[3]) + "] [" + num(ink[0]) + " " + num(ink[3]) + " " + num(ink[2])
                                + " " + num(ink[1]) + "]]";
    p.annots = {
        QByteArray::fromStdString("<< /Subtype /Highlight " + rectOf(b[1]) + " " + quads
                                  + " /C [1 0 0] /CA 1 /F 4 /T (Reviewer) /NM (hl-1) "
                                    "/M (D:20240305101500+01'00') /Contents (check this) >>"),
        QByteArray::fromStdString("<< /Subtype /Ink " + rectOf(b[3]) + " " + strokes
                                  + " /C [0 0 1] /BS << /W 3 >> /F 4 /T (Reviewer) /NM (ink-1) >>"),
    };
    return p;
}

std::vector<Box> borderedFieldBoxes()
{
    return {{20, 120, 280, 170}, {20, 30, 80, 90}};
}

PageSpec borderedFieldsPage()
{
    PageSpec p = whitePage(300, 200);
    const auto b = borderedFieldBoxes();
    p.annots = {
        QByteArray::fromStdString("<< /Subtype /Widget /FT /Tx /T (empty) /F 4 /DA (/Helv 12 Tf 0 g) "
                                  "/MK << /BC [0 0.6 0] /BG [1 0.9 0] >> /BS << /W 2 /S /S >> "
                                  + rectOf(b[0]) + " >>"),
        QByteArray::fromStdString("<< /Subtype /Widget /FT /Btn /T (box) /F 4 /DA (/ZaDb 0 Tf 0 g) "
                                  "/MK << /BC [1 0 1] /BG [0 1 1] /CA (4) >> /Border [0 0 3] "
                                  + rectOf(b[1]) + " >>"),
    };
    return p;
}

std::vector<Box> officeFormBoxes()
{
    return {{20, 100, 280, 140}, {20, 30, 60, 70}};
}

bool writeOfficeFormPdf(const QString& path)
{
    try {
        QPDF pdf;
        pdf.emptyPDF();
        auto font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
        font.replaceKey("/ToUnicode", QPDFObjectHandle::newStream(&pdf, toUnicodeCMap));
        auto dingbats = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /ZapfDingbats >>"));
        auto fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/F1", font);
        auto pageRes = QPDFObjectHandle::newDictionary();
        pageRes.replaceKey("/Font", fonts);
        pageRes = pdf.makeIndirectObject(pageRes);
        auto apRes = pdf.makeIndirectObject(pageRes.shallowCopy());

        auto page = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 300 200] >>"));
        page.replaceKey("/Resources", pageRes);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "BT /F1 18 Tf 20 165 Td (Office form) Tj ET\n"));

        const auto b = officeFormBoxes();
        const double tw = b[0][2] - b[0][0], th = b[0][3] - b[0][1];
        auto text = QPDFObjectHandle::parse(
            "<< /Type /Annot /Subtype /Widget /FT /Tx /T (Name) /V (Ada) /DV () /F 4 /Ff 4096 "
            "/DA (0 g /F1 20 Tf) /MK << /BG [1 0.5 0] /BC [0.5 0.5 0.5] >> " + rectOf(b[0]) + " >>");
        auto textAp = QPDFObjectHandle::newDictionary();
        textAp.replaceKey("/N", formStream(pdf,
                                           "1 0.5 0 rg 0 0 " + num(tw) + " " + num(th) + " re f\n/Tx BMC\nq 1 1 "
                                               + num(tw - 2) + " " + num(th - 2)
                                               + " re W n BT 0 g /F1 20 Tf 4 12 Td (Ada) Tj ET Q\nEMC\n",
                                           tw, th, apRes));
        text.replaceKey("/AP", textAp);

        const double cw = b[1][2] - b[1][0], ch = b[1][3] - b[1][1];
        auto check = QPDFObjectHandle::parse(
            "<< /Type /Annot /Subtype /Widget /FT /Btn /T (Agree) /V /Yes /AS /Yes /F 4 "
            "/DA (0.5 0 0.5 rg /ZaDb 0 Tf) /MK << /CA (n) /BC [0.5 0.5 0.5] >> " + rectOf(b[1]) + " >>");
        auto states = QPDFObjectHandle::newDictionary();
        auto dingbatRes = QPDFObjectHandle::newDictionary();
        dingbatRes.replaceKey("/Font", QPDFObjectHandle::newDictionary());
        dingbatRes.getKey("/Font").replaceKey("/ZaDb", dingbats);
        states.replaceKey("/Yes", formStream(pdf, "q BT 0.5 0 0.5 rg /ZaDb 30 Tf 6 8 Td (n) Tj ET Q\n", cw, ch, dingbatRes));
        states.replaceKey("/Off", formStream(pdf, "", cw, ch, QPDFObjectHandle::newNull()));
        auto checkAp = QPDFObjectHandle::newDictionary();
        checkAp.replaceKey("/N", states);
        check.replaceKey("/AP", checkAp);

        auto annots = QPDFObjectHandle::newArray();
        for (auto& w : {text, check}) {
            auto a = pdf.makeIndirectObject(w);
            a.replaceKey("/P", page);
            annots.appendItem(a);
        }
        page.replaceKey("/Annots", annots);
        QPDFPageDocumentHelper(pdf).addPage(page, false);

        auto drFonts = QPDFObjectHandle::newDictionary();
        drFonts.replaceKey("/F1", font);
        drFonts.replaceKey("/ZaDb", dingbats);
        auto dr = QPDFObjectHandle::newDictionary();
        dr.replaceKey("/Font", drFonts);
        auto form = QPDFObjectHandle::newDictionary();
        form.replaceKey("/Fields", annots.shallowCopy());
        form.replaceKey("/DR", dr);
        form.replaceKey("/DA", QPDFObjectHandle::newString("0 g /F1 12 Tf"));
        form.replaceKey("/NeedAppearances", QPDFObjectHandle::newBool(true));
        pdf.getRoot().replaceKey("/AcroForm", form);
        pdf.getTrailer().replaceKey(
            "/Info", pdf.makeIndirectObject(QPDFObjectHandle::parse(
                         "<< /Creator (Writer) /Producer (LibreOffice 7.5) /CreationDate (D:20240305101500+01'00') >>")));

        const QByteArray name = QFile::encodeName(path);
        QPDFWriter w(pdf, name.constData());
        w.write();
        return true;
    } catch (std::exception&) {
        return false;
    }
}

} // namespace pdffix
