/*
 * Keeps one clan's villagers' count up to date and pings on each change. LoadClan sets the colours
 * and finds the clan, or waits until it is added; Follow then listens to its villagers, and
 * OnCountChanged writes the number and restarts Ping. Initialize has to run before LoadClan, which
 * uses the storage.
 */
#include "Screens/Hud/VillagersCountDisplay.h"

#include "Screens/Base/Tween.h"

namespace Vornhal::Abilities {

void VillagersCountDisplay::Describe(Type<VillagersCountDisplay>& type) {
    type.Required("text", &VillagersCountDisplay::_text)
        .Required("iconImage", &VillagersCountDisplay::_iconImage)
        .Required("shineImage", &VillagersCountDisplay::_shineImage)
        .Required("animationParent", &VillagersCountDisplay::_animationParent)
        .Required("animationTime", &VillagersCountDisplay::_animationTime)
        .Required("animationCurve", &VillagersCountDisplay::_animationCurve)
        .Field("pingSizePeak", &VillagersCountDisplay::_pingSizePeak)
        .Inject(&VillagersCountDisplay::Initialize);
}

void VillagersCountDisplay::LoadClan(ClanType clan, const ClanVisualSettings& looks) {
    _clanColor = looks.TextColor;
    _text->SetColor(_clanColor);
    _iconImage->SetColor(_clanColor);
    _shineImage->SetColor(_clanColor.WithAlpha(0));

    if (const auto entity = _clans->GetClan(clan)) return Follow(*entity);
    // The clan may not exist yet, so its count starts once the storage reports it.
    _subscriptions += _clans->Added.Subscribe([this, clan](const Clans::ClanPtr& entity) {
        if (entity->GetClanType() == clan) Follow(*entity);
    });
}

void VillagersCountDisplay::Initialize(const Clans::ClansStorage& clans,
                                       CoroutineDispatcher& dispatcher) {
    _clans = &clans;
    _dispatcher = dispatcher;
}

void VillagersCountDisplay::Follow(const Clans::ClanEntity& clan) {
    const auto& villagers = clan.Villagers();
    // The handlers keep a reference to the clan's villagers, which must therefore outlive these
    // subscriptions.
    const auto recount = [this, &villagers] { OnCountChanged(villagers.Count()); };
    _subscriptions += villagers.Added.Subscribe(recount);
    _subscriptions += villagers.Removed.Subscribe(recount);
    _subscriptions += villagers.Reset.Subscribe(recount);
    // The first number is written directly, so it appears without a ping.
    _text->SetText(std::to_string(villagers.Count()));
}

void VillagersCountDisplay::OnCountChanged(int count) {
    _text->SetText(std::to_string(count));
    // Quick changes would otherwise leave two pings setting the same scale and colours at once.
    _dispatcher->Stop(_animationId);
    _animationId = _dispatcher->Run(Ping(), Pausable::Yes);
}

Routine VillagersCountDisplay::Ping() {
    for (UI::Tween tween(_animationTime); tween.Advance();) {
        // Each value is computed from its resting state, so a ping cut short adds no offset to the
        // next. At strength 0.5 the text is halfway to white and the shine half opaque.
        const float strength = _animationCurve.Evaluate(tween.Progress());
        _animationParent->SetLocalScale(Math::Lerp(Vector3(1), _pingSizePeak, strength));
        _text->SetColor(Color::Lerp(_clanColor, Color::WHITE, strength));
        _shineImage->SetAlpha(strength);
        co_await NextFrame();
    }
}

} // namespace Vornhal::Abilities
