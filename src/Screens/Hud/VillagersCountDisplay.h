/*
 * Declares the HUD counter of one clan's villagers: a text with an icon, and a routine for the
 * ping with its own curve, time and job id. LoadClan names the clan and its looks, while Follow
 * takes the entity itself, so the two can happen at different times.
 */
#pragma once

#include "Common/Clans/ClanVisualSettings.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Text.h"
#include "Foundation/Loop/CoroutineDispatcher.h"
#include "Rules/Clans/ClansStorage.h"

namespace Vornhal::Abilities {

/// How many villagers the local clan has. It pings when that changes.
class VillagersCountDisplay final : public Component {
public:
    static void Describe(Type<VillagersCountDisplay>& type);

    /// The clan's entity may arrive later.
    void LoadClan(ClanType clan, const ClanVisualSettings& looks);

private:
    void Initialize(const Clans::ClansStorage& clans, CoroutineDispatcher& dispatcher);
    void Follow(const Clans::ClanEntity& clan);
    void OnCountChanged(int count);
    Routine Ping();

    Ref<Text> _text;
    Ref<Graphic> _iconImage, _shineImage;
    Ref<SceneObject> _animationParent;
    float _animationTime = 0;
    AnimationCurve _animationCurve;
    Vector3 _pingSizePeak{2};

    // Starts null because the storage comes in through Initialize and not through a constructor.
    const Clans::ClansStorage* _clans = nullptr;
    Ref<CoroutineDispatcher> _dispatcher;
    Color _clanColor;
    JobId _animationId = 0;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Abilities
