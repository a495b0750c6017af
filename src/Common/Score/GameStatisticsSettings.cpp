/*
 * Maps the data key resourceSamplesPerYear to the member that sizes the resource history.
 */
#include "Common/Score/GameStatisticsSettings.h"

#include "Engine/Data/Type.h"

namespace Vornhal {

void GameStatisticsSettings::Describe(Type<GameStatisticsSettings>& type) {
    type.Field("resourceSamplesPerYear", &GameStatisticsSettings::ResourceSamplesPerYear);
}

} // namespace Vornhal
