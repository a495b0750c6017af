/*
 * Picks a velocity for one member of a crowd, close to the one it wants yet clear of moving
 * circles and fixed wall segments. The obstacles are added first; then Sample searches rings of
 * candidate velocities, or IsClear tests a single one. Both begin with Prepare, which stores with
 * each obstacle what does not depend on the candidate, and FirstHit and Penalty read those values.
 * A query leaves the added obstacles in place.
 */
#include "Engine/Navigation/AvoidanceSampler.h"

#include <DetourCommon.h>
#include <DetourObstacleAvoidance.h>

#include <cfloat>
#include <cmath>

namespace Vornhal {
namespace {

// Every sum below is done as the crowd's sampler does it, in the same order, so that its choices
// come out the same to the last bit.
constexpr float PI = 3.14159265f;
// Compared with a squared speed, so it stands for a relative speed of 0.01.
constexpr float LEAST_SWEEP = 0.0001f;
constexpr float TOUCHING_DISTANCE = 0.01f;

// Leaves the height alone, and also a zero vector, which has no direction to keep.
void Normalize2D(float* vector) {
    float length = std::sqrt(vector[0] * vector[0] + vector[2] * vector[2]);
    if (length == 0) return;
    length = 1.0f / length;
    vector[0] *= length;
    vector[2] *= length;
}

// The two arrays must differ, as `vector[0]` is read again after `rotated[0]` is written.
void Rotate2D(float* rotated, const float* vector, float cosine, float sine) {
    rotated[0] = vector[0] * cosine - vector[2] * sine;
    rotated[2] = vector[0] * sine + vector[2] * cosine;
    rotated[1] = vector[1];
}

} // namespace

void AvoidanceSampler::AddCircle(const float* position, float radius, const float* velocity,
                                 const float* desiredVelocity) {
    // Once the list is full, further circles are dropped, so those added first are the ones that
    // count.
    if (_circleCount >= MOST_CIRCLES) return;
    Circle& circle = _circles[_circleCount++];
    dtVcopy(circle.Position, position);
    circle.Radius = radius;
    dtVcopy(circle.Velocity, velocity);
    dtVcopy(circle.DesiredVelocity, desiredVelocity);
}

void AvoidanceSampler::AddSegment(const float* from, const float* to) {
    if (_segmentCount >= MOST_SEGMENTS) return;
    Segment& segment = _segments[_segmentCount++];
    dtVcopy(segment.From, from);
    dtVcopy(segment.To, to);
}

void AvoidanceSampler::Prepare(const float* position, float radius, const float* desiredVelocity) {
    constexpr float ORIGIN[3] = {0, 0, 0};
    for (int i = 0; i < _circleCount; ++i) {
        Circle& circle = _circles[i];
        dtVsub(circle.Towards, circle.Position, position);
        dtVnormalize(circle.Towards);
        float difference[3];
        dtVsub(difference, circle.DesiredVelocity, desiredVelocity);
        // A meeting head on gives an area of 0, which falls under `isLeft`, so even a tie has a
        // fixed answer.
        const bool isLeft = dtTriArea2D(ORIGIN, circle.Towards, difference) < 0.01f;
        circle.Side[0] = isLeft ? -circle.Towards[2] : circle.Towards[2];
        circle.Side[1] = 0;
        circle.Side[2] = isLeft ? circle.Towards[0] : -circle.Towards[0];

        dtVsub(circle.Offset, circle.Position, position);
        const float reach = radius + circle.Radius;
        // Positive while apart, negative while overlapping. At a distance of 5 with two radii of 1
        // it is 25 - 4 = 21.
        circle.Clearance = dtVdot2D(circle.Offset, circle.Offset) - reach * reach;
    }
    for (int i = 0; i < _segmentCount; ++i) {
        Segment& segment = _segments[i];
        float share = 0;
        segment.IsTouching = dtDistancePtSegSqr2D(position, segment.From, segment.To, share) <
                             dtSqr(TOUCHING_DISTANCE);
        dtVsub(segment.Along, segment.To, segment.From);
        dtVsub(segment.Back, position, segment.From);
        segment.Cross = dtVperp2D(segment.Along, segment.Back);
        segment.Normal[0] = -segment.Along[2];
        segment.Normal[1] = 0;
        segment.Normal[2] = segment.Along[0];
    }
}

void AvoidanceSampler::Sample(const float* position, float radius, float mostSpeed,
                              const float* velocity, const float* desiredVelocity, float* chosen,
                              const dtObstacleAvoidanceParams& params) {
    Prepare(position, radius, desiredVelocity);
    _weightDesired = params.weightDesVel;
    _weightCurrent = params.weightCurVel;
    _weightSide = params.weightSide;
    _weightToi = params.weightToi;
    _horizon = params.horizTime;
    _inverseHorizon = 1.0f / params.horizTime;
    _inverseMostSpeed = mostSpeed > 0 ? 1.0f / mostSpeed : FLT_MAX;
    dtVset(chosen, 0, 0, 0);

    // Rings of samples round the desired velocity, pointing its way.
    const int divisions = dtClamp(int(params.adaptiveDivs), 1, DT_MAX_PATTERN_DIVS);
    const int rings = dtClamp(int(params.adaptiveRings), 1, DT_MAX_PATTERN_RINGS);
    const int depth = params.adaptiveDepth;
    // The sines and cosines are kept between calls and worked out again only when the number of
    // divisions changes.
    if (divisions != _divisions) {
        _divisions = divisions;
        const float step = (1.0f / divisions) * PI * 2;
        _turn = {std::cos(step), std::sin(step)};
        _halfTurn = {std::cos(step * 0.5f), std::sin(step * 0.5f)};
    }
    const auto [cosine, sine] = _turn;

    float directions[6];
    dtVcopy(directions, desiredVelocity);
    Normalize2D(directions);
    // Odd rings start from this direction, half a step round, so their samples fall between those
    // of the even rings.
    Rotate2D(directions + 3, directions, _halfTurn[0], _halfTurn[1]);

    float pattern[(DT_MAX_PATTERN_DIVS * DT_MAX_PATTERN_RINGS + 1) * 2];
    int count = 0;
    pattern[count * 2 + 0] = 0;
    pattern[count * 2 + 1] = 0;
    ++count;
    for (int ring = 0; ring < rings; ++ring) {
        // The widest ring comes first: two rings have scales of 1 and 0.5.
        const float scale = float(rings - ring) / float(rings);
        pattern[count * 2 + 0] = directions[(ring % 2) * 3] * scale;
        pattern[count * 2 + 1] = directions[(ring % 2) * 3 + 2] * scale;
        const float* right = pattern + count * 2;
        const float* left = right;
        ++count;
        // Each pass turns the last pair one step further, one to either side. With 7 divisions,
        // three pairs join the first sample; with 8 there are three pairs again, and the closing
        // sample makes the eighth.
        for (int i = 1; i < divisions - 1; i += 2) {
            pattern[count * 2 + 0] = right[0] * cosine + right[1] * sine;
            pattern[count * 2 + 1] = -right[0] * sine + right[1] * cosine;
            pattern[count * 2 + 2] = left[0] * cosine - left[1] * sine;
            pattern[count * 2 + 3] = left[0] * sine + left[1] * cosine;
            right = pattern + count * 2;
            left = right + 2;
            count += 2;
        }
        // An even number of divisions closes the ring with one more on the left. The crowd's own
        // sampler writes that one a place too far, and so tries a sample that it never set.
        if ((divisions & 1) == 0) {
            pattern[count * 2 + 0] = left[0] * cosine - left[1] * sine;
            pattern[count * 2 + 1] = left[0] * sine + left[1] * cosine;
            ++count;
        }
    }

    // Each round looks closer round the best of the last.
    float spread = mostSpeed * (1.0f - params.velBias);
    // With a top speed of 5 and a bias of 0.4, the search starts at 0.4 of the desired velocity
    // and spreads 3 round it, so the widest ring just reaches 5 when full speed is desired. With a
    // depth of 0 this start is the answer.
    float best[3] = {desiredVelocity[0] * params.velBias, 0, desiredVelocity[2] * params.velBias};
    for (int round = 0; round < depth; ++round) {
        float leastPenalty = FLT_MAX;
        // Standing still is the outcome if no candidate passes the speed limit below.
        float winner[3] = {0, 0, 0};
        for (int i = 0; i < count; ++i) {
            const float candidate[3] = {best[0] + pattern[i * 2 + 0] * spread, 0,
                                        best[2] + pattern[i * 2 + 1] * spread};
            if (dtSqr(candidate[0]) + dtSqr(candidate[2]) > dtSqr(mostSpeed + 0.001f)) continue;
            // The centre of the pattern goes first, so the later candidates have a penalty to be
            // measured against.
            const float penalty = Penalty(candidate, velocity, desiredVelocity, leastPenalty);
            if (penalty < leastPenalty) {
                leastPenalty = penalty;
                dtVcopy(winner, candidate);
            }
        }
        dtVcopy(best, winner);
        spread *= 0.5f;
    }
    dtVcopy(chosen, best);
}

// Returns `leastPenalty` itself for a candidate that cannot win. Sample asks for strictly less, so
// that refuses it, and among equals the first stays.
float AvoidanceSampler::Penalty(const float* candidate, const float* velocity,
                                const float* desiredVelocity, float leastPenalty) const {
    // Straying from the desired and the current velocity.
    const float straying =
        _weightDesired * (dtVdist2D(candidate, desiredVelocity) * _inverseMostSpeed);
    const float turning = _weightCurrent * (dtVdist2D(candidate, velocity) * _inverseMostSpeed);

    // A hit sooner than this would make it dearer than the best so far.
    const float leastLeft = leastPenalty - straying - turning;
    // Solves the hit penalty below for time. With a weight of 2.5, a horizon of 2.5 and 5 left to
    // spend, it gives (0.5 - 0.1) * 2.5 = 1, and a hit at 1 does cost 2.5 / (0.1 + 0.4) = 5. The
    // side penalty is left out, as it is not known yet.
    const float soonest = (_weightToi / leastLeft - 0.1f) * _horizon;
    // Not even a candidate without a hit before the horizon would be cheap enough.
    if (soonest - _horizon > -FLT_EPSILON) return leastPenalty;

    const float firstHit = FirstHit(candidate, velocity, soonest);
    // FirstHit may have stopped early, so its value is good only for this refusal.
    if (firstHit < soonest) return leastPenalty;

    float side = 0;
    int sides = 0;
    // Twice the candidate less the current velocity: taking the other's velocity from this assumes
    // that it does half of the swerving.
    const float doubled[2] = {candidate[0] * 2 - velocity[0], candidate[2] * 2 - velocity[2]};
    for (int i = 0; i < _circleCount; ++i) {
        const Circle& circle = _circles[i];
        const float relative[3] = {doubled[0] - circle.Velocity[0], 0,
                                   doubled[1] - circle.Velocity[2]};
        // Charges for moving towards `Side` while also closing in. The smaller of the two terms
        // counts, held between 0 and 1, so a circle being left behind or passed on the other side
        // costs little or nothing.
        side += dtClamp(dtMin(dtVdot2D(circle.Towards, relative) * 0.5f + 0.5f,
                              dtVdot2D(circle.Side, relative) * 2),
                        0.0f, 1.0f);
        ++sides;
    }

    if (sides) side /= sides;
    const float sidePenalty = _weightSide * side;
    // A hit at once costs 10 times the weight, and none before the horizon about 0.91 times. The
    // 0.1 keeps the division finite.
    const float hitPenalty = _weightToi * (1.0f / (0.1f + firstHit * _inverseHorizon));
    return straying + turning + sidePenalty + hitPenalty;
}

// Starts from the horizon, which also stands for no hit, and only lowers it. It returns at the
// first time sooner than `soonest`, which need not be the earliest of all.
float AvoidanceSampler::FirstHit(const float* candidate, const float* velocity,
                                 float soonest) const {
    float firstHit = _horizon;
    const float doubled[2] = {candidate[0] * 2 - velocity[0], candidate[2] * 2 - velocity[2]};
    for (int i = 0; i < _circleCount; ++i) {
        const Circle& circle = _circles[i];
        const float relative[3] = {doubled[0] - circle.Velocity[0], 0,
                                   doubled[1] - circle.Velocity[2]};
        float a = dtVdot2D(relative, relative);
        if (a < LEAST_SWEEP) continue;
        const float b = dtVdot2D(relative, circle.Offset);
        // Apart and moving apart: both times of contact lie behind.
        if (circle.Clearance > 0 && b <= 0) continue;
        // Contact is where a * t * t - 2 * b * t + `Clearance` is 0; below 0 here, the two pass
        // without touching.
        const float d = b * b - a * circle.Clearance;
        if (d < 0.0f) continue;
        a = 1.0f / a;
        const float root = std::sqrt(d);
        // Closing head on at a relative speed of 1 from 5 away with a reach of 2: a = 1, b = 5 and
        // d = 25 - 21 = 4, so contact begins at 3 and ends at 7.
        float enter = (b - root) * a;
        const float leave = (b + root) * a;
        // Already overlapping: the sooner out, the better.
        if (enter < 0.0f && leave > 0.0f) enter = -enter * 0.5f;
        if (enter >= 0.0f && enter < firstHit) {
            firstHit = enter;
            if (firstHit < soonest) return firstHit;
        }
    }

    for (int i = 0; i < _segmentCount; ++i) {
        const Segment& segment = _segments[i];
        // Stays 0, an immediate hit, for a touched wall that the candidate does not leave.
        float hit = 0;
        if (segment.IsTouching) {
            // Going away from a wall it touches is no hit at all.
            if (dtVdot2D(segment.Normal, candidate) < 0.0f) continue;
        } else {
            // A wall does not move or swerve, so the plain candidate is used here and not the
            // doubled one. Nearly parallel to the wall, there is no crossing to divide out.
            float d = dtVperp2D(candidate, segment.Along);
            if (std::fabs(d) < 1e-6f) continue;
            d = 1.0f / d;
            hit = segment.Cross * d;
            // A crossing more than one unit of time away is ignored, whatever the horizon.
            if (hit < 0 || hit > 1) continue;
            const float along = dtVperp2D(candidate, segment.Back) * d;
            if (along < 0 || along > 1) continue;
        }
        // Walls are avoided less than others.
        hit *= 2.0f;
        if (hit < firstHit) {
            firstHit = hit;
            if (firstHit < soonest) return firstHit;
        }
    }
    return firstHit;
}

// Asks FirstHit to stop at anything sooner than the horizon; with no hit it returns the horizon
// itself and the test holds. Wall times are doubled there, so a wall reached after 0.6 counts as
// 1.2 and does not block a horizon of 1. None of the weights play a part.
bool AvoidanceSampler::IsClear(const float* position, float radius, const float* desiredVelocity,
                               float horizon) {
    Prepare(position, radius, desiredVelocity);
    // FirstHit starts from this field, so it must be set before the call.
    _horizon = horizon;
    // As the velocity that it would be going at, not the one it has while it swerves.
    return FirstHit(desiredVelocity, desiredVelocity, horizon) >= horizon;
}

} // namespace Vornhal
