#include "Foundation/FoundationTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Foundation/Blur/BlurView.h"
#include "Foundation/Quality/PostProcessingSettings.h"
#include "Foundation/Quality/QualityDropdown.h"

namespace Vornhal {

void RegisterFoundationTypes(TypeRegistry& registry) {
    registry.Add<CameraBlur, BlurView, PostProcessingSettings, QualityDropdown>();
}

} // namespace Vornhal
