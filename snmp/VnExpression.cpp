/*
 * Two small text evaluators: one gives a double from arithmetic, the other a bool from logic and
 * comparisons. Both first resolve the first parenthesised group, splice its result back in as
 * text, and evaluate the new text again. With no group left, they split at the first occurrence of
 * the operator tried first and recurse on the parts. The word "now" stands for the current local
 * time as a count of days. A depth limit turns runaway recursion into an exception.
 */
#include "VnExpression.h"

#include "VnCatalogue.h"
#include "VnNumbers.h"
#include "VnValueCodec.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cctype>

namespace {

// Guards against texts built to recurse without end (each parenthesis pass
// removes one pair, each split shortens the text, so real expressions stay
// far below this).
constexpr int kMaxDepth = 4096;

std::string Trim(const std::string& text)
{
    return TrimBlanksAndControls(text);
}

// Lowercases byte by byte, so b must already be lowercase.
bool EqualsNoCase(const std::string& a, const char* b)
{
    std::string lower = a;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == b;
}

// Position of the ")" that closes the "(" at open, or npos.
size_t MatchingParen(const std::string& text, size_t open, size_t quoteBegin = std::string::npos,
                     size_t quoteEnd = std::string::npos)
{
    // Depth starts at the "(" at open and counts every later parenthesis; characters strictly
    // inside the given quote are skipped.
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (quoteBegin != std::string::npos && i > quoteBegin && i < quoteEnd) continue;
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return std::string::npos;
}

double Operand(const std::string& text)
{
    std::string t = Trim(text);
    if (EqualsNoCase(t, "now")) return NowAsDays();
    return TextToReal(t);
}

double Arithmetic(const std::string& text, int depth)
{
    if (depth > kMaxDepth) RaiseEngineError(VnErrBadExpressionSyntax);
    size_t open = text.find('(');
    if (open != std::string::npos) {
        size_t close = MatchingParen(text, open);
        if (close != std::string::npos) {
            double inner = Arithmetic(text.substr(open + 1, close - open - 1), depth + 1);
            // Example: "(1+2)*3" evaluates "1+2" and then evaluates the text of 3 followed by
            // "*3", which gives 9.
            return Arithmetic(text.substr(0, open) + RealToText(inner) + text.substr(close + 1), depth + 1);
        }
    }
    // "+" and "-" are split before "*" and "/", so the products are evaluated inside each side.
    // Example: "2+3*4" gives 2 + 12 = 14.
    for (char op : {'+', '-'}) {
        size_t at = text.find(op);
        if (at == std::string::npos) continue;
        double left = Arithmetic(text.substr(0, at), depth + 1);
        double right = Arithmetic(text.substr(at + 1), depth + 1);
        return op == '+' ? left + right : left - right;
    }
    for (char op : {'*', '/'}) {
        size_t at = text.find(op);
        if (at == std::string::npos) continue;
        // The left side of "*" or "/" is taken as one operand; only the right side is evaluated
        // further.
        double left = Operand(text.substr(0, at));
        double right = Arithmetic(text.substr(at + 1), depth + 1);
        return op == '*' ? left * right : left / right;
    }
    return Operand(text);
}

// The first double-quoted stretch: [begin, end] hold the two quotes.
struct Quote {
    size_t begin = std::string::npos;
    size_t end = std::string::npos;
    bool Inside(size_t pos) const { return begin != std::string::npos && pos > begin && pos < end; }
};

Quote FindQuote(const std::string& text)
{
    Quote q;
    q.begin = text.find('"');
    if (q.begin != std::string::npos) {
        q.end = text.find('"', q.begin + 1);
        // A quote with no closing quote leaves no quoted stretch at all.
        if (q.end == std::string::npos) q.begin = std::string::npos;
    }
    return q;
}

// The first occurrence of an operator, unless it lies in the quoted stretch.
size_t FindOperator(const std::string& text, const std::string& op, const Quote& q)
{
    size_t at = text.find(op);
    // Only the first occurrence is checked; if that one is quoted, the operator counts as absent
    // even if a later one is not.
    if (at == std::string::npos || q.Inside(at)) return std::string::npos;
    return at;
}

std::string Side(const std::string& text)
{
    std::string t = Trim(text);
    // Quotes are removed so that a quoted value compares by its content; "now" becomes the text of
    // the current day count.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    if (EqualsNoCase(t, "now")) t = RealToText(NowAsDays());
    return t;
}

bool Boolean(const std::string& text, int depth)
{
    // This path raises common entry 1 (code -1), while the arithmetic side raises engine error 13.
    if (depth > kMaxDepth) RaiseCommonError(1);
    const Quote q = FindQuote(text);
    size_t open = FindOperator(text, "(", q);
    if (open != std::string::npos) {
        size_t close = MatchingParen(text, open, q.begin, q.end);
        if (close != std::string::npos) {
            bool inner = Boolean(text.substr(open + 1, close - open - 1), depth + 1);
            return Boolean(text.substr(0, open) + (inner ? "true" : "false") + text.substr(close + 1), depth + 1);
        }
    }
    // "|" is split before "&", so "a|b&c" is evaluated as a | (b & c).
    size_t at = FindOperator(text, "|", q);
    if (at != std::string::npos)
        return Boolean(text.substr(0, at), depth + 1) || Boolean(text.substr(at + 1), depth + 1);
    at = FindOperator(text, "&", q);
    if (at != std::string::npos)
        return Boolean(text.substr(0, at), depth + 1) && Boolean(text.substr(at + 1), depth + 1);
    at = FindOperator(text, "!", q);
    if (at != std::string::npos) return !Boolean(text.substr(1), depth + 1);

    // Two-character operators are tried first, so "a>=b" is not split at ">" with "=b" left on the
    // right side.
    for (const char* op : {"<>", ">=", "<=", ">", "<", "="}) {
        std::string o = op;
        at = FindOperator(text, o, q);
        if (at == std::string::npos) continue;
        std::string left = Side(text.substr(0, at));
        std::string right = Side(text.substr(at + o.size()));
        // Both sides are compared as texts, byte by byte, not as numbers.
        int cmp = left.compare(right);  // char_traits<char> compares as unsigned bytes
        if (o == "<>") return cmp != 0;
        if (o == ">=") return cmp >= 0;
        if (o == "<=") return cmp <= 0;
        if (o == ">") return cmp > 0;
        if (o == "<") return cmp < 0;
        return cmp == 0;
    }
    std::string t = Trim(text);
    if (EqualsNoCase(t, "true")) return true;
    if (EqualsNoCase(t, "false")) return false;
    // Whatever is not "true" or "false" (in any case) at this point is a bad operand.
    RaiseCommonError(1);
}

}  // namespace

double NowAsDays()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Days since 30 December 1899 plus the fraction of the day passed. Example: 1 January 1900 at
    // 06:00 gives 2 + 0.25 = 2.25.
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(now.date()));
    return days + now.time().msecsSinceStartOfDay() / 86400000.0;
}

double EvaluateArithmetic(const std::string& text)
{
    return Arithmetic(text, 0);
}

bool EvaluateBoolean(const std::string& text)
{
    return Boolean(text, 0);
}
