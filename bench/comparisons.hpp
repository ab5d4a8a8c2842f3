#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using Timed = std::function<void(benchmark::State&)>;

/// One row of the table. Every time in it is shown as a multiple of the yardstick's.
struct Comparison {
    std::string work;
    std::string yardstick_name;
    double goal = 0;
    Timed ours;
    Timed yardstick;
    Timed simdjson;  ///< These two are empty where the yardstick is not a JSON library.
    Timed nlohmann;
};

std::vector<Comparison> comparisons();
