#pragma once

#include "Island/Villagers/VillagerView.h"
#include "Rules/Villagers/VillagersStorage.h"
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {

/// A running game whose clock stands still: the villagers work, and no voting or event comes.
class QuietIsland : public TestTable {
public:
    explicit QuietIsland(Options options = {});

    /// The id of a clan's first villager, or of a later one.
    int VillagerOf(ClanType clan, int index = 0);
    Villagers::VillagerPtr Entity(int id);
    static Villagers::VillagerView& View(Device& device, int id);

    /// Stands a villager there on one device, until its task changes.
    static void Place(Device& device, int id, Vector3 position);

    /// The objects of that name that are active in the game scene.
    static int CountShown(Device& device, std::string_view name);
    static int CountShown(const SceneObject& root, std::string_view name);

    /// Until the hand is still, and what it did has reached everybody.
    void FinishGesture(Device& device);
};

} // namespace Vornhal::Playtest
