#include "Engine/Ui/LayoutFaults.h"
#include "Engine/Ui/Ui.h"
#include "Screens/Events/IslandEventView.h"
#include "Screens/Glossary/GlossaryView.h"
#include "Screens/Votes/VoteDetailView.h"
#include "Support/App/TestTable.h"

namespace Vornhal::Playtest {
namespace {

/// Takes a host through every screen of a game, with every text that the data has for it.
class GameLayout : public testing::TestWithParam<std::tuple<Vector2, const char*>> {
protected:
    void Inspect(std::string_view screen, float afterSeconds = 0.5f) {
        _table.StepSeconds(afterSeconds);
        EXPECT_THAT(_host.Do([] { return FindLayoutFaults(Use<Ui>()); }), testing::IsEmpty())
            << screen;
    }

    void Visit(const char* control) {
        _table.Press(_host, control);
        Inspect(control);
    }

    void TourTheTutorial() {
        _table.StepUntil("the tutorial", [&] { return _host.CanPress("NextSlide"); });
        Inspect("the first slide");
        while (_host.CanPress("NextSlide")) Visit("NextSlide");
    }

    void TourTheGlossary() {
        Visit("OpenGlossary");
        const auto show = [&](const Trivia::GlossaryEntry* entry) {
            _host.Do([&] {
                const Scene& menu = *Use<SceneManager>().Find("main-menu");
                menu.Root().GetComponentInChildren<Trivia::GlossaryView>()->SetupWithEntry(entry);
            });
        };
        show(nullptr);
        Inspect("a locked entry");
        for (const auto& entry : _host.Find<Trivia::TriviaRepository>()->Entries()) {
            show(&entry);
            Inspect(entry.Id, 0);
        }
        _table.Press(_host, "Glossary/Close");
    }

    void TourTheLargestVoting() {
        _table.UseConsole({"help", "resource vertis 8", "godmode true", "votes 14"});
        Round(_table, 1).PlayToYear(0.2f);
        Inspect("the HUD");
        Visit("OpenConsole");
        _table.Press(_host, "CloseConsole");
        _table.UseConsole({"votes 2 9 11 13 22"});
        Inspect("a subject");
        for (int subject = 0; subject < 5; ++subject) {
            _table.Press(_host, "NextSubject");
            _table.StepSeconds(0.5f);
        }
        const Vector2 bar = _host.PressPoints("Spending/Slider").front();
        _host.Drag(bar, bar * Vector2(1, 1.2f));
        Inspect("the voting");
        Visit("ShowLaws");
        _table.Press(_host, "CloseLaws");
        for (const auto& subject :
             _host.Find<Votes::VoteSubjectContainer>()->GetAllVoteSubjects()) {
            _host.Do(
                [&] { _host.Find<Votes::View::VoteDetailView>()->ShowVoteDetail(subject.Id); });
            Inspect(subject.LocId, 0);
        }
        _table.Press(_host, "NextSubject");
        Visit("SubmitVotes");
        Inspect("the results", 3);
        _table.Press(_host, "SubmitVotes");
    }

    void TourTheEvents() {
        Round round(_table, 1);
        round.PlayUntil([&] { return _host.CanPress("ContinueEvent"); });
        Inspect("an event");
        SceneObject& screen = _host.Find<IslandEvents::IslandEventView>()->Owner();
        auto& words = screen.Find("Card/Story/Page/Description")->RequireComponent<LocalizeThis>();
        const auto keys =
            _host.Do([&] { return _host.Find<LocalizationManager>()->LocalizationKeys(); });
        for (const std::string& key : keys) {
            if (!key.starts_with("event") || key.find(".glossary") != key.npos) continue;
            _host.Do([&] { words.Localize(key); });
            Inspect(key, 0);
        }
        round.PlayUntil([&] { return _host.CanPress("OpenConsole"); });
    }

    void TourTheHistory() {
        Round round(_table, 1);
        round.PlayToYear(0.2f);
        _table.UseConsole({"win novatars"});
        round.PlayUntil([&] { return _host.CanPress("ShowTable"); });
        Inspect("the chart");
        Visit("ShowTable");
        Visit("ShowMoves");
    }

    TestTable _table{
        {.IsNewcomer = true, .Language = std::get<1>(GetParam()), .Size = std::get<0>(GetParam())}};
    Device& _host = _table.Host();
};

TEST_P(GameLayout, NothingIsCutOffOrTooSmall) {
    TourTheTutorial();
    TourTheGlossary();
    _table.StartGame();
    TourTheLargestVoting();
    TourTheEvents();
    TourTheHistory();
}

INSTANTIATE_TEST_SUITE_P(, GameLayout,
                         testing::Combine(testing::Values(Vector2(1280, 720), Vector2(1024, 768),
                                                          Vector2(854, 480)),
                                          testing::Values("en", "de")),
                         [](const auto& test) {
                             return fmt::format("{}{}", std::get<1>(test.param),
                                                std::get<0>(test.param).x);
                         });

} // namespace
} // namespace Vornhal::Playtest
