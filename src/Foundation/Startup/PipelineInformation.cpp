/*
 * Reads the build information from a JSON asset, keeps it, and shows the version in a text. A
 * missing file, broken JSON or a top level that is not an object gives no information, while a
 * missing or non-string field is merely empty. Only a success is kept, so after a failure the next
 * Get reads, and may log, again.
 */
#include "Foundation/Startup/PipelineInformation.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Runtime.h"
#include "Engine/Ui/Text.h"

namespace Vornhal {
namespace {

constexpr auto FILE_NAME = "PipelineInformation.json";

std::optional<PipelineInformation> LoadPipelineInformation(const Assets& assets) {
    if (!assets.Find(FILE_NAME)) return std::nullopt;
    // The final false turns off exceptions: a syntax error gives a discarded value, which is not
    // an object either.
    const auto json = nlohmann::json::parse(assets.ReadText(FILE_NAME), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto text = [&](const char* name) {
        const auto found = json.find(name);
        return found != json.end() && found->is_string() ? found->get<std::string>() : "";
    };
    return PipelineInformation{text("_bundleVersion"), text("_commitHash"), text("_commitBranch")};
}

} // namespace

std::string PipelineInformation::ToString() const {
    return fmt::format("{} - {} - {}", BundleVersion, CommitHash, CommitBranch);
}

const PipelineInformation* PipelineInformationLoader::Get() {
    if (!_information) _information = LoadPipelineInformation(Use<Assets>());
    // Points into the loader's own optional, so it must not outlive the loader.
    if (_information) return &*_information;
    Log::Error("Cannot load {}. Check that it is present in the asset folder.", FILE_NAME);
    return nullptr;
}

void PipelineInformationTextUi::Describe(Type<PipelineInformationTextUi>& type) {
    type.Field("showBranchInformation", &PipelineInformationTextUi::_showBranchInformation);
}

void PipelineInformationTextUi::Awake() {
    const PipelineInformation* information = Use<PipelineInformationLoader>().Get();
    const std::string prefix = _showBranchInformation ? "Beta: " : "";
    // Version 1.2 with the flag set gives "Beta: 1.2"; without information the prefix is dropped
    // too.
    Owner().RequireComponent<Text>().SetText(information ? prefix + information->BundleVersion
                                                         : "");
}

} // namespace Vornhal
