// The benchmark table: every registered figure with its min, median, mean, 99th percentile and worst, its
// goal, and the limit it is measured beside with the ratio. It exits non-zero only when a figure cannot be
// measured.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "benchmarks/Bench.h"
#include "engine/core/Log.h"

namespace bench {

namespace {

// The name is kept as a bare pointer, so the string passed to Register must live until main has
// finished with the registry; a string literal does.
struct Entry {
    const char* name;
    Producer produce;
};
// The list is built on the first call, so Register works during static initialisation whatever
// order the source files are initialised in.
std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}

// Quantile by linear interpolation between the two nearest ranks, for q from 0 to 1. It sorts a
// copy, so the samples keep the order they were taken in. For 10, 20, 30, 40 and q = 0.5, at is
// 1.5, lo is 1 and hi is 2, giving 20 + 10 * 0.5 = 25. The vector must not be empty, since size()
// - 1 would wrap around.
double Sorted(const std::vector<double>& v, double q) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    double at = q * double(s.size() - 1);
    size_t lo = size_t(at);
    // At q = 1, lo is already the last index; the clamp keeps hi inside the vector.
    size_t hi = std::min(lo + 1, s.size() - 1);
    return s[lo] + (s[hi] - s[lo]) * (at - double(lo));
}

// Fewer decimals as values grow: 1234.6 prints as 1235, 56.78 as 56.8 and 0.5 as 0.50. The range
// is picked before rounding, so 9.999 prints as 10.00.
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

const char* StatName(Stat stat) {
    switch (stat) {
        case Stat::Mean:
            return "mean";
        case Stat::P99:
            return "p99";
        case Stat::Worst:
            return "worst";
        default:
            return "median";
    }
}

// The data folders made for the figures; each is removed when the benchmark process ends.
struct DataDirs {
    std::vector<std::string> dirs;
    ~DataDirs() {
        for (auto& d : dirs) {
            // The error_code overload reports a failed removal through ec instead of throwing,
            // which matters inside a destructor; the loop then goes on to the next folder.
            std::error_code ec;
            std::filesystem::remove_all(d, ec);
        }
    }
};
std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

// As a static local, this is destroyed on a return from main and on std::exit alike, and that is
// when the folders go. An abort skips it.
DataDirs& MadeDataDirs() {
    static DataDirs made;
    return made;
}

}  // namespace

// Min, Max and the other figures need at least one value; main asks Ok() before it calls them.
double Samples::Min() const {
    return *std::min_element(values.begin(), values.end());
}
double Samples::Max() const {
    return *std::max_element(values.begin(), values.end());
}
double Samples::Median() const {
    return Sorted(values, 0.5);
}
double Samples::Mean() const {
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum / double(values.size());
}
double Samples::Quantile(double q) const {
    return Sorted(values, q);
}

double Of(const Samples& s, Stat stat) {
    switch (stat) {
        case Stat::Mean:
            return s.Mean();
        case Stat::P99:
            return s.Quantile(0.99);
        case Stat::Worst:
            return s.Max();
        default:
            return s.Median();
    }
}

// The constant result lets a call stand as the initialiser of a namespace-scope variable, which is
// a way to register before main starts.
int Register(const char* name, Producer produce) {
    Registry().push_back({name, std::move(produce)});
    return 0;
}

void Note(std::string text) {
    Notes().push_back(std::move(text));
}

// Two calls with the same name give two different folders, because mkdtemp picks a unique ending.
// On failure the whole process exits with 1, so callers need not check the result.
std::string FreshDataDir(const std::string& name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("heartbow-bench-" + name + "-XXXXXX")).string();
    // mkdtemp replaces the six X characters in the string's own buffer, so from here on pattern
    // holds the real path.
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "heartbow: cannot make a data folder from %s: %s\n", pattern.c_str(),
                     std::strerror(errno));
        std::exit(1);
    }
    MadeDataDirs().dirs.push_back(pattern);
    return pattern;
}

std::string BinaryDir() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

}  // namespace bench

int BenchChildMain(int argc, char** argv);  // the measurements that need a fresh process

int main(int argc, char** argv) {
    // A result of zero or more means this process was started as a child, and is its exit code; a
    // negative one lets the normal run go on.
    if (int code = BenchChildMain(argc, argv); code >= 0) return code;
    // The filter is a case-sensitive substring of the entry name. One that matches nothing leaves
    // a table with only its header, and exit code 0.
    std::string filter = argc > 1 ? argv[1] : "";
    engine::Log::SetQuiet(true);
    std::vector<bench::Row> rows;
    for (auto& e : bench::Registry()) {
        if (!filter.empty() && !std::strstr(e.name, filter.c_str())) continue;
        std::fprintf(stderr, "bench: %s\n", e.name);
        e.produce(rows);
    }

    // One line a row: its figures, its goal, and its limit with the ratio of the two (of the medians unless
    // the row says which figure its goal compares).
    std::vector<std::vector<std::string>> table;
    // These twelve titles set the column count. The code below relies on their positions: 2 to 6
    // are the numbers of the figure, 9 to 11 the limit and the ratio.
    table.push_back({"figure", "unit", "min", "median", "mean", "p99", "worst", "goal", "limit beside it",
                     "limit med", "limit mean", "ratio"});
    bool failed = false;
    for (auto& r : rows) {
        if (!r.figure.Ok()) {
            failed = true;
            // Only three cells: the shorter length is what marks this row as unmeasured when
            // widths and padding are worked out.
            table.push_back(
                {r.name, r.unit,
                 "cannot measure: " + (r.figure.error.empty() ? std::string("no samples") : r.figure.error)});
            continue;
        }
        const auto& f = r.figure;
        std::vector<std::string> line{r.name,
                                      r.unit,
                                      bench::Number(f.Min()),
                                      bench::Number(f.Median()),
                                      bench::Number(f.Mean()),
                                      bench::Number(f.Quantile(0.99)),
                                      bench::Number(f.Max()),
                                      r.goal,
                                      r.limitName,
                                      "",
                                      "",
                                      ""};
        if (!r.limitName.empty()) {
            if (r.limit.Ok()) {
                line[9] = bench::Number(r.limit.Median());
                line[10] = bench::Number(r.limit.Mean());
                // Figure over limit, both by the same statistic: 3 against 1.5 gives "2.00x", and
                // "2.00x worst" when the row compares the worst values.
                line[11] = bench::Number(bench::Of(f, r.ratioOf) / bench::Of(r.limit, r.ratioOf)) + "x";
                if (r.ratioOf != bench::Stat::Median)
                    line[11] += std::string(" ") + bench::StatName(r.ratioOf);
            } else {
                // A limit that cannot be measured fails the run, yet the row keeps its own figures
                // and an empty ratio.
                failed = true;
                line[9] = line[10] = "n/a";
                std::fprintf(stderr, "bench: cannot measure the limit of %s: %s\n", r.name.c_str(),
                             r.limit.error.c_str());
            }
        }
        table.push_back(std::move(line));
    }
    // Only full rows count towards the widths, so a long error message does not stretch the unit
    // column.
    std::vector<size_t> width(table[0].size(), 0);
    for (auto& line : table)
        if (line.size() == width.size())
            for (size_t i = 0; i < line.size(); ++i)
                width[i] = std::max(width[i], line[i].size());
    for (size_t at = 0; at < table.size(); ++at) {
        const auto& line = table[at];
        std::string out = "|";
        for (size_t i = 0; i < line.size(); ++i) {
            // Numbers right-aligned, words left-aligned; a row that could not be measured says why at the
            // end.
            bool number = i >= 2 && i <= 6;
            // Width 0 means no padding, so the cells of a short row print at their own length.
            int w = line.size() == width.size() ? int(width[i]) : 0;
            char buf[512];
            std::snprintf(buf, sizeof buf, number ? " %*s |" : " %-*s |", w, line[i].c_str());
            out += buf;
        }
        std::printf("%s\n", out.c_str());
        if (at == 0) {
            std::string rule = "|";
            // The two extra dashes cover the spaces on either side of a cell.
            for (size_t w : width)
                rule += std::string(w + 2, '-') + "|";
            std::printf("%s\n", rule.c_str());
        }
    }
    for (auto& note : bench::Notes())
        std::printf("\n%s\n", note.c_str());
    return failed ? 1 : 0;
}
