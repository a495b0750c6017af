#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

/// What the build has written down about itself. Whatever it left out is empty.
struct PipelineInformation {
    std::string BundleVersion;
    std::string CommitHash;
    std::string CommitBranch;

    std::string ToString() const;
};

/// Reads a device's build information on first use: `Use<PipelineInformationLoader>().Get()`.
class PipelineInformationLoader {
public:
    /// Null, and an error in the log, while the file is missing or damaged.
    const PipelineInformation* Get();

private:
    std::optional<PipelineInformation> _information;
};

/// Shows the game's version in the text beside it.
class PipelineInformationTextUi final : public Component {
public:
    static void Describe(Type<PipelineInformationTextUi>& type);

private:
    void Awake() override;

    bool _showBranchInformation = false;
};

} // namespace Vornhal
