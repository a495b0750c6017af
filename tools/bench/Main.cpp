/*
 * Runs the groups of figures named on the command line, or all of them in order of name when none
 * is given; an exception ends the run with a message and a failure code.
 */
#include <cstdlib>

#include "bench/Bench.h"

namespace {

using namespace Vornhal::Bench;

const std::map<std::string_view, void (*)()> GROUPS{
    {"drawing", MeasureDrawing}, {"floor", MeasureFloor},     {"hitches", MeasureHitches},
    {"logic", MeasureLogic},     {"network", MeasureNetwork}, {"traffic", MeasureTraffic},
};

} // namespace

int main(int argc, char** argv) try {
    if (!std::getenv("VORNHAL_PRIVATE_NETWORK")) {
        throw std::runtime_error("run scripts/bench, which keeps the rooms off your network");
    }
    if (argc == 1) {
        for (const auto& [name, measure] : GROUPS) measure();
    }
    for (const std::string_view name : std::span(argv + 1, argc - 1)) {
        // Names are checked one by one, so groups before an unknown name have already run.
        if (!GROUPS.contains(name)) throw std::runtime_error(fmt::format("no group {}", name));
        GROUPS.at(name)();
    }
} catch (const std::exception& exception) {
    fmt::print(stderr, "bench: {}\n", exception.what());
    return EXIT_FAILURE;
}
