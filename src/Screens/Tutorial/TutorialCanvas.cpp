/*
 * Fills the tutorial's widgets from its slide events. It keeps no slide of its own: each event
 * brings all that is needed to set the picture, texts, buttons and progress.
 */
#include "Screens/Tutorial/TutorialCanvas.h"

#include "Engine/Scene/SceneObject.h"

namespace Vornhal::Tutorial {

void TutorialCanvas::Describe(Type<TutorialCanvas>& type) {
    type.Required("tutorialBehaviour", &TutorialCanvas::_tutorialBehaviour)
        .Required("image", &TutorialCanvas::_image)
        .Required("title", &TutorialCanvas::_title)
        .Required("text", &TutorialCanvas::_text)
        .Required("nextButtonText", &TutorialCanvas::_nextButtonText)
        .Required("previousButton", &TutorialCanvas::_previousButton)
        .Required("progress", &TutorialCanvas::_progress)
        .Required("endTutorialLocId", &TutorialCanvas::_endTutorialLocId)
        .Required("nextLocId", &TutorialCanvas::_nextLocId)
        .Inject(&TutorialCanvas::Initialize);
}

void TutorialCanvas::Initialize(const LocalizationManager& localization) {
    _localization = &localization;
    // The first slide is raised from the tutorial's Start, so this must be subscribed by then to
    // show it.
    _slideChanges =
        _tutorialBehaviour->SlideChanged.Subscribe(this, &TutorialCanvas::OnSlideChanged);
}

void TutorialCanvas::OnSlideChanged(const TutorialBehaviour::SlideChangeData& slide) {
    _image->SetSprite(slide.Data.GetLocalizedImage(_localization->CurrentLanguage()));
    _title->Localize(slide.Data.TranslationTag + ".title");
    _text->Localize(slide.Data.TranslationTag);
    _previousButton->SetActive(slide.Index > 0);
    // Counting from 1 makes the last slide fill the bar: of 4 slides, the first gives 0.25 and the
    // last 1.
    _progress->SetFillAmount((slide.Index + 1.f) / slide.Count);
    // On the last slide Next quits, so the button's label changes there.
    _nextButtonText->Localize(slide.Index + 1 == slide.Count ? _endTutorialLocId : _nextLocId);
}

} // namespace Vornhal::Tutorial
