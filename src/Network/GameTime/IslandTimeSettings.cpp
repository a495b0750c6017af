/*
 * Reads the length of a game and of a year from the imported design data and checks them.
 */
#include "Network/GameTime/IslandTimeSettings.h"

#include "Foundation/DesignData/DataImporterModelRepository.h"

namespace Vornhal::Network {
namespace {

constexpr const char* IMPORT_NAME = "Time System";

} // namespace

IslandTimeSettings::IslandTimeSettings(int gameDuration, float yearTime)
    : GameDuration(gameDuration), YearTime(yearTime) {}

IslandTimeSettings::IslandTimeSettings(const DataImporterModelRepository& repository)
    : IslandTimeSettings(repository.GetInt({IMPORT_NAME, "", "Game Duration"}),
                         repository.GetFloat({IMPORT_NAME, "", "Year Time"})) {
    // The negated test also refuses NaN, for which YearTime <= 0 would be false. IslandTimeCounter
    // divides by this value.
    if (GameDuration <= 0 || !(YearTime > 0)) {
        throw DesignDataError("Time System: Game Duration and Year Time must be positive");
    }
}

} // namespace Vornhal::Network
