#pragma once

#include <array>
#include <concepts>

#include "Network/Protocol/Requests.h"

namespace Vornhal::Network {

using ProtocolId = std::uint8_t;

/// Who may send a type. The host drops whatever else reaches it.
enum class SentBy {
    Nobody,
    /// A connection that has not been admitted yet, once.
    Newcomers,
    /// Every device with a seat, the host's included.
    Players,
    /// A client that tries to send it has a programming error, and is stopped by an exception.
    Host,
    /// The host's as well, but a client's attempt is only dropped on arrival.
    HostUnmarked,
};

template <ProtocolId ID_VALUE, class Body, SentBy SENDERS_VALUE>
struct Row {
    using Type = Body;
    static constexpr ProtocolId ID = ID_VALUE;
    static constexpr SentBy SENDERS = SENDERS_VALUE;
};

/// Answers questions about a list of rows, whose ids count up from 0.
template <class... Rows>
struct ProtocolTable {
    static constexpr std::size_t COUNT = sizeof...(Rows);
    static constexpr std::array<SentBy, COUNT> SENDERS{Rows::SENDERS...};

    template <class T>
    static constexpr bool CONTAINS = (std::same_as<T, typename Rows::Type> || ...);

    template <class T>
    static constexpr ProtocolId ID_OF = ((std::same_as<T, typename Rows::Type> * Rows::ID) + ...);

    /// Calls `visit` with the row of that id, if there is one.
    static void Visit(ProtocolId id, auto&& visit) {
        ((id == Rows::ID ? visit(Rows()) : void()), ...);
    }

    static_assert([] {
        ProtocolId next = 0;
        return ((Rows::ID == next++) && ...);
    }());
};

// clang-format off
using DataExchangeProtocol = ProtocolTable<
    Row<0, PingRequest, SentBy::Players>,
    Row<1, SelectFactionRequest, SentBy::Nobody>,
    Row<2, EndGameMessage, SentBy::Host>,
    Row<3, GameTimeMessage, SentBy::Host>,
    Row<4, PlayerCountMessage, SentBy::Host>,
    Row<5, ConfigMessage, SentBy::Host>,
    Row<6, SpectateRequest, SentBy::Newcomers>,
    Row<7, ContinueIslandEventRequest, SentBy::Players>,
    Row<8, SubmitVoteRequest, SentBy::Players>,
    Row<9, FinishVotingRequest, SentBy::Players>,
    Row<10, HelloRequest, SentBy::Newcomers>,
    Row<11, UseAbilityRequest, SentBy::Players>,
    Row<12, QuorumProgressMessage, SentBy::Host>,
    Row<13, PlayerDisconnectedMessage, SentBy::Host>,
    Row<14, VotingResultsMessage, SentBy::Host>,
    Row<15, TerminateHostMessage, SentBy::Host>,
    Row<16, ManualPauseChangeRequest, SentBy::Players>,
    Row<17, SystemPauseChangeRequest, SentBy::Players>,
    Row<18, KickPausedPlayersRequest, SentBy::Players>,
    Row<19, KickMessage, SentBy::Host>,
    Row<20, StartLoadingRequest, SentBy::HostUnmarked>,
    Row<21, StartLoadingMessage, SentBy::Host>,
    Row<22, LoadingFinishedRequest, SentBy::Players>,
    Row<23, LoadingFinishedMessage, SentBy::Host>,
    Row<24, ModelAddMessage, SentBy::Host>,
    Row<25, ModelUpdateMessage, SentBy::Host>,
    Row<26, ModelDeleteMessage, SentBy::Host>,
    Row<27, ClanSelectionRequest, SentBy::Players>,
    Row<28, ClanSelectionMessage, SentBy::HostUnmarked>,
    Row<29, ClanSelectionEndedMessage, SentBy::Host>>;
// clang-format on

template <class T>
concept WireType = DataExchangeProtocol::CONTAINS<T>;

} // namespace Vornhal::Network
