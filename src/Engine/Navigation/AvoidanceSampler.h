#pragma once

#include <array>

struct dtObstacleAvoidanceParams;

namespace Vornhal {

/// Chooses an agent's velocity round the others and the walls near it: the same samples, the same
/// sums and so the same choice as the crowd's own sampler. What stays the same from one sample to
/// the next is worked out once for each choice, which makes it about a third cheaper.
class AvoidanceSampler {
public:
    void Reset() { _circleCount = _segmentCount = 0; }
    /// Another agent, as a moving circle.
    void AddCircle(const float* position, float radius, const float* velocity,
                   const float* desiredVelocity);
    void AddSegment(const float* from, const float* to);

    /// Whether the desired velocity, if the agent took it now, would meet nobody and no wall within
    /// the horizon.
    bool IsClear(const float* position, float radius, const float* desiredVelocity, float horizon);

    /// Writes the velocity it chose into `chosen`.
    void Sample(const float* position, float radius, float mostSpeed, const float* velocity,
                const float* desiredVelocity, float* chosen,
                const dtObstacleAvoidanceParams& params);

private:
    static constexpr int MOST_CIRCLES = 6;
    static constexpr int MOST_SEGMENTS = 8;

    struct Circle {
        float Position[3], Velocity[3], DesiredVelocity[3];
        float Radius;
        /// Towards it, and the side to pass it on.
        float Towards[3], Side[3];
        /// From the agent to it, and its squared distance less the squared sum of the radii.
        float Offset[3];
        float Clearance;
    };

    struct Segment {
        float From[3], To[3];
        bool IsTouching;
        /// Along it, from its start to the agent, and the cross product of the two.
        float Along[3], Back[3];
        float Cross;
        /// Facing the agent, for one it touches.
        float Normal[3];
    };

    void Prepare(const float* position, float radius, const float* desiredVelocity);
    float Penalty(const float* candidate, const float* velocity, const float* desiredVelocity,
                  float leastPenalty) const;
    /// The soonest hit of a candidate within the horizon, or the horizon. It looks no further once
    /// it has found one sooner than `soonest`.
    float FirstHit(const float* candidate, const float* velocity, float soonest) const;

    std::array<Circle, MOST_CIRCLES> _circles{};
    std::array<Segment, MOST_SEGMENTS> _segments{};
    int _circleCount = 0;
    int _segmentCount = 0;
    // Of the choice being made.
    float _weightDesired = 0, _weightCurrent = 0, _weightSide = 0, _weightToi = 0;
    float _horizon = 1, _inverseHorizon = 1, _inverseMostSpeed = 0;
    /// The cosine and sine of the angle between samples of a ring, and of half that.
    int _divisions = 0;
    std::array<float, 2> _turn{}, _halfTurn{};
};

} // namespace Vornhal
