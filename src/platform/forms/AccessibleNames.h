#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace caretide::forms {

// Gives each control of a loaded window the name a screen reader says for it, once the window has
// loaded: what the eye reads for it. Its own caption (left to the toolkit, which follows later changes of
// the caption), else the label whose blanks it stands in ("Wt. [box] kg."), the label before it in its
// row that leads to it, or the label just above it, else its tool tip; a picture button with none of
// these after a box is that box's search ("Search Attending Dr."); else the caption of its frame when it
// is the one control there left without a name and no other control reads so; a tab strip takes the
// caption of the tab page, frame or window it stands in; any other control its kind's plain word with
// that place ("Table, Laboratory"). A window names a control itself where nothing on the screen does.
// Names that two controls of the window would share get where each stands after them: the frame or tab
// page that holds one and not the other, else the label heading its row ("Close, Room Transfer"); never
// the control's name in the code. Labels and frames describe other controls and keep their own captions
// (a frame without one says nothing); a label that shows a value is read as the value it shows, a picture
// as its tool tip.
void nameControlsForScreenReaders(const std::vector<QPointer<QWidget>> &controls);

// What a screen reader calls a window: its caption, else its heading (the text in a larger font at its
// top), else its first frame's caption, else the program's title.
QString windowNameOf(const QWidget *window);

// The name a screen reader says for a widget, as the accessibility layer gives it.
QString accessibleNameOf(QWidget *widget);

} // namespace caretide::forms
