/*
 * Feeds small hand-written tables to the importers of the design data and checks what they make of
 * order, gaps and bad values, then checks the shipped data itself. Store wraps one sheet of text,
 * and VotesIn and Table build on the same text format to make settings and events. A TestRuntime
 * stands first in each test, before anything is imported. The last test instead binds the real
 * settings in a container and compares events, voting subjects and texts with each other.
 */
#include "Foundation/FoundationServices.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Rules/Events/EventPlanning.h"
#include "Rules/Events/IslandEventCollectionDataset.h"
#include "Rules/Resources/ResourcesSettings.h"
#include "Rules/RulesServices.h"
#include "Rules/Votes/VotesEntity.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal::Rules {
namespace {

using namespace IslandEvents;
using namespace Votes;
using namespace testing;

DataImporterModelRepository Store(const std::string& name, const std::string& text) {
    return DataImporterModelRepository(std::vector<Sheet>{{name, text}});
}

// The counts stay 2, 3 and 4 while the years vary, so a fourth year finds no count. The 0.7 is the
// neutral influence, which the table itself doesn't hold.
VotesSettings VotesIn(const std::string& years, const std::string& influences = "-1,-0.5,1,2") {
    return {Store("",
                  ">Vote Settings\nStart Points,100\nInfluence Time,2\nInfluence Thresholds,1,3\n"
                  "Count,2,3,4\nYear," +
                      years + "\nInfluences," + influences),
            0.7f};
}

TEST(VotesSettings, SortTheVotingsAndPutTheNeutralInfluenceInTheMiddle) {
    TestRuntime device;
    const VotesSettings settings = VotesIn("9,3,6");
    using Entry = VoteSubjectCountEntry;
    EXPECT_THAT(settings.GetVoteYearsAndCount(),
                ElementsAre(Entry{3, 3}, Entry{6, 4}, Entry{9, 2}));

    using enum VoteImpactType;
    // With the neutral value put in, the influences run -1, -0.5, 0.7, 1, 2 for outcomes -2 to 2.
    // Outcomes beyond that take the nearest end, so -5 gives -1 and 3 gives 2. The impact type
    // goes by the outcome itself, which is why 2 and 3 share an influence but not a type.
    const std::tuple<int, float, VoteImpactType> cases[] = {{-5, -1, None},
                                                            {-1, -0.5f, None},
                                                            {0, 0.7f, None},
                                                            {2, 2, Positive},
                                                            {3, 2, StrongPositive}};
    for (const auto& [outcome, influence, impact] : cases) {
        EXPECT_EQ(settings.GetVoteInfluence(outcome), influence);
        EXPECT_EQ(settings.GetImpactType(outcome), impact);
    }
    // Without influences in the table only the neutral one is left, and every outcome, 4 included,
    // falls back on it.
    EXPECT_EQ(VotesIn("1", "").GetVoteInfluence(4), 0.7f);
}

TEST(DesignData, AMissingOrMalformedValueStopsTheStart) {
    TestRuntime device;
    // Three influences have no middle in which the neutral one could go.
    EXPECT_THAT([] { VotesIn("1", "1,2,3"); }, FailsWith("must be even"));
    EXPECT_THAT([] { VotesIn("1,2,3,4"); }, FailsWith("Field: count: value 4 is missing"));
    // Semicolons part the cells here, so the decimal comma stays inside one value and the error
    // can quote it whole.
    const auto store = Store("", ">Resource Settings;\nVillager Per Year Gain;1,5");
    EXPECT_THAT(
        [&] { IslandResources::ResourcesSettings::Import(store); },
        FailsWith("System: resource settings, ID: , Field: villager per year gain: \"1,5\""));
}

TEST(VoteSubjects, TheModifierOfHighestPriorityHoldsAndOfEqualsTheLatest) {
    TestRuntime device;
    // A second row with the same ID adds one more event modifier to that subject, so v2 and v4
    // both change e5 and e6.
    const VoteSubjectContainer subjects(
        Store("Votes",
              "ID,LocId,Admins,Globos,Tellis,Vertis,Novatars,AffectedEvents,EventImpact,Priority,"
              "Solidarity,Trade,Security,Ecology,Innovation\n"
              "v1,one,1,x,,-2,+3,Special,,,,,,,\n"
              "v2,two,0,0,0,0,0,e5,cancel,2,0,0,0,0,0\nv2,,,,,,,e6,0,1,1,2,3,4,5\n"
              "v4,four,0,0,0,0,0,e5,Modify,1,0,0,0,0,0\nv4,,,,,,,e6,maybe,1,0,0,0,0,0"));
    EXPECT_EQ(device.TakeErrors("Couldn't parse impact mode: maybe"), 1);
    // The x and the empty cell both count as 0, and the plus sign is accepted.
    EXPECT_THAT(subjects.GetVoteSubject(1).ClanAttitudes, ElementsAre(1, 0, 0, -2, 3));
    EXPECT_TRUE(subjects.GetVoteSubject(1).ModifiesVoteSystem());
    EXPECT_THAT(subjects.GetVoteSubject(2).EventsModifiers[1].ResourcesImpacts,
                ElementsAre(1, 2, 3, 4, 5));

    VotesEntity votes(1, subjects);
    EXPECT_EQ(votes.GetPatchByMask(Model::ALL_PROPERTIES), Bytes(13));
    for (const int id : {1, 2, 4}) votes.ActiveVotes().Add(id);
    // For e5, v2 has priority 2 and v4 only 1, so v2 cancels the event although v4 was added
    // later. For e6 both have priority 1, and the later v4 wins.
    EXPECT_EQ(votes.GetEventModifier(5)->Mode, ImpactMode::Cancel);
    EXPECT_EQ(votes.GetEventModifier(6)->TranslationId, "four");
    EXPECT_EQ(votes.GetEventModifier(7), nullptr);
}

// The dataset and the sheet must name the same events, so both are filled in one loop with e1 up
// to the count.
IslandEventCollection Table(int count, int interval, int percent) {
    IslandEventCollectionDataset dataset;
    std::string rows = "ID,LocId,Solidarity,Trade,Security,Ecology,Innovation";
    for (int id = 1; id <= count; ++id) {
        dataset.IslandEvents.push_back({fmt::format("e{}", id)});
        rows += fmt::format("\ne{},,0,0,0,0,0", id);
    }
    const auto settings =
        fmt::format(">Event Settings\nInterval,{}\nProbability,{}", interval, percent);
    return {dataset,
            DataImporterModelRepository({Sheet{"IslandEvent", rows}, Sheet{"", settings}})};
}

TEST(EventPlanning, AvoidsVoteYearsAndTopsUpToEight) {
    TestRuntime device;
    const VotesSettings votes = VotesIn("9,18");
    // Steps of three give nine years from 3 to 27. The votings take 9 and 18 away, and the closing
    // year 30 gets no event.
    EXPECT_THAT(PlanEventYears(Table(20, 3, 0), 30, votes),
                UnorderedElementsAre(3, 6, 12, 15, 21, 24, 27));
    // Of the fourteen even years from 2 to 28 only 18 is a voting year, which leaves thirteen.
    EXPECT_THAT(PlanEventYears(Table(20, 2, 100), 30, votes), SizeIs(13));
    EXPECT_THAT(PlanEventYears(Table(20, 0, 0), 30, votes), SizeIs(8));
    // The plan can't be longer than the table: five events fill five years, however many are free.
    EXPECT_THAT(PlanEventYears(Table(5, 1, 100), 30, votes), SizeIs(5));
    EXPECT_THAT(PlanEventYears(Table(5, 1, 100), 1, votes), IsEmpty());
    EXPECT_THAT(ChooseEvents(Table(3, 1, 0), 8), UnorderedElementsAre(1, 2, 3));
}

TEST(ShippedData, EverySubjectIsADilemmaWithConsequencesAndThereAreEnough) {
    TestRuntime device;
    Container application;
    BindFoundationServices(application);
    BindSettings(application);
    const auto& texts = application.Resolve<LocalizationManager>();
    const auto& events = application.Resolve<IslandEventCollection>();
    const auto& subjects = application.Resolve<VoteSubjectContainer>().GetAllVoteSubjects();

    std::vector<int> special;
    for (const VoteSubject& subject : subjects) {
        SCOPED_TRACE(subject.LocId);
        // Each subject needs at least one clan in favour and one against, or nobody would have to
        // argue.
        EXPECT_THAT(subject.ClanAttitudes, AllOf(Contains(Gt(0)), Contains(Lt(0))));
        EXPECT_TRUE(texts.HasLocalization(subject.LocId + ".title"));
        for (const EventModifier& modifier : subject.EventsModifiers)
            EXPECT_TRUE(events.Find(modifier.EventId));
        if (subject.ModifiesVoteSystem()) special.push_back(subject.Id);
    }
    EXPECT_THAT(special, ElementsAre(1, 3, 13, 14, 15));
    for (const IslandEvent& event : events.All())
        EXPECT_TRUE(texts.HasLocalization(event.LocId + ".title"));

    int mostNeeded = -2; // The first voting never has the two bonus subjects.
    for (const auto& voting : application.Resolve<VotesSettings>().GetVoteYearsAndCount()) {
        // Every voting is counted with subjects of its own: counts of 2, 3 and 4 would need -2 + 4
        // + 5 + 6 = 13.
        mostNeeded += voting.VoteSubjectCount + 2;
    }
    EXPECT_GE(std::ssize(subjects), mostNeeded);
}

} // namespace
} // namespace Vornhal::Rules
