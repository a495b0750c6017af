#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

enum class CompilationBehaviour { RequireAll, RequireNone, RequireAny };

/// Notes, for whoever packages the game, which compile-time symbols an object is meant for. It does
/// nothing while the game runs.
class CompilationDependent : public Component {
public:
    static void Describe(Type<CompilationDependent>& type) {
        type.Field("defines", &CompilationDependent::_defines)
            .Field("behaviour", &CompilationDependent::_behaviour);
    }

protected:
    CompilationDependent() = default;

private:
    std::vector<std::string> _defines;
    CompilationBehaviour _behaviour = CompilationBehaviour::RequireAll;
};

/// Marks an object that a package may leave out when its condition is not met.
class CompilationDependentDestroy final : public CompilationDependent {};

} // namespace Vornhal
