#pragma once

#include "Foundation/Localization/LocalizationManager.h"
#include "Rules/Events/IslandEventCollection.h"
#include "Rules/Votes/VoteImagesContainer.h"
#include "Rules/Votes/VoteSubjectContainer.h"

namespace Vornhal::Trivia {

struct GlossaryLink {
    /// The keys of the line above its button, and of the button's label.
    std::string Description, Text;
    std::string TargetUri;
};

/// One background text. Whether it is unlocked is kept in the device's preferences.
struct GlossaryEntry {
    bool IsUnlocked() const;
    /// True if it was locked until now.
    bool Unlock() const;

    std::string Id;
    /// The key of its kind; empty for the default entry.
    std::string Type;
    /// The stem of its title's key.
    std::string Title;
    Sprite Image;
    /// The key of its text.
    std::string Description;
    std::vector<GlossaryLink> Links{};
};

/// The glossary: an entry on the setting, then one for each event and each subject that has a text.
class TriviaRepository {
public:
    TriviaRepository(const LocalizationManager& localization,
                     const IslandEvents::IslandEventCollection& events,
                     const Votes::VoteSubjectContainer& votes,
                     const Votes::VoteImagesContainer& voteImages);

    const std::vector<GlossaryEntry>& Entries() const { return _entries; }
    const GlossaryEntry& Default() const { return _entries.front(); }

    /// True if there is such an entry, and it was locked until now.
    bool Unlock(const IslandEvents::IslandEvent& event);
    bool Unlock(const Votes::VoteSubject& vote);
    void UnlockAll();

private:
    bool TryUnlock(const std::string& entryId);

    std::vector<GlossaryEntry> _entries;
};

} // namespace Vornhal::Trivia
