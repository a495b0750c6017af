/*
 * Adds the foundation layer's component types to the registry it is given, grouped by area.
 * Including a header is not enough: this function passes on only the types named as template
 * arguments, so a new component needs both its include and an entry in one of the lists.
 */
#include "Foundation/FoundationTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Foundation/Blur/BlurView.h"
#include "Foundation/Localization/LanguageDropdown.h"
#include "Foundation/Localization/LocalizeThis.h"
#include "Foundation/Logging/SendLogsUI.h"
#include "Foundation/Pause/PauseReceivers.h"
#include "Foundation/Quality/PostProcessingSettings.h"
#include "Foundation/Quality/QualityDropdown.h"
#include "Foundation/Startup/CompilationDependent.h"
#include "Foundation/Startup/PipelineInformation.h"
#include "Foundation/Startup/ServiceHandlers.h"
#include "Foundation/ViewUtilities/CameraShake.h"
#include "Foundation/ViewUtilities/ClickableBackground.h"
#include "Foundation/ViewUtilities/LookAtCamera.h"

namespace Vornhal {

void RegisterFoundationTypes(TypeRegistry& registry) {
    registry.Add<AnimatorPauseReceiver, TimelinePauseReceiver>();
    // `CameraBlur` is declared in BlurHolder.h, which comes in through BlurView.h.
    registry.Add<CameraBlur, BlurView, PostProcessingSettings, QualityDropdown>();
    registry.Add<LocalizeThis, LanguageDropdown, SendLogsUI>();
    registry.Add<PipelineInformationTextUi, SocialSdkHandler, CompilationDependentDestroy>();
    registry.Add<CameraShake, LookAtCamera, ClickableBackground>();
}

} // namespace Vornhal
