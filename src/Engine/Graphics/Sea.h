#pragma once

#include "Engine/Graphics/MeshRenderer.h"

namespace Vornhal {

/// Water at its object's height, out to the horizon. It is shallow and foams round the models
/// named as its shores.
class Sea final : public Listed<Sea, Renderer> {
public:
    /// The shore map is a square round the object.
    static constexpr int SHORE_MAP_PIXELS = 256;
    static constexpr float SHORE_MAP_SIZE = 150;

    static void Describe(Type<Sea>& type);

    /// Row by row along z, each pixel's distance from a shore, with 255 for deep water.
    std::vector<std::uint8_t> MapShore() const;

    Color Shallow = Color::Hex(0x62e3d5);
    Color Deep = Color::Hex(0x1e8fcf);
    Color Foam = Color::WHITE;
    float WaveHeight = 0.1f;

private:
    std::vector<Ref<MeshRenderer>> _shores;
    /// How far out from a shore the water turns deep.
    float _shallowsWidth = 12;
};

/// The colours above the horizon, into which the sea fades too.
class Sky final : public Listed<Sky, Renderer> {
public:
    static void Describe(Type<Sky>& type);

    Color Horizon = Color::Hex(0xd4f0f7);
    Color Zenith = Color::Hex(0x4aa3e8);
};

} // namespace Vornhal
