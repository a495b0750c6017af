#pragma once

#include <span>

#include "Common/Clans/ClanType.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Panel.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace Vornhal::IslandResources {

/// One clan's resource, as a bar.
class ResourceBarView : public Component {
public:
    static void Describe(Type<ResourceBarView>& type);

    ClanType Clan() const { return _clan; }
    /// Within 0..100.
    float Score() const { return _score; }
    /// Takes its own clan's entry.
    void SetScore(std::span<const float> clanScores);

protected:
    virtual void SetScoreImpl(float /*fraction*/) {}

private:
    ClanType _clan = ClanType::Admins;
    Ref<Panel> _barFill;
    float _score = 0;
};

/// A bar of the HUD. It shows where the resource is heading, and warns when it runs low.
class TrendedResourceBarView final : public ResourceBarView {
public:
    static void Describe(Type<TrendedResourceBarView>& type);

    /// Takes its own clan's entry, in points a year.
    void SetTrend(std::span<const float> clanTrends);

private:
    void SetScoreImpl(float fraction) override;

    Ref<Slider> _barDetails;
    /// Shown when the resource is low, and when it is almost gone.
    Ref<SceneObject> _dangerZoneLook, _dangerZoneIndicator;
    Ref<SceneObject> _slowUp, _fastUp, _slowDown, _fastDown;
    Ref<Text> _scoreText;
};

/// A bar of the end screen, with the final figure.
class ScoreScreenResourceBarView final : public ResourceBarView {
public:
    static void Describe(Type<ScoreScreenResourceBarView>& type);

    void EnableCrown() { _crownIcon->SetActive(true); }

private:
    void SetScoreImpl(float) override { _text->SetText(std::to_string(Math::RoundToInt(Score()))); }

    Ref<Text> _text;
    Ref<SceneObject> _crownIcon;
};

/// The five bars of the HUD.
class ResourcesView final : public Component {
public:
    static void Describe(Type<ResourcesView>& type);

    void OnResourceChange(std::span<const float> resources);
    void OnTrendsChange(std::span<const float> trends);

private:
    std::vector<Ref<TrendedResourceBarView>> _resourceBars;
};

} // namespace Vornhal::IslandResources
