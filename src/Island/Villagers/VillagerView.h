#pragma once

#include "Foundation/Pause/GamePause.h"
#include "Foundation/Presentation/Command.h"
#include "Foundation/Storage/EntitiesStorage.h"
#include "Island/Characters/CharacterBodyDisplay.h"
#include "Island/Props/VillagerPropAnimator.h"
#include "Island/Villagers/VillagerAnimator.h"
#include "Island/Villagers/VillagerAudioRelay.h"
#include "Rules/Abilities/Payloads.h"

namespace Vornhal {

namespace Abilities {
class AbilitiesController;
class RelocateAnimationPool;
} // namespace Abilities

namespace Villagers {

class VillagerEmoteView;
class VillagerInput;

/// One person on this device's island: a villager, whose presenter tells it of every change, or a
/// character that a story has brought.
class VillagerView final : public Component, public Characters::INavigationProvider {
public:
    static constexpr float VILLAGER_DISAPPEAR_TIME = 15;

    static void Describe(Type<VillagerView>& type);

    /// As it leaves the pool. A character that is no villager has the clan `None`.
    void Initialise(ClanType clan, int id);

    /// As it returns to the pool: forgets everything of this use.
    void Reset();

    int Id() const { return _id; }
    bool IsMale() const { return _isMale; }
    ClanType Clan() const { return _clan; }
    VillagerTask CurrentTask() const { return _currentTask; }
    BodyType Body() const { return _bodyDisplay->Body(); }
    void SetBody(BodyType body) { _bodyDisplay->SetBody(body); }

    Characters::NavMeshNavigation& Navigation() const override { return *_navigation; }
    Characters::CharacterAnimationPlayer& AnimationPlayer() const { return *_animationPlayer; }
    VillagerAnimator& GetVillagerAnimator() const { return *_animator; }
    Props::VillagerPropAnimator& PropAnimator() const { return *_propAnimator; }
    VillagerAudioRelay& AudioRelay() const { return *_audioRelay; }

    void SetClan(ClanType clan);
    void RelocateTo(ClanType clan);
    void SetCurrentTask(VillagerTask task);
    void SetMood(VillagerMood mood);
    void OnVoteInfluenceChanged(int influence);
    void OnVillagerStateChanged(VillagerState state);
    void OnTargetPositionChanged(Vector3 position);
    void OnRotationChanged(Vector2 lookAt);
    void OnSkinChanged(bool isAlternative) { _bodyDisplay->SetAlternativeSkin(isAlternative); }
    void OnCanDragChanged(bool canDrag);

    /// Takes the villager out of the players' reach, and shows its death or its departure.
    void OnLivingStatusChanged(VillagerLivingStatus status, std::function<void()> onFinished);

    /// What a tap and a drop do. Only a living villager has them.
    Ref<Command<Abilities::Payload>> MotivateCommand;
    Ref<Command<Abilities::Payload>> RelocateCommand;

private:
    void Init(ScaleAnimationHelper& scaling, Abilities::RelocateAnimationPool& relocations,
              Abilities::AbilitiesController& abilities, GamePause& pause);
    void ListenToInput(Abilities::AbilitiesController& abilities);
    void ShowClan(ClanType clan);
    Routine PlayClanChangeEffect();
    Routine Relocate(ClanType clan);
    Routine Die(std::function<void()> onFinished);
    Routine Depart(std::function<void()> onFinished);

    Ref<VillagerEmoteView> _emoteView;
    Ref<SceneObject> _clanChangeEffect;

    Characters::CharacterBodyDisplay* _bodyDisplay = nullptr;
    Characters::NavMeshNavigation* _navigation = nullptr;
    Characters::CharacterAnimationPlayer* _animationPlayer = nullptr;
    VillagerAnimator* _animator = nullptr;
    Props::VillagerPropAnimator* _propAnimator = nullptr;
    VillagerAudioRelay* _audioRelay = nullptr;
    VillagerInput* _input = nullptr;
    ScaleAnimationHelper* _scaling = nullptr;
    Abilities::RelocateAnimationPool* _relocations = nullptr;
    GamePause* _pause = nullptr;

    int _id = 0;
    bool _isMale = false;
    ClanType _clan = ClanType::None;
    bool _isRelocating = false;
    VillagerTask _currentTask = VillagerTask::Main;
    VillagerMood _currentMood = VillagerMood::Normal;
    std::optional<Vector3> _targetPosition;
    Subscriptions _pausing;
};

/// The views of the living villagers.
class VillagersViewStorage final : public EntitiesStorage<Ref<VillagerView>> {
public:
    /// Null for an id that has no view.
    VillagerView* GetView(int id) const;
};

/// The views of the other people that this device has spawned.
class CharactersStorage final : public EntitiesStorage<Ref<VillagerView>> {};

} // namespace Villagers

} // namespace Vornhal
