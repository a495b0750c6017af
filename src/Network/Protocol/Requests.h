#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Abilities/AbilityId.h"
#include "Common/Score/GameScore.h"
#include "Common/Score/GameStatistics.h"
#include "Engine/Net/Transport.h"

// Everything that devices say to each other. Requests go to the host, messages come from it.
namespace Vornhal::Network {

// The room

struct PingRequest {};
struct HelloRequest {};
struct SpectateRequest {};

struct PlayerCountMessage {
    int Count = 0;
};

struct ConfigMessage {
    int Seed = 0;
    std::string RoomName;
};

// Starting a game

struct StartLoadingRequest {};
struct StartLoadingMessage {};
struct LoadingFinishedRequest {};
struct LoadingFinishedMessage {};

/// Never sent. It keeps its id taken.
struct SelectFactionRequest {};

struct ClanSelectionRequest {
    ClanType Clan{};
};

struct ClanSelectionMessage {
    Vornhal::ClanType ClanType{};
    NetworkId PlayerId = 0;
};

struct ClanSelectionEndedMessage {};

// The model

struct ModelAddMessage {
    int Id = 0;
    std::string Type;
    /// Base64 of the patch of all properties.
    std::string Buffer;
};

struct ModelUpdateMessage {
    int Id = 0;
    std::uint64_t Mask = 0;
    /// Base64 of the patch of the masked properties.
    std::string Buffer;
};

struct ModelDeleteMessage {
    int Id = 0;
};

// Playing

struct GameTimeMessage {
    float YearsProgress = 0;
};

struct QuorumProgressMessage {
    int ClansMask = 0;
    int CountMissing = 0;
};

struct UseAbilityRequest {
    AbilityId Id{};
    std::vector<int> Payload;
};

struct ContinueIslandEventRequest {};

struct SubmitVoteRequest {
    ClanType Clan{};
    std::vector<int> Votes;
};

/// How one subject fared, by clan index. A sixth entry of the votes is the villagers' own.
struct VotingResultData {
    std::vector<int> VotesPerClan;
    std::vector<int> ReactionsPerClan;

    bool operator==(const VotingResultData&) const = default;
};

struct VotingResultsMessage {
    std::vector<VotingResultData> Results;
};

struct FinishVotingRequest {};

// Pausing

struct ManualPauseChangeRequest {
    ClanType RequestingClan{};
};

struct SystemPauseChangeRequest {
    bool IsPaused = false;
};

struct KickPausedPlayersRequest {};

// Leaving

struct KickMessage {
    NetworkId PlayerId = 0;
};

struct PlayerDisconnectedMessage {
    Vornhal::NetworkId NetworkId = 0;
    ClanType Clan{};
};

struct EndGameMessage {
    Vornhal::GameScore GameScore;
    Vornhal::GameStatistics GameStatistics;
};

struct TerminateHostMessage {};

} // namespace Vornhal::Network
