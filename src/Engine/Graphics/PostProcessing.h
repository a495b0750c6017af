#pragma once

#include "Engine/Graphics/Listed.h"

namespace Vornhal {

/// How much care a picture gets. Left as they are, the values cost nothing.
struct PostProcessProfile {
    static constexpr auto FOLDER = "settings/post/";
    static void Describe(Type<PostProcessProfile>& type);

    /// Whether the picture needs a pass over it once it is drawn.
    bool NeedsFinish() const {
        return IsAntiAliased || Saturation != 1 || Contrast != 1 || Vignette != 0 || Haze.A > 0;
    }

    bool IsAntiAliased = false;
    bool HasSoftShadows = false;
    /// Renderers with a `blobShadow` show that instead of casting a true one.
    bool UsesBlobShadows = true;
    float Saturation = 1;
    float Contrast = 1;
    float Vignette = 0;
    /// Its alpha is its share at 100 m. Only for a camera with a depth texture.
    Color Haze = Color::CLEAR;
};

/// Holds the profile with which the screen is drawn.
class PostProcessVolume final : public Listed<PostProcessVolume> {
public:
    static void Describe(Type<PostProcessVolume>& type);

    const Asset<PostProcessProfile>& Profile() const { return _profile; }
    void SetProfile(Asset<PostProcessProfile> profile) { _profile = std::move(profile); }

private:
    Asset<PostProcessProfile> _profile;
};

/// How a captured picture is blurred.
struct BlurSettings {
    static void Describe(Type<BlurSettings>& type);

    /// The picture's width and height are shifted right by this many bits.
    int Downsample = 0;
    /// The spread at full size, in pixels.
    float BlurSize = 0;
    int BlurIterations = 0;
};

} // namespace Vornhal
