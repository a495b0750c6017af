#pragma once

#include <string>
#include <vector>

namespace Vornhal {

class Ui;

/// Describes what is wrong with the layout on screen: text that does not fit its box or only at a
/// size too small to read, text or a
/// control that a mask or the screen's edge cuts, a box that bursts its parent, and a control too
/// small for a finger. What a scroll view hides above and below is no fault.
std::vector<std::string> FindLayoutFaults(Ui& ui);

} // namespace Vornhal
