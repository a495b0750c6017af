#pragma once

#include "Engine/Graphics/Gradient.h"
#include "Engine/Graphics/Listed.h"
#include "Engine/Images/Sprite.h"
#include "Engine/Meshes/Dice.h"

namespace Vornhal {

/// Throws little pictures along its object's y axis; once out, they move on their own in the world.
/// They start as large as the object is scaled. It draws on dice of its own, so that effects never
/// change the course of a game.
class ParticleSystem final : public Listed<ParticleSystem, Renderer> {
public:
    struct Particle {
        Vector3 Position, Velocity;
        float Age, Lifetime, Size, Degrees, Spin;
        Color Tint;
    };

    static void Describe(Type<ParticleSystem>& type);

    /// Starts from the beginning, with the systems below it. One that is emitting just goes on.
    void Play();
    /// Stops emitting, with the systems below it. The particles that are out live on.
    void Stop();
    bool IsEmitting() const { return _isEmitting; }

    /// Multiplies each particle's colour over its life.
    Gradient& ColorOverLifetime() { return _colorOverLifetime; }

    const std::vector<Particle>& Particles() const { return _particles; }
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    /// With none, particles are discs.
    const Sprite& GetSprite() const { return _sprite; }
    /// Particles are drawn out along the way they fly in this many seconds.
    float Stretch() const { return _stretch; }
    /// They keep their colour in the dark.
    bool Glows() const { return _glows; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    void Advance(float seconds);
    void Emit();
    float Pick(Vector2 range) { return _dice.Range(range.x, range.y); }

    // Each pair is a least and a greatest value.
    bool _playsWhenEnabled = true;
    bool _isPrewarmed = false;
    /// With 0, a system that has a rate goes on for ever.
    float _duration = 0;
    float _rate = 0;
    int _burst = 0;
    Vector3 _area{0};
    float _spread = 0;
    Vector2 _lifetime{1};
    Vector2 _speed{1};
    Vector2 _size{0.3f};
    Vector2 _spin{0};
    float _growth = 1;
    Vector3 _force{0};
    float _drag = 0;
    std::vector<Color> _colors;
    Gradient _colorOverLifetime;
    Sprite _sprite;
    float _stretch = 0;
    bool _glows = false;

    std::vector<Particle> _particles;
    Dice _dice{0};
    bool _isEmitting = false;
    float _elapsed = 0;
    float _owed = 0;
    Subscription _frames;
};

} // namespace Vornhal
