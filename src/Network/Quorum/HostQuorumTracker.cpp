/*
 * Keeps two lists for the current wait, the ids of absent humans and the absent clans, and runs a
 * callback once the list that matters is empty. Player reports are judged by the ids, clan reports
 * by the clans. A report that leaves somebody missing sends the progress to all devices instead,
 * and a change of the session strikes out those who are gone.
 */
#include "Network/Quorum/HostQuorumTracker.h"

namespace Vornhal::Network {

HostQuorumTracker::HostQuorumTracker(GameSession& session, IConnection& sender)
    : _session(session),
      _sender(sender),
      _sessionModified(
          session.SessionModified.Subscribe(this, &HostQuorumTracker::OnSessionModified)) {}

void HostQuorumTracker::RestartTracking(std::function<void()> onQuorumAchieved, bool waitForBots) {
    _onQuorumAchieved = std::move(onQuorumAchieved);
    _includingBots = waitForBots;
    _absentIds.clear();
    _absentClans.clear();
    for (const auto* seat : waitForBots ? _session.Players() : _session.HumanPlayers()) {
        // A bot adds only its clan, as it has no id to wait for.
        if (seat->IsHuman) _absentIds.push_back(seat->Player->Id);
        _absentClans.push_back(seat->Clan);
    }
    SendProgress(_absentIds.size());
}

void HostQuorumTracker::ReportPlayerPresent(NetworkId id) {
    const SessionParticipant* player = _session.GetPlayerByNetworkId(id);
    if (!player) return;
    std::erase(_absentIds, id);
    StopAwaiting(player->Clan);
    ProceedWithPlayers();
}

void HostQuorumTracker::ReportClanPresent(ClanType clan) {
    StopAwaiting(clan);
    if (!_absentClans.empty()) return SendProgress(_absentClans.size());

    // A copy, because the callback may start the next wait.
    if (const auto callback = _onQuorumAchieved) callback();
}

void HostQuorumTracker::OnSessionModified() {
    std::erase_if(_absentIds, [this](NetworkId id) { return !_session.GetPlayerByNetworkId(id); });
    if (!_includingBots) {
        for (const auto* bot : _session.BotPlayers()) StopAwaiting(bot->Clan);
        return ProceedWithPlayers();
    }
    for (const auto* bot : _session.BotPlayers()) {
        // Without this check, a bot whose clan is no longer awaited would cause another report.
        if (std::ranges::count(_absentClans, bot->Clan) > 0) ReportClanPresent(bot->Clan);
    }
}

void HostQuorumTracker::StopAwaiting(ClanType clan) {
    // Removes one entry only: of `None, None`, one report leaves one `None` still awaited.
    const auto found = std::ranges::find(_absentClans, clan);
    if (found != _absentClans.end()) _absentClans.erase(found);
}

void HostQuorumTracker::ProceedWithPlayers() {
    if (!_absentIds.empty()) return SendProgress(_absentIds.size());
    // The callback is taken out before it runs, so later reports find nothing to call, and a wait
    // that it starts keeps its own callback.
    if (const auto callback = std::exchange(_onQuorumAchieved, nullptr)) callback();
}

void HostQuorumTracker::SendProgress(std::size_t countMissing) {
    _sender.SendRequest(QuorumProgressMessage{ToMask(_absentClans), int(countMissing)});
}

} // namespace Vornhal::Network
