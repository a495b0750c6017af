/*
 * Declares the component that listens to one tutorial and holds the widgets it writes to.
 */
#pragma once

#include "Engine/Ui/Panel.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Localization/LocalizeThis.h"
#include "Screens/Tutorial/TutorialBehaviour.h"

namespace Vornhal::Tutorial {

/// Shows a tutorial's current slide.
class TutorialCanvas final : public Component {
public:
    static void Describe(Type<TutorialCanvas>& type);

private:
    void Initialize(const LocalizationManager& localization);
    void OnSlideChanged(const TutorialBehaviour::SlideChangeData& slide);

    Ref<TutorialBehaviour> _tutorialBehaviour;
    Ref<Image> _image;
    Ref<LocalizeThis> _title, _text, _nextButtonText;
    Ref<SceneObject> _previousButton;
    Ref<Panel> _progress;
    // Keys for the label of the next button: the first on the last slide, the second on the
    // others.
    std::string _endTutorialLocId, _nextLocId;
    const LocalizationManager* _localization = nullptr;
    // Kept as a member so that the subscription lasts beyond Initialize.
    Subscription _slideChanges;
};

} // namespace Vornhal::Tutorial
