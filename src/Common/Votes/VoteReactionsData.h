#pragma once

#include "Engine/Data/Type.h"
#include "Engine/Images/Sprite.h"

namespace Vornhal {

/// The faces that show what a clan makes of a vote: the asset settings/vote_reactions.
class VoteReactionsData {
public:
    static void Describe(Type<VoteReactionsData>& type) {
        type.Required("reactions", &VoteReactionsData::_reactions);
    }

    /// A reaction beyond the listed ones gets the outermost face; one in a gap gets none.
    const Sprite* GetReactionIcon(int reaction) const {
        if (_reactions.empty()) return nullptr;
        const auto found = _reactions.find(
            std::clamp(reaction, _reactions.begin()->first, _reactions.rbegin()->first));
        return found == _reactions.end() ? nullptr : &found->second;
    }

private:
    std::map<int, Sprite> _reactions;
};

} // namespace Vornhal
