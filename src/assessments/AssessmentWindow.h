#pragma once

#include "charges/ChargePricing.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <functional>
#include <vector>

namespace caretide {

class EntryGridEditor;

namespace controls {
class CommandButton;
class FlexGrid;
class Frame;
class Label;
class ListView;
class TextBox;
} // namespace controls

// What the clinical and the cash assessment windows do alike with their two grids.

// The controls of an assessment window below its patient header, as the window created them, and the
// captions in which the two windows differ. layOutAssessmentWindow gives them their captions, fonts,
// places and sizes: the entry grid (in entryFrame when there is one) with the command column right of
// it, the department list at the right, the list of assessments below with its note and commands.
struct AssessmentLayout {
    controls::Frame *departmentsFrame;
    controls::ListView *departments;
    controls::Frame *entryFrame; // none: the grid lies on the window
    controls::FlexGrid *entry;
    controls::TextBox *entryBox;
    const std::vector<controls::CommandButton *> &commands; // "&Save", "&Ignore", close, list, "&Delete"
    controls::Frame *messageFrame;
    controls::Label *message;
    controls::CommandButton *cdf;
    controls::Frame *listFrame;
    controls::FlexGrid *list;
    controls::TextBox *emptyNote;
    controls::Label *note;
    const std::vector<controls::CommandButton *> &options; // reprint, cancel
    controls::Label *deptCode;
    // The captions that differ.
    QString closeCaption;
    QString listCaption;
    QString reprintCaption;
    QString cancelCaption;
    QString emptyNoteText;
    QString listName; // the list's accessible name
};
void layOutAssessmentWindow(const AssessmentLayout &l);

// Loads the entry grid afresh (at the window's load and after every save): the editor's tables, one
// numbered empty row under the headings, the column widths (price and amount shown by the setting
// IsShowAmount, re-read), and the box on the first department cell. Clears blnSlipNumbered.
void Init_AssessmentGrid(EntryGridEditor &editor, controls::FlexGrid &grid, controls::TextBox &box, int cols);

// Refills the list of the admission's assessments from what read() returns: the widths given (the amount
// column hidden unless amounts are shown), then the rows; "No Assessment(s) Entered" (emptyNote) and a
// disabled list when there are none. A list that can't be read is said so, never shown as empty.
void Fill_AssessmentList(controls::FlexGrid &list, controls::TextBox &emptyNote, controls::CommandButton &cancel,
                         const std::vector<int> &widths, int amountCol, const std::function<db::Recordset()> &read);

// The entry box's keys (its KeyDown): Home, End, Up and Down move the current cell (End no further than
// lastCol, -1 for the grid's last column), Left and Right leave it, and the box takes the cell's text
// again; Enter commits the box into the current column through commit(column) and, when that goes on,
// advance(column) moves the box on. Every other key is left to the box. The settings are re-read first;
// an error is shown under the title and what was entered stays.
void AssessmentEntry_KeyDown(EntryGridEditor &editor, const controls::FlexGrid &grid, int KeyCode, int lastCol,
                             const std::function<bool(int Col)> &commit, const std::function<void(int Col)> &advance,
                             const QString &errorTitle);

// A whole quantity above zero typed in the box; otherwise the refusal ("Quantity should be greater than
// Zero!" or "You are only allowed to enter whole number for quantity.") is shown and the box hidden until
// the nurse clicks a cell.
bool Accept_WholeQuantity(EntryGridEditor &editor, const QString &typed);

// An oxygen line's quantity: "Is this a PSI Oxygen?" sets the line's PSI flag and empties its readings;
// on Yes the row is written and the tank reading dialog shown over it, and the line read back with what
// the dialog left (intPSIConsumed: the PSI consumed, 0 when it was closed). True for a PSI line.
bool Ask_PSIOxygen(controls::FlexGrid &grid, int row, pricing::Line &line);

} // namespace caretide
