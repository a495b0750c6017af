#pragma once

#include "Island/Camera/CameraControl.h"
#include "Screens/Events/IslandEventView.h"
#include "Screens/Timeline/TimelineBanner.h"

namespace Vornhal::IslandEvents {

/// The banner that is out while an event's story plays. A press on it brings the whole island back
/// into view.
class IslandEventPreviewView final : public UI::TimelineBannerBase {
public:
    static void Describe(Type<IslandEventPreviewView>& type);

    void SetShown(bool isShown);

private:
    void Init(const IslandEventView& eventView, Cameras::CameraControl& camera,
              Audio::SfxManager& sfx);
    void ShowEventPreview();
    Routine PlaySounds();

    float _hiddenHeight = 0;
    float _shownHeight = 0;
    float _sfxDelay = 0;
    Cameras::CameraControl* _cameraControl = nullptr;
    Audio::SfxManager* _sfx = nullptr;
    bool _isShown = false;
    Subscription _unveiling;
};

} // namespace Vornhal::IslandEvents
