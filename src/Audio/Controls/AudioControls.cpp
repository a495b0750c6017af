/*
 * Links buttons, toggles and sliders to the audio managers through event subscriptions. Injection
 * hands each component its manager; Awake or Start then finds the control on the same object and
 * subscribes to its event.
 */
#include "Audio/Controls/AudioControls.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Toggle.h"

namespace Vornhal::Audio {

void AudioOnClick::Describe(Type<AudioOnClick>& type) {
    type.Field("sound", &AudioOnClick::_effect).Inject(&AudioOnClick::Init);
}

void AudioOnClick::Awake() {
    // It listens while inactive too, because many a button's click closes that button's screen.
    _clicks = Owner().RequireComponent<Button>().Clicked.Subscribe([this] {
        // Both checks run at each click, not at subscription, so disabling the component mutes the
        // button from then on.
        if (_manager && IsEnabled()) _manager->PlayUIEffect(_effect);
    });
}

void AudioOnToggle::Describe(Type<AudioOnToggle>& type) {
    type.Field("soundOn", &AudioOnToggle::_effectOn)
        .Field("soundOff", &AudioOnToggle::_effectOff)
        .Inject(&AudioOnToggle::Init);
}

void AudioOnToggle::Awake() {
    _changes = Owner().RequireComponent<Toggle>().ValueChanged.Subscribe([this](bool isOn) {
        if (_manager && IsEnabled()) _manager->PlayUIEffect(isOn ? _effectOn : _effectOff);
    });
}

void AudioVolumeSlider::Start() {
    auto& slider = Owner().RequireComponent<Slider>();
    slider.SetRange(MIN_VOLUME, MAX_VOLUME);
    slider.SetValue(_manager->Volume());
    // Subscribed last, so that setting the range and the first value does not reach SetVolume,
    // which saves the preferences on each call.
    _changes = slider.ValueChanged.Subscribe(_manager, &AudioManager::SetVolume);
}

} // namespace Vornhal::Audio
