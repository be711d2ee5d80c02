#pragma once
// The figures the benchmarks print: the median of repeated runs, the spread
// from the fastest to the slowest run, and the process's own memory.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

// A line of /proc/self/status in kB ("VmHWM", "VmRSS"), or -1.
inline long StatusKb(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.compare(0, prefix.size(), prefix) == 0) return std::atol(line.c_str() + prefix.size());
    return -1;
}

}  // namespace bench
