#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace caretide::forms {

// Gives each control of a loaded window the name a screen reader says for it, once the window has
// loaded: its own caption (left to the toolkit, which follows later changes of the caption), else the
// caption of the label beside it or just above it, else its tool tip, else its control name in words
// ("txtEmployeeID" is "Employee ID"). Names that two controls of the window would share get the control
// name in words after them ("Attending Dr.: (Doctor 2)"). Labels and frames describe other controls
// and keep their own captions; a label that shows a value is read as the value it shows.
void nameControlsForScreenReaders(const std::vector<QPointer<QWidget>> &controls);

// A control name in words: the lower-case kind prefix dropped, words and numbers split.
QString controlNameInWords(const QString &controlName);

// The name a screen reader says for a widget, as the accessibility layer gives it.
QString accessibleNameOf(QWidget *widget);

} // namespace caretide::forms
