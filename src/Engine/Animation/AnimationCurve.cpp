/*
 * Interpolates up to four numbers between timed keys. The Keyframes constructor works out each
 * slope once from the neighbouring keys; Sample then finds the pair around a time and blends it as
 * the ease asks. AnimationCurve uses the same keys for a single number. ReadTimedValues enforces
 * the rising times that the search and the slope divisions rely on.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <glm/gtx/spline.hpp>

namespace Vornhal {
namespace {

using Key = Keyframes::Key;

Vector4 SlopeBetween(const Key& from, const Key& to) {
    return (to.Value - from.Value) / (to.Time - from.Time);
}

/// The harmonic mean, which is zero at a turning point and never overshoots.
Vector4 SlopeThrough(Vector4 before, Vector4 after) {
    Vector4 slope(0);
    for (int i = 0; i < 4; ++i) {
        // Slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5, nearer the flatter one than their mean of 2.
        // Where the signs differ or one is zero the slope stays 0, which also keeps the divisor
        // from being zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

} // namespace

Keyframes::Keyframes(std::vector<Key> keys, Ease ease, bool isCycle)
    : _keys(std::move(keys)), _ease(ease) {
    // Written as i + 1 < size because size - 1 would wrap for an empty list. The first and last
    // keys keep slope 0 unless the keys form a cycle.
    for (std::size_t i = 1; i + 1 < _keys.size(); ++i) {
        _keys[i].Slope = SlopeThrough(SlopeBetween(_keys[i - 1], _keys[i]),
                                      SlopeBetween(_keys[i], _keys[i + 1]));
    }
    // Both ends get one slope, taken from the last and the first segment, so that the speed does
    // not jump when the time wraps.
    if (isCycle && _keys.size() > 1) {
        _keys.front().Slope = _keys.back().Slope = SlopeThrough(
            SlopeBetween(_keys[_keys.size() - 2], _keys.back()), SlopeBetween(_keys[0], _keys[1]));
    }
}

Vector4 Keyframes::Sample(float time) const {
    if (_keys.empty()) return Vector4(0);
    // Finds the first key later than the time, so a time exactly on a key starts from that key.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) return next->Value;
    const Key& from = *(next - 1);
    if (next == _keys.end() || _ease == Ease::Step) return from.Value;

    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    if (_ease == Ease::Linear) return glm::mix(from.Value, next->Value, t);
    // Slopes are per unit of time, but hermite runs from 0 to 1, hence the factor: a slope of 2
    // over a span of 0.5 becomes 1.
    return glm::hermite(from.Value, from.Slope * span, next->Value, next->Slope * span, t);
}

AnimationCurve::AnimationCurve(const std::vector<Vector2>& points, Ease ease) {
    std::vector<Key> keys;
    keys.reserve(points.size());
    for (const Vector2& point : points) keys.push_back({point.x, Vector4(point.y)});
    _keys = Keyframes(std::move(keys), ease, false);
}

AnimationCurve AnimationCurve::FromData(const DataNode& node, const ReadContext& context) {
    std::vector<Vector2> points;
    for (const auto& [time, value] : ReadTimedValues(node, context)) {
        points.emplace_back(time, Read<float>(value, context));
    }
    return AnimationCurve(points, ReadOr(node, "ease", Ease::Smooth, context));
}

std::vector<std::pair<float, DataNode>> ReadTimedValues(const DataNode& node,
                                                        const ReadContext& context) {
    std::vector<std::pair<float, DataNode>> values;
    for (const DataNode::Entry& entry : node.Entries()) {
        if (entry.Name() == "ease") continue;
        const float time = Read<float>(entry.Key, context);
        // Equal times are refused too, since SlopeBetween would divide by zero.
        if (!values.empty() && time <= values.back().first) entry.Key.Fail("times must ascend");
        values.emplace_back(time, entry.Value);
    }
    if (values.empty()) node.Fail("expected at least one key");
    return values;
}

} // namespace Vornhal
