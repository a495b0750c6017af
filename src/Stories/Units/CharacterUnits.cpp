// Units that bring, move and remove each device's own characters and animals.

#include "Foundation/Model/ID.h"
#include "Island/Animals/AnimalsController.h"
#include "Island/Navigation/AnimationPlayers.h"
#include "Island/Villagers/CharactersNavigationController.h"
#include "Stories/Units/Units.h"

namespace Vornhal::SkripUnits {
namespace {

using Animals::AnimalsController;
using Animals::AnimalView;
using Villagers::CharactersNavigationController;

// Leaves the position to the callers, which set it through navigation or while spawning. The scale
// is taken over too, so the size of the marker in the scene decides the size of the character.
void TakePoseOf(const SceneObject& place, SceneObject& object) {
    object.SetRotation(place.Rotation());
    object.SetLocalScale(place.LocalScale());
}

struct SpawnCharacter final : Action {
    Input<BodyType> Body{this, "BodyType", BodyType::None};
    Input<Place> At{this, "Transform"};
    Input<float> SpeedModifier{this, "SpeedModifier", 1};
    // Gives the character of the latest Act, however often it is read, and an empty reference
    // before the first one.
    Output<Ref<VillagerView>> Spawned{this, "Spawned Character", [this] { return _spawned; }};
    Service<Villagers::CharacterViewRepository> Repository{this};

    void Act() override {
        const Place place = At();
        // Entering the unit again spawns another character and replaces the reference. The earlier
        // one stays on the island, but can no longer be reached through this unit.
        _spawned = Repository->SpawnCharacter(Body(), ID::NextClient());
        // The position goes through navigation and not straight to the scene object, as the rest
        // of the pose does.
        _spawned->Navigation().SetPosition(place->Position());
        _spawned->Navigation().SetSpeedModifier(SpeedModifier());
        TakePoseOf(*place, _spawned->Owner());
    }

    Ref<VillagerView> _spawned;
};

/// Entering it does nothing: every read of its output spawns one animal.
struct SpawnAnimal final : Action {
    Input<Animals::AnimalType> Kind{this, "Type", Animals::AnimalType::Farm};
    Input<Place> At{this, "Transform"};
    Output<Ref<AnimalView>> Spawned{this, "Spawned Animal", [this] { return Spawn(); }};
    Service<Animals::AnimalViewRepository> Repository{this};

    void Act() override {}

    // Nothing is remembered here. Whoever reads the output must keep the view to reach the same
    // animal again, as a second read returns a different one.
    Ref<AnimalView> Spawn() const {
        const Place place = At();
        AnimalView& animal = Repository->SpawnAnimalOfType(Kind(), place->Position());
        TakePoseOf(*place, animal.Owner());
        return animal;
    }
};

// Gives a walking order and then runs two branches in turn. AfterArrived follows only when
// AfterMoved has ended as well: if that branch takes 5 seconds and the walk 3, AfterArrived starts
// after 5.
struct CharacterMove final : Unit {
    // Counts from the end of the AfterMoved branch, because the wait is created only then.
    static constexpr float TIMEOUT = 15;

    Input<Ref<Characters::NavMeshNavigation>> Walker{this, "NavigationProvider"};
    Input<Place> To{this, "Transform"};
    Input<float> SpeedModifier{this, "SpeedModifier", 1};
    Branch AfterMoved{this, "AfterMoved"};
    Branch AfterArrived{this, "AfterArrived"};
    Service<GamePause> Pause{this};

    Routine Run() override {
        // Read once and kept, so that the order and the wait concern the same walker even if the
        // input changes meanwhile.
        const auto walker = Walker();
        walker->SetSpeedModifier(SpeedModifier());
        walker->GoToPoint(To()->Position());
        co_await AfterMoved.Run();
        // A walker that has been destroyed counts as arrived, and the timeout leads on as well.
        // AfterArrived is thus no proof that the walker stands at its destination.
        WaitUntilWithTimeout arrival([walker] { return !walker || !walker->IsWalking(); }, TIMEOUT,
                                     *Pause);
        co_await arrival;
        co_await AfterArrived.Run();
    }
};

struct SetVillagerAnimationState final : Action {
    Input<Ref<VillagerView>> View{this, "VillagerView"};
    Input<VillagerAnimationType> Animation{this, "Animation", VillagerAnimationType::Boat};
    Input<bool> IsEnabled{this, "IsEnabled", true};

    // The status stays as set after the unit has ended. To end an animation, the graph must enter
    // such a unit again with IsEnabled false.
    void Act() override { View()->AnimationPlayer().SetAnimationStatus(Animation(), IsEnabled()); }
};

struct PlayCharacterAnimation final : Unit {
    Input<Ref<VillagerView>> Character{this, "Character"};
    Input<VillagerAnimationType> Animation{this, "AnimationType", VillagerAnimationType::Boat};
    Input<float> Seconds{this, "Time", 0};
    Service<GamePause> Pause{this};

    Routine Run() override {
        // Both inputs are read once, before the wait, so that the status switched off at the end
        // is the one that was switched on, and on the same character.
        const Ref<VillagerView> character = Character();
        const VillagerAnimationType animation = Animation();
        character->AnimationPlayer().SetAnimationStatus(animation, true);
        WaitForSecondsPausable playing(Seconds(), *Pause);
        co_await playing;
        character->AnimationPlayer().SetAnimationStatus(animation, false);
    }
};

// The shared body of the units that move a group. The controller must have a MoveCharacters that
// takes views of this type. The whole group gets one and the same destination, and Act returns
// without waiting for anyone to arrive.
template <class View, class Controller>
struct MoveCharactersBase : Action {
    Input<std::vector<Ref<View>>> Group{this, "Characters"};
    Input<Place> Destination{this, "Destination"};
    Input<float> SpeedModifier{this, "SpeedModifier", 1};
    Service<Controller> Steering{this};

    void Act() override {
        Steering->MoveCharacters(Group(), Destination()->Position(), SpeedModifier());
    }
};

// Hands the group to the controller and returns at once, so the flow goes on while the characters
// are still under way. The timeout is passed on, not waited for here.
template <class View, class Controller>
struct DespawnCharactersBase : Action {
    Input<std::vector<Ref<View>>> Group{this, "Characters"};
    Input<float> Timeout{this, "Timeout", 0};
    Service<Controller> Steering{this};

    void Act() override { Steering->DespawnAfterArrival(Group(), Timeout()); }
};

// In these four types the view and the controller must belong together: animals go with
// AnimalsController, villagers with CharactersNavigationController.
struct MoveAnimals final : MoveCharactersBase<AnimalView, AnimalsController> {};
struct MoveCharacters final : MoveCharactersBase<VillagerView, CharactersNavigationController> {};
// Despite its name it waits for arrival, just as its counterpart for villagers does.
struct DespawnAnimalsAfterDeparture final : DespawnCharactersBase<AnimalView, AnimalsController> {};
struct DespawnCharactersAfterArrival final
    : DespawnCharactersBase<VillagerView, CharactersNavigationController> {};

struct DespawnCharacter final : Action {
    Input<Ref<VillagerView>> Character{this, "Character"};
    Service<CharactersNavigationController> Steering{this};

    // Takes effect at once, with no regard to whether the character is still walking.
    void Act() override { Steering->Despawn(*Character()); }
};

/// It may outlast the story.
Routine DespawnLater(CharactersNavigationController& steering, VillagerView& character, float delay,
                     GamePause& pause) {
    // Noted before the wait, to be compared after it. If the view had id 41 here and has 57 later,
    // it shows somebody else by then and is left alone.
    const int id = character.Id();
    WaitForSecondsPausable wait(delay, pause);
    co_await wait;
    if (character.Id() == id) steering.Despawn(character); // Or else the pool has reused the view.
}

// The delays are drawn independently and all start together, so they do not add up: with a
// MaxInterval of 4, three characters are gone within 4 seconds, not 12.
struct DespawnCharactersWithRandomIntervals final : Action {
    Input<std::vector<Ref<VillagerView>>> Group{this, "Characters"};
    Input<float> MaxInterval{this, "MaxInterval", 0};
    Service<CharactersNavigationController> Steering{this};
    Service<CoroutineDispatcher> Dispatcher{this};
    Service<GamePause> Pause{this};

    void Act() override {
        for (const auto& character : Group()) {
            // Run on the dispatcher and not awaited, so the flow goes on at once. With the default
            // MaxInterval of 0 every delay is 0.
            Dispatcher->Run(
                DespawnLater(*Steering, *character, Random::Range(0.f, MaxInterval()), *Pause));
        }
    }
};

// Keeps no clock of its own and does not wait; whatever repeats is up to the controller.
struct ChangeAnimalColorsEveryYear final : Action {
    Service<AnimalsController> Herds{this};

    void Act() override { Herds->StartChangingSkinColors(); }
};

} // namespace

void AddCharacterUnits(UnitRegistry& units) {
    units.Add<SpawnCharacter>("Actions", "Spawn Character");
    units.Add<SetVillagerAnimationState>("Actions", "Villager Animation");
    units.Add<SpawnAnimal>("Actions", "Spawn Animal");
    units.Add<MoveAnimals>("Visuals", "Move animals");
    units.Add<MoveCharacters>("Visuals", "Move characters");
    units.Add<DespawnAnimalsAfterDeparture>("Visuals", "Despawn animals after arrival");
    units.Add<DespawnCharactersAfterArrival>("Visuals", "Despawn characters after arrival");
    units.Add<CharacterMove>("Visuals", "Character Move");
    units.Add<DespawnCharacter>("Visuals", "Despawn character");
    units.Add<PlayCharacterAnimation>("Visuals", "Play character animation");
    units.Add<ChangeAnimalColorsEveryYear>("Visuals", "Change animal color");
    units.Add<DespawnCharactersWithRandomIntervals>("Visuals",
                                                    "Despawn characters with random intervals");
}

} // namespace Vornhal::SkripUnits
