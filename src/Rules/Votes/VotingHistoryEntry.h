#pragma once

#include "Foundation/Bytes/BitConverterExtended.h"
#include "Foundation/Bytes/ByteArrayConverter.h"

namespace Vornhal::Votes {

/// A subject that passed, and who was for it.
struct VotingHistoryEntry {
    int VoteId = 0;
    /// Clan indices, ascending. Under public voting, 5 stands for the villagers.
    std::vector<int> VotedInFavor;

    Bytes GetBytes() const { return BitConverterExtended::GetBytes(VoteId, VotedInFavor); }

    void SetBytes(ByteSpan bytes) {
        ByteArrayConverter reader(bytes);
        VoteId = reader.ReadInt();
        VotedInFavor = reader.ReadIntArray();
    }

    bool operator==(const VotingHistoryEntry&) const = default;
};

} // namespace Vornhal::Votes
