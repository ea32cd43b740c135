#pragma once

#include <vector>

namespace caretide::controls {
class Label;
class Picture;
} // namespace caretide::controls

namespace caretide {

// The commands of the small dialogs: a caption (lblExit(i)) drawn over a button picture (imgOption(i)),
// which shows the image list's resting picture and lights up while the mouse points at its caption.
// The caption is the command: its Click works it. It also takes the focus in tab order, lights up while
// it has it, and Enter or the space bar work it, so the dialogs can be used from the keyboard.
// Call it once the pairs are placed; entries without both a caption and a picture are skipped.
void setUpCommandPictures(const std::vector<controls::Label *> &captions, const std::vector<controls::Picture *> &pictures);

} // namespace caretide
