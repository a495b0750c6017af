#pragma once

#include "Common/Villagers/VillagerEnums.h"
#include "Common/Votes/VoteReactionsData.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Island/Villagers/VillagerAudioRelay.h"

namespace Vornhal::Villagers {

/// The bubble over a character's head. It shows what it was told last, and closes for anything
/// that has no picture.
class VillagerEmoteView final : public Component {
public:
    static void Describe(Type<VillagerEmoteView>& type);

    void DisplayMood(VillagerMood mood);
    void DisplayState(VillagerState state);
    void DisplayVoteOutcome(int outcome) { Show(_voteReactionsData->GetReactionIcon(outcome)); }

    bool IsOpen() const;

    /// Closes it at once.
    void Reset() { _animator->Reset(); }

private:
    void Show(const Sprite* sprite);

    std::map<VillagerMood, Sprite> _moodData;
    std::map<VillagerState, Sprite> _stateData;
    Asset<VoteReactionsData> _voteReactionsData;
    Ref<SpriteRenderer> _renderer;
    Ref<Animator> _animator;
    Ref<VillagerAudioRelay> _audioRelay;
};

} // namespace Vornhal::Villagers
