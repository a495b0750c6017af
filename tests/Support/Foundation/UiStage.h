#pragma once

#include "Engine/Ui/Ui.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Support/Engine/Hand.h"

namespace Vornhal {

/// A fixture with one device on which the shared widgets work, and a hand to work them. It knows
/// the text "menu.play" in English, in German and in a language for trying out layouts.
class UiStage : public testing::Test {
protected:
    UiStage();

    /// Loads a canvas with the objects, given as the items of a YAML list in brackets.
    Scene& Show(const std::string& objects, const Scene::Bindings& bindings = {});

    template <class Service>
    Service& Get() {
        return _application->Services().Resolve<Service>();
    }

    TestRuntime runtime;
    Hand hand{runtime};

private:
    Scene* _application;
};

} // namespace Vornhal
