/*
 * Starts a whole game, then turns godmode on through the host and sets every device's island clock
 * to a time scale of 0, so that tests meet villagers in a world where island time stands. The
 * helpers read rules data from the host, but look up views and scene objects on the device passed
 * in.
 */
#include "Support/App/QuietIsland.h"

#include "Network/GameTime/IslandTimeCounter.h"
#include "Rules/Cheats/CheatProviders.h"
#include "Rules/Clans/ClansStorage.h"

namespace Vornhal::Playtest {

QuietIsland::QuietIsland(Options options) : TestTable(std::move(options)) {
    StartGame();
    Host().Find<Cheats::IGodmodeCheatProvider>()->SetGodmode(true);
    // StartGame waits for each of these clocks to pass 0, so they are stopped only after it.
    for (Device& device : Devices()) device.Find<Network::IslandTimeCounter>()->SetTimeScale(0);
    const double settled = Now() + 4;
    Round(*this, 1).PlayUntil([&] { return Now() > settled; });
}

int QuietIsland::VillagerOf(ClanType clan, int index) {
    return Host().Find<Clans::ClansStorage>()->GetClan(clan)->Villagers()[index]->Id();
}

Villagers::VillagerPtr QuietIsland::Entity(int id) {
    return Host().Find<Villagers::VillagersStorage>()->GetVillager(id);
}

Villagers::VillagerView& QuietIsland::View(Device& device, int id) {
    return *Ref(device.Find<Villagers::VillagersViewStorage>()->GetView(id));
}

void QuietIsland::Place(Device& device, int id, Vector3 position) {
    device.Do([&] {
        View(device, id).GetVillagerAnimator().CancelCurrentAnimation();
        View(device, id).Navigation().SetPosition(position);
    });
}

int QuietIsland::CountShown(Device& device, std::string_view name) {
    return CountShown(device.GetRuntime().Use<SceneManager>().Find("game")->Root(), name);
}

int QuietIsland::CountShown(const SceneObject& root, std::string_view name) {
    // An inactive object hides its whole subtree, even children that are active themselves. The
    // root counts too when its name matches.
    if (!root.IsActive()) return 0;
    int count = root.Name() == name;
    for (const auto& child : root.Children()) count += CountShown(*child, name);
    return count;
}

void QuietIsland::FinishGesture(Device& device) {
    StepUntil("a gesture", [&] { return !device.IsHandBusy(); });
    StepSeconds(0.5f);
}

} // namespace Vornhal::Playtest
