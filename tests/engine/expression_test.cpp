// The two expression evaluators, reference expansion and post-processing.

#include "EngineTestUtil.h"
#include "VnException.h"
#include "VnExpression.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ArithmeticCase {
    const char* text;
    double expected;
};

// Lets gtest name a failing parameter by its text instead of a raw byte dump.
void PrintTo(const ArithmeticCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class Arithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(Arithmetic, Evaluates)
{
    // EXPECT_DOUBLE_EQ allows a few units in the last place, which is enough for results such as
    // 3.5 or 0.25.
    EXPECT_DOUBLE_EQ(EvaluateArithmetic(GetParam().text), GetParam().expected) << GetParam().text;
}

// The expected values show the evaluator's grouping. It splits at the first operator of the lowest
// level found ("+" before "-", then "*" before "/") and evaluates each side as a whole, so chains
// of "-" or "/" group to the right. Text that is not a number, and the empty text, give 0.
INSTANTIATE_TEST_SUITE_P(Cases, Arithmetic,
                         ::testing::Values(ArithmeticCase{"42", 42}, ArithmeticCase{" 2.5 ", 2.5},
                                           ArithmeticCase{"1+2", 3},
                                           ArithmeticCase{"8-4-2", 6},    // split at the first "-": 8 - (4 - 2)
                                           ArithmeticCase{"10-2+3", 11},  // "+" first: (10 - 2) + 3
                                           ArithmeticCase{"2*3+4", 10}, ArithmeticCase{"2*3*4", 24},
                                           ArithmeticCase{"12/3", 4}, ArithmeticCase{"100/10/2", 20},  // 100 / (10 / 2)
                                           ArithmeticCase{"(1+2)*3", 9}, ArithmeticCase{"2*(3+4)", 14},
                                           ArithmeticCase{"((2))*((3))", 6}, ArithmeticCase{"-5", -5},
                                           ArithmeticCase{"7*2/4", 3.5},  // "*" before "/": 7 * (2 / 4)
                                           ArithmeticCase{"abc", 0}, ArithmeticCase{"", 0}));

TEST(ArithmeticNow, NowIsTodayInDaysSince1899)
{
    // NowAsDays gives the current time as a day count. The evaluator's "now" must agree with it
    // within 0.001 day, about 86 s, and "NOW - 1" shows that the word is read without regard to
    // case.
    const double now = NowAsDays();
    EXPECT_GT(now, 45000);  // later than 2023
    EXPECT_NEAR(EvaluateArithmetic("now"), now, 0.001);
    EXPECT_NEAR(EvaluateArithmetic("NOW - 1"), now - 1, 0.001);
}

struct BooleanCase {
    const char* text;
    bool expected;
};

void PrintTo(const BooleanCase& c, std::ostream* os)
{
    *os << c.text;
}

class Boolean : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(Boolean, Evaluates)
{
    EXPECT_EQ(EvaluateBoolean(GetParam().text), GetParam().expected) << GetParam().text;
}

// Comparison sides are compared as text, never as numbers. "|" and "&" split the text only outside
// quotes. "!" negates the operand that follows, so "!1=2" is the negation of 1=2, since "1" alone
// is no valid operand.
INSTANTIATE_TEST_SUITE_P(
    Cases, Boolean,
    ::testing::Values(BooleanCase{"true", true}, BooleanCase{" FALSE ", false}, BooleanCase{"True", true},
                      BooleanCase{"1=1", true}, BooleanCase{"1<>1", false}, BooleanCase{"abc<>abd", true},
                      BooleanCase{"10<9", true},  // compared as texts, byte by byte
                      BooleanCase{"b>=a", true}, BooleanCase{"a<=a", true}, BooleanCase{"b<a", false},
                      BooleanCase{" x = x ", true},          // sides are trimmed
                      BooleanCase{"\"a b\"=a b", true},      // surrounding quotes removed
                      BooleanCase{"\"a|b\"=a|b", true},      // the first "|" is quoted: no "or"
                      BooleanCase{"\"x&y\"=\"x&y\"", true},  // "&" only inside quotes
                      BooleanCase{"\"(a)\"=\"(a)\"", true},  // parentheses inside quotes are text
                      BooleanCase{"false|true", true}, BooleanCase{"true&false", false}, BooleanCase{"1=1&2=2", true},
                      BooleanCase{"1=2|2=2", true}, BooleanCase{"!false", true}, BooleanCase{"!1=2", true},
                      BooleanCase{"(1=1)&(2=3)", false}, BooleanCase{"!(1=2|2=3)", true}, BooleanCase{"now>1", true}));

TEST(BooleanErrors, BadOperandRaisesCommonErrorOne)
{
    // Each text is neither true/false nor a comparison; unlike the arithmetic evaluator, a bare
    // "1" or an empty text is an error here, not a value.
    for (const char* text : {"maybe", "", "1", "(yes)"}) {
        SCOPED_TRACE(text);
        try {
            EvaluateBoolean(text);
            FAIL() << "no error";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), -1);
            EXPECT_EQ(e.Message(), "Bad logic operand!");
        }
    }
}

TEST(BooleanShortCircuit, RightSideOnlyWhenNeeded)
{
    // A bad right side is never looked at when the left decides.
    EXPECT_TRUE(EvaluateBoolean("true|bogus"));
    EXPECT_FALSE(EvaluateBoolean("false&bogus"));
    // With a false left side "|" has to look at the right side, so the bad operand now throws.
    EXPECT_THROW(EvaluateBoolean("false|bogus"), VnException);
}

// ---- references and post-processing on a request's var list --------------------

VnSNMPVarList ExpressionList()
{
    // Six entries of different types, referenced by position as $0 to $5, in a single-value list
    // without key columns.
    return MakeList({Def("1.1", VnType::Integer, VnFlag::Read),     // $0
                     Def("1.2", VnType::Boolean, VnFlag::Read),     // $1
                     Def("1.3", VnType::TimeTicks, VnFlag::Read),   // $2
                     Def("1.4", VnType::DisplayStr, VnFlag::Read),  // $3
                     Def("1.5", VnType::Counter, VnFlag::Read),     // $4
                     Def("1.6", VnType::Integer, VnFlag::Read)},    // $5
                    VnKind::SVT_SV, 0);
}

TEST(ExpandReferences, ReplacesMarkersByTypedValues)
{
    VnSNMPRequest req;
    req.varList.Assign(ExpressionList());
    req.varList.Entry(0).value = "-12";
    req.varList.Entry(1).value = "true";
    req.varList.Entry(2).value = "1 day 0:00:00.05";
    req.varList.Entry(3).value = "a$1b";
    req.varList.Entry(4).value = "7";
    req.varList.Entry(5).value = "(NULL)";
    // A Boolean "true" expands to 1, and the TimeTicks text becomes hundredths of a second: 86400
    // s * 100 + 5 = 8640005. With quoting on, a text value is put in quotes. The marker character
    // is a parameter, so with '#' the "$0" stays as it is.
    EXPECT_EQ(req.ExpandReferences("$0+$4", false, '$'), "-12+7");
    EXPECT_EQ(req.ExpandReferences("$1*$2", false, '$'), "1*8640005");
    EXPECT_EQ(req.ExpandReferences("$3=x", true, '$'), "\"a$1b\"=x");  // the value is not expanded again
    EXPECT_EQ(req.ExpandReferences("#0 and $0", false, '#'), "-12 and $0");

    struct ErrorCase {
        const char* text;
        bool quote;
        int code;
    };
    // A text entry referenced without quoting, an index past the list and a non-digit after the
    // marker all give -513; a value of "(NULL)" gives -512. The message is catalogue text number
    // -500 - code, e.g. 13 for -513.
    for (const ErrorCase& c : {ErrorCase{"$3", false, -513}, ErrorCase{"$5+1", false, -512},
                               ErrorCase{"$9", false, -513}, ErrorCase{"$x", false, -513}}) {
        SCOPED_TRACE(c.text);
        try {
            req.ExpandReferences(c.text, c.quote, '$');
            FAIL() << "no error";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), c.code);
            EXPECT_EQ(e.Message(), Text(VnCatalogue::VnSnmp, -500 - c.code));
        }
    }
}

TEST(PostProcess, WritesTheResultInTheEntrysType)
{
    struct Case {
        uint32_t type;
        const char* expression;
        const char* expected;
    };
    // The result is written in the entry's type, with $0 = 10. Integer drops the fraction toward
    // zero (-7.9 gives -7); Boolean is false only for 0 (10 - 10); Counter 10 / 4 = 2.5 gives 2;
    // TimeTicks 8640000 hundredths is one day; Counter64 holds 6000000000, beyond 32 bits; and
    // BcDateTime shows the day count 2 as a date.
    const Case cases[] = {
        {VnType::Integer, "$0*2+1", "21"},
        {VnType::Integer, "0-7.9", "-7"},
        {VnType::Boolean, "$0-10", "false"},
        {VnType::Boolean, "3", "true"},
        {VnType::Counter, "$0/4", "2"},
        {VnType::TimeTicks, "8640000", "1 day 0:00:00.00"},
        {VnType::Counter64, "2*1000000000*3", "6000000000"},
        {VnType::Double, "1/4", "0.25"},
        {VnType::BcDateTime, "2", "1900/01/01 12:00:00 am"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        VnSNMPRequest req;
        req.varList.Assign(MakeList(
            {Def("1.1", VnType::Integer, VnFlag::Read), Def("1.2", c.type, VnFlag::Read, c.expression, nullptr)},
            VnKind::SVT_SV, 0));
        req.varList.Entry(0).value = "10";
        // With true, PostProcess replaces entry 1's value by its expression's result.
        req.PostProcess(1, true);
        EXPECT_EQ(req.varList.Entry(1).value, c.expected);
        req.varList.Entry(1).value = "kept";
        req.PostProcess(1, false);  // no write expression: nothing happens
        EXPECT_EQ(req.varList.Entry(1).value, "kept");
    }
    VnSNMPRequest req;
    // A DisplayStr entry with a write expression makes PostProcess throw -513 instead of writing a
    // value.
    req.varList.Assign(MakeList({Def("1.1", VnType::DisplayStr, VnFlag::Read, "1+1", nullptr)}, VnKind::SVT_SV, 0));
    try {
        req.PostProcess(0, true);
        FAIL() << "no error";
    } catch (const VnException& e) {
        EXPECT_EQ(e.Code(), -513);
    }
}

TEST(ExpandReferences, OptionListsGiveRawValuesAndLabelsBack)
{
    // References to an entry with an option list turn a label back into its raw number ("Enabled"
    // gives 1), and a result written to such an entry is shown by the label of its value when one
    // exists.
    static const VnIntOption kStates[] = {{1, "Enabled"}, {2, "Disabled"}, {0, nullptr}};
    static const VnOptionList states(kStates);
    VnSNMPVarDef withOptions = Def("1.1", VnType::Integer, VnFlag::Read, "$1*2", nullptr);
    withOptions.options = &states;
    VnSNMPVarDef plain = Def("1.2", VnType::Integer, VnFlag::Read);
    plain.options = &states;
    VnSNMPRequest req;
    req.varList.Assign(MakeList({withOptions, plain}, VnKind::SVT_SV, 0));
    req.varList.Entry(1).value = "Enabled";
    EXPECT_EQ(req.ExpandReferences("$1+1", false, '$'), "1+1");
    req.PostProcess(0, true);  // 1 * 2 = 2, shown through the list
    EXPECT_EQ(req.varList.Entry(0).value, "Disabled");
    // A value that is no label expands as it stands: 4 * 2 = 8, and 8 has no label either.
    req.varList.Entry(1).value = "4";  // not in the list: the value itself
    req.PostProcess(0, true);
    EXPECT_EQ(req.varList.Entry(0).value, "8");
}

TEST(EvaluateCondition, RowFilterSeesTheRowsValues)
{
    VnSNMPRequest req;
    req.varList.Assign(ExpressionList());
    req.varList.Entry(0).value = "5";
    req.varList.Entry(3).value = "port 1";
    // An empty rowFilter passes every row. Otherwise the filter is a Boolean expression over the
    // row's $n references, here compared with a quoted text.
    EXPECT_TRUE(req.PassesRowFilter());  // empty filter
    req.rowFilter = "$0=5&$3=\"port 1\"";
    EXPECT_TRUE(req.PassesRowFilter());
    req.varList.Entry(3).value = "port 2";
    EXPECT_FALSE(req.PassesRowFilter());
}

}  // namespace
