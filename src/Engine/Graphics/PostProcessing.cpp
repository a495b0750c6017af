/*
 * Ties setting names to the fields of the post-processing profile, of the volume that holds one,
 * and of the blur. Some names differ from their members, such as `antiAliasing` for
 * `IsAntiAliased`, so renaming a member need not change the name.
 */
#include "Engine/Graphics/PostProcessing.h"

namespace Vornhal {

void PostProcessProfile::Describe(Type<PostProcessProfile>& type) {
    type.Field("antiAliasing", &PostProcessProfile::IsAntiAliased)
        .Field("softShadows", &PostProcessProfile::HasSoftShadows)
        .Field("blobShadows", &PostProcessProfile::UsesBlobShadows)
        .Field("saturation", &PostProcessProfile::Saturation)
        .Field("contrast", &PostProcessProfile::Contrast)
        .Field("vignette", &PostProcessProfile::Vignette)
        .Field("haze", &PostProcessProfile::Haze);
}

void PostProcessVolume::Describe(Type<PostProcessVolume>& type) {
    type.Field("profile", &PostProcessVolume::_profile);
}

// All three are `Required`, while the profile's settings are plain fields.
void BlurSettings::Describe(Type<BlurSettings>& type) {
    type.Required("downsample", &BlurSettings::Downsample)
        .Required("blurSize", &BlurSettings::BlurSize)
        .Required("blurIterations", &BlurSettings::BlurIterations);
}

} // namespace Vornhal
