#include "Engine/Rendering/LineStrip.h"

#include "Engine/Rendering/FrameView.h"

namespace Vornhal {
namespace {

/// The share of each repeat that is dash, not gap.
constexpr float DASH = 0.65f;

/// How far along the line each of its points lies, from 0 to 1; empty for a line of no length.
std::vector<float> Shares(const std::vector<Vector3>& points) {
    std::vector<float> shares{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        shares.push_back(shares.back() + glm::distance(points[i - 1], points[i]));
    }
    const float length = shares.back();
    if (length == 0) return {};
    for (float& share : shares) share /= length;
    return shares;
}

/// Everywhere that the line bends, changes colour, begins or ends, in order.
std::vector<float> Cuts(const LineRenderer& line, std::vector<float> cuts) {
    for (const auto& key : line.Colors().ColorKeys) cuts.push_back(key.Time);
    for (int dash = 0; dash < line.Dashes(); ++dash) {
        cuts.insert(cuts.end(), {dash / line.Dashes(), (dash + DASH) / line.Dashes()});
    }
    for (float& cut : cuts)
        cut = Math::Clamp01(std::min(std::max(cut, line.VisibleFrom()), line.VisibleTo()));
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

} // namespace

void AddLineStrip(FlatList& list, const LineRenderer& line, Vector3 eye) {
    const std::vector<Vector3>& points = line.Points();
    const std::vector<float> shares = Shares(points);
    if (shares.empty()) return;

    const auto sideAt = [&](std::size_t i) {
        const Vector3 heading = points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0];
        return Math::Normalized(glm::cross(heading, eye - points[i]));
    };
    // The two edges of the band at one share of its length.
    const auto edges = [&](float share, float colorShare) {
        const std::size_t next =
            std::lower_bound(shares.begin() + 1, shares.end() - 1, share) - shares.begin();
        const float t = Math::InverseLerp(shares[next - 1], shares[next], share);
        const Vector3 middle = Math::Lerp(points[next - 1], points[next], t);
        const Vector3 side =
            Math::Lerp(sideAt(next - 1), sideAt(next), t) * line.WidthAt(share) / 2.f;
        const Vector4 tint = Premultiplied(line.Colors().Evaluate(colorShare));
        return std::array<FlatList::Vertex, 2>{
            {{middle - side, {}, tint}, {middle + side, {}, tint}}};
    };

    const std::vector<float> cuts = Cuts(line, shares);
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const float middle = (cuts[i - 1] + cuts[i]) / 2;
        if (Math::Repeat(middle * line.Dashes(), 1) > DASH) continue;
        const bool isFixed = line.Colors().IsFixed;
        const auto from = edges(cuts[i - 1], isFixed ? middle : cuts[i - 1]);
        const auto to = edges(cuts[i], isFixed ? middle : cuts[i]);
        list.AddQuad({from[0], from[1], to[1], to[0]});
    }
}

} // namespace Vornhal
