#pragma once

namespace Vornhal {

template <class T>
class Type;

/// How finely the history of a game is recorded.
struct GameStatisticsSettings {
    int ResourceSamplesPerYear = 4;

    static void Describe(Type<GameStatisticsSettings>& type);
};

} // namespace Vornhal
