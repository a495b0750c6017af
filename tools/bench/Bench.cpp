/*
 * Prints figures, takes medians and supplies the runtime options for the benchmarks.
 */
#include "bench/Bench.h"

#include <cstdio>

namespace Vornhal::Bench {

void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{{\"name\": \"{}\", \"value\": {:.6g}, \"unit\": \"{}\"}}\n", name, value, unit);
    std::fflush(stdout);
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // An even count gives the upper middle, 4 for {2, 4}; no samples throws.
    return samples.at(samples.size() / 2);
}

RuntimeOptions DeviceOptions() {
    return {.AssetFolders = {SOURCE_DIR "/assets", BUILT_ASSETS}, .Seed = 1};
}

} // namespace Vornhal::Bench
