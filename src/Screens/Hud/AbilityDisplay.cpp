/*
 * Shows a cooldown as a fill, with a pulsing glow when ready and a blinking highlight when a try
 * is refused. UpdateCooldown sets the fill and the bars, and starts or stops the glow. Glow and
 * ShowCooldown are routines that advance frame by frame; _glow and _blink hold their ids, so that
 * neither is started twice and both can be stopped.
 */
#include "Screens/Hud/AbilityDisplay.h"

#include "Engine/Core/Time.h"

namespace Vornhal::Abilities {

void AbilityDisplay::Describe(Type<AbilityDisplay>& type) {
    type.Required("cooldownIndicator", &AbilityDisplay::_cooldownIndicator)
        .Required("bars", &AbilityDisplay::_bars)
        .Required("iconImage", &AbilityDisplay::_iconImage)
        .Required("backgroundImage", &AbilityDisplay::_backgroundImage)
        .Required("flagImage", &AbilityDisplay::_flagImage)
        .Required("glowImage", &AbilityDisplay::_glowImage)
        .Required("highlight", &AbilityDisplay::_highlight)
        .Required("blockedLook", &AbilityDisplay::_blockedLook)
        .Required("cooldownHolder", &AbilityDisplay::_cooldownHolder)
        .Required("cooldownText", &AbilityDisplay::_cooldownText)
        .Field("glowPeriod", &AbilityDisplay::_glowPeriod)
        .Field("smallGlowRange", &AbilityDisplay::_smallGlowRange)
        .Field("showCooldownTime", &AbilityDisplay::_showCooldownTime)
        .Field("cooldownBlinkTime", &AbilityDisplay::_cooldownBlinkTime)
        .Field("blinkFadeCoef", &AbilityDisplay::_blinkFadeCoef)
        .Field("cooldownBlinkPeriod", &AbilityDisplay::_cooldownBlinkPeriod)
        .Inject(&AbilityDisplay::Init);
}

void AbilityDisplay::LoadVisualSettings(const ClanVisualSettings& looks) {
    _flagImage->SetColor(looks.BackgroundColor);
    _backgroundImage->SetColor(looks.ForegroundColor);
    _iconImage->SetSprite(looks.Icon);
    _iconImage->SetColor(looks.TextColor);
    _glowImage->SetColor(looks.TextColor);
    for (const auto& bar : _bars) bar->SetColor(looks.TextColor);
}

void AbilityDisplay::UpdateCooldown(float currentCooldown, float totalCooldown) {
    // A total of zero counts as ready and avoids a division by zero. The fill runs the other way:
    // 3 left of 12 give a ratio of 0.25 and a fill of 0.75.
    const float ratio = totalCooldown == 0 ? 0 : currentCooldown / totalCooldown;
    _cooldownIndicator->SetFillAmount(1 - ratio);
    for (const auto& bar : _bars) bar->Owner().SetActive(ratio <= 0);

    if (ratio > 0) {
        StopGlowing();
    } else {
        DisableCooldown();
        // Ready may be reported repeatedly, so a running glow goes on instead of flaring up anew.
        if (_dispatcher->IsDone(_glow) && !_blockedLook->IsActive())
            _glow = _dispatcher->Run(Glow());
    }
    if (_cooldownHolder->IsActive()) _cooldownText->SetText(fmt::format("{:.1f}", currentCooldown));
}

void AbilityDisplay::SetBlocked(bool isBlocked) {
    _blockedLook->SetActive(isBlocked);
    if (isBlocked) {
        StopGlowing();
    } else if (_cooldownIndicator->FillAmount() == 1) {
        // A full fill means ready, so this restarts the glow that the block had stopped.
        UpdateCooldown(0, 1);
    }
}

void AbilityDisplay::HighlightAbilityCooldown(float cooldownLeft) {
    // Further refused tries do not restart a blink that is still running.
    if (_dispatcher->IsDone(_blink)) _blink = _dispatcher->Run(ShowCooldown(cooldownLeft));
}

void AbilityDisplay::DisableCooldown() {
    _cooldownHolder->SetActive(false);
    _highlight->Owner().SetActive(false);
    _dispatcher->Stop(_blink);
}

void AbilityDisplay::StopGlowing() {
    _dispatcher->Stop(_glow);
    _glowImage->Owner().SetActive(false);
}

Routine AbilityDisplay::Glow() {
    _glowImage->Owner().SetActive(true);
    // First it flares up, and sinks to the low end of its pulse.
    const float flare = Math::PI - std::asin(_smallGlowRange.x);
    // The sine comes back down to _smallGlowRange.x at flare. For 0.5, flare is 5/6 of pi: the
    // alpha climbs to 1 and falls to 0.5 within one _glowPeriod.
    for (float phase = 0; phase < flare; phase += flare / _glowPeriod * Time::Delta()) {
        _glowImage->SetAlpha(std::sin(phase));
        co_await NextFrame();
    }
    const float centre = (_smallGlowRange.x + _smallGlowRange.y) / 2;
    // A range of 0.2 to 0.6 swings by 0.2 around 0.4. The phase grows by pi in each _glowPeriod,
    // so a full swing takes two. The loop has no end of its own; StopGlowing ends it.
    for (float phase = 0;; phase += Math::PI / _glowPeriod * Time::Delta()) {
        _glowImage->SetAlpha(centre + (_smallGlowRange.y - centre) * std::sin(phase));
        co_await NextFrame();
    }
}

Routine AbilityDisplay::ShowCooldown(float cooldownLeft) {
    _cooldownText->SetText(fmt::format("{:.1f}", cooldownLeft));
    for (float elapsed = 0; elapsed < std::max(_cooldownBlinkTime, _showCooldownTime);
         elapsed += Time::Delta()) {
        // The sine's absolute value peaks once per pi, so a _cooldownBlinkPeriod of 3 gives three
        // flashes. The exponential dims the later ones when _blinkFadeCoef is above 0.
        const float phase = elapsed / _cooldownBlinkTime * _cooldownBlinkPeriod * Math::PI;
        _highlight->SetAlpha(std::exp(-phase * _blinkFadeCoef) * std::abs(std::sin(phase)));
        _highlight->Owner().SetActive(elapsed < _cooldownBlinkTime);
        _cooldownHolder->SetActive(cooldownLeft > 0 && elapsed < _showCooldownTime);
        co_await NextFrame();
    }
    DisableCooldown();
}

} // namespace Vornhal::Abilities
