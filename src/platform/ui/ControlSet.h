// An indexed set of controls sharing one handler (`menu(101)` ... `menu(200)`).
// Gaps are allowed; at() past the end or in a gap gives nullptr.
#pragma once

#include <functional>
#include <map>

namespace ui {

template <class T> class ControlSet
{
public:
    void add(int index, T* control) { m_items[index] = control; }
    T* at(int index) const
    {
        auto it = m_items.find(index);
        return it == m_items.end() ? nullptr : it->second;
    }
    T* operator()(int index) const { return at(index); }
    bool contains(int index) const { return m_items.count(index) != 0; }
    int indexOf(const T* control) const
    {
        for (const auto& [i, c] : m_items)
            if (c == control)
                return i;
        return -1;
    }
    const std::map<int, T*>& items() const { return m_items; }
    int size() const { return int(m_items.size()); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::map<int, T*> m_items;
};

} // namespace ui
