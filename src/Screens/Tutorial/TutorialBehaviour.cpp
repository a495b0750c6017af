/*
 * Steps through the slides of a tutorial and announces each step as an event, which carries the
 * slide, its index and the count. The steps all go through SetCurrentSlide, and what quitting
 * means is left to the derived classes.
 */
#include "Screens/Tutorial/TutorialBehaviour.h"

namespace Vornhal::Tutorial {

void TutorialScreenData::Describe(Type<TutorialScreenData>& type) {
    type.Required("translationTag", &TutorialScreenData::TranslationTag)
        .Required("defaultImage", &TutorialScreenData::DefaultImage)
        .Field("localizedImages", &TutorialScreenData::LocalizedImages);
}

const Sprite& TutorialScreenData::GetLocalizedImage(const std::string& languageCode) const {
    const auto found = LocalizedImages.find(languageCode);
    return found == LocalizedImages.end() ? DefaultImage : found->second;
}

void TutorialSlidesData::Describe(Type<TutorialSlidesData>& type) {
    // SetCurrentSlide relies on this: with no slides the upper bound of its clamp would be -1,
    // below the lower one.
    type.Required("screens", &TutorialSlidesData::Screens)
        .Check([](const TutorialSlidesData& slides, const DataNode& fields) {
            if (slides.Screens.empty()) fields.Fail("a tutorial needs a slide");
        });
}

void TutorialBehaviour::Describe(Type<TutorialBehaviour>& type) {
    type.Base<UiView>()
        .Required("slidesData", &TutorialBehaviour::_slidesData)
        .Method("Next", &TutorialBehaviour::Next)
        .Method("Previous", &TutorialBehaviour::Previous);
}

void TutorialBehaviour::SetCurrentSlide(int index) {
    // Previous on the first slide asks for -1 and gets 0, and the event is raised all the same.
    _currentSlide = std::clamp(index, 0, SlideCount() - 1);
    SlideChanged.Raise({_slidesData->Screens[_currentSlide], _currentSlide, SlideCount()});
}

void TutorialBehaviour::Next() {
    if (_currentSlide == SlideCount() - 1) return OnQuit();
    SetCurrentSlide(_currentSlide + 1);
}

} // namespace Vornhal::Tutorial
