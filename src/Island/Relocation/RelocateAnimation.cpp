/*
 * Shows a move between two clans as an arc that draws itself from the old spawn point to the new
 * one and then vanishes in the same direction. PlayAnimation lays out the points and colours
 * first, and then starts a routine that only changes what is visible. Line, arrow and icons are
 * shared by all runs, so one run should end before the next begins.
 */
#include "Island/Relocation/RelocateAnimation.h"

#include "Engine/Core/Time.h"

namespace Vornhal::Abilities {
namespace {

constexpr float ARROW_LENGTH = 1.5f;
constexpr float SECONDS_BEFORE_ARC = 0.2f;

void Open(Animator& icon, Vector3 position) {
    icon.Owner().SetPosition(position);
    icon.Owner().SetActive(true);
    icon.SetTrigger("open");
}

} // namespace

void RelocateAnimation::Describe(Type<RelocateAnimation>& type) {
    type.Required("line", &RelocateAnimation::_line)
        .Required("arrow", &RelocateAnimation::_arrow)
        .Required("plusIcon", &RelocateAnimation::_plusIcon)
        .Required("minusIcon", &RelocateAnimation::_minusIcon)
        .Required("visuals", &RelocateAnimation::_visuals)
        .Required("yPosCurve", &RelocateAnimation::_yPosCurve)
        .Required("maxYPos", &RelocateAnimation::_maxYPos)
        .Required("sampleFrequency", &RelocateAnimation::_sampleFrequency)
        .Required("visibilityCurve", &RelocateAnimation::_visibilityCurve)
        .Required("appearTime", &RelocateAnimation::_appearTime)
        .Required("stayTime", &RelocateAnimation::_stayTime)
        .Field("spawnPointOffset", &RelocateAnimation::_spawnPointOffset)
        .Field("tilingReferenceDistance", &RelocateAnimation::_tilingReferenceDistance)
        .Field("defaultTiling", &RelocateAnimation::_defaultTiling)
        .Inject(&RelocateAnimation::Inject);
}

void RelocateAnimation::PlayAnimation(ClanType from, ClanType to,
                                      std::function<void()> onFinished) {
    // A clan without a spawn point throws here, before anything has been changed or started.
    const Vector3 start = _spawnPoints->GetSpawnForClan(from);
    const Vector3 end = _spawnPoints->GetSpawnForClan(to);
    // The offset lifts or shifts the arc alone; the icons open at the spawn points themselves.
    LayArc(start + _spawnPointOffset, end + _spawnPointOffset);
    Paint(from, to);
    StartRoutine(Play(start, end, std::move(onFinished)));
}

void RelocateAnimation::LayArc(Vector3 from, Vector3 to) {
    const float distance = glm::distance(from, to);
    // Despite its name, the frequency is a spacing: a distance of 10 at 0.5 gives 20 steps. At
    // least 2 are needed, because the heading below is taken from the last two points.
    const int count = std::max(Math::RoundToInt(distance / _sampleFrequency), 2);
    std::vector<Vector3> points{from};
    // Stops one step short of the end, where the arrow takes over: with 20 steps the last point
    // lies at 0.95 of the way.
    for (int i = 1; i < count; ++i) {
        const float t = float(i) / count;
        points.push_back(Math::Lerp(from, to, t));
        // Replaces the interpolated height, so the arc is measured from the start's height even if
        // the end lies higher or lower.
        points.back().y = from.y + _maxYPos * _yPosCurve.Evaluate(t);
    }
    const Vector3 heading = Math::Normalized(points.back() - points[count - 2]);
    _arrow->SetPoints({points.back(), points.back() + heading * ARROW_LENGTH});
    _line->SetPoints(std::move(points));
    // Dashes grow with the distance and so keep their length: a tiling of 4 at reference distance
    // 5 becomes 8 at distance 10.
    _line->SetDashes(distance * _defaultTiling / _tilingReferenceDistance);
}

void RelocateAnimation::Paint(ClanType from, ClanType to) {
    const Color oldColor = (*_visuals)[from].TextColor;
    const Color newColor = (*_visuals)[to].TextColor;
    _line->SetColors({.ColorKeys = {{0.5f, oldColor}, {1, newColor}}, .IsFixed = true});
    _arrow->SetColors({.ColorKeys = {{1, newColor}}, .IsFixed = true});
}

// The points are taken by value, since the routine goes on after PlayAnimation has returned.
// onFinished is called unchecked and must not be empty.
Routine RelocateAnimation::Play(Vector3 from, Vector3 to, std::function<void()> onFinished) {
    _line->SetVisibleFrom(0);
    _line->SetVisibleTo(0);
    // A run ends with the arrow and the plus icon still showing, so they are hidden before the
    // next.
    _arrow->SetEnabled(false);
    _plusIcon->Owner().SetActive(false);
    Open(*_minusIcon, from);
    co_await WaitForSeconds(SECONDS_BEFORE_ARC);
    co_await Sweep(&LineRenderer::SetVisibleTo);

    _arrow->SetEnabled(true);
    _minusIcon->Owner().SetActive(false);
    Open(*_plusIcon, to);
    co_await WaitForSeconds(_stayTime);
    // Moving the start of the visible part towards the end wipes the line out from the old clan's
    // side.
    co_await Sweep(&LineRenderer::SetVisibleFrom);
    onFinished();
}

Routine RelocateAnimation::Sweep(void (LineRenderer::*setShare)(float)) {
    for (float elapsed = 0; elapsed < _appearTime;) {
        // Time is added before the curve is read, so the last step reads it at 1 or slightly
        // beyond. With 1 second and frames of 0.4 it is read at 0.4, 0.8 and 1.2.
        elapsed += Time::Delta();
        std::invoke(setShare, *_line, _visibilityCurve.Evaluate(elapsed / _appearTime));
        co_await NextFrame();
    }
}

} // namespace Vornhal::Abilities
