#pragma once
// What the ACL dialog suites share: one logging simulator per suite, the
// committed SETs with every octet string in upper-case hex, and small steps
// on the dialogs' controls.

#include "AclRuleSupport.h"
#include "DialogTestUtil.h"
#include "GuiTestSupport.h"
#include "VnControls.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

// A decision's field in a failed expectation: its var index, or none.
inline void PrintTo(FieldId field, std::ostream* os)
{
    if (field.IsNone())
        *os << "no field";
    else
        *os << "field " << field.VarIndex();
}

namespace acltest {

// "OID|4|bytes" (printable) and "OID|4x|hex" both become "OID|4x|HEX".
inline std::string HexVarbind(const std::string& vb)
{
    const size_t bar1 = vb.find('|');
    const size_t bar2 = vb.find('|', bar1 + 1);
    if (bar1 == std::string::npos || bar2 == std::string::npos) return vb;
    const std::string type = vb.substr(bar1 + 1, bar2 - bar1 - 1);
    if (type != "4" && type != "4x") return vb;
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : vb.substr(bar2 + 1)) {
        if (type == "4")
            hex += {digits[c >> 4], digits[c & 15]};
        else
            hex += static_cast<char>(std::toupper(c));
    }
    return vb.substr(0, bar1) + "|4x|" + hex;
}

inline void Pick(VnComboBox* combo, const char* label)
{
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(label)));
    ASSERT_GE(combo->currentIndex(), 0) << label;
}

// The row with these two keys, or -1.
inline int RowOf(const VnListView* list, const char* first, const char* second)
{
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->Cell(row, 0) == QLatin1String(first) && list->Cell(row, 1) == QLatin1String(second)) return row;
    }
    return -1;
}

// A suite against one simulator (started once per suite, its SET log
// emptied before each case); every message box is recorded.
template <typename Suite>
class SimulatorSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_sim = new dialogtest::LoggingSimulator;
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
        dialogtest::PointSessionAt(s_sim->sim.Port());
        s_sim->ClearSets();
    }

    static std::vector<std::vector<std::string>> Sets()
    {
        std::vector<std::vector<std::string>> sets;
        for (const auto& set : s_sim->Sets()) {
            std::vector<std::string> hex;
            for (const std::string& vb : set) hex.push_back(HexVarbind(vb));
            sets.push_back(hex);
        }
        return sets;
    }

    static inline dialogtest::LoggingSimulator* s_sim = nullptr;
    static inline bool s_started = false;
    QWidget mainWindow;
    vrqtest::MessageRecorder boxes;
};

}  // namespace acltest
