#pragma once

namespace Vornhal {

class Container;

/// Binds what every layer above relies on: the two loops, the main-thread queue and its logger,
/// the routine dispatcher and the texts.
void BindFoundationServices(Container& application);

} // namespace Vornhal
