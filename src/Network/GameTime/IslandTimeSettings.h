#pragma once

namespace Vornhal {
class DataImporterModelRepository;
}

namespace Vornhal::Network {

/// How long a year and a game last.
struct IslandTimeSettings {
    IslandTimeSettings(int gameDuration, float yearTime);

    /// Throws `DesignDataError` when a value is missing or not positive.
    explicit IslandTimeSettings(const DataImporterModelRepository& repository);

    /// In island years.
    int GameDuration;
    /// In seconds.
    float YearTime;
};

} // namespace Vornhal::Network
