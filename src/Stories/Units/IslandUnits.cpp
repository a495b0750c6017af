// Units that only read the island: its clock, its votes, and who is where.

#include "Engine/Physics/Physics.h"
#include "Island/Animals/AnimalViewRepository.h"
#include "Network/GameTime/IslandTimeCounter.h"
#include "Rules/Clans/ClansStorage.h"
#include "Rules/Votes/VotesEntity.h"
#include "Stories/Units/Units.h"

namespace Vornhal::SkripUnits {
namespace {

// Turns island years into seconds of waiting. With a YearTime of 60 and a clock at double speed, 3
// years are 3 * 60 / 2 = 90 seconds.
struct IslandYearToSeconds final : ValueUnit {
    Input<float> Years{this, "Years", 1};
    Output<float> Seconds{this, "Seconds", [this] { return Convert(); }};
    Service<const Network::IslandTimeSettings> Settings{this};
    Service<const Network::IslandTimeCounter> Clock{this};

    float Convert() const {
        // The console stops the clock while it is open; a year is then as long as usual.
        return Years() * Settings->YearTime / (Clock->TimeScale() > 0 ? Clock->TimeScale() : 1);
    }
};

/// Has a branch for each subject id that the graph lists. Of several, the one that passed first
/// wins.
struct VoteSwitch final : Unit {
    Branch None{this, "None"};
    // Keyed by subject id. A std::map never moves its elements, so each branch stays where it was
    // built with a pointer to this unit.
    std::map<int, Branch> Branches;
    Service<const Votes::VotesStorage> Storage{this};

    void Define(const DataNode& settings, const ReadContext& context) override {
        for (const DataNode::Entry& entry : settings.Entries()) {
            // Entries that do not begin with a digit are other settings of the unit and get no
            // branch.
            if (!std::isdigit(entry.Name()[0])) continue;
            // If an id is listed twice, the first entry keeps its branch and the second is
            // ignored.
            Branches.try_emplace(Read<int>(entry.Key, context), this, entry.Name());
        }
    }

    // Returns the chosen branch's own routine and adds no step in between. The order of
    // ActiveVotes decides, not the order of the map, and None runs when no active vote has a
    // branch.
    Routine Run() override {
        for (const int id : Storage->Value()->ActiveVotes()) {
            if (const auto branch = Branches.find(id); branch != Branches.end())
                return branch->second.Run();
        }
        return None.Run();
    }
};

struct WaitUntilVillagersArrive final : Unit {
    Input<VillagerIds> Ids{this, "Villagers"};
    Input<float> Timeout{this, "Timeout", 10};
    Service<const VillagersViewStorage> Views{this};
    Service<GamePause> Pause{this};

    Routine Run() override {
        // Villagers without a view on this device are left out here, so they cannot hold up the
        // wait.
        auto pending = ViewsOf(Ids(), *Views);
        WaitUntilWithTimeout arrival(
            [&pending] {
                // Whoever has stopped is struck off for good, even if he walks again later, so the
                // villagers need not all stand still at the same moment. One who has not set out
                // yet counts as arrived, which means that the order to walk must take effect
                // before this unit is entered. An empty list ends the wait at once.
                std::erase_if(pending, [](const auto& view) {
                    return !view || !view->Navigation().IsWalking();
                });
                return pending.empty();
            },
            Timeout(), *Pause);
        co_await arrival;
    }
};

struct SelectAllClanVillagers final : ValueUnit {
    Input<std::vector<ClanType>> Chosen{this, "Clans"};
    Input<bool> All{this, "All", false};
    Input<int> AmountPerClan{this, "AmountPerClan", 0};
    Output<VillagerIds> Selected{this, "SelectedVillagers", [this] { return Select(); }};
    Service<const Clans::ClansStorage> Storage{this};

    VillagerIds Select() const {
        const std::vector<ClanType> chosen = Chosen();
        // A negative amount becomes 0, as take needs a count that is not negative. With an amount
        // of 2, a clan of five gives its first two villagers. With both inputs at their defaults
        // nobody is selected.
        const int most = All() ? std::numeric_limits<int>::max() : std::max(0, AmountPerClan());
        VillagerIds ids;
        for (const auto& clan : Storage->Entities()) {
            // Walks through the stored clans and not the chosen ones, so a clan that is listed
            // twice still gives each villager only once.
            if (!std::ranges::count(chosen, clan->GetClanType())) continue;
            for (const auto& villager : clan->Villagers().Items() | std::views::take(most))
                ids.push_back(villager->Id());
        }
        return ids;
    }
};

struct SelectVillagersWithinRadius final : ValueUnit {
    Input<Place> Origin{this, "Origin"};
    Input<float> Radius{this, "Radius", 0};
    Output<VillagerIds> Selected{this, "Villagers", [this] { return Select(); }};

    VillagerIds Select() const {
        VillagerIds ids;
        // A villager counts as soon as his collider reaches into the sphere, even when his
        // position lies outside it.
        for (const Collider* found :
             Use<Physics>().OverlapSphere(Origin()->Position(), Radius(), {"Villager"})) {
            // Colliders whose owner has no villager view are passed over.
            if (const auto* view = found->Owner().GetComponent<VillagerView>())
                ids.push_back(view->Id());
        }
        return ids;
    }
};

struct SelectAnimalsOfType final : ValueUnit {
    Input<Animals::AnimalType> Kind{this, "Type", Animals::AnimalType::Farm};
    // Hands out views and not ids, which is what the units that move and despawn animals take. The
    // storage is asked again at each read.
    Output<std::vector<Ref<Animals::AnimalView>>> Selected{
        this, "Animals", [this] { return Storage->GetAnimalsOfType({Kind()}); }};
    Service<const Animals::AnimalsStorage> Storage{this};
};

} // namespace

void AddIslandUnits(UnitRegistry& units) {
    units.Add<IslandYearToSeconds>("Island", "Island Year To Seconds");
    units.Add<WaitUntilVillagersArrive>("Island", "Wait until villagers arrive");
    units.Add<VoteSwitch>("Island", "Vote switch");
    units.Add<SelectAllClanVillagers>("Selector", "Select Clan Villagers");
    units.Add<SelectVillagersWithinRadius>("Selector", "Select Villagers Within Radius");
    units.Add<SelectAnimalsOfType>("Selector", "Select Animals of Type");
}

} // namespace Vornhal::SkripUnits
