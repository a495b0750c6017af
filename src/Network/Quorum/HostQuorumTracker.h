#pragma once

#include "Network/Connection/IConnection.h"
#include "Network/Session/GameSession.h"

namespace Vornhal::Network {

/// Waits until every human, or every clan, has answered, and tells all devices who is still
/// missing. Somebody who leaves the game is no longer waited for.
class HostQuorumTracker {
public:
    HostQuorumTracker(GameSession& session, IConnection& sender);

    /// Starts a wait in place of the last. One with bots is answered by clan, one without by
    /// player.
    void RestartTracking(std::function<void()> onQuorumAchieved, bool waitForBots);

    /// An id that belongs to no seated human is ignored.
    void ReportPlayerPresent(NetworkId id);
    void ReportClanPresent(ClanType clan);

private:
    void OnSessionModified();
    void StopAwaiting(ClanType clan);
    void ProceedWithPlayers();
    void SendProgress(std::size_t countMissing);

    GameSession& _session;
    IConnection& _sender;
    std::vector<NetworkId> _absentIds;
    /// `None` appears once for each participant without a clan.
    std::vector<ClanType> _absentClans;
    std::function<void()> _onQuorumAchieved;
    bool _includingBots = false;
    Subscription _sessionModified;
};

} // namespace Vornhal::Network
