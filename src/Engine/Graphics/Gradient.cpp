/*
 * Builds a gradient from data and samples it, colour and opacity apart. `FromData` goes through a
 * map, which sorts the keys by time, as the binary search in `Sample` needs. `Evaluate` then
 * replaces the colour's own alpha with the one from the alpha keys.
 */
#include "Engine/Graphics/Gradient.h"

namespace Vornhal {
namespace {

template <class T>
T Sample(const std::vector<Gradient::Key<T>>& keys, float time, bool isFixed,
         T (*lerp)(T, T, float)) {
    // Finds the first key at or after `time`; `keys` must not be empty. Times outside the keys
    // take the value at the nearer end.
    const auto next = std::ranges::lower_bound(keys, time, {}, &Gradient::Key<T>::Time);
    if (next == keys.end()) return keys.back().Value;
    if (next == keys.begin() || isFixed) return next->Value;
    const auto last = std::prev(next);
    return lerp(last->Value, next->Value, Math::InverseLerp(last->Time, next->Time, time));
}

} // namespace

Gradient Gradient::FromData(const DataNode& node, const ReadContext& context) {
    std::map<float, Color> keys;
    if (node.IsMap()) {
        keys = Read<std::map<float, Color>>(node, context);
    } else {
        const auto colors = Read<std::vector<Color>>(node, context);
        // Three colours land at 0, 0.5 and 1; the `max` keeps a lone colour from dividing 0 by 0.
        for (std::size_t i = 0; i < colors.size(); ++i)
            keys[i / std::max(colors.size() - 1.f, 1.f)] = colors[i];
    }

    Gradient gradient;
    for (const auto& [time, color] : keys) {
        gradient.ColorKeys.push_back({time, color});
        gradient.AlphaKeys.push_back({time, color.A});
    }
    return gradient;
}

Color Gradient::Evaluate(float time) const {
    const Color color =
        ColorKeys.empty() ? Color::WHITE : Sample(ColorKeys, time, IsFixed, Color::Lerp);
    return color.WithAlpha(AlphaKeys.empty() ? 1
                                             : Sample<float>(AlphaKeys, time, IsFixed, std::lerp));
}

} // namespace Vornhal
