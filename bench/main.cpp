// Times every comparison in interleaved repetitions, and prints one table of ratios of the medians.

#include "comparisons.hpp"

#include <cstdio>
#include <map>

namespace {

class Medians : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") nanoseconds_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    /// The time of one column of a row, as a multiple of the yardstick's.
    std::string ratio(const Comparison& row, const std::string& column) const {
        const auto time = nanoseconds_.find(row.work + " " + column);
        if (time == nanoseconds_.end()) return "";
        std::string text(16, '\0');
        const double value = time->second / nanoseconds_.at(row.work + " yardstick");
        text.resize(static_cast<std::size_t>(std::snprintf(text.data(), text.size(), "%.2f", value)));
        return text;
    }

private:
    std::map<std::string, double> nanoseconds_;
};

void add(const std::string& name, const Timed& work) {
    if (work) benchmark::RegisterBenchmark(name.c_str(), work);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::vector<Comparison> rows = comparisons();
    for (const Comparison& row : rows) {
        add(row.work + " ours", row.ours);
        add(row.work + " yardstick", row.yardstick);
        add(row.work + " simdjson", row.simdjson);
        add(row.work + " nlohmann", row.nlohmann);
    }
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);

    std::printf("| %-33s | %-23s | Goal |  Ours | simdjson | nlohmann |\n", "Work", "Yardstick = 1");
    std::printf(
        "|-----------------------------------|-------------------------|-----:|------:|---------:|---------:|\n");
    for (const Comparison& row : rows) {
        std::printf("| %-33s | %-23s | %4g | %5s | %8s | %8s |\n", row.work.c_str(), row.yardstick_name.c_str(),
                    row.goal, medians.ratio(row, "ours").c_str(), medians.ratio(row, "simdjson").c_str(),
                    medians.ratio(row, "nlohmann").c_str());
    }
}
