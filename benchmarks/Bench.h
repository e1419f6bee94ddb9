#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Samples of one figure in its unit (µs, ms or MB).
struct Samples {
    std::vector<double> values;
    std::string error;  // set when the figure could not be measured
    bool Ok() const { return error.empty() && !values.empty(); }
    double Min() const;
    double Median() const;
    double Mean() const;
    double Quantile(double q) const;  // q in [0, 1], between the nearest samples
    double Max() const;
};

// Which figure of a row its ratio to the limit compares.
enum class Stat { Median, Mean, P99, Worst };
double Of(const Samples& s, Stat stat);

// One line of the table: a figure, its goal and the nearest thing to its limit measured in the same run.
struct Row {
    Row(std::string name, std::string unit) : name(std::move(name)), unit(std::move(unit)) {}
    std::string name;
    std::string unit;
    Samples figure;
    std::string goal;       // e.g. "mean <=1.5x limit"; empty when the row has none
    std::string limitName;  // empty when there is no limit to compare with
    Samples limit;
    Stat ratioOf = Stat::Median;  // the figure the ratio column compares
};

// A benchmark adds one or more rows to the table.
using Producer = std::function<void(std::vector<Row>&)>;
int Register(const char* name, Producer produce);

// Runs f count times and returns each run's wall time in microseconds.
template <class F>
std::vector<double> TimeEach(int count, F&& f) {
    std::vector<double> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        auto start = std::chrono::steady_clock::now();
        f();
        out.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return out;
}

inline std::vector<double> Scaled(std::vector<double> v, double factor) {
    for (double& x : v)
        x *= factor;
    return v;
}

// A line printed under the table (what a row's name has no room for).
void Note(std::string text);

// Heap allocations made through operator new by the whole process so far.
long Allocations();

// A new, empty data folder for one figure, removed when the benchmark exits: no figure sees the saves another
// left (a save of unchanged bytes is skipped, so a kept folder makes every run after the first kinder).
std::string FreshDataDir(const std::string& name);

// The folder of the running benchmark binary (the executables built beside it live there).
std::string BinaryDir();

}  // namespace bench

#define BENCH_CONCAT2(a, b) a##b
#define BENCH_CONCAT(a, b) BENCH_CONCAT2(a, b)
#define BENCH(name)                                                                             \
    static void name(std::vector<bench::Row>& rows);                                            \
    [[maybe_unused]] static int BENCH_CONCAT(name, _registered) = bench::Register(#name, name); \
    static void name(std::vector<bench::Row>& rows)
