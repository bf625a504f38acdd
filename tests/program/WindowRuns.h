// Module windows whose runs take a PDF dropped on the run button, with the
// settings that let a plain file of 300 x 200 pt through and the output each
// writes beside "in.pdf": for tables over the windows' runs.
#pragma once

#include "platform/ui/WindowRegistry.h"
#include "window_kit/ModuleWindow.h"

#include <QLineEdit>
#include <QRadioButton>

#include <ostream>
#include <utility>
#include <vector>

namespace windowruns {

struct Run
{
    const char* window;
    std::vector<std::pair<const char*, const char*>> fields; // typed before the run
    const char* radio;                                        // "<set>_<index>" chosen first, or nullptr
    const char* output;                                       // beside the input "in.pdf"
};

inline void PrintTo(const Run& r, std::ostream* os) { *os << r.window; }

// clang-format off
inline const std::vector<Run>& runs()
{
    static const std::vector<Run> all = {
        {"ups", {{"sh_wd", "700"}, {"sh_ht", "500"}, {"prt_wd", "700"}, {"prt_ht", "500"}}, nullptr, "in_ups.pdf"},
        {"gang", {{"sh_wd", "700"}, {"sh_ht", "500"}, {"prt_wd", "700"}, {"prt_ht", "500"}}, nullptr, "in_gang_ht.pdf"},
        {"split", {}, nullptr, "in_split.pdf"},
        {"page", {}, "even_odd_3", "in_Reverse.pdf"},
        {"rotate", {}, nullptr, "in_rotated.pdf"},
        {"join", {{"jpages", "2"}}, nullptr, "in_joined.pdf"},
        {"opacity", {}, nullptr, "in_opacity.pdf"},
        {"ss_perfect", {}, nullptr, "in_perfect.pdf"},
    };
    return all;
}
// clang-format on

// The window of `r`, opened, shown and set up.
inline window_kit::ModuleWindow* open(const Run& r)
{
    auto* w = qobject_cast<window_kit::ModuleWindow*>(ui::window(r.window));
    if (!w)
        return nullptr;
    w->show();
    for (const auto& [name, text] : r.fields)
        w->findChild<QLineEdit*>(name)->setText(text);
    if (r.radio) {
        const QString n = QString::fromLatin1(r.radio);
        const int index = n.section('_', -1).toInt();
        for (QRadioButton* b : w->findChildren<QRadioButton*>(n.section('_', 0, -2)))
            if (b->property("tvIndex").toInt() == index)
                b->setChecked(true);
    }
    return w;
}

} // namespace windowruns
