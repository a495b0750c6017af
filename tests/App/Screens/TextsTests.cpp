/*
 * Gathers the localization keys that the game uses and checks that each supported language has
 * them. Keys written out in sources and assets are found by regular expressions, and keys that
 * code assembles at run time are rebuilt from the loaded events, vote subjects, glossary entries
 * and clans. Both sets are merged with the localization manager's own keys, so a text that exists
 * in one language alone fails as well. Code that composes keys in a new way needs a matching
 * addition to ComposedKeys.
 */
#include <fstream>
#include <regex>
#include <set>

#include "Screens/Glossary/TriviaRepository.h"
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {
namespace {

using Keys = std::set<std::string>;

/// The pattern's first group, wherever it matches in the files below the folder.
Keys FindInFiles(const std::string& folder, const std::regex& pattern) {
    Keys keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIR + folder)) {
        std::ifstream file(entry.is_regular_file() ? entry.path() : "");
        for (std::string line; std::getline(file, line);) {
            // Both patterns demand at least one dot, so a line without one can skip the far slower
            // regular expression.
            if (line.find('.') == line.npos) continue;
            // One line may hold several keys, and the iterator visits them all; a key split over
            // two lines would not be found.
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end;
                 ++match)
                keys.insert((*match)[1]);
        }
    }
    return keys;
}

Keys KeysWrittenInFiles() {
    // Matches a complete string literal that starts with one of these words, so a new family of
    // keys has to be added here. Control paths such as "Options/Close" do not match, for want of a
    // dot and a small first letter.
    const std::regex inCode(
        R"re("((?:menu|lobby|options|glossary|tutorial|setting)(?:\.\w+)+)")re");
    // Values in assets stand without quotes, so the match ends at a comma, a space or the end of
    // the line. The first part must be small letters, which keeps out numbers such as 0.5.
    const std::regex inData(R"((?:text|hint|title|LocId|Tag): ([a-z]+(?:\.\w+)+)(?:[, ]|$))");
    Keys keys = FindInFiles("/src/Screens", inCode);
    keys.merge(FindInFiles("/src/App", inCode));
    for (const char* folder : {"/assets/prefabs", "/assets/scenes", "/assets/settings"})
        keys.merge(FindInFiles(folder, inData));
    return keys;
}

/// Those that code puts together from a subject, an event, a glossary entry or a clan.
Keys ComposedKeys(Device& device) {
    Keys keys;
    // The clan goes between stem and ending: "gameEnd" and ".victory" give one key per playable
    // clan, with the clan's name in the middle.
    const auto addForEachClan = [&](const std::string& stem, const std::string& ending = "") {
        for (const ClanType clan : ClanSettings::PlayableClans)
            keys.insert(fmt::format("{}.{}{}", stem, ToString(clan), ending));
    };
    const auto& events = *device.Find<IslandEvents::IslandEventCollection>();
    for (const auto& event : events.All()) {
        keys.insert({event.LocId + ".title", event.LocId + ".glossary"});
        addForEachClan(event.LocId + ".main");
    }
    for (const auto& subject : device.Find<Votes::VoteSubjectContainer>()->GetAllVoteSubjects()) {
        for (const char* part : {".title", ".main", ".glossary"}) keys.insert(subject.LocId + part);
        // A subject that modifies an event has its own text for that event and each clan. The
        // EventId must belong to an event in the collection, since the result of Find is
        // dereferenced at once.
        for (const auto& modifier : subject.EventsModifiers)
            addForEachClan(events.Find(modifier.EventId)->LocId + "." + subject.LocId);
    }
    for (const auto& entry : device.Find<Trivia::TriviaRepository>()->Entries()) {
        // A title is a stem that needs its ending, while descriptions and link texts are complete
        // keys already.
        keys.insert({entry.Title + ".title", entry.Description});
        for (const auto& link : entry.Links) keys.insert({link.Description, link.Text});
    }
    addForEachClan("clan.title");
    addForEachClan("clan.resource.name");
    addForEachClan("gameEnd", ".victory");
    addForEachClan("gameEnd", ".gameOver");
    return keys;
}

TEST(Texts, EveryKeyExistsInEveryLanguage) {
    TestTable table{Options()};
    Device& device = table.Host();
    device.Do([&] {
        const auto& texts = *device.Find<LocalizationManager>();
        Keys keys = KeysWrittenInFiles();
        // Proves that the scans found something before anything else is merged in. "history" is
        // not among the words of the code pattern, so that key has to come from the assets.
        EXPECT_THAT(keys, testing::IsSupersetOf({"menu.votesRemaining", "history.title"}));
        keys.merge(ComposedKeys(device));
        for (const std::string& key : texts.LocalizationKeys()) keys.insert(key);

        for (const auto& language : texts.SupportedLanguages()) {
            for (const std::string& key : keys)
                EXPECT_TRUE(texts.HasLocalization(key, language.Code))
                    << key << ", " << language.Name;
        }
    });
}

} // namespace
} // namespace Vornhal::Playtest
