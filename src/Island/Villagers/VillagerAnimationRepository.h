#pragma once

#include "Common/Island/BodyType.h"
#include "Common/Villagers/ClanTaskPair.h"
#include "Island/Navigation/AnimationPlayers.h"

namespace Vornhal::Villagers {

class VillagerView;

/// A way for a character to spend its time. One instance serves every view, so all that concerns
/// one view lives in the routine, whose locals tidy up when it is stopped.
class ICharacterAnimation : public Referable {
public:
    virtual ~ICharacterAnimation() = default;
    virtual Routine PlayAnimation(VillagerView& villager) = 0;
};

/// Which animation goes with which task, state or body. Where none does, the character stands.
class VillagerAnimationRepository {
public:
    using Animation = std::shared_ptr<ICharacterAnimation>;

    struct Catalogue {
        std::map<ClanTaskPair, std::vector<Animation>> Tasks;
        std::map<Characters::VillagerAnimationType, Animation> Specials;
        std::map<BodyType, Animation> NonVillagers;
        Animation Null;
    };

    explicit VillagerAnimationRepository(Catalogue catalogue) : _catalogue(std::move(catalogue)) {}

    /// One of the task's animations, drawn anew each time.
    ICharacterAnimation& GetTaskAnimation(ClanType clan, VillagerTask task) const;
    ICharacterAnimation& GetSpecialAnimation(Characters::VillagerAnimationType type) const;
    ICharacterAnimation& GetNonVillagerAnimation(BodyType body) const;

private:
    Catalogue _catalogue;
};

} // namespace Vornhal::Villagers
