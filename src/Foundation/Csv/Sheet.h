#pragma once

#include <string>

namespace Vornhal {

class DataNode;
struct ReadContext;

/// A CSV table that a designer edits.
struct Sheet {
    std::string Name;
    std::string Text;

    /// A settings asset gives the file's path. The sheet is named after it, without ".csv".
    static Sheet FromData(const DataNode& node, const ReadContext& context);
};

} // namespace Vornhal
