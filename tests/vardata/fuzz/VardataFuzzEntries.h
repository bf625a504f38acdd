// Fuzz entries of the variable-data text side, shared by the libFuzzer
// targets and the seed replayers in CTest.
//   - functions: the bytes as an element text (and, after separators 0x01,
//     the markers, a record and a constant) through the substitution, the
//     function language and the data filter;
//   - intake: the bytes as a data file in every encoding, through the
//     separators, the plain intake, the grouping read, the sort and the
//     viewer's rows.
// Every call must end and give some text; the bounds keep texts within 1 MB.
#pragma once

#include "vardata/data/CsvLine.h"
#include "vardata/data/DataFileText.h"
#include "vardata/data/DataFilter.h"
#include "vardata/data/DataIntake.h"
#include "vardata/data/RecordSort.h"
#include "vardata/data/RecordView.h"
#include "vardata/functions/Evaluator.h"
#include "vardata/functions/PlainContext.h"
#include "vardata/functions/Substitution.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace vardatafuzz {

inline void functions(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList parts = input.split(QChar(1));
    vardata::RunSettingsValues v;
    v.m_var_start = parts.size() > 1 ? parts[1] : QStringLiteral("[");
    v.m_var_end = parts.size() > 2 ? parts[2] : QStringLiteral("]");
    const QString record = parts.value(3, QStringLiteral("Paris\t12kg\t[x]"));
    v.head = {"City", "Qty", "Note", "$all"};
    v.filedata = {record, "Rome\t3", "", "paris\t-1\tz"};
    v.konstant.insert(QStringLiteral("K"), parts.value(4, QStringLiteral("[K]")));
    v.m_digits = parts.value(5, QStringLiteral("3"));
    v.m_skip = QStringLiteral("2");
    v.m_pg_set = QStringLiteral("2");
    v.m_pg_qty = QStringLiteral("9");
    v.m_rows = QStringLiteral("4");
    v.m_cols = QStringLiteral("3");
    vardata::PlainContext c{vardata::RunSettings(v), size};
    c.vars.insert(QStringLiteral("var"), parts.value(0).left(64));
    c.page = 7;
    c.sheet_no = 3;
    c.stack = {QStringLiteral("S1")};
    const QString text = parts.value(0);
    const QString substituted = vardata::get_text(text, record, c);
    const QString evaluated = vardata::call_function(substituted, c);
    if (evaluated.size() > vardata::kMaxText || substituted.size() > vardata::kMaxText)
        std::abort();
    vardata::call_function(text, c);
    vardata::get_filter(text, record, c);
}

inline void intake(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const vardata::HeadingQuestion yes = [](const QString&) { return true; };
    const vardata::HeadingQuestion no = [](const QString&) { return false; };
    const long long group = size ? static_cast<long long>(data[0] % 5) - 1 : 1;
    for (const QString& e : vardata::encodingNames()) {
        const QStringList lines = vardata::splitLines(vardata::decodeText(bytes, vardata::encodingNamed(e)));
        for (const char* sep : {"", ",", ";", "aB"})
            for (const QChar quote : {QChar('\''), QChar('"')}) {
                const vardata::LineFormat format{QString::fromLatin1(sep), quote};
                const bool heading = quote == QChar('"');
                vardata::RecordModel m = vardata::plainIntake(lines, format, group, heading ? yes : no);
                vardata::sortRecords(m.filedata, m.head, lines.value(0).left(16));
                vardata::shownRecords(lines.value(1), m.filedata.size());
                for (const char* g : {"2*1", "0", "3", "0*2", "1*City", "-1*x"})
                    vardata::groupedIntake(lines, format, QString::fromLatin1(g), heading ? yes : no);
                vardata::groupedIntake(lines, format, lines.value(0).left(8), yes);
            }
    }
}

} // namespace vardatafuzz
