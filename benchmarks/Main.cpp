// The benchmark table: every registered figure with min, median and max, its goal, and the limit it is
// measured beside with the ratio of the medians. It exits non-zero only when a figure cannot be measured.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "benchmarks/Bench.h"
#include "engine/core/Log.h"

namespace bench {

namespace {

struct Entry {
    const char* name;
    Producer produce;
};
// The list is a function-local static, so it is constructed on the first call. Registrations that
// run during static initialisation in other translation units therefore find it ready, whatever
// order those units start in.
std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}

// Returns the q-quantile (q from 0 to 1) of a sorted copy, interpolating between the two nearest
// samples. For {10, 20, 40, 80} and q = 0.5, at is 1.5, so the result is halfway from 20 to 40:
// 30. v must not be empty, because size() - 1 would wrap.
double Sorted(const std::vector<double>& v, double q) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    double at = q * double(s.size() - 1);
    size_t lo = size_t(at);
    // At q = 1 lo is already the last index, so hi is held there instead of running past the end.
    size_t hi = std::min(lo + 1, s.size() - 1);
    return s[lo] + (s[hi] - s[lo]) * (at - double(lo));
}

// Keeps fewer decimals as values grow: 1234.6 gives 1235, 12.34 gives 12.3 and 1.234 gives 1.23.
// The band is chosen before rounding, so 9.996 prints as 10.00.
std::string Number(double v) {
    char buf[32];
    if (v >= 1000.0)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else if (v >= 10.0)
        std::snprintf(buf, sizeof buf, "%.1f", v);
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

// Needs at least one sample, as do Max and Median; main calls them only after Ok() has passed.
double Samples::Min() const {
    return *std::min_element(values.begin(), values.end());
}
double Samples::Max() const {
    return *std::max_element(values.begin(), values.end());
}
double Samples::Median() const {
    return Sorted(values, 0.5);
}

int Register(const char* name, Producer produce) {
    Registry().push_back({name, std::move(produce)});
    return 0;
}

// Resolves the running executable through /proc, so the result depends on neither the working
// directory nor a symlink used to start it. canonical throws if the path cannot be resolved.
std::string BinaryDir() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

}  // namespace bench

int BenchChildMain(int argc, char** argv);  // the measurements that need a fresh process

int main(int argc, char** argv) {
    // A result of zero or more means this process was a measurement child and ends with that exit
    // code. This comes before the filter is read, so a child's arguments are not taken for one.
    if (int code = BenchChildMain(argc, argv); code >= 0) return code;
    std::string filter = argc > 1 ? argv[1] : "";
    engine::Log::SetQuiet(true);
    std::vector<bench::Row> rows;
    for (auto& e : bench::Registry()) {
        // The filter is a case-sensitive substring of the registered name, not of the row names
        // printed later.
        if (!filter.empty() && !std::strstr(e.name, filter.c_str())) continue;
        std::fprintf(stderr, "bench: %s\n", e.name);
        e.produce(rows);
    }

    bool failed = false;
    std::printf("| %-48s | %-4s | %9s | %9s | %9s | %-14s | %-48s | %9s | %7s |\n", "figure", "unit", "min",
                "median", "max", "goal", "limit beside it", "limit med", "ratio");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|%s|%s|\n", std::string(50, '-').c_str(), std::string(6, '-').c_str(),
                std::string(11, '-').c_str(), std::string(11, '-').c_str(), std::string(11, '-').c_str(),
                std::string(16, '-').c_str(), std::string(50, '-').c_str(), std::string(11, '-').c_str(),
                std::string(9, '-').c_str());
    for (auto& r : rows) {
        if (!r.figure.Ok()) {
            failed = true;
            std::printf("| %-48s | %-4s | cannot measure: %s\n", r.name.c_str(), r.unit.c_str(),
                        r.figure.error.empty() ? "no samples" : r.figure.error.c_str());
            continue;
        }
        std::string limitMed = "", ratio = "";
        if (!r.limitName.empty()) {
            if (r.limit.Ok()) {
                limitMed = bench::Number(r.limit.Median());
                ratio = bench::Number(r.figure.Median() / r.limit.Median()) + "x";
            } else {
                failed = true;
                limitMed = "n/a";
                std::fprintf(stderr, "bench: cannot measure the limit of %s: %s\n", r.name.c_str(),
                             r.limit.error.c_str());
            }
        }
        // The goal is printed as text and is not compared with the median, so missing it does not
        // change the exit code.
        std::printf("| %-48s | %-4s | %9s | %9s | %9s | %-14s | %-48s | %9s | %7s |\n", r.name.c_str(),
                    r.unit.c_str(), bench::Number(r.figure.Min()).c_str(),
                    bench::Number(r.figure.Median()).c_str(), bench::Number(r.figure.Max()).c_str(),
                    r.goal.c_str(), r.limitName.c_str(), limitMed.c_str(), ratio.c_str());
    }
    return failed ? 1 : 0;
}
