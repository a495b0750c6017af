#include "Engine/Graphics/Sea.h"

namespace Vornhal {
namespace {

constexpr int PIXELS = Sea::SHORE_MAP_PIXELS;
constexpr float PIXEL_SIZE = Sea::SHORE_MAP_SIZE / PIXELS;

/// Points along the line on which a triangle cuts the water, in pixels of the map.
std::vector<Vector2> Waterline(const Triangle& triangle, Vector3 sea) {
    std::vector<Vector2> points;
    for (int i = 0; i < 3; ++i) {
        const Vector3 from = triangle[i] - sea, to = triangle[(i + 1) % 3] - sea;
        if ((from.y > 0) == (to.y > 0)) continue;
        const Vector3 cut = glm::mix(from, to, from.y / (from.y - to.y));
        points.push_back(Vector2(cut.x, cut.z) / PIXEL_SIZE + (PIXELS - 1) / 2.f);
    }
    if (points.empty()) return points;
    const float steps = std::ceil(2 * glm::distance(points[0], points[1]));
    for (float step = 1; step < steps; ++step)
        points.push_back(glm::mix(points[0], points[1], step / steps));
    return points;
}

/// For each pixel, the nearest point of a waterline that is known so far.
class NearestPoints {
public:
    Vector2 At(glm::ivec2 pixel) const { return _points[pixel.y * PIXELS + pixel.x]; }

    void Offer(glm::ivec2 pixel, Vector2 point) {
        if (pixel != glm::clamp(pixel, 0, PIXELS - 1)) return;
        Vector2& known = _points[pixel.y * PIXELS + pixel.x];
        const Vector2 toKnown = known - Vector2(pixel), toPoint = point - Vector2(pixel);
        if (glm::dot(toPoint, toPoint) < glm::dot(toKnown, toKnown)) known = point;
    }

    /// Passes each pixel's point on to its neighbours, in one sweep forwards and one back.
    void Spread() {
        for (const int way : {1, -1}) {
            for (int i = 0; i < PIXELS * PIXELS; ++i) {
                const int index = way > 0 ? i : PIXELS * PIXELS - 1 - i;
                const glm::ivec2 pixel(index % PIXELS, index / PIXELS);
                for (const glm::ivec2& step : {glm::ivec2(1, 0), {-1, 1}, {0, 1}, {1, 1}}) {
                    Offer(pixel + step * way, _points[index]);
                }
            }
        }
    }

private:
    std::vector<Vector2> _points = std::vector(PIXELS * PIXELS, Vector2(-PIXELS));
};

} // namespace

void Sea::Describe(Type<Sea>& type) {
    type.Field("shores", &Sea::_shores)
        .Field("shallowsWidth", &Sea::_shallowsWidth)
        .Field("shallow", &Sea::Shallow)
        .Field("deep", &Sea::Deep)
        .Field("foam", &Sea::Foam)
        .Field("waveHeight", &Sea::WaveHeight);
}

std::vector<std::uint8_t> Sea::MapShore() const {
    NearestPoints nearest;
    for (const Ref<MeshRenderer>& shore : _shores) {
        for (const Triangle& triangle : shore->WorldTriangles()) {
            for (const Vector2& point : Waterline(triangle, Owner().Position())) {
                nearest.Offer(glm::round(point), point);
            }
        }
    }
    nearest.Spread();

    // The border stays deep, since all the water beyond it reads it.
    std::vector<std::uint8_t> map(PIXELS * PIXELS, 255);
    for (int y = 1; y < PIXELS - 1; ++y) {
        for (int x = 1; x < PIXELS - 1; ++x) {
            const float distance = glm::distance(nearest.At({x, y}), Vector2(x, y)) * PIXEL_SIZE;
            map[y * PIXELS + x] = 255 * Math::Clamp01(distance / _shallowsWidth);
        }
    }
    return map;
}

void Sky::Describe(Type<Sky>& type) {
    type.Field("horizon", &Sky::Horizon).Field("zenith", &Sky::Zenith);
}

} // namespace Vornhal
