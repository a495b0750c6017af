/*
 * Once injected, follows the quality controller and swaps the volume's profile at each level it
 * reports: High gets the high profile, and any other level the basic one.
 */
#include "Foundation/Quality/PostProcessingSettings.h"

namespace Vornhal {

void PostProcessingSettings::Describe(Type<PostProcessingSettings>& type) {
    type.Required("basic", &PostProcessingSettings::_basicQuality)
        .Required("high", &PostProcessingSettings::_highQuality)
        .Inject(&PostProcessingSettings::Init);
}

void PostProcessingSettings::Init(const QualityController& quality) {
    PostProcessVolume& volume = Owner().RequireComponent<PostProcessVolume>();
    _subscription = quality.ObserveQualityChange().Subscribe([this, &volume](QualityLevel level) {
        volume.SetProfile(level == QualityLevel::High ? _highQuality : _basicQuality);
    });
}

} // namespace Vornhal
