// The pages named by the "PDF Function" rows of a run, imported once per
// output document. Entries are kept in the order their texts first appear in
// the element rows (header rows included); the key is the row's Text cell
// exactly as typed (fields and functions in it are not evaluated).
//
// A Text cell names the file and the page: file name, "(", page number, ")",
// or the file name alone for page 1. The file lies in the template's folder.
#pragma once

#include <QList>
#include <QString>

namespace vardata::run {

struct PdfFunctionPage
{
    QString key;       // m_cpdfn: the Text cell as typed
    QString file;      // m_cpdf: the text before the first "("
    int page = 1;      // m_cpdfp: the number in brackets, whole, or 1 when not above 0
    QString path;      // cpdf_file: the file in the template's folder
    int handle = -1;   // cpdf_handle: its import handle in the run's engine
    int templ = -1;    // cpdf_template: the page's template in the current output document
    double width = 0;  // cpdf_width, points, by the template page size rule
    double height = 0; // cpdf_height
    int rot = 0;       // cpdf_rot: the page's orientation as the engine reports it
};

class PdfFunctionCache
{
public:
    // The entry of a row's Text cell as typed; nullptr when the text has none.
    const PdfFunctionPage* find(const QString& key) const
    {
        for (const PdfFunctionPage& p : m_pages)
            if (p.key == key)
                return &p;
        return nullptr;
    }
    const QList<PdfFunctionPage>& pages() const { return m_pages; }
    QList<PdfFunctionPage>& pages() { return m_pages; }

private:
    QList<PdfFunctionPage> m_pages;
};

} // namespace vardata::run
