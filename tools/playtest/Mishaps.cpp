/*
 * Troubles the devices of a table at moments drawn from a seed, and mends them again. Slow loads
 * are dealt out once, at construction. After that, each strike first runs the recoveries that are
 * due by the table's clock, and then may pick a device for a new mishap, which queues its own
 * undoing. The destructor runs what is still queued and resets loads and cut-offs, so the table
 * must outlive this object.
 */
#include "playtest/Mishaps.h"

namespace Vornhal::Playtest {
namespace {

constexpr float LONGEST_CALM = 90;
constexpr float SLOWEST_LOAD = 4;

} // namespace

Mishaps::Mishaps(Table& table, std::uint32_t seed) : _table(table), _dice(seed) {
    for (Device& device : table.Devices()) {
        const float seconds = _dice.Value() < 0.4f ? _dice.Range(0.1f, SLOWEST_LOAD) : 0;
        device.GetRuntime().Use<SceneManager>().SetLoadSeconds(seconds);
    }
}

Mishaps::~Mishaps() {
    for (const Recovery& recovery : _recoveries) recovery.Undo();
    for (Device& device : _table.Devices()) {
        device.GetRuntime().Use<SceneManager>().SetLoadSeconds(0);
        device.Line().SetCutOff(false);
    }
}

void Mishaps::Strike() {
    std::erase_if(_recoveries, [this](const Recovery& recovery) {
        if (recovery.Time <= _table.Now()) recovery.Undo();
        return recovery.Time <= _table.Now();
    });
    if (_nextMishap && _table.Now() < *_nextMishap) return;
    // The first call finds no time set, so it strikes nobody and just draws one. A roll of 0.5
    // gives 90 × 0.25 = 22.5 seconds of calm.
    if (_nextMishap) Befall(_table.At(_dice.Range(0, std::ssize(_table.Devices()))));
    // Squared, so that mishaps often come in quick succession, and during clan selection.
    _nextMishap = _table.Now() + LONGEST_CALM * std::pow(_dice.Value(), 2.f);
}

void Mishaps::Befall(Device& device) {
    if (!device.IsIn(ApplicationSceneId::Game)) return;
    SimulatedTransport& line = device.Line();
    const float roll = _dice.Value();
    if (roll < 0.5f) {
        device.GetRuntime().SetSuspended(true);
        UndoIn(_dice.Range(0.1f, 15.f), [&device] { device.GetRuntime().SetSuspended(false); });
    } else if (roll < 0.8f) {
        line.SetDelay(Milliseconds(_dice.Range(50, 400)));
        UndoIn(_dice.Range(5.f, 60.f), [&line] { line.SetDelay({}); });
    } else if (roll < 0.95f) {
        line.SetCutOff(true);
        UndoIn(_dice.Range(0.2f, 3.f), [&line] { line.SetCutOff(false); });
    } else {
        // No recovery is queued here, so this cut-off relies on the destructor to lift it.
        line.SetCutOff(true);
    }
}

void Mishaps::UndoIn(float seconds, std::function<void()> undo) {
    _recoveries.push_back({_table.Now() + seconds, std::move(undo)});
}

} // namespace Vornhal::Playtest
