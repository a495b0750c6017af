#include "Audio/Controls/ControlSounds.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Ui/Toggle.h"
#include "Engine/Ui/Ui.h"

namespace Vornhal::Audio {
namespace {

template <class Choice>
const Choice* ChoiceOf(const Control& control) {
    const Choice* choice = control.Owner().GetComponent<Choice>();
    return choice && choice->IsEnabled() ? choice : nullptr;
}

/// Asked before the control acts, so a toggle that is on is being switched off.
UIEffect EffectOf(const Control& control) {
    if (const auto* choice = ChoiceOf<AudioOnClick>(control)) return choice->Effect;
    const auto* toggle = dynamic_cast<const Toggle*>(&control);
    if (!toggle) return UIEffect::ClickNeutral;
    if (const auto* choice = ChoiceOf<AudioOnToggle>(control)) {
        return toggle->IsOn() ? choice->EffectOff : choice->EffectOn;
    }
    return toggle->IsOn() ? UIEffect::ClickNegative : UIEffect::ClickPositive;
}

} // namespace

ControlSounds::ControlSounds(SfxManager& manager) {
    _clicks = Use<Ui>().ControlClicked.Subscribe([&manager](const Control& control) {
        // Even a silent effect would cut off the one that is playing.
        if (const UIEffect effect = EffectOf(control); effect != UIEffect::None)
            manager.PlayUIEffect(effect);
    });
}

} // namespace Vornhal::Audio
