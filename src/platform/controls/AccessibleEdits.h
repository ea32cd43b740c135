#pragma once

class QWidget;

namespace caretide::controls {

// What an assistive tool (a screen reader, a dictation tool) does to the text of a box whose text enters
// only through its key handlers (a text box, an editable combo's line, a multi-line or rich-text box):
// setting its value, inserting, replacing or deleting a range, takes the road of typed text. The range is
// selected and the text is typed over it as a paste is (its characters pass the window's key preview and
// the box's KeyPress, up to the box's length), and a deletion is the Delete key pressed on it. A locked,
// disabled or hidden box takes nothing, as no key reaches it. Reading the box is as the toolkit gives it,
// a password box's text never.
//
// Each such box calls this once it is made: it makes the box's accessibility interface this one.
void useTypedAccessibility(QWidget *box);

} // namespace caretide::controls
