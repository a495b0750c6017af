#pragma once

#include "Engine/Graphics/PostProcessing.h"
#include "Foundation/Quality/QualityController.h"

namespace Vornhal {

/// Gives the post-processing volume beside it the profile of the chosen quality.
class PostProcessingSettings final : public Component {
public:
    static void Describe(Type<PostProcessingSettings>& type);

private:
    void Init(const QualityController& quality);

    Asset<PostProcessProfile> _basicQuality;
    Asset<PostProcessProfile> _highQuality;
    Subscription _subscription;
};

} // namespace Vornhal
