// Timing of the engine's hot paths, run on demand (never part of the tests).
#include <chrono>
#include <cstdio>

#include "engine/model/records.hpp"

int main() {
    using clock = std::chrono::steady_clock;
    const auto t0 = clock::now();
    for (int i = 0; i < 20; ++i) torvi::Reset_All_Records();
    const double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count() / 20;
    std::printf("Reset_All_Records: %.3f ms per run start\n", ms);
    return 0;
}
