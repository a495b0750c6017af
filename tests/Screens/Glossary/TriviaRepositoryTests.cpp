/*
 * Builds a glossary from small tables of events, vote subjects and texts, and checks which entries
 * and links it makes and how entries are unlocked. An entry exists if its German text does,
 * whatever the English one, and each of its two possible links needs a German address. Unlocking
 * is tried on an event with an entry and on one without.
 */
#include "Foundation/DesignData/DataImporterModelRepository.h"
#include "Rules/Events/IslandEventCollectionDataset.h"
#include "Screens/Glossary/TriviaRepository.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal::Trivia {
namespace {

using testing::ElementsAre;
using testing::Field;

/// Two events and a subject, with texts and addresses that are known in German only, in English
/// only, or in both.
class Glossary : public testing::Test {
protected:
    // Gives a marker in place of the addresses when there is no entry, so that a missing entry
    // does not look like one without links.
    std::vector<std::string> AddressesOf(std::string_view id) {
        const auto& entries = _glossary.Entries();
        const auto entry = std::ranges::find(entries, id, &GlossaryEntry::Id);
        if (entry == entries.end()) return {"no entry"};
        std::vector<std::string> addresses;
        for (const GlossaryLink& link : entry->Links) addresses.push_back(link.TargetUri);
        return addresses;
    }

    // The order of declaration matters: members are built from top to bottom, the events and votes
    // take the store, and the glossary takes the texts, events and votes.
    TestRuntime _device;
    const LocalizationManager _texts{{Sheet{"texts", R"(;en;de
language;English;Deutsch
setting.glossary;About the island;Über die Insel
setting.glossary.b1.url;;https://de.wikipedia.org/wiki/Insel
setting.glossary.b2.url;;de.wikipedia.org/wiki/Rat
event01.glossary;;Nur auf Deutsch
event01.glossary.b2.url;;http://de.wikipedia.org/wiki/Sturm
event02.glossary;Only in English;
vote01.glossary;On voting;Über das Abstimmen
vote01.glossary.b1.url;;no address at all
vote01.glossary.b2.url;https://en.wikipedia.org/wiki/Vote;https://de.wikipedia.org/wiki/Wahl#Abstimmung
)"}}};
    const DataImporterModelRepository _store{
        {Sheet{"IslandEvent",
               "ID,LocId,Solidarity,Trade,Security,Ecology,Innovation\n"
               "evt1,storm,0,0,0,0,0\nevt2,quake,0,0,0,0,0"},
         Sheet{"", ">Event Settings\nInterval,1\nProbability,50"},
         Sheet{"Votes",
               "ID,LocId,Admins,Globos,Tellis,Vertis,Novatars,AffectedEvents,EventImpact,"
               "Priority,Solidarity,Trade,Security,Ecology,Innovation\n"
               "vote01,vote01,1,-1,0,0,0,evt1,cancel,1,0,0,0,0,0"}}};
    const IslandEvents::IslandEventCollection _events{{.IslandEvents = {{"evt1"}, {"evt2"}}},
                                                      _store};
    const Votes::VoteSubjectContainer _votes{_store};
    TriviaRepository _glossary{_texts, _events, _votes, {}};
};

TEST_F(Glossary, AnEntryAndItsLinksExistWhenTheirGermanTextsDo) {
    EXPECT_EQ(_device.TakeErrors("Faulty URI: http://no address at all (locKey vote01.glossary)"),
              1);
    // evt2 is left out, as its text is in English only.
    EXPECT_THAT(_glossary.Entries(),
                ElementsAre(Field(&GlossaryEntry::Id, "setting"), Field(&GlossaryEntry::Id, "evt1"),
                            Field(&GlossaryEntry::Id, "vot1")));
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        // An address that names its scheme stands as it is, and one without is taken as http.
        {"setting", {"https://de.wikipedia.org/wiki/Insel", "http://de.wikipedia.org/wiki/Rat"}},
        // Only the second link.
        {"evt1", {"http://de.wikipedia.org/wiki/Sturm"}},
        // A faulty first address leaves out that link, not the second.
        {"vot1", {"https://de.wikipedia.org/wiki/Wahl#Abstimmung"}},
    };
    for (const auto& [id, addresses] : cases) EXPECT_EQ(AddressesOf(id), addresses) << id;

    const GlossaryEntry& setting = _glossary.Default();
    // The table has no texts for these keys, so the keys themselves are shown.
    EXPECT_EQ(setting.Links.front().Description, "setting.glossary.b1.desc");
    EXPECT_EQ(setting.Links.front().Text, "setting.glossary.b1.button");
}

TEST_F(Glossary, OnlyTheDefaultEntryStartsUnlockedAndEachUnlocksOnce) {
    // The fixture is built anew for each test, so the faulty address is reported again and is
    // taken here.
    _device.TakeErrors("Faulty URI");
    EXPECT_TRUE(_glossary.Default().IsUnlocked());
    EXPECT_TRUE(_glossary.Unlock(*_events.Find(1)));
    EXPECT_FALSE(_glossary.Unlock(*_events.Find(1)));
    // Event 2 has no entry to unlock.
    EXPECT_FALSE(_glossary.Unlock(*_events.Find(2)));
    EXPECT_EQ(Preferences::GetInt("unlock_evt1"), 1);
    EXPECT_FALSE(_glossary.Entries().back().IsUnlocked());
}

} // namespace
} // namespace Vornhal::Trivia
