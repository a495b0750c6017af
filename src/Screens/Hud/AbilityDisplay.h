#pragma once

#include "Common/Clans/ClanVisualSettings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Panel.h"
#include "Engine/Ui/Text.h"
#include "Foundation/Loop/CoroutineDispatcher.h"

namespace Vornhal::Abilities {

/// The cooldown that both abilities share. It fills up, glows when they are ready, and blinks the
/// time left at a player who tries too early.
class AbilityDisplay final : public Component {
public:
    static void Describe(Type<AbilityDisplay>& type);

    void LoadVisualSettings(const ClanVisualSettings& looks);
    void UpdateCooldown(float currentCooldown, float totalCooldown);
    void SetBlocked(bool isBlocked);
    void HighlightAbilityCooldown(float cooldownLeft);

private:
    void Init(CoroutineDispatcher& dispatcher) { _dispatcher = dispatcher; }
    void Awake() override { UpdateCooldown(0, 1); }
    void DisableCooldown();
    void StopGlowing();
    Routine Glow();
    Routine ShowCooldown(float cooldownLeft);

    Ref<Panel> _cooldownIndicator;
    /// Shown while the abilities are ready.
    std::vector<Ref<Graphic>> _bars;
    Ref<Image> _iconImage;
    Ref<Graphic> _backgroundImage, _flagImage, _glowImage, _highlight;
    Ref<SceneObject> _blockedLook, _cooldownHolder;
    Ref<Text> _cooldownText;
    float _glowPeriod = 1;
    /// The least and the most opacity of the steady glow.
    Vector2 _smallGlowRange{0, 1};
    float _showCooldownTime = 1;
    float _cooldownBlinkTime = 1;
    float _blinkFadeCoef = 0;
    /// How often it blinks in the blink time.
    float _cooldownBlinkPeriod = 1;

    Ref<CoroutineDispatcher> _dispatcher;
    JobId _glow = 0;
    JobId _blink = 0;
};

} // namespace Vornhal::Abilities
