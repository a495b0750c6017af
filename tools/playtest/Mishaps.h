#pragma once

#include "playtest/Table.h"

namespace Vornhal::Playtest {

/// The bad luck of one game: at seeded moments devices are suspended, cut off, slow to load or on
/// a slow link. When it ends, all is well again.
class Mishaps {
public:
    Mishaps(Table& table, std::uint32_t seed);
    ~Mishaps();

    /// Called every frame of the game.
    void Strike();

private:
    struct Recovery {
        double Time;
        std::function<void()> Undo;
    };

    void Befall(Device& device);
    void UndoIn(float seconds, std::function<void()> undo);

    Table& _table;
    RandomSource _dice;
    std::optional<double> _nextMishap;
    std::vector<Recovery> _recoveries;
};

} // namespace Vornhal::Playtest
