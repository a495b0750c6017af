/*
 * Weighs four behaviours by comparing a clan's resources with those of the others, then draws one
 * at random by weight. The context finds the strongest and weakest other clan once, and the
 * weights build on these two and on the share of clans that give cause.
 */
#include "Rules/Bots/BalancedInteractionStrategy.h"

#include "Engine/Core/Math.h"
#include "Foundation/Utilities/RandomUtilities.h"

namespace Vornhal::Bots {

constexpr float RESOURCES_CONSIDERED_LOSING = 25;

AbilitiesStrategyContext::AbilitiesStrategyContext(float myResources,
                                                   std::vector<ClanStanding> others,
                                                   float maxResources)
    : MyResources(myResources),
      Others(std::move(others)),
      BestOther{ClanType::None, -1},
      WorstOther{ClanType::None, maxResources + 1} {
    for (const ClanStanding& other : Others) {
        if (other.Resource > BestOther.Resource) BestOther = other;
        if (other.Resource < WorstOther.Resource) WorstOther = other;
    }
}

std::array<float, 4> WeighBehaviours(const AbilitiesStrategyContext& context) {
    const float mine = context.MyResources;
    const float best = context.BestOther.Resource;
    const float worst = context.WorstOther.Resource;

    // Up to 10 for the share of clans that give cause, times the square of an urgency of 1 to 10.
    const auto weigh = [&](auto givesCause, float urgency) {
        const auto count =
            std::ranges::count_if(context.Others, givesCause, &ClanStanding::Resource);
        // Others must hold at least one clan, since the share divides by its size.
        return 10.f * float(count) / float(context.Others.size()) * urgency * urgency;
    };
    // If 1 of 3 others is at 25 or less and the worst has 15, the urgency is 6.4 and the weight
    // about 137.
    const float help = weigh([](float other) { return other <= RESOURCES_CONSIDERED_LOSING; },
                             Math::Lerp(10.f, 1.f, (worst - 5) / 25));
    const float attack =
        weigh([&](float other) { return other > mine; }, Math::Lerp(1.f, 10.f, (best - mine) / 25));
    // Counts clans more than 5 but less than 20 behind; with 60 of its own, those between 40 and
    // 55.
    const float defend = weigh([&](float other) { return other + 5 < mine && mine < other + 20; },
                               Math::Lerp(10.f, 1.f, (mine - best) / 20));
    // Shrinks as the strongest other weight grows: 500 gives 4, while 20 or less gives the cap of
    // 100. The 1 prevents a division by zero.
    const float maximise = std::min(2000 / std::max({help, attack, defend, 1.f}), 100.f);
    return {help, attack, defend, maximise};
}

BotBehaviour PickNextInteraction(const AbilitiesStrategyContext& context) {
    // The cast takes the rolled index as a behaviour, so the weights must keep the order of the
    // enum.
    return static_cast<BotBehaviour>(RandomUtilities::WeightedRoll(WeighBehaviours(context)));
}

} // namespace Vornhal::Bots
