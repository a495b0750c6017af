#pragma once

namespace Vornhal {

/// A picture that a camera draws, as large as the screen then is. This is only its identity: the
/// pixels live on the GPU, if there is one, for as long as somebody shares it.
class RenderTexture {};

} // namespace Vornhal
