// A page's content read back as operators with their operands and the
// transformation in force, so writer tests can say where a path landed on
// the page and which state bracketed it.
#pragma once

#include <QByteArray>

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

} // namespace vdtest
