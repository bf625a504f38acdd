#include "vardata/run/ElementWriters.h"

#include "platform/pdf/PdfEngine.h"

namespace vardata::run {

namespace {

QString key(const QString& type) { return type.toCaseFolded(); }

} // namespace

void ElementWriters::add(const QString& type, ElementWriter writer)
{
    m_writers.insert(key(type), std::move(writer));
}

const ElementWriter* ElementWriters::find(const QString& type) const
{
    const auto it = m_writers.constFind(key(type));
    return it == m_writers.cend() || !*it ? nullptr : &*it;
}

bool ElementWriters::dispatch(WriterContext& ctx) const
{
    const ElementWriter* w = find(ctx.type());
    if (!w)
        return false;
    (*w)(ctx);
    return true;
}

void ElementWriters::cut_marks(WriterContext& ctx, const CutMarks& marks) const
{
    if (m_cutMarks) {
        m_cutMarks(ctx, marks);
        return;
    }
    ctx.log.cardOnce(QStringLiteral("cut_marks"), ctx.state.cv,
                     QStringLiteral("Cut marks are not available yet"));
}

const QStringList& ElementWriters::dispatchTypes()
{
    static const QStringList types = {
        "Next Page", "Add Pages", "Variable", "Text", "Text Kern", "Text Fit", "Text Circle",
        "Text Vertical", "Text Split", "Text Swing", "Text Random", "Text Para", "Text Transform",
        "Text Repeat", "Text Fill", "Text Clip", "Start Clip", "Clip", "Set Clip", "End Clip",
        "Image", "PDF", "PDF Function", "Code 128", "EAN 13", "UPC A", "Code 39", "Code i25",
        "QR Code", "Data Matrix", "PDF 417", "Line", "Rectangle", "Circle", "Tick", "VERTEX",
        "OPA", "L MARK", "TOYO"};
    return types;
}

ElementWriter ElementWriters::notAvailableYet()
{
    return [](WriterContext& ctx) {
        ctx.log.rowOnce(QStringLiteral("row ") + QString::number(ctx.state.cr), ctx.state.cv,
                        ctx.state.cr, ctx.type() + QStringLiteral(" rows are not available yet"));
    };
}

ElementWriters ElementWriters::standard()
{
    ElementWriters t;
    for (const QString& type : dispatchTypes())
        t.add(type, notAvailableYet());
    t.add(QStringLiteral("Start Clip"), [](WriterContext& c) { c.engine.SaveGraphicState(); });
    t.add(QStringLiteral("Set Clip"), [](WriterContext& c) { c.engine.ClipPath(0, 10); });
    t.add(QStringLiteral("End Clip"), [](WriterContext& c) { c.engine.RestoreGraphicState(); });
    t.add(QStringLiteral("Next Page"), [](WriterContext&) {});
    t.add(QStringLiteral("Add Pages"), [](WriterContext&) {});
    installWriterFamilies(t);
    return t;
}

} // namespace vardata::run
