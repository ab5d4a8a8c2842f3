// Times every comparison in interleaved repetitions, and prints one table of ratios of the medians.

#include "comparisons.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <span>

namespace {

// Collects medians in place of printing runs. Google Benchmark computes a median only over
// repetitions, so a run without them leaves the ratios blank.
class Medians : public benchmark::BenchmarkReporter {
public:
    // Returning false would stop the benchmarks from running.
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The function name is the registered name without suffixes such as the repetition
            // count, so ratio() can look it up as main() wrote it.
            if (run.aggregate_name == "median") nanoseconds_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    /// The time of one column of a row, as a multiple of that of another, the yardstick by default.
    std::string ratio(const Comparison& row,
                      const std::string& column,
                      const std::string& yardstick = "yardstick") const {
        // The keys must match the names given to add(). A time that is missing, because its work
        // was empty or filtered out, gives a blank cell. With 130 against 200 the cell reads 0.65.
        const auto time = nanoseconds_.find(row.work + " " + column);
        const auto unit = nanoseconds_.find(row.work + " " + yardstick);
        if (time == nanoseconds_.end() || unit == nanoseconds_.end()) return "";
        std::string text(16, '\0');
        text.resize(
            static_cast<std::size_t>(std::snprintf(text.data(), text.size(), "%.2f", time->second / unit->second)));
        return text;
    }

private:
    std::map<std::string, double> nanoseconds_;
};

void add(const std::string& name, const Timed& work) {
    // An empty function would throw when the benchmark called it, so columns that a row lacks are
    // not registered.
    if (work) benchmark::RegisterBenchmark(name.c_str(), work);
}

std::string goal_text(double goal) {
    // %g drops trailing zeros: 15 stays "15" and 1.0 becomes "1". The resize cuts the unused rest
    // of the buffer.
    std::string text(16, '\0');
    text.resize(static_cast<std::size_t>(std::snprintf(text.data(), text.size(), "%g", goal)));
    return text;
}

/// A Markdown table, each column as wide as its widest cell; all but the first two are right-aligned.
void print_table(const std::vector<std::vector<std::string>>& lines) {
    // The header fixes the number of columns, so no later line may have more cells.
    std::vector<std::size_t> widths(lines.front().size(), 3);
    for (const auto& cells : lines) {
        for (std::size_t column = 0; column < cells.size(); ++column)
            widths[column] = std::max(widths[column], cells[column].size());
    }
    const auto print_line = [&](const std::vector<std::string>& cells) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const int width = static_cast<int>(widths[column]);
            std::printf(column < 2 ? "| %-*s " : "| %*s ", width, cells[column].c_str());
        }
        std::printf("|\n");
    };
    print_line(lines.front());
    for (std::size_t column = 0; column < widths.size(); ++column) {
        // A cell takes its width plus a space on either side. For a width of 4 that is 6
        // characters: 5 dashes, then a dash or the colon that aligns right.
        std::printf("|%s%s", std::string(widths[column] + 1, '-').c_str(), column < 2 ? "-" : ":");
    }
    std::printf("|\n");
    for (const auto& cells : std::span(lines).subspan(1)) print_line(cells);
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the benchmark flags out of the arguments, so it must come before the run.
    benchmark::Initialize(&argc, argv);
    const std::vector<Comparison> rows = comparisons();
    for (const Comparison& row : rows) {
        add(row.work + " ours", row.ours);
        add(row.work + " yardstick", row.yardstick);
        add(row.work + " yardstick at -O2", row.yardstick_o2);
        add(row.work + " simdjson", row.simdjson);
        add(row.work + " nlohmann", row.nlohmann);
    }
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);

    std::vector<std::vector<std::string>> lines{
        {"Work", "Yardstick = 1", "Goal", "Ours", "Ours vs -O2", "simdjson", "nlohmann"}};
    for (const Comparison& row : rows) {
        // The peers' cells are their own times over the yardstick's, so a value above 1 there
        // means slower than RapidJSON's Release build.
        lines.push_back({row.work, row.yardstick_name, goal_text(row.goal), medians.ratio(row, "ours"),
                         medians.ratio(row, "ours", "yardstick at -O2"), medians.ratio(row, "simdjson"),
                         medians.ratio(row, "nlohmann")});
    }
    print_table(lines);
}
