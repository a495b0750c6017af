/*
 * Emits particles and moves them, once a frame in the particle phase. `OnEnable` subscribes
 * `Advance`, which ages, moves and removes particles before it emits new ones. `Begin` sets up the
 * emission, and `_owed` carries the particles still due, burst included, from step to step.
 * `_isEmitting` gates the emission but not the motion, so particles live on after `Stop`.
 */
#include "Engine/Graphics/ParticleSystem.h"

namespace Vornhal {
namespace {

// Seconds in each prewarming step, and also the shortest lifetime `Emit` gives, which keeps `Age /
// Lifetime` from dividing by zero.
constexpr float PREWARM_STEP = 0.05f;

} // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Field("playOnEnable", &Self::_playsWhenEnabled)
        .Field("prewarm", &Self::_isPrewarmed)
        .Field("duration", &Self::_duration)
        .Field("rate", &Self::_rate)
        .Field("burst", &Self::_burst)
        .Field("area", &Self::_area)
        .Field("spread", &Self::_spread)
        .Field("lifetime", &Self::_lifetime)
        .Field("speed", &Self::_speed)
        .Field("size", &Self::_size)
        .Field("spin", &Self::_spin)
        .Field("growth", &Self::_growth)
        .Field("force", &Self::_force)
        .Field("drag", &Self::_drag)
        .Field("colors", &Self::_colors)
        .Field("colorOverLifetime", &Self::_colorOverLifetime)
        .Field("sprite", &Self::_sprite)
        .Field("stretch", &Self::_stretch)
        .Field("glow", &Self::_glows)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        system->_isEmitting = false;
    }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.Tint * _colorOverLifetime.Evaluate(particle.Age / particle.Lifetime);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.Size * Math::Lerp(1.f, _growth, particle.Age / particle.Lifetime);
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    // Must come before `Begin`, since prewarming already rolls these dice.
    _dice = Dice(std::hash<std::string>()(Owner().Path()) + Time::FrameCount());
    _frames = Runtime::Current().On(FramePhase::Particles, [this] { Advance(Time::Delta()); });
    if (_playsWhenEnabled) Begin();
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    _frames.Dispose();
    _particles.clear();
    _isEmitting = false;
}

void ParticleSystem::Begin() {
    if (std::exchange(_isEmitting, true)) return;
    _elapsed = 0;
    // The burst waits for the frame's particle phase, by when its object has been put in place.
    _owed = _burst;
    // Runs through the longest lifetime at once, so that the system is in full flow when first
    // seen: a greatest lifetime of 2 seconds takes about 40 steps.
    for (float time = 0; _isPrewarmed && time < _lifetime.y; time += PREWARM_STEP)
        Advance(PREWARM_STEP);
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        // With a drag of 0 or more, dividing slows a particle but cannot turn it round, however
        // long the step: drag 2 over 0.05 seconds divides by 1.1.
        particle.Velocity = (particle.Velocity + _force * seconds) / (1 + _drag * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Degrees += particle.Spin * seconds;
    }
    std::erase_if(_particles,
                  [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (!_isEmitting) return;

    // Fractions carry over: at a rate of 30, a step of 0.05 seconds owes 1.5, so one goes out and
    // 0.5 waits; the next such step sends two.
    for (_owed += _rate * seconds; _owed >= 1; --_owed) Emit();
    _elapsed += seconds;
    // Without a rate, the burst goes out in one step and emission ends, which lets `Play` set it
    // off again.
    _isEmitting = _rate > 0 && (_duration == 0 || _elapsed < _duration);
}

void ParticleSystem::Emit() {
    const Vector3 spot =
        Vector3{_dice.Spread(0.5f), _dice.Spread(0.5f), _dice.Spread(0.5f)} * _area;
    // Even over the cap of a sphere.
    const float rise = _dice.Range(std::cos(glm::radians(_spread)), 1);
    const float around = _dice.Spread(Math::PI);
    // Keeps the direction at length 1: with a spread of 60 degrees, `rise` starts at 0.5, where
    // this is about 0.87.
    const float outwards = std::sqrt(1 - rise * rise);
    const Vector3 direction(outwards * std::cos(around), rise, outwards * std::sin(around));
    _particles.push_back(
        {.Position = Owner().TransformPoint(spot),
         .Velocity = Owner().Rotation() * direction * Pick(_speed),
         .Age = 0,
         .Lifetime = std::max(Pick(_lifetime), PREWARM_STEP),
         .Size = Pick(_size) * glm::length(Owner().WorldMatrix()[1]),
         .Degrees = _spin == Vector2(0) ? 0 : _dice.Spread(180),
         .Spin = Pick(_spin),
         .Tint = _colors.empty() ? Color::WHITE : _colors[_dice.Roll() % _colors.size()]});
}

} // namespace Vornhal
