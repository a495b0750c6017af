/*
 * Gathers the villagers in a ring, lets them clap and sends them back to their own states. Run
 * starts a Join routine for each view and waits on _onTheirWay, which those routines raise when
 * they set out and lower on arrival. The wait needs them to have raised it before its first check.
 * After the clapping, Run stops the routines and only then dismisses the villagers.
 */
#include "Island/Navigation/AnimationPlayers.h"
#include "Island/Villagers/VillagerAnimator.h"
#include "Rules/Villagers/VillagersStorage.h"
#include "Stories/Units/Units.h"

namespace Vornhal::SkripUnits {
namespace {

// The largest turn in one frame, not in one second.
constexpr float VILLAGER_ROTATE_SPEED = 1;
constexpr float ROTATE_ACCEPT_MARGIN = 2;
constexpr float ASSEMBLY_TIMEOUT = 10;

/// Every villager takes a place on a circle and claps towards its centre. Afterwards all go back
/// to what they were doing, also those who never got there.
struct DemandForEqualIncome final : Unit {
    Input<Place> Center{this, "CenterOfTheCircle"};
    Input<float> CircleRadius{this, "CircleRadius", 3};
    Input<float> SpeedModifier{this, "SpeedModifier", 2};
    Input<float> ClappingTime{this, "ClappingTime", 2};
    Service<const VillagersViewStorage> Views{this};
    Service<const Villagers::VillagersStorage> Entities{this};
    Service<GamePause> Pause{this};

    Routine Run() override {
        const std::vector<Ref<VillagerView>> villagers = Views->Entities();
        std::vector<RoutineHandle> walks;
        for (int i = 0; const auto& villager : villagers) {
            // Four villagers get 0, a quarter, a half and three quarters of the full turn. Without
            // villagers the loop does not run, so there is no division by zero.
            const float angle = 2 * Math::PI * i++ / villagers.size();
            const Vector3 offset(std::cos(angle), 0, std::sin(angle));
            walks.push_back(Machine().StartRoutine(
                Join(*villager, Center()->Position() + CircleRadius() * offset)));
        }
        WaitUntilWithTimeout assembly([this] { return _onTheirWay == 0; }, ASSEMBLY_TIMEOUT,
                                      *Pause);
        co_await assembly;
        WaitForSecondsPausable clapping(ClappingTime(), *Pause);
        co_await clapping;

        // Anyone still walking or turning must be stopped before Dismiss, or Join would switch the
        // clapping on again afterwards.
        for (const RoutineHandle& walk : walks) walk.Stop();
        // Stopped walks never lower the counter. If two were left in it, the next Run would sit
        // out the whole assembly timeout.
        _onTheirWay = 0;
        // Asks for the views again, since villagers may have come or gone during the waits.
        for (const auto& villager : Views->Entities()) Dismiss(*villager);
    }

    Routine Join(VillagerView& villager, Vector3 place) {
        ++_onTheirWay;
        villager.GetVillagerAnimator().CancelCurrentAnimation();
        villager.Navigation().SetSpeedModifier(SpeedModifier());
        villager.Navigation().GoToPointIgnoringObstacles(place);
        while (villager.Navigation().IsWalking()) co_await NextFrame();

        // Lowered before the turn, so turning takes place within the clapping time.
        --_onTheirWay;
        villager.Navigation().SetSpeedModifier(1);
        villager.AnimationPlayer().SetAnimationStatus(VillagerAnimationType::Clap, true);
        SceneObject& body = villager.Owner();
        const Quaternion inwards = Math::LookRotation(Center()->Position() - body.Position());
        // From an angle of 90, 88 steps of 1 lead to 2, which ends the loop.
        while (Math::Angle(body.Rotation(), inwards) > ROTATE_ACCEPT_MARGIN) {
            body.SetRotation(Math::RotateTowards(body.Rotation(), inwards, VILLAGER_ROTATE_SPEED));
            co_await NextFrame();
        }
    }

    void Dismiss(VillagerView& villager) const {
        villager.AnimationPlayer().SetAnimationStatus(VillagerAnimationType::Clap, false);
        villager.Navigation().SetSpeedModifier(1);
        // Applying the entity's state again gives the view back the behaviour that Join cancelled.
        // A view without an entity only loses the clap and the speed.
        if (const auto entity = Entities->GetVillager(villager.Id()))
            villager.OnVillagerStateChanged(entity->State());
    }

    int _onTheirWay = 0;
};

} // namespace

void AddDemandForEqualIncome(UnitRegistry& units) {
    units.Add<DemandForEqualIncome>("Visuals", "Demand for equal income");
}

} // namespace Vornhal::SkripUnits
