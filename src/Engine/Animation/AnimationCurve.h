#pragma once

#include "Engine/Data/Reader.h"

namespace Vornhal {

/// How a value gets from one key to the next.
enum class Ease {
    /// Flows through the keys without overshooting them, and slows into every turning point.
    Smooth,
    Linear,
    /// Holds each key until the next.
    Step,
};

/// Up to four numbers that change over time.
class Keyframes {
public:
    struct Key {
        float Time;
        Vector4 Value;
        Vector4 Slope{0};
    };

    Keyframes() = default;

    /// The keys are in order of time. With `isCycle` the last flows on into the first.
    Keyframes(std::vector<Key> keys, Ease ease, bool isCycle);

    /// Before the first key and after the last, that key's value.
    Vector4 Sample(float time) const;
    float Duration() const { return _keys.empty() ? 0 : _keys.back().Time; }

private:
    std::vector<Key> _keys;
    Ease _ease = Ease::Smooth;
};

/// One number as a function of another. Written as keys, `{0: 0, 0.7: 1.1, 1: 1}`, with an optional
/// `ease` among them. By default, the straight line from (0, 0) to (1, 1).
class AnimationCurve {
public:
    AnimationCurve() : AnimationCurve({{0, 0}, {1, 1}}, Ease::Linear) {}
    explicit AnimationCurve(const std::vector<Vector2>& points, Ease ease = Ease::Smooth);

    static AnimationCurve FromData(const DataNode& node, const ReadContext& context);

    float Evaluate(float time) const { return _keys.Sample(time).x; }
    float Duration() const { return _keys.Duration(); }

private:
    Keyframes _keys;
};

/// The entries of a map of keys, without its `ease`. Times that do not ascend are a mistake.
std::vector<std::pair<float, DataNode>> ReadTimedValues(const DataNode& node,
                                                        const ReadContext& context);

} // namespace Vornhal
