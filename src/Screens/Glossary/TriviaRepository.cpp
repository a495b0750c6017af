/*
 * Gathers the glossary's entries from the events and votes that have a text, and remembers through
 * the preferences which are unlocked. The constructor fixes the list and its order, then reads
 * each entry's links. Later calls look an entry up by an id derived from the event or vote and set
 * its preference, so the objects hold no unlock state themselves.
 */
#include "Screens/Glossary/TriviaRepository.h"

#include <regex>

#include "Engine/Core/Log.h"
#include "Engine/Core/Preferences.h"

namespace Vornhal::Trivia {

namespace {

/// An entry or a link exists when its text does in this language.
constexpr auto REFERENCE_LANGUAGE = "de";
constexpr int MOST_LINKS = 2;

// The prefix keeps event 3 (evt3) apart from vote 3 (vot3). The id also becomes part of the
// preference key, as in unlock_evt3, so another format would lose the unlocks already stored.
std::string EntryId(const IslandEvents::IslandEvent& event) {
    return fmt::format("evt{}", event.Id);
}

std::string EntryId(const Votes::VoteSubject& vote) {
    return fmt::format("vot{}", vote.Id);
}

std::string UnlockKey(const GlossaryEntry& entry) {
    return "unlock_" + entry.Id;
}

bool IsWebAddress(const std::string& text) {
    static const std::regex ADDRESS(R"(https?://[\w-]+(\.[\w-]+)*(:\d+)?([/?#]\S*)?)");
    return std::regex_match(text, ADDRESS);
}

std::vector<GlossaryLink> ReadLinks(const LocalizationManager& localization,
                                    const std::string& key) {
    std::vector<GlossaryLink> links;
    // A missing number is passed over and doesn't end the search, so b2 may exist without b1.
    for (int number = 1; number <= MOST_LINKS; ++number) {
        const std::string stem = fmt::format("{}.b{}", key, number);
        auto address = localization.TryLocalize(stem + ".url", REFERENCE_LANGUAGE);
        if (!address) continue;
        // The pattern in IsWebAddress demands a scheme, so an address without one gets a scheme
        // before the check.
        if (!address->starts_with("http://") && !address->starts_with("https://"))
            address = "http://" + *address;

        if (IsWebAddress(*address)) {
            links.push_back({stem + ".desc", stem + ".button", *address});
        } else {
            Log::Error("Faulty URI: {} (locKey {})", *address, key);
        }
    }
    return links;
}

} // namespace

bool GlossaryEntry::IsUnlocked() const {
    return Preferences::HasKey(UnlockKey(*this));
}

bool GlossaryEntry::Unlock() const {
    if (IsUnlocked()) return false;
    Preferences::SetInt(UnlockKey(*this), 1);
    return true;
}

TriviaRepository::TriviaRepository(const LocalizationManager& localization,
                                   const IslandEvents::IslandEventCollection& events,
                                   const Votes::VoteSubjectContainer& votes,
                                   const Votes::VoteImagesContainer& voteImages) {
    // This entry must stay first, because Default() returns the front of the list.
    _entries.push_back({"setting", "", "setting", {}, "setting.glossary"});
    Default().Unlock();

    for (const auto& event : events.All()) {
        // The number is padded here but not in the id: event 7 has the key event07.glossary and
        // the id evt7.
        const std::string key = fmt::format("event{:02}.glossary", event.Id);
        if (!localization.HasLocalization(key, REFERENCE_LANGUAGE)) continue;
        _entries.push_back({EntryId(event), "glossary.event", event.LocId, event.Image, key});
    }
    for (const auto& vote : votes.GetAllVoteSubjects()) {
        const std::string key = fmt::format("vote{:02}.glossary", vote.Id);
        if (!localization.HasLocalization(key, REFERENCE_LANGUAGE)) continue;
        _entries.push_back(
            {EntryId(vote), "glossary.vote", vote.LocId, voteImages.GetImageForVote(vote.Id), key});
    }
    for (GlossaryEntry& entry : _entries) entry.Links = ReadLinks(localization, entry.Description);
}

bool TriviaRepository::Unlock(const IslandEvents::IslandEvent& event) {
    return TryUnlock(EntryId(event));
}

bool TriviaRepository::Unlock(const Votes::VoteSubject& vote) {
    return TryUnlock(EntryId(vote));
}

void TriviaRepository::UnlockAll() {
    for (const GlossaryEntry& entry : _entries) entry.Unlock();
}

// An event or vote without a glossary text has no entry, so this returns false and stores nothing.
bool TriviaRepository::TryUnlock(const std::string& entryId) {
    const auto found = std::ranges::find(_entries, entryId, &GlossaryEntry::Id);
    return found != _entries.end() && found->Unlock();
}

} // namespace Vornhal::Trivia
