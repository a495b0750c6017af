/*
 * Stages a raid on several villages as one graph unit. For each village ArmyInvasion::Run has
 * Muster build a shared Squad and hands it to RummageVillage, a routine on the dispatcher that
 * takes the squad through landing, march, rummage, return and removal in that order. The raids
 * start one after another but overlap, and Run ends only when the last of them has. The routines
 * share ownership of their Squad, so it lives as long as its raid, and their waits all go through
 * GamePause.
 */
#include "Foundation/Model/ID.h"
#include "Island/Navigation/AnimationPlayers.h"
#include "Island/Places/WayPointRepository.h"
#include "Island/Props/PropPools.h"
#include "Island/Villagers/CharactersNavigationController.h"
#include "Screens/Events/IslandEventView.h"
#include "Stories/Units/Units.h"

namespace Vornhal::SkripUnits {
namespace {

// Seconds that the soldiers stand at full size before they march.
constexpr float MUSTER_TIME = 1;
// This limit and the next are in seconds. They keep a soldier who is stuck from holding up the
// raid, which simply goes on when they lapse.
constexpr float MARCH_TIMEOUT = 10;
constexpr float RETURN_TIMEOUT = 15;
constexpr float SCATTER_RADIUS = 2;
constexpr float CLOUD_SCALE_TIME = 0.5f;

/// One village's raiders. They may outlast the story, so they carry all that they need.
struct Squad {
    Villagers::CharacterViewRepository& Barracks;
    Villagers::CharactersNavigationController& Steering;
    ScaleAnimationHelper& Scaling;
    Ref<Props::IPropPool> Clouds;
    Vector3 Village;
    // Where each soldier starts. The index is shared with Soldiers, and Return relies on that to
    // send each one back to his own spot.
    std::vector<std::pair<Vector3, Quaternion>> Landings;
    float Speed;
    float RummageTime;

    std::vector<Ref<VillagerView>> Soldiers;
    // The callbacks refer to the soldiers' views, so they must be dropped before the views are
    // given back; Vanish does so.
    Subscriptions Arrivals;

    void Land() {
        for (const auto& [position, rotation] : Landings) {
            VillagerView& soldier = Barracks.SpawnCharacter(BodyType::Kronvald, ID::NextClient());
            // ArmyIdle stays on until Vanish. ArmyRun is switched on and off beside it as the
            // soldier walks and stops.
            soldier.AnimationPlayer().SetAnimationStatus(VillagerAnimationType::ArmyIdle, true);
            soldier.Navigation().SetPosition(position);
            soldier.Owner().SetRotation(rotation);
            Scaling.ScaleUp(soldier.Owner(), {});
            // Subscribed before March gives the first order, so the change to Walking is not
            // missed. The reference captured is to the view itself, and so outlives this pass of
            // the loop.
            Arrivals +=
                soldier.Navigation().NavigationStatusChange.Subscribe([&soldier](auto status) {
                    soldier.AnimationPlayer().SetAnimationStatus(
                        VillagerAnimationType::ArmyRun,
                        status == Characters::NavigationStatus::Walking);
                });
            Soldiers.emplace_back(soldier);
        }
    }

    void March() {
        for (const auto& soldier : Soldiers) {
            soldier->Navigation().SetSpeedModifier(Speed);
            // Each soldier draws his own point around the village, so they do not all press
            // towards one spot.
            soldier->Navigation().GoToPoint(Village + RandomOffsetWithin(SCATTER_RADIUS));
        }
    }

    void Return() {
        for (std::size_t i = 0; i < Soldiers.size(); ++i)
            Soldiers[i]->Navigation().GoToPoint(Landings[i].first);
    }

    void Vanish() {
        // Unsubscribing comes first, so that no status change from despawning reaches the
        // callbacks.
        Arrivals.Clear();
        for (const auto& soldier : Soldiers) {
            soldier->AnimationPlayer().SetAnimationStatus(VillagerAnimationType::ArmyIdle, false);
            Steering.Despawn(*soldier);
        }
    }

    // Counts whoever is not walking, and so cannot tell a soldier who has arrived from one who has
    // not set out. The waits in RummageVillage therefore need the walk to have begun by the time
    // they first check.
    std::size_t CountStanding() const {
        return std::ranges::count_if(
            Soldiers, [](const auto& soldier) { return !soldier->Navigation().IsWalking(); });
    }
};

// Keeps the wait object in its own frame, so that callers can await it in a single expression.
Routine Wait(float seconds, GamePause& pause) {
    WaitForSecondsPausable wait(seconds, pause);
    co_await wait;
}

Routine Rummage(std::shared_ptr<Squad> squad, GamePause& pause) {
    constexpr auto CLOUD = Props::PermanentProp::RummageCloud;
    // Without a pool or a prop the raid goes on unseen: the wait below still takes the full
    // RummageTime.
    const Ref<SceneObject> cloud = squad->Clouds ? squad->Clouds->GetProp(CLOUD) : nullptr;
    // Reads the prop's own scale before ScaleUp changes it, and makes it the target: a prop of
    // scale 1.5 grows to 1.5 in half a second. Only x is read, so the scale must be uniform.
    const ScaleAnimationParams puff{cloud ? cloud->LocalScale().x : 1, CLOUD_SCALE_TIME};
    if (cloud) {
        squad->Scaling.ScaleUp(cloud, puff);
        cloud->SetPosition(squad->Village);
    }
    co_await Wait(squad->RummageTime, pause);
    if (!cloud) co_return;
    // The callback puts back the scale that was read above. The next squad to get this prop takes
    // its scale as the target, so one left shrunken would never grow to its size.
    Props::DespawnProp(squad->Scaling, *squad->Clouds, CLOUD, cloud, puff, [cloud, puff] {
        if (cloud) cloud->SetLocalScale(Vector3(puff.TargetScale));
    });
}

/// The pause ends with the game, and so stops this before the services that the squad refers to go.
Routine RummageVillage(std::shared_ptr<Squad> squad, GamePause& pause) {
    // Land scales the soldiers up with default parameters, so this default is how long they take
    // to grow.
    const float scaleTime = ScaleAnimationParams().Time;
    squad->Land();
    co_await Wait(scaleTime + MUSTER_TIME, pause);

    squad->March();
    // One soldier at rest is enough, and the others arrive during the rummaging. A squad without
    // landings never meets this condition and waits for the whole timeout.
    WaitUntilWithTimeout firstArrival([&squad] { return squad->CountStanding() > 0; },
                                      MARCH_TIMEOUT, pause);
    co_await firstArrival;
    co_await Rummage(squad, pause);

    squad->Return();
    // Here everyone must have stopped. An empty squad passes at once, as 0 equals 0.
    WaitUntilWithTimeout allBack(
        [&squad] { return squad->CountStanding() == squad->Soldiers.size(); }, RETURN_TIMEOUT,
        pause);
    co_await allBack;
    squad->Vanish();
    co_await Wait(scaleTime, pause);
}

Routine ShowUiAfterDelay(IslandEvents::IslandEventView& view, float delay, GamePause& pause) {
    co_await Wait(delay, pause);
    view.UnveilEvent();
}

/// A squad for each village lands, runs there, ransacks it and runs back. A while after the first
/// has landed, the event's screen opens.
struct ArmyInvasion final : Unit {
    Input<std::vector<Place>> SpawnPoints{this, "SoldiersSpawnPoints"};
    Input<std::vector<WayPoint>> Villages{this, "RummageVillages"};
    Input<float> SpeedModifier{this, "SoldiersSpeedModifier", 1};
    Input<float> TimeBetweenSpawns{this, "TimeBetweenSpawns", 3};
    Input<float> RummageTime{this, "RummageTime", 4};
    Input<float> ShowUiAfter{this, "ShowUiAfter", 13};
    Service<CoroutineDispatcher> Dispatcher{this};
    Service<Villagers::CharacterViewRepository> Barracks{this};
    Service<Villagers::CharactersNavigationController> Steering{this};
    Service<const WayPointRepository> WayPoints{this};
    Service<Props::IPropPool> Clouds{this};
    Service<ScaleAnimationHelper> Scaling{this};
    Service<IslandEvents::IslandEventView> View{this};
    Service<GamePause> Pause{this};

    Routine Run() override {
        // Not awaited, so the delay counts from the start of Run, and the screen may open while
        // raids are still going on.
        Dispatcher->Run(ShowUiAfterDelay(*View, ShowUiAfter(), *Pause));
        const std::vector<WayPoint> villages = Villages();
        std::vector<RoutineHandle> raids;
        // With three villages and the default interval, squads start at 0, 3 and 6 seconds, and
        // the loop ends at 9. Muster is called at each squad's turn, so the inputs it reads are
        // read then.
        for (const WayPoint village : villages) {
            raids.push_back(Dispatcher->WaitFor(RummageVillage(Muster(village), *Pause)));
            co_await Wait(TimeBetweenSpawns(), *Pause);
        }
        // The order does not matter, since Run has to outwait the slowest raid in any case.
        for (const RoutineHandle& raid : raids) co_await raid;
    }

    // Copies positions and rotations out of the scene, so that the squad no longer needs the
    // places. Each squad uses all the spawn points, which makes its size their number. The
    // initialisers follow the order of Squad's fields, so a field added there must be matched
    // here.
    std::shared_ptr<Squad> Muster(WayPoint village) const {
        auto squad = std::make_shared<Squad>(Squad{*Barracks,
                                                   *Steering,
                                                   *Scaling,
                                                   *Clouds,
                                                   WayPoints->GetWayPoint(village).Position(),
                                                   {},
                                                   SpeedModifier(),
                                                   RummageTime()});
        for (const Place& landing : SpawnPoints())
            squad->Landings.emplace_back(landing->Position(), landing->Rotation());
        return squad;
    }
};

} // namespace

void AddArmyInvasion(UnitRegistry& units) {
    units.Add<ArmyInvasion>("Visuals", "Army invasion");
}

} // namespace Vornhal::SkripUnits
