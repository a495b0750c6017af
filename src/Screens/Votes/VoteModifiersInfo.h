/*
 * Switches ready-made entries on or off according to `ActiveVotes`, which the voting screen fills
 * as a voting starts.
 */
#pragma once

#include <map>

#include "Engine/Scene/SceneObject.h"
#include "Screens/Base/UiView.h"

namespace Vornhal::Votes::View {

/// Lists the passed subjects that have changed the rules.
class VoteModifiersInfo final : public UI::UiView {
public:
    static void Describe(Type<VoteModifiersInfo>& type) {
        type.Base<UiView>()
            .Required("noVotesEntry", &VoteModifiersInfo::_noVotesEntry)
            .Required("entries", &VoteModifiersInfo::_entries)
            .Method("Show", &VoteModifiersInfo::Show);
    }

    // Reads `ActiveVotes` as it is at this moment, so a later change shows after the next call. An
    // id that occurs twice still shows its one entry.
    void Show() {
        Open();
        _noVotesEntry->SetActive(ActiveVotes.empty());
        for (const auto& [id, entry] : _entries)
            entry->SetActive(std::ranges::count(ActiveVotes, id) > 0);
    }

    std::vector<int> ActiveVotes;

private:
    Ref<SceneObject> _noVotesEntry;
    /// By the subject's id.
    std::map<int, Ref<SceneObject>> _entries;
};

} // namespace Vornhal::Votes::View
