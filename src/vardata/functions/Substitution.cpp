#include "vardata/functions/Substitution.h"

#include "app/Module1_text.h"
#include "app/Module1_words.h"
#include "app/Numbers.h"
#include "vardata/data/TextRules.h"
#include "vardata/functions/Evaluator.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vardata {

namespace {

bool begins(const QString& name, QLatin1String prefix)
{
    return name.startsWith(prefix, Qt::CaseInsensitive);
}

bool isRoman(const QString& digits)
{
    return digits == QLatin1String("R") || digits == QLatin1String("r");
}

// n written with at least as many digits as `digits` reads (no Roman form).
QString padded(double n, const QString& digits)
{
    const int64_t d = std::clamp<int64_t>(wholeOf(digits), 0, kMaxText);
    return num::format(n, QLatin1Char('-') + Module1::replicate(QStringLiteral("0"), int(d)));
}

// "$number" and "$auto" (Roman allowed) or "$enumber" and "$eauto".
QString numbering(double n, bool romanAllowed, SubstitutionContext& c)
{
    const RunSettingsValues& s = *c.settings();
    const QString& p = s.m_prefix_text;
    const QString& suffix = s.m_suffix_text;
    const double q = numberOf(c.pg_qty());
    if (romanAllowed && isRoman(s.m_digits)) {
        const QString v = Module1::roman(cutToWhole(n), s.m_digits);
        if (s.m_of_pages)
            return p + v + QLatin1String(" of ") + Module1::roman(cutToWhole(q), s.m_digits)
                + QLatin1Char(' ') + suffix;
        return p + v + suffix;
    }
    if (s.m_of_pages)
        return p + numberText(n) + QLatin1String(" of ") + numberText(q) + QLatin1Char(' ') + suffix;
    return p + padded(n, s.m_digits) + suffix;
}

QString allFields(const QString& record, const QStringList& head)
{
    const QStringList fields = record.split(QLatin1Char('\t'));
    QStringList out;
    for (qsizetype i = 0; i < head.size(); ++i)
        if (!sameText(head[i], QStringLiteral("$all")))
            out << fields.value(i);
    return out.join(QLatin1Char('|'));
}

int64_t addCut(int64_t base, double step) { return cutToWhole(double(base) + step); }

// The system variable `name` (already stripped of an offset or a step);
// nothing when the name is none.
std::optional<QString> systemValue(const QString& name, double offset, double step,
                                   const QString& record, SubstitutionContext& c)
{
    const RunSettingsValues& s = *c.settings();
    auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    const double skip = numberOf(s.m_skip);
    if (is("$infile"))
        return s.template_path.isEmpty() ? QString() : QFileInfo(s.template_path).fileName();
    if (is("$outfile"))
        return c.output_name();
    if (is("$datafile"))
        return s.data_file.isEmpty() ? QString() : QFileInfo(s.data_file).fileName();
    if (is("$counter")) {
        c.counter() = addCut(c.counter(), step);
        return QString::number(c.counter());
    }
    if (is("$card"))
        return QString::number(c.card());
    if (is("$page"))
        return QString::number(c.sheet());
    if (is("$pagefb"))
        return numberText(std::ceil(double(c.sheet()) / 2))
            + (c.sheet() % 2 ? QLatin1String(" Front") : QLatin1String(" Back"));
    if (is("$set")) {
        const double size = numberOf(c.pg_set());
        return size == 0 ? QStringLiteral("0") : numberText(std::ceil(double(c.sheet()) / size));
    }
    if (is("$setpage")) {
        const int64_t n = cutToWhole(numberOf(c.pg_set()));
        if (n == 0)
            return QStringLiteral("0");
        const int64_t r = n == -1 ? 0 : c.sheet() % n;
        return QString::number(r == 0 ? n : r);
    }
    if (is("$skip-")) {
        c.page_no() = addCut(c.page_no(), -skip);
        return QString();
    }
    if (is("$skip")) {
        c.page_no() = addCut(c.page_no(), skip);
        return QString();
    }
    if (is("$+1") || is("$-1")) {
        c.page_no() = addCut(c.page_no(), is("$+1") ? 1 : -1);
        return QString();
    }
    if (is("$stack"))
        return c.stack_number();
    if (is("$save")) {
        c.saved_page_number() = c.page_no();
        return QString();
    }
    if (is("$restore")) {
        c.page_no() = c.saved_page_number();
        return QString();
    }
    if (is("$prefix"))
        return s.m_prefix_text;
    if (is("$suffix"))
        return s.m_suffix_text;
    if (is("$number") || is("$auto"))
        return numbering(double(c.page_no()) + offset, true, c);
    if (is("$enumber") || is("$eauto"))
        return numbering(double(c.page_no()) + skip - 1, false, c);
    if (is("$row")) {
        if (sameText(s.m_start, QStringLiteral("BL")) || sameText(s.m_start, QStringLiteral("BR")))
            return QString::number(c.cell_row());
        return numberText(numberOf(s.m_rows) - double(c.cell_row()) + 1);
    }
    if (is("$col")) {
        if (sameText(s.m_start, QStringLiteral("BL")) || sameText(s.m_start, QStringLiteral("TL")))
            return QString::number(c.cell_column());
        return numberText(numberOf(s.m_cols) - double(c.cell_column()) + 1);
    }
    if (is("$all"))
        return allFields(record, s.head);
    if (is("$reset")) {
        c.unique_values().clear();
        return QString();
    }
    return std::nullopt;
}

QString valueOf(QString name, const QString& record, SubstitutionContext& c)
{
    if (auto v = c.variable(name))
        return *v;
    double offset = 0, step = 0;
    if (begins(name, QLatin1String("$number+")) || begins(name, QLatin1String("$number-"))) {
        offset = numberOf(name.mid(7));
        name = QStringLiteral("$number");
    } else if (begins(name, QLatin1String("$counter+")) || begins(name, QLatin1String("$counter-"))) {
        step = numberOf(name.mid(8));
        name = QStringLiteral("$counter");
    } else if (begins(name, QLatin1String("$counter="))) {
        c.counter() = 0;
        step = numberOf(name.mid(9));
        name = QStringLiteral("$counter");
    }
    if (auto v = systemValue(name, offset, step, record, c))
        return *v;
    const RunSettingsValues& s = *c.settings();
    if (auto v = s.konstant.value(name))
        return *v;
    for (qsizetype i = 0; i < s.head.size(); ++i)
        if (sameText(s.head[i], name))
            return recordField(record, i + 1);
    return {};
}

} // namespace

QString get_text(const QString& text, const QString& record, SubstitutionContext& context)
{
    const QString start = context.settings()->m_var_start;
    const QString end = context.settings()->m_var_end;
    if (start.isEmpty() || end.isEmpty())
        return text;
    QString t = text;
    // The text before a replaced reference had no end marker, so the next
    // one is looked for from there (less the marker's length but one).
    qsizetype from = 0;
    for (int n = 0; n < kMaxSubstitutions; ++n) {
        const qsizetype e = t.indexOf(end, from, Qt::CaseInsensitive);
        if (e < 0)
            break;
        const qsizetype latest = e - start.size();
        const qsizetype s = latest < 0 ? -1 : t.lastIndexOf(start, latest, Qt::CaseInsensitive);
        if (s < 0) {
            t.remove(0, e + end.size());
            from = 0;
            continue;
        }
        const qsizetype inner = s + start.size();
        QString value = valueOf(t.mid(inner, e - inner), record, context);
        const qsizetype length = e + end.size() - s;
        // A value that gives back its own reference would be replaced by
        // itself for ever: the text stays as it is.
        if (value.size() == length && QStringView(t).mid(s, length) == value)
            break;
        value.truncate(std::max<qsizetype>(0, kMaxText - (t.size() - length)));
        t.replace(s, length, value);
        from = std::max<qsizetype>(0, s - end.size() + 1);
    }
    return t;
}

QStringList systemVariableRows()
{
    return {"Sys. Variables", "[$number]", "[$enumber]", "[$page]", "[$pagefb]", "[$stack]",
            "[$row]", "[$col]", "[$infile]", "[$datafile]", "[$outfile]", "[$set]", "[$setpage]",
            "[$save]", "[$restore]", "[$all]", "[$reset]"};
}

QString mirroredEndMarker(const QString& start)
{
    QString end = Module1::reverse_text(start);
    end.replace(QLatin1Char('('), QLatin1Char(')'));
    end.replace(QLatin1Char('{'), QLatin1Char('}'));
    end.replace(QLatin1Char('['), QLatin1Char(']'));
    return end;
}

QString markerExample(const QString& start, const QString& end)
{
    return QStringLiteral("ABC ") + start + QStringLiteral("Var. Field") + end;
}

} // namespace vardata
