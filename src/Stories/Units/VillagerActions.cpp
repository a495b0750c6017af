// Units that change the villagers' entities, and so act on the host.

#include "Engine/Navigation/NavMeshSurface.h"
#include "Network/Connection/IConnection.h"
#include "Rules/Clans/HostClansController.h"
#include "Rules/Game/HostVillagersSpawner.h"
#include "Rules/Villagers/HostVillagerActivityController.h"
#include "Rules/Villagers/VillagerController.h"
#include "Stories/Units/Units.h"

namespace Vornhal::SkripUnits {
namespace {

using Clans::PopulationDeltas;
using Villagers::HostVillagerActivityController;
using Villagers::VillagerController;
using Villagers::VillagersStorage;

/// Acts only on the device that has the service.
template <class HostService>
struct HostAction : Action {
    // A pointer, and so optional: it is null on a device without the service.
    Service<HostService*> Host{this};

    virtual void ActWith(HostService& service) = 0;

    // Final, so that derived units put their work into ActWith and cannot get past the check.
    // Inputs are read only in there, so a device without the service does not evaluate them
    // either.
    void Act() final {
        if (Host) ActWith(*Host);
    }
};

struct TransferVillagersToClan final : HostAction<Clans::HostClansController> {
    Input<VillagerIds> Ids{this, "Villagers"};
    Input<ClanType> ToClan{this, "ToClan", ClanType::Admins};

    void ActWith(Clans::HostClansController& clans) override {
        clans.TransferVillagersToClan(ToClan(), Ids());
    }
};

struct DistributeVillagersEvenly final : HostAction<Clans::HostClansController> {
    // Holds the result of the latest distribution. It stays empty until the unit has been entered,
    // and on devices without the host's service, so units that use the deltas must come later in
    // the flow.
    Output<PopulationDeltas> Deltas{this, "PopulationDeltas", [this] { return _deltas; }};

    void ActWith(Clans::HostClansController& clans) override {
        _deltas = clans.DistributeVillagersEvenly();
    }

    PopulationDeltas _deltas;
};

struct SpawnVillagersConstantly final : HostAction<Game::HostVillagersSpawner> {
    Input<int> YearInterval{this, "YearInterval", 1};

    void ActWith(Game::HostVillagersSpawner& spawner) override { spawner.Activate(YearInterval()); }
};

struct ChangeVillagersState final : HostAction<HostVillagerActivityController> {
    Input<VillagerIds> Ids{this, "Villagers"};
    Input<VillagerState> ToState{this, "ToState", VillagerState::Normal};
    Input<VillagerMood> ToMood{this, "ToMood", VillagerMood::Normal};
    Input<int> Duration{this, "Duration", 0};
    Input<bool> Permanently{this, "Permanently", false};

    void ActWith(HostVillagerActivityController& activity) override {
        // Permanent means the longest time that a float can hold, as the call below always wants a
        // duration. A negative Duration such as -5 becomes 0.
        const float seconds =
            Permanently() ? std::numeric_limits<float>::max() : std::max(0, Duration());
        for (const int id : Ids())
            activity.TemporarilyChangeVillagerState(id, ToState(), ToMood(), seconds);
    }
};

// Unlike ChangeVillagersState it gives no duration. An event state that is not permanent is set
// here and taken back through ResetEventState.
struct SetVillagersEventState final : HostAction<HostVillagerActivityController> {
    Input<VillagerIds> Ids{this, "Villagers"};
    Input<VillagerState> ToState{this, "ToState", VillagerState::Normal};
    Input<VillagerMood> ToMood{this, "ToMood", VillagerMood::Normal};
    Input<bool> Permanently{this, "Permanently", false};

    void ActWith(HostVillagerActivityController& activity) override {
        for (const int id : Ids())
            activity.SetVillagerEventState(id, ToState(), ToMood(), Permanently());
    }
};

struct ResetEventState final : HostAction<HostVillagerActivityController> {
    // The call carries no ids, so it cannot be limited to the villagers of one unit.
    void ActWith(HostVillagerActivityController& activity) override { activity.ResetEventState(); }
};

/// A clan that has grown is glad, and one that has shrunk is sad.
struct SetVillagersMoodWithDeltas final : HostAction<HostVillagerActivityController> {
    Input<PopulationDeltas> Deltas{this, "Deltas"};
    Input<float> Duration{this, "Duration", 0};
    Service<const Clans::ClansStorage> Storage{this};

    void ActWith(HostVillagerActivityController& activity) override {
        using enum VillagerMood;
        // Deltas of 2, 0 and -1 make their clans Happy, Normal and Sad. A clan with a delta of 0
        // is thus set to Normal for the duration and not skipped.
        for (const auto& [clan, delta] : Deltas()) {
            const VillagerMood mood = delta > 0 ? Happy : delta < 0 ? Sad : Normal;
            // Goes by the clan's members at this moment, so villagers who have just been
            // transferred share the mood of their new clan. Each clan in the deltas must be known
            // to the storage.
            for (const auto& villager : Storage->GetClan(clan)->Villagers()) {
                activity.TemporarilyChangeVillagerState(villager->Id(), mood, Duration());
            }
        }
    }
};

struct VillagersLookAt final : HostAction<VillagerController> {
    Input<VillagerIds> Ids{this, "Villagers"};
    Input<Place> Target{this, "LookAtTarget"};
    Input<bool> AsEventState{this, "AsEventState", false};

    void ActWith(VillagerController& controller) override {
        // Read once, so that all of them look at the same point even if the target moves.
        const Vector3 target = Target()->Position();
        // The height is dropped: a target at (4, 1, 7) is passed on as {4, 7}.
        for (const int id : Ids())
            controller.SetVillagerLookAt(id, {target.x, target.z}, AsEventState());
    }
};

/// The skin is not replicated, so only the host shows it.
struct ChangeVillagersSkinColor final : HostAction<VillagerController> {
    Input<VillagerIds> Ids{this, "Villagers"};
    Input<bool> IsAlternative{this, "IsAlternative", true};

    void ActWith(VillagerController& controller) override {
        for (const int id : Ids()) controller.SetVillagerAlternativeSkin(id, IsAlternative());
    }
};

// Not a HostAction, because only half of it belongs to the host. The host gives the walking
// orders, while each device sets the obstacle avoidance of its own views.
struct MoveVillagers final : Action {
    // Exact adds no offset. InsideCircle spreads the targets over the disc of CircleRadius, and
    // OutsideCircle over a ring that begins at that radius.
    enum class DestinationType { Exact, InsideCircle, OutsideCircle };
    // The width of the ring for OutsideCircle.
    static constexpr float RANDOM_RADIUS_THRESHOLD = 2;
    // How far from the drawn point walkable ground is looked for.
    static constexpr float NAVMESH_SAMPLE_RADIUS = 5;

    Input<VillagerIds> Ids{this, "Villagers"};
    Input<std::vector<Place>> Destinations{this, "MoveDestinations"};
    Input<bool> AsEventState{this, "AsEventState", false};
    Input<bool> IgnoreObstacles{this, "IgnoreObstacles", false};
    Input<DestinationType> Kind{this, "Type", DestinationType::Exact};
    Input<float> CircleRadius{this, "CircleRadius", 0};
    Service<VillagerController*> Host{this};
    Service<const VillagersViewStorage> Views{this};

    void Act() override {
        if (Host) {
            // The target is drawn anew for each villager, so with several destinations the group
            // splits up at random.
            for (const int id : Ids())
                Host->MakeVillagerGoToPosition(id, DrawTarget(), AsEventState());
        }
        // Outside the check for the host on purpose, as avoidance is a setting of the local view.
        // It is set either way, so a later move without IgnoreObstacles turns it on again.
        for (const auto& view : ViewsOf(Ids(), *Views))
            view->Navigation().SetObstacleAvoidance(!IgnoreObstacles());
    }

    Vector2 DrawOffset() const {
        if (Kind() == DestinationType::Exact) return Vector2(0);
        const Vector2 point = Random::InsideUnitCircle();
        if (Kind() == DestinationType::InsideCircle) return point * CircleRadius();
        // Normalising keeps only the direction of the random point, and the distance is drawn
        // separately. With a radius of 5 the result lies 5 to 7 away from the destination.
        return Math::Normalized(point) *
               (CircleRadius() + Random::Range(0.f, RANDOM_RADIUS_THRESHOLD));
    }

    Vector3 DrawTarget() const {
        const Vector2 offset = DrawOffset();
        const std::vector<Place> destinations = Destinations();
        // The upper bound has to be exclusive, since the size itself is no valid index. The list
        // must hold at least one place, because at throws on an empty one.
        const Place& destination = destinations.at(Random::Range(0, int(destinations.size())));
        // The offset is flat: its y becomes z, and the height is that of the destination.
        const Vector3 point = destination->Position() + Vector3(offset.x, 0, offset.y);
        NavMeshSurface* ground = NavMeshSurface::Current();
        // Moves the point onto walkable ground nearby, since a random offset may land off it.
        // Without a surface, or with no ground in reach, the point is used as drawn.
        return ground ? ground->SamplePosition(point, NAVMESH_SAMPLE_RADIUS).value_or(point)
                      : point;
    }
};

struct KillVillagers final : Action {
    Input<VillagerIds> Ids{this, "Villagers"};
    Service<const Network::IConnection> Connection{this};
    Service<VillagersStorage> Storage{this};

    void Act() override {
        // The storage is no optional service here, so its presence does not tell the host apart
        // and the connection has to be asked.
        if (!Connection->IsHost()) return;
        for (const int id : Ids()) {
            const auto villager = Storage->GetVillager(id);
            if (!villager) continue;
            // Set while the entity is still stored, so that it already reads Dead when it is
            // removed. Unknown ids were passed over above.
            villager->SetLivingStatus(VillagerLivingStatus::Dead);
            Storage->Remove(villager);
        }
    }
};

/// Goes on when each of them has walked and stopped.
struct VillagersLeaveIsland final : Unit {
    static constexpr float TIMEOUT = 10;

    Input<VillagerIds> Ids{this, "Villagers"};
    Input<Place> Destination{this, "Destination"};
    Service<const Network::IConnection> Connection{this};
    Service<VillagersStorage> Storage{this};
    Service<const VillagersViewStorage> Views{this};
    Service<GamePause> Pause{this};

    Routine Run() override {
        const VillagerIds ids = Ids();
        // The views are collected before SendOff takes the entities out of the storage.
        auto pending = ViewsOf(ids, *Views);
        // Declared after pending, and so destroyed before it. The callbacks that refer to pending
        // are therefore gone before the list is, also when the timeout ends the wait.
        Subscriptions arrivals;
        for (const auto& view : pending) {
            // Waits for a change to Idle and does not ask IsWalking, so a villager who is still
            // standing at the start does not count as gone. The view is captured by value because
            // the callback erases the list's own element.
            arrivals +=
                view->Navigation().NavigationStatusChange.Subscribe([&pending, view](auto status) {
                    if (status == Characters::NavigationStatus::Idle) std::erase(pending, view);
                });
        }
        // Comes after the subscriptions, so that no change it causes is missed. The other devices
        // only watch their views.
        if (Connection->IsHost()) SendOff(ids);
        WaitUntilWithTimeout departure([&pending] { return pending.empty(); }, TIMEOUT, *Pause);
        co_await departure;
    }

    void SendOff(const VillagerIds& ids) const {
        for (const int id : ids) {
            const auto villager = Storage->GetVillager(id);
            if (!villager) continue;
            // The order matters: the target is in place before the status changes, so whoever
            // reacts to Departed can already read where to go. Removal comes last, while the
            // entity holds both values.
            villager->SetTargetPosition(Destination()->Position());
            villager->SetLivingStatus(VillagerLivingStatus::Departed);
            Storage->Remove(villager);
        }
    }
};

} // namespace

void AddVillagerActions(UnitRegistry& units) {
    constexpr auto CATEGORY = "Actions";
    units.Add<TransferVillagersToClan>(CATEGORY, "Transfer Villagers To Clan");
    units.Add<ChangeVillagersState>(CATEGORY, "Change Villagers State");
    units.Add<MoveVillagers>(CATEGORY, "Move villagers");
    units.Add<VillagersLookAt>(CATEGORY, "Villagers look at");
    units.Add<SetVillagersEventState>(CATEGORY, "Set Villagers Event State");
    units.Add<KillVillagers>(CATEGORY, "Kill villagers");
    units.Add<VillagersLeaveIsland>(CATEGORY, "Villagers leave island");
    units.Add<SpawnVillagersConstantly>(CATEGORY, "Constantly spawn villagers for random clan");
    units.Add<DistributeVillagersEvenly>(CATEGORY, "Distribute villagers evenly");
    units.Add<SetVillagersMoodWithDeltas>(CATEGORY, "Set villagers mood based on deltas");
    units.Add<ResetEventState>(CATEGORY, "Reset villagers event state");
    units.Add<ChangeVillagersSkinColor>("Visuals", "Change villagers skin color");
}

} // namespace Vornhal::SkripUnits
