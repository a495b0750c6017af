#pragma once

#include <array>
#include <vector>

#include "Common/Clans/ClanType.h"

namespace Vornhal::Bots {

enum class BotBehaviour { Help, Attack, Defend, Maximise };

struct ClanStanding {
    ClanType Clan = ClanType::None;
    float Resource = 0;
};

/// The resources as one clan sees them. Among equals, the clan that comes first counts.
struct AbilitiesStrategyContext {
    AbilitiesStrategyContext(float myResources, std::vector<ClanStanding> others,
                             float maxResources);

    float MyResources;
    std::vector<ClanStanding> Others;
    ClanStanding BestOther;
    ClanStanding WorstOther;
};

/// How strongly a computer player leans to each behaviour. It helps clans that are close to losing
/// the game for all, attacks those ahead, defends against those closing in, and else looks after
/// itself.
std::array<float, 4> WeighBehaviours(const AbilitiesStrategyContext& context);

BotBehaviour PickNextInteraction(const AbilitiesStrategyContext& context);

} // namespace Vornhal::Bots
