/*
 * Records each clan's voting outcome in the statistics, writes it to the clan's villagers and
 * takes it back when the time is up. `Apply` starts a countdown on the update loop, which runs
 * until `CountDown` sets the influence to 0 and ends its own subscription.
 */
#include "Rules/Votes/HostVoteInfluence.h"

namespace Vornhal::Votes {

void HostVoteInfluence::Apply(const PerClan<int>& outcomes) {
    for (const ClanType clan : ClanSettings::ClansByIndex) Record(clan, outcomes[ToInt(clan)]);
    Influence(outcomes);

    // The console stops the clock while it is open, which must not make the influence endless.
    const float timeScale = _clock.TimeScale() > 0 ? _clock.TimeScale() : 1;
    // With an influence time of 0.5, a year of 60 seconds and double speed, this gives 0.5 * 60 /
    // 2 = 15 seconds.
    _secondsLeft = _settings.InfluenceTime() * _timeSettings.YearTime / timeScale;
    _update = _loop.Subscribe([this] { CountDown(); }, 0, Pausable::Yes);
}

void HostVoteInfluence::Record(ClanType clan, int outcome) {
    switch (_settings.GetImpactType(outcome)) {
    case VoteImpactType::None: break;
    case VoteImpactType::Positive: _statistics.AddVoteInFavor(clan); break;
    case VoteImpactType::StrongPositive: _statistics.AddStrongVoteInFavor(clan); break;
    }
}

void HostVoteInfluence::Influence(const PerClan<int>& outcomes) {
    for (const Clans::ClanPtr& clan : _clans.Entities()) {
        const int outcome = outcomes[ToInt(clan->GetClanType())];
        for (const auto& villager : clan->Villagers()) villager->SetVoteInfluence(outcome);
    }
}

void HostVoteInfluence::CountDown() {
    _secondsLeft -= Time::Delta();
    if (_secondsLeft > 0) return;
    // An empty `PerClan` is all zeros, so the moods count again.
    Influence({});
    _update.Dispose();
}

} // namespace Vornhal::Votes
