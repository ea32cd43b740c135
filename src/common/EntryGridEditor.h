#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace caretide::controls {
class FlexGrid;
class Label;
class TextBox;
} // namespace caretide::controls

namespace caretide {

// How the entry windows let a nurse type into a grid. The grid itself is never edited: one borderless
// text box, txtEntry, lies over the current cell, shows the cell's text and takes the typing, and the
// window's own key handler writes the text into the cell when the nurse confirms it (Enter). Tables by
// column decide how long the text may be, which columns take digits only and which columns get no box;
// the column's prompt is shown in the window's message label; a complete row gets a new empty row below
// it; F3 and the window's "&Delete" button take rows out.
//
// The windows that carry it, and the names used for them below:
//   charge      frmCharge, charge entry
//   clinical    frmAssessmentClinical, clinical assessment
//   cash        frmCashAssessment, cash assessment
//   request     frmRequest, laboratory, x-ray, ultrasound and other-department request entry
//   eye care    frmEyeCare, ear and eye care request entry
//   medicines   frmPHEntry, pharmacy request entry (and the windows built on it)
//   supply      frmCSREntry, central-supply request entry
//   returns     frmReturn, returned medicines (fixed lines; places the box with the "..." button or the
//               spinner beside it, and handles the grid's focus, scrolling and keys itself)
//
// A window keeps one editor as a member, so its tables live as long as the window object (an exempt
// column set during one opening is still set at the next), configures it once (Settings, usually in the
// window's constructor), calls attach() in build() once its grid, box and label exist, and fills the
// tables in Form_Load. attach() wires the grid's EnterCell, LeaveCell, Click and Scroll and the box's
// GotFocus, KeyDown, KeyPress, Change and Click; a window whose Part handles one of these its own way
// assigns its own handler after attach() and calls the steps below from it. F3 and the apostrophe are
// the window's keys (its Form_KeyDown calls DeleteRow, its Form_KeyPress drops the apostrophe).
//
// Two things the windows were once known for are built soundly here: the box is always drawn over the
// cell it edits, wherever the grid is scrolled (it used to be drawn a row too high past nine rows), and
// the rows keep their numbers 1, 2, 3 ... after F3 takes one out (they used to keep the old numbers,
// so the next row took a number already shown). F3 also makes the cell it leaves the box on the current
// cell, so what is typed there is written there. A window whose columns lose their box by the row's
// department sets them again at every cell entry (Settings::CellEntering), so an exemption made for one
// row does not stay on the next. Whatever road enters a cell (a click, a moving key, the window's own
// step after a look-up or a dialog), the box ends with the cell's text selected whole, so what the nurse
// types replaces it: the box taking the focus keeps the selection, and a moving key that led to a cell
// entry is not also handled by the box.
class EntryGridEditor {
public:
    // When the column's prompt is shown in the message label.
    enum class Prompt {
        OnPlacing,    // PutTextBox shows the prompt of a column that has one, box or not; other columns
                      // leave the label (charge, clinical, cash, eye care)
        OnPlacingBox, // PutTextBox on a column with a box shows its prompt, or empties the label when it
                      // has none; an exempt column leaves it (request)
        OnTyping,     // whenever the box's text changes, the current column's prompt, when it has one
                      // (medicines, supply)
    };

    // What column 0 of the data rows holds.
    enum class RowNumbers {
        None,      // nothing: the rows are not numbered and there is no counter (request)
        Plain,     // "1", "2", ... (charge, clinical, eye care, medicines, supply)
        SignBlank, // " 1", " 2", ... written by the window's load and by AddRow (cash); "&Delete"
                   // renumbers every window's rows plainly
    };

    // Where the box lies within its cell, in twips: left and top inset, and how much narrower and lower
    // than the cell it is.
    struct Inset {
        int left = 25;
        int top = 25;
        int widthLess = 20;
        int heightLess = 0;
    };

    struct Settings {
        // Prompt of each column that has one.
        std::map<int, QString> prompts;
        Prompt promptShown = Prompt::OnPlacing;

        // Charge, clinical, cash, request, eye care: the default. Medicines and supply: {25, 20, 25, 0}.
        // Returns: {0, 0, 0, 25} (and the attached control's width off the box, see attachControl).
        Inset boxInset;

        // CompleteRow: these columns hold text (any, not trimmed) ...
        //   charge and cash {1, 2, 4}, clinical {1, 2, 4, 5, 6}, request {1, 2, 3, 4},
        //   eye care {1, 5, 6}, medicines {1, 3, 4, 5}, supply {1, 4, 5}
        std::vector<int> requiredColumns;
        // ... and these begin with a number above 0 (charge and cash {5, 6}: a line at price 0 is never
        // complete; medicines and supply {4}: nor is a request of no units).
        std::vector<int> positiveColumns;

        // Check_Code: the column of the item code, and the column of the department that must match too
        // (-1: none). Charge, clinical, cash: 2 and 1; eye care: 2 and -1; request, medicines, supply: 1
        // and -1.
        int codeColumn = 2;
        int departmentColumn = 1;
        // Check_Code also looks at the grid's last row (medicines), so a code typed into an earlier row is
        // refused when the last row holds it too.
        bool checkCodeLastRow = false;

        RowNumbers rowNumbers = RowNumbers::Plain;

        // Leaving a cell of a column below this runs AddRow for the row (charge and cash 8; request,
        // eye care, medicines and supply 7). 0: leaving adds no row, only the window's Enter does
        // (clinical).
        int addRowOnLeaveBelow = 0;

        // A click on the grid runs the cell-entry steps again (charge, cash, medicines, supply), so a
        // click on the current cell drops what was typed there.
        bool gridClickEntersCell = false;
        // A click on the box runs them (clinical).
        bool boxClickEntersCell = false;
        // When the grid scrolls, PutTextBox runs for the current cell: the box follows its cell and
        // takes the cell's text again, dropping what was typed (clinical, cash). Otherwise the box
        // follows its cell keeping its text.
        bool scrollReloadsBox = false;

        // F3 on the first data row blanks its columns 1 to this one and keeps the row (eye care 6); -1:
        // up to the last column (every other window).
        int firstRowBlankThrough = -1;
        // F3 keeps the first data row, blanked, also while other rows follow it (every window but
        // request, which takes it out then, so that no empty row is left above the others).
        bool f3KeepsFirstRow = true;
        // The question of the "&Delete" button (clinical: "Are you sure to delete this item?").
        QString deleteQuestion = QStringLiteral("Are you sure to delete the request?");

        // The window's key handler, the box's KeyDown (txtEntry_KeyDown): commits the box into the
        // current cell on Enter, moves on and runs EnterCell (every window).
        std::function<void(int &KeyCode, int Shift)> KeyDown;
        // Replaces the standard key filter (FilterKey) of the box (returns: Enter looks the code up,
        // the code column takes no typing, the quantity no "/").
        std::function<void(int &KeyAscii)> KeyPress;
        // First step of every cell entry, before the box is placed: the window sets the exempt entries
        // that follow the row (charge: entries 1 and 2 to 3 and 6, and the unit price by the row's
        // department; clinical and cash: the columns by the row's department).
        std::function<void(int Row)> CellEntering;
        // "&Delete" answered Yes, before the row goes (request: the row's profile members leave the
        // window's profile list).
        std::function<void(int Row)> RowDeleting;
    };

    EntryGridEditor() = default;
    explicit EntryGridEditor(Settings settings) : settings(std::move(settings)) {}

    Settings settings;

    // The tables, filled by the window (its load, its key handler). They outlive unloading.
    // The box's MaxLength on each column, 0 for no limit. A column past the end of this table gets no
    // box (the working columns beyond the windows' tables).
    std::vector<int> intColMaxLength;
    // True: only digits, ".", "/" and Backspace are typed in that column; elsewhere letters are
    // upper-cased.
    std::vector<bool> blnNumericCol;
    // Columns that never get the box, one per entry; an entry that names no column holds 0, so column 0
    // is always exempt. Every entry counts (six for most windows, seven for medicines).
    std::vector<int> intExemptCols = std::vector<int>(6, 0);
    // The number written into column 0 of the last appended row.
    int intRowCount = 1;

    // Hands the editor the window's grid, entry box and message label (at every load) and wires their
    // events as described above. The box is made borderless.
    void attach(controls::FlexGrid *grid, controls::TextBox *box, controls::Label *message);
    // A control that stands right of the box on one column, as high as the box (returns: the "..."
    // button on the code column, the spinner on the quantity); the box is narrower by its width.
    void attachControl(int Col, QWidget *control);

    // Shows the column's prompt and places the box over cell (Row, Col) unless the column is exempt (or
    // past the tables, or hidden); loads the cell's text into the box. The current cell does not move.
    // A cell scrolled out of sight keeps the box hidden until it is scrolled back.
    void PutTextBox(int Col, int Row);
    // True when Col is one of the entries of intExemptCols.
    bool ExcemptCol(int Col) const;
    // True when the row holds every required value (Settings).
    bool CompleteRow(int Row) const;
    // Appends a numbered empty row when Row is complete, unless the grid has more than one data row and
    // its last row is not complete.
    void AddRow(int Row);
    // F3: the first data row is blanked and stays (when it is the only one, or by Settings); another
    // row is removed, the counter lowered and the rows renumbered. Then column 1 of the last row becomes the current cell, with the box and focus.
    void DeleteRow(int Row);
    // True when Code (trimmed) stands in the code column of another row than the current one, among rows
    // 1 to Rows - 2 (the last row too with Settings::checkCodeLastRow), with the current row's department
    // where one counts.
    bool Check_Code(const QString &Code) const;
    // True when any column 1 to Cols - 1 of the row holds text that is not blank.
    bool QualifiedRow(int Row) const;

    // The grid's cell-entry steps (EnterCell, also for the windows' keys): Settings::CellEntering, the
    // box's MaxLength for the current column, the cell's text loaded and selected whole, PutTextBox,
    // and the focus to the box when it is shown.
    void EnterCell();
    // The grid's cell-leave steps: the box is hidden and emptied, and AddRow runs when the column left
    // is below Settings::addRowOnLeaveBelow and the row is complete.
    void LeaveCell();
    // Hides the box (and its attached control) and empties it.
    void HideBox();

    // The window's "&Delete" button: refuses a row without entries ("Row cannot be deleted because there
    // are no entries yet."), asks, and on Yes blanks the only data row or removes the current one; then
    // numbered rows are renumbered 1, 2, 3 ... whatever the answer.
    void DeleteCurrentRow();
    // "&Ignore": every data row after the first is removed, the first blanked, the counter back to 1,
    // and the box on column 1 of row 1 with the focus (clinical, cash).
    void ClearRows();

    // Home, End, Up and Down: the current cell moves to the nearest column left of it (down to 1) or
    // right of it (up to LastCol, -1: the grid's last) that is not exempt, or one data row up or down;
    // it stays where there is none. False for any other key.
    bool MoveByKey(int KeyCode, int LastCol = -1);
    // The moving keys of the box in the request entries (request, eye care): Home, End (no further
    // than EndLimit), Up and Down move the current cell as MoveByKey does, Left and Right stay; after any
    // of them the cell-entry steps run, so the box shows the cell's stored text and what was typed is
    // dropped. False for any other key, which is left to the box.
    bool MoveBoxByKey(int KeyCode, int EndLimit);
    // The nearest column left of Col (down to 1) that is not exempt; -1 when there is none.
    int PreviousEntryColumn(int Col) const;
    // The nearest column right of Col, up to LastCol (-1: the grid's last column), that is not exempt;
    // -1 when there is none.
    int NextEntryColumn(int Col, int LastCol = -1) const;

    // The standard filter of a key typed in the box: digits, ".", "/" and Backspace only in a numeric
    // column, letters upper-cased in the others.
    void FilterKey(int &KeyAscii) const;

    // Column 0's text for row number n, as the window numbers its rows.
    QString rowNumberText(int n) const;

private:
    void placeBox(int Row, int Col);
    void showPrompt(int Col, bool exempt);
    void setBoxMaxLength(int length);
    void setBoxText(const QString &text);
    void applyBoxLimit();
    void setBoxRoom(int room);
    void renumberRows(RowNumbers style);
    void blankRow(int Row, int lastCol);
    bool hasBox(int Col) const;
    void onScroll();
    void onBoxGotFocus();

    QPointer<controls::FlexGrid> m_grid;
    QPointer<controls::TextBox> m_box;
    QPointer<controls::Label> m_message;
    std::map<int, QPointer<QWidget>> m_attached;
    int m_boxLimit = 0;      // the column's length; the box takes a longer cell's text whole
    int m_boxRow = -1;       // the cell the box stands over (or waits for, scrolled out of sight)
    int m_boxCol = -1;
    bool m_parked = false;   // hidden because its cell is out of sight
    bool m_parkedWithFocus = false;
    int m_cellEntries = 0;   // counts the cell-entry steps, so a key can tell it led to one
};

} // namespace caretide
