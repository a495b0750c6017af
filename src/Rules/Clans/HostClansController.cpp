/*
 * Moves villagers either at once or after an announcement that lasts one frame. Both ways end in
 * Transfer, which tests the move, changes the lists of the two clans and records it in the
 * statistics.
 */
#include "Rules/Clans/HostClansController.h"

namespace Vornhal::Clans {

using Villagers::VillagerPtr;

void HostClansController::RelocateVillager(ClanType toClan, int villagerId) {
    const VillagerPtr villager = _villagers.GetVillager(villagerId);
    if (CanMove(villager, toClan)) _dispatcher.Run(Relocate(villager, toClan));
}

void HostClansController::TransferVillagersToClan(ClanType toClan,
                                                  const std::vector<int>& villagerIds) {
    for (const int id : villagerIds) Transfer(_villagers.GetVillager(id), toClan);
}

// The pointer is taken by value, so the coroutine keeps the villager alive while it is suspended.
Routine HostClansController::Relocate(VillagerPtr villager, ClanType toClan) {
    villager->SetRelocationDestination(toClan);
    co_await NextFrame();

    // The villager may have been disposed of or moved during the frame, so Transfer tests the move
    // again. The resets below happen whether or not it goes through.
    Transfer(villager, toClan);
    villager->SetRelocationDestination(ClanType::None);
    villager->SetVoteInfluence(0);
    villager->SetMood(VillagerMood::Normal);
    villager->SetState(VillagerState::Normal);
}

bool HostClansController::CanMove(const VillagerPtr& villager, ClanType toClan) const {
    return villager && !villager->IsDisposed() && villager->Clan() != toClan &&
           _clans.GetClan(toClan);
}

void HostClansController::Transfer(const VillagerPtr& villager, ClanType toClan) {
    if (!CanMove(villager, toClan)) return;
    // Must be read before the transfer, which sets the villager's clan to the new one; otherwise
    // the statistics would show a move from the target to itself.
    const ClanType fromClan = villager->Clan();
    _clans.GetClan(fromClan)->TransferVillagerToClan(villager, *_clans.GetClan(toClan));
    _statistics.AddRelocationEvent(fromClan, toClan);
}

} // namespace Vornhal::Clans
