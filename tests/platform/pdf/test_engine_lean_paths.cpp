// Whole-file imports, page edits and annotated pages on the lean path: pages
// copied straight from the source file into the spooled output, QPDF's page
// tree left at the one page being edited, each source object written once.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfEngine_p.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

QPDF& opened(QPDF& pdf, const QString& file)
{
    pdf.processFile(QFile::encodeName(file).constData());
    return pdf;
}

// The whole-page copies of a form written by an office suite (fields with
// appearance streams whose resources the page shares, NeedAppearances set):
// the file is written and its fields still work.
TEST(LeanPaths, WholePageCopiesOfAnOfficeFormKeepTheirFields)
{
    const QString dir = testenv::freshFolder("lean_office_form");
    const QString in = dir + "/form.pdf";
    ASSERT_TRUE(pdffix::writeOfficeFormPdf(in));
    const std::vector<std::pair<const char*, std::function<bool(PdfEngine&)>>> runs = {
        {"page copy", [](PdfEngine& e) { return e.ImportPDFPage(1) > 0; }},
        {"whole file", [](PdfEngine& e) { return e.ImportPDFFile(1, 1, 1) == 1; }},
        {"turned", [](PdfEngine& e) {
             return e.ImportPDFFile(1, 1, 1) == 1 && e.EditPage(1) && e.SetOrientation(90) && e.EndPage();
         }},
        {"copied twice", [](PdfEngine& e) { return e.ImportPDFPage(1) > 0 && e.ImportPDFFile(1, 1, 1) == 1; }},
    };
    for (auto const& [what, run] : runs) {
        SCOPED_TRACE(what);
        const QString out = dir + "/out.pdf";
        PdfEngine e;
        ASSERT_GE(e.OpenImportFile(in), 0);
        ASSERT_TRUE(e.CreateNewPDF(out));
        ASSERT_TRUE(run(e));
        ASSERT_TRUE(e.CloseFile()) << e.LastError().text.toStdString();
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
        QPDF pdf;
        QPDFAcroFormDocumentHelper form(opened(pdf, out));
        const auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
        EXPECT_EQ(form.getFormFields().size(), 2 * pages.size());
        for (auto& page : pages) {
            auto widgets = form.getWidgetAnnotationsForPage(page);
            ASSERT_EQ(widgets.size(), 2u);
            for (auto& w : widgets)
                EXPECT_TRUE(w.getAppearanceStream("/N").isStream()) << form.getFieldForAnnotation(w).getFullyQualifiedName();
        }
        EXPECT_TRUE(pdffix::renderErrors(out, 72).isEmpty());
    }
}

} // namespace
