#pragma once

#include <QString>

class QWidget;

namespace caretide::controls {

// What an assistive tool (a screen reader, a dictation or switch tool) does to a control through the
// accessibility interface takes the road keys and mouse take, and only while they could take it.
//
// Every control's interface comes from one factory. A control acts (a button is pressed, a box ticked,
// an option chosen, a tab or menu entry chosen, a grid's or list's line chosen, a combo's list
// opened, a scroll bar moved, the focus taken) only while keys and mouse could reach it
// (reachableNow: shown, enabled, not behind an open modal window), and a button at work on a press
// takes no further one. An action is done as the mouse does it: the tool's call answers at once and the
// work runs after (reach asked again then), the focus moving first where a click moves it (so the
// leaving box's Validate runs, and may stop the action); a chosen line or cell is clicked, so it becomes
// the current one with the events of a click. A list's entries are numbered as the toolkit's views
// number them in what they tell tools, and each stays the same interface while its place exists; a
// drop-down list tells its current entry as its value, its text and its list's selected entry.
//
// Text set into a box (a text box, an editable combo's line, a multi-line or rich-text box, a date
// picker) is typed at once: the range is selected and the text typed over it as a paste is (its
// characters pass the window's key preview and the box's KeyPress, up to the box's length), and a
// deletion is the Delete key pressed on it; a locked box takes nothing. A password box never tells its
// text: not when read, and not in the events that tell tools of typed or removed text.
//
// The factory is installed before the first window is built.
void useControlAccessibility();

// A picture or label whose click does work (Control::actsOnClick) is a button to assistive tools: it
// says the name a screen reader should say (its accessible name, else its caption, else its tool tip) and
// is pressed as a click presses it. A line of a grid or list whose double-click does work
// (Control::actsOnLineDoubleClick) offers, beside the press that chooses it, this action, which
// double-clicks it as the mouse does: the line becomes the current one with the events of a click, then
// takes the double-click.
QString lineActivateAction();

// A control that acts on a click once its window has set its handlers calls this then, so that an
// interface the toolkit made for it earlier (for the label it was while being built) makes way for one
// that presses it.
void useActingAccessibility(QWidget *control);

// A box whose interface the toolkit may have made while the box was still being built (its base classes
// announce themselves to assistive tools) calls this once it is made, so that its interface is this one.
void useTypedAccessibility(QWidget *box);

// The events told to assistive tools pass a filter that puts stars for a password box's text and tells
// focus events only from where the focus is. Installed with the factory; installing it again puts it in
// front of whatever was installed after it.
void filterEventsForTools();

} // namespace caretide::controls
