/*
 * Hands the component classes for cameras, light, models, sprites, lines, particles and simple
 * motions to the type registry it is given. The registry is the caller's, and nothing is kept
 * here.
 */
#include "Engine/Graphics/GraphicsTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/Motions.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Sea.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace Vornhal {

void RegisterGraphicsTypes(TypeRegistry& types) {
    types.Add<Camera, EnableDepthTexture, PostProcessVolume, Light, Sea, Sky>();
    types.Add<MeshRenderer, Skeleton, SpriteRenderer, LineRenderer, ParticleSystem, Spin, Sway>();
}

} // namespace Vornhal
