/*
 * Shows a mood or state as a sprite in a bubble that pops open and folds shut. Both displays go
 * through Show, where a missing sprite means closing.
 */
#include "Island/Villagers/VillagerEmoteView.h"

namespace Vornhal::Villagers {
namespace {

constexpr std::string_view OPEN = "open";

template <class Key>
const Sprite* Find(const std::map<Key, Sprite>& sprites, Key key) {
    // The pointer leads into the map, so it holds only while the entry stays there.
    const auto found = sprites.find(key);
    return found == sprites.end() ? nullptr : &found->second;
}

} // namespace

void VillagerEmoteView::Describe(Type<VillagerEmoteView>& type) {
    type.Required("moods", &VillagerEmoteView::_moodData)
        .Required("states", &VillagerEmoteView::_stateData)
        .Required("voteReactions", &VillagerEmoteView::_voteReactionsData)
        .Required("renderer", &VillagerEmoteView::_renderer)
        .Required("animator", &VillagerEmoteView::_animator)
        .Field("audioRelay", &VillagerEmoteView::_audioRelay);
}

void VillagerEmoteView::DisplayMood(VillagerMood mood) {
    Show(Find(_moodData, mood));
}

void VillagerEmoteView::DisplayState(VillagerState state) {
    Show(Find(_stateData, state));
}

bool VillagerEmoteView::IsOpen() const {
    return _animator->GetBool(OPEN);
}

void VillagerEmoteView::Show(const Sprite* sprite) {
    // Both must be read before SetBool overwrites the flag. Changing from one sprite to another
    // sets neither, so the bubble stays open without a new pop.
    const bool isOpening = sprite && !IsOpen();
    const bool isClosing = !sprite && IsOpen();
    _animator->SetBool(OPEN, sprite != nullptr);
    if (isOpening || isClosing) _animator->SetTrigger(isOpening ? "pop" : "fold");
    // Closing keeps the old sprite on the renderer and makes no sound.
    if (!sprite) return;
    _renderer->SetSprite(*sprite);
    // Raised for each sprite shown, even in an open bubble. The relay is optional, hence the
    // check.
    if (_audioRelay) _audioRelay->WantsPlayEmoticonSound.Raise();
}

} // namespace Vornhal::Villagers
