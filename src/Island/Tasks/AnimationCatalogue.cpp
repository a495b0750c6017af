/*
 * Builds the table from which animations are looked up. Tasks are filed by clan and task, with one
 * or more animations to choose from, specials by animator flag, and visitors by body type. Each
 * entry holds shared pointers to objects made here once.
 */
#include "Island/Tasks/AnimationCatalogue.h"

#include "Common/Clans/ClanSettings.h"
#include "Island/Tasks/AdminsTasks.h"
#include "Island/Tasks/GlobosTasks.h"
#include "Island/Tasks/NovatarsTasks.h"
#include "Island/Tasks/TellisTasks.h"
#include "Island/Tasks/VertisTasks.h"
#include "Island/Tasks/VisitorsTasks.h"

namespace Vornhal::Villagers::TaskAnimations {
namespace {

using Animations = std::vector<VillagerAnimationRepository::Animation>;

// Makes one object of each kind named, in that order: OneOf<RunBeachBar, GoFishing> gives a list
// of two. It passes on nothing but the way points, so each kind needs a constructor that takes
// just those.
template <class... Kinds>
Animations OneOf(const WayPointRepository& wayPoints) {
    return {std::make_shared<Kinds>(wayPoints)...};
}

} // namespace

// The animations keep a reference to `wayPoints`, which therefore has to outlive the catalogue.
VillagerAnimationRepository::Catalogue MakeCatalogue(const WayPointRepository& wayPoints,
                                                     const VillagersViewStorage& villagers) {
    using enum ClanType;
    using enum VillagerTask;
    using Flag = VillagerAnimationType;

    VillagerAnimationRepository::Catalogue catalogue;
    catalogue.Null = std::make_shared<NullCharacterAnimation>(wayPoints);
    // The Tellis roaming list is written out because FollowAndTellAStory also needs the villagers,
    // which OneOf cannot pass.
    catalogue.Tasks = {
        {{Globos, Main}, OneOf<UnloadShip>(wayPoints)},
        {{Globos, Roam}, OneOf<DeliverCrates>(wayPoints)},
        {{Globos, Rare}, OneOf<RunBeachBar, GoFishing>(wayPoints)},
        {{Admins, Main}, OneOf<SignDocuments>(wayPoints)},
        {{Admins, Roam}, OneOf<ApproveStructure>(wayPoints)},
        {{Admins, Rare}, OneOf<PreachFromTheBox>(wayPoints)},
        {{Tellis, Main}, OneOf<SmithWeapons>(wayPoints)},
        {{Tellis, Roam},
         {std::make_shared<DeliverWeapon>(wayPoints),
          std::make_shared<FollowAndTellAStory>(wayPoints, villagers)}},
        {{Tellis, Rare}, OneOf<CutHedgeRaiseFlag>(wayPoints)},
        {{Vertis, Main}, OneOf<CutGrassInTheMountains>(wayPoints)},
        {{Vertis, Roam}, OneOf<BuildHikingTrail>(wayPoints)},
        {{Vertis, Rare}, OneOf<PolishMountains, HugATree>(wayPoints)},
        {{Novatars, Main}, OneOf<BuildContraption>(wayPoints)},
        {{Novatars, Roam}, OneOf<DeliverContraption>(wayPoints)},
        {{Novatars, Rare}, OneOf<CreateStartup>(wayPoints)},
    };
    // Every playable clan idles with the same Null object, so Null has to be set before this loop.
    for (const ClanType clan : ClanSettings::PlayableClans)
        catalogue.Tasks[{clan, Idle}] = {catalogue.Null};

    // Each flag gets an object of its own, since SimpleCharacterAnimation holds a single flag for
    // life.
    for (const Flag flag : {Flag::RunInFear, Flag::Clap, Flag::Dance, Flag::Sleep, Flag::Laugh,
                            Flag::Die, Flag::Greet, Flag::Goodbye, Flag::Like}) {
        catalogue.Specials[flag] = std::make_shared<SimpleCharacterAnimation>(wayPoints, flag);
    }
    catalogue.NonVillagers = {
        {BodyType::Robot, std::make_shared<RobotsPatrol>(wayPoints)},
        {BodyType::Refugee, std::make_shared<RefugeesRoam>(wayPoints)},
        {BodyType::Tourist, std::make_shared<TouristsTakePictures>(wayPoints)},
    };
    return catalogue;
}

} // namespace Vornhal::Villagers::TaskAnimations
