// Walks against an agent that answers wrongly on purpose: a faulty agent must
// never keep a walk going forever, and an SNMPv1 noSuchName ends a walk only
// when the agent echoes what it was asked.

#include "EngineTestUtil.h"
#include "FakeAgent.h"
#include "VnException.h"

#include <gtest/gtest.h>

namespace {

// A column under the test arc; kColumnText is the same OID as text for the entry definition, and
// kColumn is the form the fake agent compares.
const std::vector<uint32_t> kColumn{1, 3, 6, 1, 4, 1, 32473, 99, 8, 1, 2};
const char* const kColumnText = "1.3.6.1.4.1.32473.99.8.1.2";

// Appends an instance to the column: Under({1}) is the column's OID followed by .1.
std::vector<uint32_t> Under(std::initializer_list<uint32_t> instance)
{
    std::vector<uint32_t> oid = kColumn;
    oid.insert(oid.end(), instance);
    return oid;
}

// One read column, walked as a table without key columns.
VnSNMPVarList OneColumn()
{
    return MakeList({Def(kColumnText, VnType::Integer, VnFlag::Read)}, VnKind::MVT_UMV, 0);
}

struct FaultCase {
    const char* name;
    // The answer to the second GET-NEXT, which asks for the column at row 1.
    std::function<FakeVarBind(const std::vector<uint32_t>& asked)> second;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class NonIncreasingAnswer : public ::testing::TestWithParam<FaultCase> {};

TEST_P(NonIncreasingAnswer, EndsTheColumnInsteadOfLoopingForever)
{
    // The first GET-NEXT asks for the bare column and gets row 1. Every later request gets the
    // faulty varbind of the case under test.
    FakeAgent agent([](const FakeRequest& r) {
        FakeResponse response;
        for (const auto& asked : r.oids) {
            if (asked == kColumn)
                response.varbinds.push_back({Under({1}), 7, false});  // the first row
            else
                response.varbinds.push_back(GetParam().second(asked));
        }
        return response;
    });
    ASSERT_TRUE(agent.Running());
    // Both walk forms run against the same agent. The counter is read again for each form, since
    // Requests counts across both.
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "blocking");
        VnSNMPRequest req;
        req.device.port = agent.Port();
        req.security.version = VnSnmpVersion::V2c;
        req.varList.Assign(OneColumn());
        const int before = agent.Requests();
        std::vector<std::vector<std::string>> rows;
        if (async) {
            AsyncWalk walk;
            ASSERT_TRUE(walk.Run(req, 10000));
            EXPECT_EQ(walk.log.last.code, 0);
            rows = walk.log.rows;
        } else {
            rows = WalkBlocking(req, 50);
        }
        // Every fault ends the column after its single good row. An echoed OID, an end of view, an
        // OID before the one asked for or row 1 again is not taken as a next row, so the walk
        // stops instead of asking on.
        EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"7"}}));
        EXPECT_EQ(agent.Requests() - before, 2);  // the first row, then the end
    }
}

// The case names become the test names.
INSTANTIATE_TEST_SUITE_P(Faults, NonIncreasingAnswer,
                         ::testing::Values(FaultCase{"echoed",
                                                     [](const std::vector<uint32_t>& asked) {
                                                         return FakeVarBind{asked, 7, false};
                                                     }},
                                           FaultCase{"echoed_end_of_view",
                                                     [](const std::vector<uint32_t>& asked) {
                                                         return FakeVarBind{asked, 0, true};
                                                     }},
                                           FaultCase{"backwards",
                                                     [](const std::vector<uint32_t>&) {
                                                         // Row .0.9 sorts before row 1, so this answer goes
                                                         // backwards.
                                                         return FakeVarBind{Under({0, 9}), 5, false};
                                                     }},
                                           FaultCase{"first_row_again",
                                                     [](const std::vector<uint32_t>&) {
                                                         return FakeVarBind{Under({1}), 7, false};
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SnmpV1NoSuchName, EndsTheWalkOnlyWhenTheVarbindsAreEchoed)
{
    for (bool echoed : {true, false}) {
        SCOPED_TRACE(echoed ? "echoed" : "not echoed");
        FakeAgent agent([echoed](const FakeRequest& r) {
            FakeResponse response;
            for (const auto& asked : r.oids) {
                if (asked == kColumn) {
                    response.varbinds.push_back({Under({1}), 7, false});
                } else {
                    // noSuchName with error index 1 names the first varbind. When the varbinds are
                    // not echoed, the answer names row 4 instead of the OID that was asked.
                    response.errorStatus = 2;  // noSuchName
                    response.errorIndex = 1;
                    response.varbinds.push_back({echoed ? asked : Under({4}), 0, false});
                }
            }
            return response;
        });
        ASSERT_TRUE(agent.Running());
        VnSNMPRequest req;
        req.device.port = agent.Port();
        req.security.version = VnSnmpVersion::V1;
        req.varList.Assign(OneColumn());
        // The first step returns true, having found row 1 of the column.
        ASSERT_TRUE(req.Fetch(true));
        EXPECT_EQ(req.varList.Entry(0).value, "7");
        if (echoed) {
            // An echoed noSuchName is how an SNMPv1 agent ends a walk, so Fetch reports that no
            // row follows and raises nothing.
            EXPECT_FALSE(req.Fetch(false));
        } else {
            try {
                req.Fetch(false);
                ADD_FAILURE() << "no error";
            } catch (const VnException& e) {
                // Not echoed, the same status is an error: -100 - 2 = -102.
                EXPECT_EQ(e.Code(), -102);
                EXPECT_EQ(e.Message(), "(SNMP) Variable does not exist!");
            }
        }
        AsyncWalk walk;
        ASSERT_TRUE(walk.Run(req, 10000));
        // The asynchronous walk ends alike: one row, then done, with code 0 when echoed and -102
        // otherwise.
        EXPECT_EQ(walk.log.rows.size(), 1u);
        EXPECT_TRUE(walk.log.last.done);
        EXPECT_EQ(walk.log.last.code, echoed ? 0 : -102);
    }
}

}  // namespace
