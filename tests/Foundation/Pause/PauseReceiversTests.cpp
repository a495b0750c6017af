/*
 * Plays one clip through timelines and an animator, pauses and resumes the game, then reads the
 * result from each object's height. The clip climbs one unit per second, so the height tells how
 * many seconds an object has really played. The types are registered first because the scene text
 * names them.
 */
#include "Foundation/Pause/PauseReceivers.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SequencePlayer.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

TEST(PauseReceivers, TwoPausesAndOneResumeRestartOnlyWhatWasRunning) {
    TestRuntime runtime;
    Use<TypeRegistry>()
        .Add<Animator, SequencePlayer, AnimatorPauseReceiver, TimelinePauseReceiver>();
    Use<Assets>().Define("clips/rise", "tracks: { position: { ease: Linear, 0: 0, 10: 10 } }");
    Scene& scene = runtime.LoadScene(R"(
        children:
          - components: [SequencePlayer: { clip: rise }, TimelinePauseReceiver]
          - components: [Animator: { controller: { blend: 0, states: [clip: rise] } }, AnimatorPauseReceiver]
          - components: [SequencePlayer: { clip: rise, autoPlay: false }, TimelinePauseReceiver]
          - components: [SequencePlayer: { clip: rise }, TimelinePauseReceiver])",
                                     [](Container& container) {
                                         container.Bind<UpdateLoopManager>();
                                         container.Bind<LateUpdateLoopManager>();
                                         container.Bind<GamePause>();
                                     });
    auto& pause = scene.Services().Resolve<GamePause>();
    const auto& objects = scene.Root().Children();

    runtime.StepSeconds(1);
    pause.Pause();
    pause.Pause();
    // This object goes while it is paused, so Unpause has to cope with a receiver that has left in
    // the meantime.
    objects[3]->Destroy();
    runtime.StepSeconds(1);
    pause.Unpause();
    runtime.StepSeconds(1);

    // Of three seconds the middle one is paused: 1 + 0 + 1 = 2. Pauses are not counted, or the
    // single Unpause would leave the height at 1.
    EXPECT_NEAR(objects[0]->Position().y, 2, 0.01);
    EXPECT_NEAR(objects[1]->Position().y, 2, 0.01);
    EXPECT_EQ(objects[2]->Position().y, 0);
}

} // namespace
} // namespace Vornhal
