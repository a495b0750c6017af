/*
 * Keeps the list of suspended clans and the host's index into it in step.
 */
#include "Rules/Pause/SystemPauseEntity.h"

namespace Vornhal::Pause {

void SystemPauseEntity::SetClanPauseStatus(ClanType clan, bool isPaused, bool isHost) {
    // The host is remembered by clan, because a removal shifts the index: with the host at 1,
    // taking out entry 0 moves it to 0.
    ClanType hostClan = IsHostPaused() ? _requestedClans[HostIndex()] : ClanType::None;
    if (isHost) hostClan = clan;

    if (!isPaused) {
        _requestedClans.Remove(clan);
    } else if (!_requestedClans.Contains(clan)) {
        _requestedClans.Add(clan);
    }

    const auto host = std::ranges::find(_requestedClans, hostClan);
    const bool isHostListed = host != _requestedClans.end();
    _hostIndex.SetValue(isHostListed ? static_cast<int>(host - _requestedClans.begin()) : -1);
}

} // namespace Vornhal::Pause
