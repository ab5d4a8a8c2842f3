#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using Timed = std::function<void(benchmark::State&)>;

/// One row of the table. Every time in it is shown as a multiple of the yardstick's.
struct Comparison {
    std::string work{};
    std::string yardstick_name{};
    double goal = 0;
    Timed ours{};
    Timed yardstick{};
    Timed yardstick_o2{};  ///< The yardstick built with -O2; this and the next two are empty where it is not a JSON
                           ///< library.
    Timed simdjson{};
    Timed nlohmann{};
};

std::vector<Comparison> comparisons();
