#pragma once
// The two small expression languages of var-list entries: arithmetic
// expressions of the read and write post-processing, and boolean conditions
// (row filters). Both work on texts whose variable references have already
// been expanded (VnSNMPRequest::ExpandReferences).
//
// Their rules are deliberately simple and are kept exactly:
// - arithmetic: an innermost-first "( )" is replaced by its value; otherwise
//   the text splits at the FIRST "+", else the first "-", else the first "*",
//   else the first "/", and both sides are evaluated; so "8-4-2" is 8-(4-2).
//   An operand is "NOW" (the current local date and time as days since
//   1899-12-30) or a decimal real read as far as it goes.
// - boolean: the first double-quoted stretch protects what it holds; "( )",
//   then "|", "&", a leading "!", then the first comparison of "<>", ">=",
//   "<=", ">", "<", "=" found; the two sides are compared as texts, byte by
//   byte. A bare operand must be "true" or "false" (any case), else the
//   common.err error 1 ("Bad logic operand!", code -1) is raised.

#include <string>

double EvaluateArithmetic(const std::string& text);
bool EvaluateBoolean(const std::string& text);

// The current local date and time as days since 1899-12-30.
double NowAsDays();
