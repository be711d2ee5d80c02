#pragma once
// Runs a call when the scope is left, however it is left: a binding's Send
// puts back the flag words it changed, the pages give back what a dialog
// borrowed (the editor grid, a variable's controls) before the dialog goes,
// the windows clear their re-entry flags.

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
