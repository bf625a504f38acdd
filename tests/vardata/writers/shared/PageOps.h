// A page's content read back as operators with their operands and the
// transformation in force, so writer tests can say where a path landed on
// the page and which state bracketed it.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace vdtest {

struct PageOp
{
    std::string op;
    std::vector<double> args; // numbers, array members included
    std::string name;         // the last name operand ("/GS0"), if any
    std::array<double, 6> ctm{1, 0, 0, 1, 0, 0};
    int depth = 0; // saved states open when the operator runs

    // (x, y) of the current user space in page space.
    std::array<double, 2> page(double x, double y) const
    {
        return {ctm[0] * x + ctm[2] * y + ctm[4], ctm[1] * x + ctm[3] * y + ctm[5]};
    }
};

inline std::vector<PageOp> pageOps(const QByteArray& content)
{
    std::vector<PageOp> ops;
    std::vector<std::array<double, 6>> stack;
    std::array<double, 6> ctm{1, 0, 0, 1, 0, 0};
    PageOp cur;
    const std::string s = content.toStdString();
    size_t i = 0;
    auto isDelim = [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || c == '[' || c == ']' || c == '/' || c == '(' ||
               c == '<' || c == '>';
    };
    while (i < s.size()) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c)) || c == '[' || c == ']' || c == '>') {
            ++i;
        } else if (c == '(') {
            int level = 0;
            for (; i < s.size(); ++i) {
                if (s[i] == '\\') {
                    ++i;
                    continue;
                }
                if (s[i] == '(')
                    ++level;
                else if (s[i] == ')' && --level == 0) {
                    ++i;
                    break;
                }
            }
        } else if (c == '<') {
            i = s.find('>', i);
            i = i == std::string::npos ? s.size() : i + 1;
        } else {
            size_t j = i + 1;
            while (j < s.size() && !isDelim(s[j]))
                ++j;
            const std::string tok = s.substr(i, j - i);
            i = j;
            if (tok[0] == '/') {
                cur.name = tok;
            } else if (std::isdigit(static_cast<unsigned char>(tok[0])) || tok[0] == '-' || tok[0] == '.' ||
                       tok[0] == '+') {
                cur.args.push_back(std::stod(tok));
            } else {
                cur.op = tok;
                cur.ctm = ctm;
                cur.depth = int(stack.size());
                if (tok == "q") {
                    stack.push_back(ctm);
                } else if (tok == "Q") {
                    if (!stack.empty()) {
                        ctm = stack.back();
                        stack.pop_back();
                    }
                } else if (tok == "cm" && cur.args.size() >= 6) {
                    const auto& m = cur.args;
                    const auto t = ctm;
                    ctm = {m[0] * t[0] + m[1] * t[2],        m[0] * t[1] + m[1] * t[3],
                           m[2] * t[0] + m[3] * t[2],        m[2] * t[1] + m[3] * t[3],
                           m[4] * t[0] + m[5] * t[2] + t[4], m[4] * t[1] + m[5] * t[3] + t[5]};
                }
                ops.push_back(cur);
                cur = PageOp();
            }
        }
    }
    return ops;
}

inline int countOps(const std::vector<PageOp>& ops, const std::string& op)
{
    int n = 0;
    for (const PageOp& o : ops)
        n += o.op == op;
    return n;
}

// The operators of one kind, in order.
inline std::vector<PageOp> opsOf(const std::vector<PageOp>& ops, const std::string& op)
{
    std::vector<PageOp> out;
    for (const PageOp& o : ops)
        if (o.op == op)
            out.push_back(o);
    return out;
}

// One painted or clipping path: its points (on-curve and control points) in
// page space and how it was used ("f*", "S", "B*", "W n", "W f*" ...).
struct PagePath
{
    std::vector<std::array<double, 2>> points;
    std::string paint;
    int depth = 0; // saved states open when it was painted

    // The page-space box round its points: left, bottom, right, top.
    std::array<double, 4> box() const
    {
        std::array<double, 4> b{1e300, 1e300, -1e300, -1e300};
        for (const auto& p : points) {
            b[0] = std::min(b[0], p[0]);
            b[1] = std::min(b[1], p[1]);
            b[2] = std::max(b[2], p[0]);
            b[3] = std::max(b[3], p[1]);
        }
        return b;
    }
};

inline std::vector<PagePath> pagePaths(const std::vector<PageOp>& ops)
{
    std::vector<PagePath> out;
    PagePath cur;
    bool clip = false;
    for (const PageOp& o : ops) {
        if (o.op == "m" || o.op == "l" || o.op == "c" || o.op == "v" || o.op == "y") {
            for (size_t i = 0; i + 1 < o.args.size(); i += 2)
                cur.points.push_back(o.page(o.args[i], o.args[i + 1]));
        } else if (o.op == "re" && o.args.size() == 4) {
            const double x = o.args[0], y = o.args[1], w = o.args[2], h = o.args[3];
            for (const auto& p : {o.page(x, y), o.page(x + w, y), o.page(x + w, y + h), o.page(x, y + h)})
                cur.points.push_back(p);
        } else if (o.op == "W" || o.op == "W*") {
            clip = true;
        } else if (o.op == "f" || o.op == "f*" || o.op == "F" || o.op == "S" || o.op == "s" || o.op == "B" ||
                   o.op == "B*" || o.op == "b" || o.op == "b*" || o.op == "n") {
            cur.paint = (clip ? "W " : "") + o.op;
            cur.depth = o.depth;
            out.push_back(cur);
            cur = PagePath();
            clip = false;
        }
    }
    return out;
}

} // namespace vdtest
