/*
 * Binds the shared services to the application's container. Most are bound by type alone; the
 * localization manager has a factory, because its constructor needs the sheets of a settings
 * asset.
 */
#include "Foundation/FoundationServices.h"

#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Localization/LocalizationSettings.h"
#include "Foundation/Loop/CoroutineDispatcher.h"
#include "Foundation/Loop/ThreadSafeLogger.h"

namespace Vornhal {

void BindFoundationServices(Container& application) {
    application.Bind<UpdateLoopManager>().AtOnce();
    application.Bind<LateUpdateLoopManager>().AtOnce();
    application.Bind<ThreadSystem>();
    application.Bind<ThreadSafeLogger>();
    application.Bind<CoroutineDispatcher>();
    application.Bind<LocalizationManager>([] {
        const auto settings = Use<Assets>().Load<LocalizationSettings>("settings/localization");
        // The constructor copies the texts it needs out of the sheets, so the manager does not
        // depend on `settings` afterwards.
        return LocalizationManager(settings->LocSheets);
    });
}

} // namespace Vornhal
