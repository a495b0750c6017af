/*
 * Ties each record type to its JSON keys and members at compile time. The caller hands over a
 * record and a visitor, and the branch chosen for the record's type calls the visitor once for
 * each field listed there. A member that is itself a record or a list is passed whole, so the
 * visitor has to descend into it, calling back here for types that have a branch. The record may
 * be const, which lets one list serve a visitor that reads members and one that fills them.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "Network/Protocol/Requests.h"

namespace Vornhal::Network {

/// Calls `field(key, member)` for each field of a record, in the order of its JSON.
template <class Record>
void ForEachField(Record& record, auto&& field) {
    using T = std::remove_const_t<Record>;
    // The comparison uses the type without const, so const and mutable records take the same
    // branch. The branches not taken are discarded at compile time, which is why they may name
    // members that this type lacks.
    if constexpr (std::same_as<T, EndGameMessage>) {
        field("_gameScore", record.GameScore);
        field("_gameStatistics", record.GameStatistics);
    } else if constexpr (std::same_as<T, GameScore>) {
        field("_isWin", record.IsWin);
        field("_clan", record.Clan);
        field("_resources", record.Resources);
    } else if constexpr (std::same_as<T, GameStatistics::Record>) {
        // This branch is for the nested `Record`. `GameStatistics` itself has none here.
        field("_historySamples", record.HistorySamples);
        field("_eventImpacts", record.EventImpacts);
        field("_productivityHistory", record.ProductivityHistory);
        field("_votesInFavor", record.VotesInFavor);
        field("_relocateHistory", record.RelocateHistory);
        field("_resourceHistory", record.ResourceHistory);
    } else if constexpr (std::same_as<T, GameTimeMessage>) {
        field("YearsProgress", record.YearsProgress);
    } else if constexpr (std::same_as<T, PlayerCountMessage>) {
        field("Count", record.Count);
    } else if constexpr (std::same_as<T, ConfigMessage>) {
        field("Seed", record.Seed);
        field("RoomName", record.RoomName);
    } else if constexpr (std::same_as<T, SubmitVoteRequest>) {
        field("Clan", record.Clan);
        field("Votes", record.Votes);
    } else if constexpr (std::same_as<T, UseAbilityRequest>) {
        field("Id", record.Id);
        field("Payload", record.Payload);
    } else if constexpr (std::same_as<T, QuorumProgressMessage>) {
        field("ClansMask", record.ClansMask);
        field("CountMissing", record.CountMissing);
    } else if constexpr (std::same_as<T, PlayerDisconnectedMessage>) {
        field("NetworkId", record.NetworkId);
        field("Clan", record.Clan);
    } else if constexpr (std::same_as<T, VotingResultsMessage>) {
        // The visitor is called once with the whole vector, not once for each result.
        field("Results", record.Results);
    } else if constexpr (std::same_as<T, VotingResultData>) {
        field("VotesPerClan", record.VotesPerClan);
        field("ReactionsPerClan", record.ReactionsPerClan);
    } else if constexpr (std::same_as<T, ManualPauseChangeRequest>) {
        field("RequestingClan", record.RequestingClan);
    } else if constexpr (std::same_as<T, SystemPauseChangeRequest>) {
        field("IsPaused", record.IsPaused);
    } else if constexpr (std::same_as<T, KickMessage>) {
        field("PlayerId", record.PlayerId);
    } else if constexpr (std::same_as<T, ModelAddMessage>) {
        field("Id", record.Id);
        field("Type", record.Type);
        field("Buffer", record.Buffer);
    } else if constexpr (std::same_as<T, ModelUpdateMessage>) {
        field("Id", record.Id);
        // A full 64-bit value: a visitor that passed it through a double would lose low bits once
        // it exceeds 2^53.
        field("Mask", record.Mask);
        field("Buffer", record.Buffer);
    } else if constexpr (std::same_as<T, ModelDeleteMessage>) {
        field("Id", record.Id);
    } else if constexpr (std::same_as<T, ClanSelectionRequest>) {
        field("Clan", record.Clan);
    } else if constexpr (std::same_as<T, ClanSelectionMessage>) {
        // The key here is `ClanType`, while the request above uses `Clan`.
        field("ClanType", record.ClanType);
        field("PlayerId", record.PlayerId);
    } else {
        // Types without members, such as `PingRequest`, end here and cause no calls. A type with
        // members but no branch stops the build instead of losing its fields unnoticed.
        static_assert(std::is_empty_v<T>, "a record with fields lists them here");
    }
}

} // namespace Vornhal::Network
