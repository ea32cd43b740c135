#pragma once

namespace caretide::controls {
class CommandButton;
class ListBox;
class TextBox;
} // namespace caretide::controls

namespace caretide {

// The size, in twips, of the department pick lists' client area.
constexpr int PickListWidth = 7560;
constexpr int PickListHeight = 5400;

// Lays out the three parts every department pick list has: its examinations (sorted, a check box on
// each line, in a fixed-pitch font so that the fields of the lines stand in columns), the hidden box
// that holds the other-departments line by which the window was opened, and "&Close".
void layOutPickList(controls::ListBox *list, controls::TextBox *departmentLine, controls::CommandButton *close);

} // namespace caretide
