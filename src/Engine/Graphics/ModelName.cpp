/*
 * Checks a model's name against the library while data is read, so that a wrong name is reported
 * at its own node.
 */
#include "Engine/Graphics/ModelName.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Meshes/ModelLibrary.h"

namespace Vornhal {

ModelName ModelName::FromData(const DataNode& node, const ReadContext&) {
    if (!Use<ModelLibrary>().HasFileOf(node.Text())) {
        node.Fail(fmt::format("there is no model '{}'", node.Text()));
    }
    return {node.Text()};
}

} // namespace Vornhal
