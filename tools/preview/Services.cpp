/*
 * Binds the foundation's services, then the quality controller and the blur holder, into the
 * container it is given.
 */
#include "preview/Services.h"

#include "Foundation/Blur/BlurHolder.h"
#include "Foundation/FoundationServices.h"
#include "Foundation/Quality/QualityController.h"

namespace Vornhal::Preview {

void BindServices(Container& container) {
    BindFoundationServices(container);
    container.Bind<QualityController>();
    container.Bind<BlurHolder>();
}

} // namespace Vornhal::Preview
