#pragma once

#include <vector>

#include "Engine/Data/Reader.h"

namespace Vornhal {

/// Colours and opacities over 0..1, each by ascending time. Without keys it is opaque white. A file
/// gives a list of colours with their opacity, evenly spaced, or a map from times to them.
struct Gradient {
    template <class T>
    struct Key {
        float Time;
        T Value;
    };

    static Gradient FromData(const DataNode& node, const ReadContext& context);

    Color Evaluate(float time) const;

    std::vector<Key<Color>> ColorKeys;
    std::vector<Key<float>> AlphaKeys;
    /// Instead of blending, each key holds from the one before it up to its own time.
    bool IsFixed = false;
};

} // namespace Vornhal
