/*
 * Runs whole devices and checks what their players see and hear: models, motions, props, walks,
 * sounds, the wall and the animals. `DoingsOf` boils a person down to the names of what is
 * switched on, so an empty set means that nothing is left over from a task or an earlier use.
 * Views spawned by the tests themselves get negative ids, which keeps them apart from the game's
 * villagers. All tests but one use a `QuietIsland`, while the one about walking plays a whole game
 * at a table.
 */
#include <set>

#include "Common/Clans/ClanVisualSettings.h"
#include "Engine/Meshes/ModelLibrary.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Island/Animals/AnimalViewRepository.h"
#include "Island/Places/ClanSpawnPoints.h"
#include "Island/Places/WayPointRepository.h"
#include "Island/Tasks/AnimationCatalogue.h"
#include "Island/Villagers/CharacterViewRepository.h"
#include "Rules/Clans/HostClansController.h"
#include "Rules/Game/ModelBuilder.h"
#include "Rules/Votes/VoteSubject.h"
#include "Rules/Votes/VotesEntity.h"
#include "Support/App/QuietIsland.h"

namespace Vornhal::Playtest {
namespace {

using Flag = Characters::VillagerAnimationType;
using Villagers::VillagerView;

/// The animator flags, props and tools that a person has on.
std::set<std::string> DoingsOf(const VillagerView& view) {
    std::set<std::string> doings;
    for (const Flag flag : EnumValues<Flag>()) {
        // The animator knows each flag by the name of its enum value.
        if (view.AnimationPlayer().GetAnimator().GetBool(EnumName(flag)))
            doings.emplace(EnumName(flag));
    }
    for (const auto* mesh : view.Owner().GetComponentsInChildren<MeshRenderer>()) {
        // A mesh counts when its parents are active too, since a hidden parent hides it as well.
        // The one named `Dress` is no sign of work and is left out.
        if (mesh->Owner().IsActiveInHierarchy() && mesh->Owner().Name() != "Dress")
            doings.insert(mesh->Owner().Name());
    }
    return doings;
}

TEST(IslandLife, EveryModelBuildsAndEveryFlagHasAMotionOfItsOwn) {
    QuietIsland island;
    Device& device = island.Host();
    ModelLibrary& models = device.GetRuntime().Use<ModelLibrary>();
    device.Do([&] {
        // The check doesn't stop at a failure, so one run names each model that can't be built.
        for (const std::string& name : models.List()) EXPECT_NO_THROW(models.GetMesh(name)) << name;
    });

    // The return type is spelled out as a reference, because a plain lambda would try to return a
    // copy of the view.
    const VillagerView& person = device.Do([&]() -> auto& {
        return device.Find<Villagers::CharacterViewRepository>()->SpawnCharacter(BodyType::Angel,
                                                                                 -1);
    });
    Animator& animator = person.AnimationPlayer().GetAnimator();
    island.Step();
    // The set starts with the clip that plays while no flag is on, so a flag without a motion of
    // its own fails just like two flags that share one.
    std::set<const AnimationClip*> clips{animator.CurrentClip()};
    for (const Flag flag : EnumValues<Flag>()) {
        animator.SetBool(EnumName(flag), true);
        // Gives the animator time to go over to the new clip before it is read.
        island.StepSeconds(0.3f);
        EXPECT_TRUE(clips.insert(animator.CurrentClip()).second) << EnumName(flag);
        // Switched off again, so that two flags are not on together in the next round.
        animator.SetBool(EnumName(flag), false);
    }
}

TEST(IslandLife, EveryTaskRunsThroughItsLoopAndLeavesNothingOnWheneverItIsStopped) {
    // The last thing that each shows in a round of its work, in the catalogue's order.
    const std::map<ClanType, std::vector<std::string>> finales{
        {ClanType::Admins, {"SignDocuments", "ApproveStructure", "PreachFromTheBox"}},
        {ClanType::Globos, {"GloboBox", "GloboBox", "BeachBar", "Fish"}},
        {ClanType::Tellis, {"SmithWeapons", "TelliSword", "Walk", "RaiseFlag"}},
        {ClanType::Vertis, {"CutGrass", "Build", "Polish", "HugATree"}},
        {ClanType::Novatars, {"Contraption", "WeirdContraption", "Build"}}};
    // One person for each animation in the catalogue, with the sign by which a finished round is
    // recognized.
    struct Worker {
        Villagers::VillagerAnimationRepository::Animation Task;
        std::string Finale;
        VillagerView* View;
        RoutineHandle Work;
        int Rounds = 0;
        bool IsAtFinale = false;
    };

    QuietIsland island;
    Device& device = island.Host();
    // Holds for the whole test, which calls the device's objects directly and not through `Do`.
    const Runtime::Scope scope(device.GetRuntime());
    const auto catalogue = Villagers::TaskAnimations::MakeCatalogue(
        *device.Find<WayPointRepository>(), *device.Find<Villagers::VillagersViewStorage>());
    std::vector<Worker> workers;
    for (const auto& [clan, names] : finales) {
        auto finale = names.begin();
        // The names above follow this order of tasks, and within a task that of the catalogue. A
        // change in either has to be made in both.
        for (const auto task : {VillagerTask::Main, VillagerTask::Roam, VillagerTask::Rare}) {
            for (const auto& animation : catalogue.Tasks.at({clan, task})) {
                // The ids count down from -1 with the number of workers, so each is different.
                auto& view = device.Find<Villagers::CharacterViewRepository>()->SpawnVillager(
                    clan, -1 - std::ssize(workers));
                workers.push_back({animation, *finale++, &view});
            }
        }
    }
    // Three, four, four, four and three animations: the lists of names have to match the catalogue
    // in number.
    ASSERT_EQ(workers.size(), 18u);

    const auto workFor = [&](float seconds) {
        for (Worker& each : workers)
            each.Work = each.View->StartRoutine(each.Task->PlayAnimation(*each.View));
        // The state is sampled each quarter of a second, so a finale has to last about that long
        // to be surely seen.
        for (float time = 0; time < seconds; time += 0.25f) {
            island.StepSeconds(0.25f);
            for (Worker& each : workers) {
                // Counts the moments at which the finale begins, not the samples in which it
                // lasts. The sequence off, on, on, off, on makes two rounds.
                const bool wasAtFinale =
                    std::exchange(each.IsAtFinale, DoingsOf(*each.View).contains(each.Finale));
                each.Rounds += each.IsAtFinale && !wasAtFinale;
            }
        }
        for (Worker& each : workers) {
            // A walk goes on by itself once it has been ordered, so stopping the routine alone
            // would leave the person walking.
            each.Work.Stop();
            each.View->Navigation().Stop();
        }
        // Leaves the animator and the props half a second to settle before anything still on
        // counts as left over.
        island.StepSeconds(0.5f);
        for (const Worker& each : workers)
            EXPECT_THAT(DoingsOf(*each.View), testing::IsEmpty()) << each.Finale << seconds;
    };
    // Long enough for each worker to get to its finale at least once. The shorter runs below don't
    // ask for that.
    workFor(240);
    for (const Worker& each : workers) EXPECT_GT(each.Rounds, 0) << each.Finale;
    // Fourteen runs of growing length, from 0.5 and 0.7 up to about 39.7 seconds, so that the work
    // is cut off at many different points.
    for (float seconds = 0.5f; seconds < 40; seconds *= 1.4f) workFor(seconds);
}

TEST(IslandLife, EveryWayPointCanBeReachedAndInAWholeGameNobodyIsStuckOrAstray) {
    constexpr float LONGEST_WALK_ON_THE_SPOT = 15;
    TestTable table({.PlayStyle = Style::Helpful});
    Device& device = table.Host();
    Round round(table, 1);
    // Plays just past the start, so that the ground and the way points are there to be asked.
    round.PlayToYear(0.01f);
    NavMeshSurface& ground = *device.Do(NavMeshSurface::Current);
    for (const ClanType clan : ClanSettings::PlayableClans) {
        const Vector3 home = device.Find<ClanSpawnPoints>()->GetSpawnForClan(clan);
        for (const WayPoint wayPoint : EnumValues<WayPoint>()) {
            for (const auto& spot : device.Find<WayPointRepository>()->GetSpots(wayPoint)) {
                // A path may end short of its goal, so its last point is compared with the spot.
                // The test for an empty path comes first, because there is no last point then.
                const auto path = ground.FindPath(home, spot->Position());
                EXPECT_TRUE(!path.empty() && glm::distance(path.back(), spot->Position()) < 0.6f)
                    << EnumName(clan) << " to " << EnumName(wayPoint);
            }
        }
    }

    // The place from which a walker has not got away yet, and the time it has spent there.
    struct Trail {
        Vector3 Position{};
        float SecondsThere = 0;
    };
    std::map<int, Trail> trails;
    // The condition runs once a frame and does the checking on the side. It ends the play when it
    // returns true.
    round.PlayUntil([&] {
        if (!device.IsIn(ApplicationSceneId::Game)) return true;
        // Nobody moves in a pause, so its frames must not count as being stuck.
        if (device.Find<GamePause>()->IsPaused()) return false;
        for (const auto& view : device.Find<Villagers::VillagersViewStorage>()->Entities()) {
            const Vector3 position = view->Owner().Position();
            const auto where = [&] {
                return fmt::format("{} at {}, {}", EnumName(view->Clan()), position.x, position.z);
            };
            Trail& trail = trails[view->Id()];
            // The trail starts afresh when the person stands or has come more than 1 away from the
            // noted place. Somebody who walks in a tiny circle therefore still counts as stuck. A
            // new id starts at the origin with no time.
            if (!view->Navigation().IsWalking() || glm::distance(trail.Position, position) > 1) {
                trail = {position};
            }
            // The time is added inside the check, one frame for each call.
            EXPECT_LT(trail.SecondsThere += Table::FRAME, LONGEST_WALK_ON_THE_SPOT) << where();
            EXPECT_TRUE(position.y > -1.9f && ground.SamplePosition(position, 0.5f)) << where();
        }
        // Stops at the first failure, which would otherwise be repeated in each frame to come.
        return testing::Test::HasFailure();
    });
    EXPECT_TRUE(round.Finish().IsClean());
}

TEST(IslandLife, EveryDeviceShowsEachVillagerOnceThroughMovesDeathsDeparturesAndArrivals) {
    QuietIsland island({.Players = 2, .Spectators = 1});
    Device& host = island.Host();
    auto& villagers = *host.Find<Villagers::VillagersStorage>();
    // A fixed seed, so that a failure happens again in the next run.
    RandomSource dice(3);
    int deaths = 0;
    for (int turn = 0; turn < 80; ++turn) {
        // The pointer is copied out of the list, because the turn may remove the villager from it.
        // The upper end of the range is left out, which keeps the index valid.
        const auto villager = villagers.Entities()[dice.Range(0, std::ssize(villagers.Entities()))];
        const ClanType clan = ClanFromInt(dice.Range(0, ClanSettings::Count));
        host.Do([&] {
            // Of four turns one brings an arrival, one a death or departure and two a move. Over
            // 80 turns that is 20 arrivals and 20 losses, so the island neither fills up nor runs
            // empty.
            if (turn % 4 == 0) {
                host.Find<Game::ModelBuilder>()->CreateVillager(clan);
            } else if (turn % 4 == 1) {
                const bool dies = dice.Value() < 0.5f;
                deaths += dies;
                // Somebody who departs needs a place to walk to, while the dead stay where they
                // are.
                if (!dies) villager->SetTargetPosition({22, 0, -26});
                // The status is set before the removal, because it tells the devices how to show
                // the loss.
                villager->SetLivingStatus(dies ? VillagerLivingStatus::Dead
                                               : VillagerLivingStatus::Departed);
                villagers.Remove(villager);
            } else {
                host.Find<Clans::HostClansController>()->RelocateVillager(clan, villager->Id());
            }
        });
        // In about half of the turns no time passes, so the next change comes before the last one
        // has been shown.
        island.StepSeconds(dice.Value() < 0.5f ? 0 : dice.Range(0.f, 2.f));
        // Five and four share no factor, so the checks fall on each kind of turn: turn 0 is an
        // arrival, 5 a loss, and 10 and 15 are moves.
        if (turn % 5 == 0) {
            ASSERT_THAT(island.FindMismatches(), testing::IsEmpty()) << turn;
        }
    }

    // Lets those who are dying or departing finish, so that the counts below are final.
    island.StepSeconds(60);
    for (Device& device : island.Devices()) {
        EXPECT_EQ(island.CountShown(device, "Gravestone"), deaths);
        EXPECT_EQ(island.CountShown(device, "TouchTarget"), std::ssize(villagers.Entities()));
        for (const auto& villager : villagers.Entities())
            EXPECT_EQ(island.View(device, villager->Id()).Clan(), villager->Clan());
    }

    // A view without a villager behind it, to prove that `FindMismatches` can find something and
    // its empty answers mean something.
    host.Do([&] {
        host.Find<Villagers::CharacterViewRepository>()->SpawnVillager(ClanType::Admins, -1);
    });
    EXPECT_THAT(island.FindMismatches(), testing::SizeIs(1)) << "a view too many is noticed";
}

TEST(IslandLife, AViewKeepsNothingOfItsLastUse) {
    QuietIsland island;
    Device& device = island.Host();
    const Runtime::Scope scope(device.GetRuntime());
    auto& pool = *device.Find<Villagers::CharacterViewRepository>();
    // The view is now given a bit of everything that could stick to it: a state, a flag, a prop, a
    // speed and a walk.
    VillagerView& view = pool.SpawnVillager(ClanType::Admins, -1);
    view.OnVillagerStateChanged(VillagerState::Asleep);
    view.AnimationPlayer().SetAnimationStatus(Flag::Boat, true);
    view.PropAnimator().SetPropEnabled(Props::VillagerProp::Tree, true);
    view.Navigation().SetSpeedModifier(3);
    view.Navigation().GoToPoint({20, 0, -16});
    island.StepSeconds(1);

    pool.DespawnWithId(-1);
    // The pool has to hand out the very same view, now for another clan, or the checks below would
    // look at a fresh one and prove nothing.
    ASSERT_EQ(&pool.SpawnVillager(ClanType::Vertis, -2), &view);
    island.StepSeconds(0.1f);
    EXPECT_THAT(DoingsOf(view), testing::IsEmpty());
    EXPECT_EQ(view.Navigation().SpeedModifier(), 1);
    EXPECT_EQ(island.CountShown(view.Owner(), "Bubble"), 0);
    EXPECT_EQ(island.CountShown(device, "RelocationArc"), 0);
}

TEST(IslandLife, AWalkerThatGetsNowhereIsNoticedAtTheFirstCheckOfEachLife) {
    // 121 frames and a little more, by which time the first check of a walk must have happened.
    constexpr float FIRST_CHECK = 121 * Table::FRAME + 0.1f;
    QuietIsland island;
    Device& device = island.Host();
    const Runtime::Scope scope(device.GetRuntime());
    auto& pool = *device.Find<Villagers::CharacterViewRepository>();
    for (const ClanType clan : {ClanType::Admins, ClanType::Novatars}) {
        VillagerView& view = pool.SpawnVillager(clan, -1);
        const auto& agent = view.Owner().RequireComponent<NavMeshAgent>();
        const float radius = agent.Radius;
        // A speed of zero with a goal far off: the person is walking by its orders but gets
        // nowhere.
        view.Navigation().SetSpeedModifier(0);
        view.Navigation().GoToPoint({20, 0, -16});
        island.StepSeconds(FIRST_CHECK);
        // The smaller radius is the sign that the check has noticed. It is compared with the
        // radius at the start of this life, not of the first.
        EXPECT_LT(agent.Radius, radius) << EnumName(clan);
        pool.DespawnWithId(-1);
        // A while in the pool, where the view rests at the pool's own spot.
        island.StepSeconds(1);
    }
}

TEST(IslandLife, ALoopingSoundGivesUpItsPlaceWhenItsWorkOrStateEnds) {
    QuietIsland island;
    Device& device = island.Host();
    const Runtime::Scope scope(device.GetRuntime());
    // The ids of a clan's people whose looping sound is playing now. Sounds that play once are
    // left out.
    const auto heard = [&](ClanType clan) {
        std::vector<int> ids;
        for (const auto& view : device.Find<Villagers::VillagersViewStorage>()->Entities()) {
            const AudioSource& source = view->AudioRelay().Source();
            if (view->Clan() == clan && source.IsPlaying() && source.Loops)
                ids.push_back(view->Id());
        }
        return ids;
    };

    // Only one scythe may be heard at a time.
    for (int turn = 0; turn < 2; ++turn) {
        // The second turn succeeds only if the first mower has given its place back, since
        // otherwise no scythe could start again.
        island.StepUntil("a scythe", [&] { return heard(ClanType::Vertis).size() == 1; });
        const int mower = heard(ClanType::Vertis).front();
        island.Entity(mower)->SetState(VillagerState::Move);
        // No time passes between the change of state and this check, so the sound has to stop at
        // once.
        EXPECT_THAT(heard(ClanType::Vertis), testing::IsEmpty());
    }

    // And two snores.
    const auto setState = [&](int index, VillagerState state) {
        island.Entity(island.VillagerOf(ClanType::Globos, index))->SetState(state);
    };
    for (const int index : {0, 1, 2}) setState(index, VillagerState::Asleep);
    EXPECT_THAT(heard(ClanType::Globos), testing::SizeIs(2));
    // The first sleeper wakes and the fourth falls asleep, in this order, because the place has to
    // be free first. The third one, who got none before, doesn't move up, so the second and the
    // fourth are heard.
    setState(0, VillagerState::Move);
    setState(3, VillagerState::Asleep);
    EXPECT_THAT(heard(ClanType::Globos),
                testing::UnorderedElementsAre(island.VillagerOf(ClanType::Globos, 1),
                                              island.VillagerOf(ClanType::Globos, 3)));
}

TEST(IslandLife, TheWallRisesAndTheAnimalsJoinTheClansOnEveryDevice) {
    QuietIsland island({.Players = 2, .Spectators = 1});
    // The colors in the storage's order, which the check at the end relies on.
    const auto coats = [](Device& device) {
        std::vector<Color> colors;
        for (const auto& animal : device.Find<Animals::AnimalsStorage>()->GetAnimalsOfType(
                 {Animals::AnimalType::Farm, Animals::AnimalType::Cats})) {
            colors.push_back(device.Do([&] { return animal->GetColor(); }));
        }
        return colors;
    };
    EXPECT_EQ(island.CountShown(island.Host(), "BorderWall"), 0);

    // The votes are entered as passed straight on the host, without a voting, and have to reach
    // the other devices from there.
    auto& passed = island.Host().Find<Votes::VotesStorage>()->Value()->ActiveVotes();
    island.Host().Do([&] {
        passed.Add(Votes::VoteSubject::BORDER_WALL_VOTE_ID);
        passed.Add(Votes::VoteSubject::HUMAN_RIGHTS_FOR_ANIMALS_VOTE_ID);
    });
    island.StepSeconds(1);
    for (Device& device : island.Devices()) {
        EXPECT_EQ(island.CountShown(device, "BorderWall"), 1);
        // Loaded inside `Do`, because `Use` finds the assets through the runtime that is current
        // there.
        const auto visuals = device.Do(
            [] { return Use<Assets>().Load<ClanVisualSettingsRepository>("settings/clans"); });
        const std::vector<Color> colors = coats(device);
        // With a single animal the turn from one clan to the next could not be seen.
        ASSERT_GE(colors.size(), 2u);
        // The animals go round the clans in order. With five clans, the one at index 6 wears the
        // color of the clan at index 1.
        for (int i = 0; i < std::ssize(colors); ++i)
            EXPECT_EQ(
                colors[i],
                (*visuals)[ClanSettings::PlayableClans[i % ClanSettings::Count]].ForegroundColor);
    }
}

} // namespace
} // namespace Vornhal::Playtest
