/*
 * Loads the sheet whose path the node holds, and fails on that node if the file is not found.
 */
#include "Foundation/Csv/Sheet.h"

#include "Engine/Data/Assets.h"

namespace Vornhal {

Sheet Sheet::FromData(const DataNode& node, const ReadContext& context) {
    const auto file = context.Files.Find(node.Text());
    if (!file) node.Fail(fmt::format("there is no sheet '{}'", node.Text()));
    return {file->stem().string(), context.Files.ReadText(node.Text())};
}

} // namespace Vornhal
