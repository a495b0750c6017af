/*
 * Animates a timeline banner between two heights and sounds the event effect when it comes out.
 * Two things retract it besides an outside call to SetShown: the event being unveiled and a press
 * on the banner.
 */
#include "Screens/Events/IslandEventPreviewView.h"

namespace Vornhal::IslandEvents {

void IslandEventPreviewView::Describe(Type<IslandEventPreviewView>& type) {
    type.Base<TimelineBannerBase>()
        .Field("hiddenHeight", &IslandEventPreviewView::_hiddenHeight)
        .Required("shownHeight", &IslandEventPreviewView::_shownHeight)
        .Required("sfxDelay", &IslandEventPreviewView::_sfxDelay)
        .Method("ShowEventPreview", &IslandEventPreviewView::ShowEventPreview)
        .Inject(&IslandEventPreviewView::Init);
}

void IslandEventPreviewView::SetShown(bool isShown) {
    // Stores the new state and compares the old one, so a repeated call restarts neither the
    // animation nor the sounds.
    if (std::exchange(_isShown, isShown) == isShown) return;
    RunCoroutine(AnimateSize(isShown ? _shownHeight : _hiddenHeight));
    if (isShown) Dispatcher().Run(PlaySounds());
}

void IslandEventPreviewView::Init(const IslandEventView& eventView, Cameras::CameraControl& camera,
                                  Audio::SfxManager& sfx) {
    _cameraControl = &camera;
    _sfx = &sfx;
    _unveiling = eventView.EventUnveiled.Subscribe([this] { SetShown(false); });
}

// Retracts the banner, whatever the name suggests, and leaves the camera alone if the banner was
// already hidden.
void IslandEventPreviewView::ShowEventPreview() {
    if (!_isShown) return;
    SetShown(false);
    _cameraControl->ResetWithAnimation();
}

Routine IslandEventPreviewView::PlaySounds() {
    _sfx->PlayUIEffect(Audio::UIEffect::Event);
    co_await WaitForSeconds(_sfxDelay);
    _sfx->PlayUIEffect(Audio::UIEffect::Event);
}

} // namespace Vornhal::IslandEvents
