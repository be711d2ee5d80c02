#pragma once
// The figures every benchmark prints from its repeated runs: the median, and
// the spread from the fastest to the slowest run.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// "  [min .. max]" with one decimal, or the empty text for no runs.
inline std::string Spread(const std::vector<double>& v)
{
    if (v.empty()) return {};
    char text[64];
    std::snprintf(text, sizeof text, "  [%.1f .. %.1f]", *std::min_element(v.begin(), v.end()),
                  *std::max_element(v.begin(), v.end()));
    return text;
}

}  // namespace bench
