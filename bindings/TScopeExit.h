#pragma once
// Runs a call when the scope is left, however it is left: the pages use it
// to give back what a dialog borrowed (the editor grid, a variable's
// controls, the binding's mode and exclusions) before the dialog goes.

#include <utility>

template <typename Call>
class TScopeExit {
public:
    explicit TScopeExit(Call call) : m_call(std::move(call)) {}
    ~TScopeExit() { m_call(); }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

private:
    Call m_call;
};
