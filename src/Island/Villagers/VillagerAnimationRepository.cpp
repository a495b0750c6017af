/*
 * Finds the shared animation for a task, a special state or a body. A failed lookup gives the
 * catalogue's Null animation, so that entry must be filled for callers to get a valid reference.
 */
#include "Island/Villagers/VillagerAnimationRepository.h"

#include "Engine/Core/Log.h"
#include "Foundation/Utilities/ListUtils.h"

namespace Vornhal::Villagers {

ICharacterAnimation& VillagerAnimationRepository::GetTaskAnimation(ClanType clan,
                                                                   VillagerTask task) const {
    const auto found = _catalogue.Tasks.find({clan, task});
    // The same animation may come up twice running. A registered pair needs at least one entry to
    // draw from.
    if (found != _catalogue.Tasks.end()) return *ListUtils::PickRandom(found->second);
    Log::Error("animation not in registry: {}, {}", ToString(clan), ToString(task));
    return *_catalogue.Null;
}

ICharacterAnimation& VillagerAnimationRepository::GetSpecialAnimation(
    Characters::VillagerAnimationType type) const {
    const auto found = _catalogue.Specials.find(type);
    if (found != _catalogue.Specials.end()) return *found->second;
    Log::Error("animation not in registry: {}", ToString(type));
    return *_catalogue.Null;
}

ICharacterAnimation& VillagerAnimationRepository::GetNonVillagerAnimation(BodyType body) const {
    const auto found = _catalogue.NonVillagers.find(body);
    // A missing body is not logged, unlike a missing task or special animation.
    return found != _catalogue.NonVillagers.end() ? *found->second : *_catalogue.Null;
}

} // namespace Vornhal::Villagers
