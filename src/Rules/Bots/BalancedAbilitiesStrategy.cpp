/*
 * Plays the abilities for one clan. Tick counts down a private cooldown, and when it runs out Act
 * takes stock of all clans, draws a behaviour and turns it into a Motivate or Relocate. Both end
 * in TryUse, which sets the next cooldown if the use goes through; otherwise Tick postpones the
 * next attempt.
 */
#include "Rules/Bots/BalancedAbilitiesStrategy.h"

namespace Vornhal::Bots {
namespace {

constexpr float FIRST_COOLDOWN = 1;
constexpr float POSTPONEMENT = 5;

// With the first cooldown of 1 s, the first attempt comes after about 1.5 to 3.5 s.
float Lag() {
    return Random::Range(0.5f, 2.5f);
}

} // namespace

BalancedAbilitiesStrategy::BalancedAbilitiesStrategy(
    ClanType clan, Abilities::AbilitiesProvider& abilities, const GamePause& pause,
    const Clans::ClansStorage& clans, const IslandResources::ResourcesStorage& resources,
    const IslandResources::ResourcesSettings& settings)
    : _clan(clan),
      _abilities(abilities),
      _pause(pause),
      _clans(clans),
      _resources(resources),
      _settings(settings),
      _cooldown(FIRST_COOLDOWN + Lag()) {}

void BalancedAbilitiesStrategy::Tick(float timePassed) {
    if (_pause.IsPaused()) return;
    _cooldown -= timePassed;
    // A successful Act has already set a new cooldown. After a failed one the 5 s are added to
    // what is left, so -0.02 becomes 4.98 and the overshoot is not lost.
    if (_cooldown <= 0 && !Act()) _cooldown += POSTPONEMENT;
}

AbilitiesStrategyContext BalancedAbilitiesStrategy::LookAround() const {
    std::vector<ClanStanding> others;
    for (const Clans::ClanPtr& clan : _clans.Entities()) {
        const ClanType type = clan->GetClanType();
        if (type != _clan) others.push_back({type, _resources[type]});
    }
    return {_resources[_clan], std::move(others), _settings.MaxResource};
}

bool BalancedAbilitiesStrategy::Act() {
    const AbilitiesStrategyContext context = LookAround();
    const ClanStanding& best = context.BestOther;
    const ClanStanding& worst = context.WorstOther;

    switch (PickNextInteraction(context)) {
    case BotBehaviour::Help:
        // With 50 of its own, the best other at 80 and the worst at 10, the bot moves a villager
        // from best to worst. With 90 of its own it motivates a villager of the worst instead.
        return best.Resource > context.MyResources ? Relocate(best.Clan, worst.Clan)
                                                   : Motivate(worst.Clan);
    case BotBehaviour::Attack:
    // Both take a villager from the strongest other clan into the bot's own.
    case BotBehaviour::Defend: return Relocate(best.Clan, _clan);
    case BotBehaviour::Maximise: return Motivate(_clan);
    }
    return false;
}

bool BalancedAbilitiesStrategy::Motivate(ClanType target) {
    // Before the draw of a villager, so that a blocked ability leaves the generator as it is.
    if (_abilities.IsAbilityBlocked(AbilityId::Motivate)) return false;
    const Clans::ClanPtr clan = _clans.GetClan(target);
    if (!clan || clan->Villagers().IsEmpty()) return false;
    const auto& villager = clan->Villagers()[Random::Range(0, clan->Villagers().Count())];
    // There is one draw only: if this villager is busy, the attempt fails and is postponed.
    return TryUse(AbilityId::Motivate, Abilities::MotivatePayload(villager->Id()));
}

bool BalancedAbilitiesStrategy::Relocate(ClanType from, ClanType to) {
    const Clans::ClanPtr clan = _clans.GetClan(from);
    // Tries the villagers in order and stops at the first use that goes through, so at most one is
    // moved and the walk does not continue over a list that the move may have changed.
    return clan && std::ranges::any_of(clan->Villagers(), [&](const auto& villager) {
               return TryUse(AbilityId::Relocate, Abilities::RelocatePayload(villager->Id(), to));
           });
}

bool BalancedAbilitiesStrategy::TryUse(AbilityId ability, const Abilities::Payload& payload) {
    if (!_abilities.CanUse(ability, payload)) return false;
    _abilities.Trigger(ability, payload);
    // After a Relocate by a player's device this gives 15.5 to 17.5 s.
    _cooldown = _abilities.CooldownOf(ability) + Lag();
    return true;
}

} // namespace Vornhal::Bots
