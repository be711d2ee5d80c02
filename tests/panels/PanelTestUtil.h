#pragma once
// What the panel suites share: one logging simulator per suite, bindings
// pointed at it, and small readers of what a page shows.

#include "BindingAccess.h"
#include "GuiTestSupport.h"
#include "LoggingSimulator.h"
#include "TCtrlBtnPanel.h"
#include "VnSNMPRequest2Edits.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace paneltest {

// A binding over a descriptor table, pointed at the simulator.
inline std::unique_ptr<VnSNMPRequest2Edits> MakeBinding(QWidget* owner, const VnSNMPVarDef* table, VnKind kind,
                                                        int32_t keyCount, int port)
{
    auto binding = std::make_unique<VnSNMPRequest2Edits>(owner);
    vrqtest::RequestOf(*binding).varList.Assign(VnSNMPVarList(table, kind, keyCount));
    vrqtest::PointRequestAt(vrqtest::RequestOf(*binding), port);
    return binding;
}

// A binding that counts the refreshes it starts and tells when it goes.
class CountingBinding : public VnSNMPRequest2Edits {
public:
    using VnSNMPRequest2Edits::VnSNMPRequest2Edits;
    ~CountingBinding() override
    {
        if (destroyed) *destroyed = true;
    }
    void BeforeRefresh() override
    {
        ++refreshes;
        VnSNMPRequest2Edits::BeforeRefresh();
    }
    int refreshes = 0;
    bool* destroyed = nullptr;
};

// A counting binding over a descriptor table, pointed at the simulator.
inline std::unique_ptr<CountingBinding> MakeCounting(QWidget* owner, const VnSNMPVarDef* table, VnKind kind,
                                                     int32_t keyCount, int port)
{
    auto binding = std::make_unique<CountingBinding>(owner);
    vrqtest::RequestOf(*binding).varList.Assign(VnSNMPVarList(table, kind, keyCount));
    vrqtest::PointRequestAt(vrqtest::RequestOf(*binding), port);
    return binding;
}

// The captions (or names) of the controls of a button column that are shown.
inline std::vector<std::string> ShownControls(const TCtrlBtnPanel& column)
{
    const std::pair<QWidget*, const char*> named[] = {
        {column.counter, "counter"},
        {column.samplesLabel, "Samples"},
        {column.refreshButton, "Refresh"},
        {column.editButton, "Edit"},
        {column.setCheckedButton, "SetChecked"},
        {column.addButton, "Add"},
        {column.deleteButton, "Delete"},
        {column.checkAllButton, "CheckAll"},
        {column.clearChecksButton, "ClearChecks"},
        {column.closeButton, "Close"},
    };
    std::vector<std::string> shown;
    for (const auto& [w, name] : named)
        if (!w->isHidden()) shown.push_back(name);
    return shown;
}

// The varbinds of the committed SETs whose OID starts with `prefix`.
inline std::vector<std::vector<std::string>> SetsUnder(const vrqtest::LoggingSimulator& sim, const std::string& prefix)
{
    std::vector<std::vector<std::string>> sets;
    for (const auto& set : sim.Sets()) {
        if (std::any_of(set.begin(), set.end(), [&](const std::string& vb) { return vb.rfind(prefix, 0) == 0; }))
            sets.push_back(set);
    }
    return sets;
}

// The varbinds of each committed SET as "OID=value", without their type.
inline std::vector<std::vector<std::string>> SetsWithoutTypes(const vrqtest::LoggingSimulator& sim)
{
    std::vector<std::vector<std::string>> sets;
    for (const auto& set : sim.Sets()) {
        std::vector<std::string> vbs;
        for (const std::string& vb : set) {
            const size_t first = vb.find('|');
            const size_t second = vb.find('|', first + 1);
            vbs.push_back(vb.substr(0, first) + "=" + vb.substr(second + 1));
        }
        sets.push_back(vbs);
    }
    return sets;
}

// A suite with one logging simulator for all its tests.
class SimulatorSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_sim = new vrqtest::LoggingSimulator;
        s_started = s_sim->Start();
    }
    static void TearDownTestSuite()
    {
        delete s_sim;
        s_sim = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_started) << s_sim->sim.Output();
        s_sim->ClearSets();
    }
    static int Port() { return s_sim->sim.Port(); }

    static inline vrqtest::LoggingSimulator* s_sim = nullptr;
    static inline bool s_started = false;
};

}  // namespace paneltest
