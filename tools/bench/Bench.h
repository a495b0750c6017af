#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "Engine/Core/Runtime.h"

/// Each group of figures has a file of its own, and a line in the list in Main.cpp.
namespace Vornhal::Bench {

void MeasureDrawing();
void MeasureFloor();
void MeasureHitches();
void MeasureLogic();
void MeasureNetwork();
void MeasureTraffic();

/// Prints one figure as a line of JSON.
void Report(std::string_view name, double value, std::string_view unit);

double Median(std::vector<double> samples);

/// The shipped assets, a fixed seed and no files written.
RuntimeOptions DeviceOptions();

double MillisecondsOf(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

} // namespace Vornhal::Bench
