/*
 * Builds and loads the pharmacy transcription window. Its patient boxes are copied from the main
 * window and the loaded chart, and its medicine grid is edited through a shared EntryGridEditor.
 * The constructor sets the editor's prompts, required columns and key handler, build attaches the
 * editor to the grid, the entry box and the instruction label, and Form_Load sets per-column
 * lengths, numeric and exempt columns, then resets the grid to one numbered line. Most grid
 * methods just forward to the editor. The buttons and F3 reach saving, closing and deleting by
 * index.
 */
#include "medication/frmTranscription.h"

#include "components/ChartFinder/Finder.h"
#include "mainwindow/frmFinal.h"
#include "medication/frmTranscriptionStatus.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/modStart.h"

#include <QFont>

namespace caretide {

namespace {

// Column 7 has an empty heading and column 8 none.
const QString EntryFormat = QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |");
// Used both as the code column's prompt and as the first instruction shown at load.
const QString CodePrompt = QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>....");

// One header box: the member that receives the created TextBox, its object name, the caption of
// the label above it, and its position and width in twips. The label sits at top and the box 240
// twips below it.
struct PatientBox {
    controls::TextBox *frmTranscription::*box;
    const char *name;
    const char *label;
    int left, top, width;
};

// Three lines of boxes, each under its label; the diagnosis has the third to itself, to be read whole.
const PatientBox PatientBoxes[] = {
    {&frmTranscription::txtPatient, "txtPatient", "Patient Name", 120, 240, 3720},
    {&frmTranscription::txtDoctor1, "txtDoctor1", "Admitting Dr.", 3960, 240, 2700},
    {&frmTranscription::txtDoctor2, "txtDoctor2", "Attending Dr.", 6780, 240, 2700},
    {&frmTranscription::txtId, "txtId", "Admission #", 9600, 240, 900},
    {&frmTranscription::txtPno, "txtPno", "Hospital #", 10560, 240, 825},
    {&frmTranscription::txtDateAdmitted, "txtDateAdmitted", "ADM Date", 120, 840, 2040},
    {&frmTranscription::txtAccount, "txtAccount", "Account #", 2280, 840, 1500},
    {&frmTranscription::txtAssessment, "txtAssessment", "Assessment #", 3900, 840, 1600},
    {&frmTranscription::txtRoom, "txtRoom", "Room #", 5620, 840, 1300},
    {&frmTranscription::txtSex, "txtSex", "Sex", 7040, 840, 600},
    {&frmTranscription::txtStatus, "txtStatus", "Status", 7760, 840, 1800},
    {&frmTranscription::txtAge, "txtAge", "Age", 9680, 840, 700},
    {&frmTranscription::txtDiagnosis, "txtDiagnosis", "Diagnosis", 120, 1440, 11265},
};

// What the diagnosis's line adds to the window's height: everything below the patient moves down by it.
constexpr int DiagnosisLine = 600;

QFont arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

frmTranscription::frmTranscription() : FormOf("frmTranscription")
{
    // Prompts appear only once the user types into a column; the editor's key presses are routed
    // to txtEntry_KeyDown.
    EntryGridEditor::Settings &s = Editor.settings;
    s.prompts = {{CodeCol, CodePrompt},
                 {DosageCol, QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>....")},
                 {QuantityCol, QStringLiteral("Type Quantity to request then Press <Enter>....")},
                 {RemarksCol, QStringLiteral("Type Addition Remarks and then Press <Enter>....")}};
    s.promptShown = EntryGridEditor::Prompt::OnTyping;
    s.requiredColumns = {CodeCol, DosageCol, QuantityCol, AmountCol};
    s.codeColumn = CodeCol;
    s.departmentColumn = -1;
    // Every row counts, generics too: a revocation names a note by its code and assessment number.
    s.checkCodeLastRow = true;
    s.addRowOnLeaveBelow = GenericCol;
    s.KeyDown = [this](int &KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
}

void frmTranscription::build(QWidget *window)
{
    setCaption(QStringLiteral("PHARMACY TRANSCRIPTION NOTES"));
    setBorder(Border::Sizable);
    // 7260 + 600 = 7860 twips high; the frame, grid, instructions and buttons below are all
    // shifted by the same 600.
    setClientSizeTwips(11745, 7260 + DiagnosisLine);
    centerOnScreen();

    add(fraPatient, QStringLiteral("fraPatient"), window);
    forms::placeTwips(fraPatient, 120, 0, 11505, 1500 + DiagnosisLine);
    for (size_t i = 0; i < std::size(PatientBoxes); ++i) {
        const PatientBox &p = PatientBoxes[i];
        controls::Label *label = addAt(lblPatient, static_cast<int>(i), QStringLiteral("lblPatient"), fraPatient);
        label->setCaption(QLatin1String(p.label));
        forms::placeTwips(label, p.left, p.top, p.width, 240);
        // A reference to the chosen member, so add() stores the new control in that field.
        controls::TextBox *&box = this->*p.box;
        add(box, QLatin1String(p.name), fraPatient);
        forms::placeTwips(box, p.left, p.top + 240, p.width, 285);
        // Only the status box can be edited; all other patient boxes are locked.
        box->setLocked(box != txtStatus);
    }

    add(mshflexEntry, QStringLiteral("mshflexEntry"), window);
    forms::placeTwips(mshflexEntry, 120, 1620 + DiagnosisLine, 9600, 3900);
    mshflexEntry->setAccessibleName(QStringLiteral("Medicines transcribed"));
    add(txtEntry, QStringLiteral("txtEntry"), window);
    txtEntry->setAccessibleName(QStringLiteral("Cell entry"));
    txtEntry->setFont(arial(9, true));
    txtEntry->setStyleSheet(QStringLiteral("background: %1").arg(forms::vbColor(0x00C0FFFF).name()));
    txtEntry->setVisible(false);

    add(fraInstructions, QStringLiteral("fraInstructions"), window);
    fraInstructions->setCaption(QStringLiteral("Instructions"));
    forms::placeTwips(fraInstructions, 120, 5580 + DiagnosisLine, 5700, 975);
    add(lblMessage, QStringLiteral("lblMessage"), fraInstructions);
    lblMessage->setFont(arial(9, true));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setAccessibleName(QStringLiteral("Instruction"));
    forms::placeTwips(lblMessage, 120, 240, 5460, 675);

    add(fraOrders, QStringLiteral("fraOrders"), window);
    fraOrders->setCaption(QStringLiteral("Orders"));
    forms::placeTwips(fraOrders, 5940, 5580 + DiagnosisLine, 5685, 1560);
    add(txtOrders, QStringLiteral("txtOrders"), fraOrders);
    txtOrders->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtOrders->setEnabled(false);
    forms::placeTwips(txtOrders, 120, 240, 5445, 1200);

    // Index matches cmdMedOption_Click: 2 deletes, 0 saves and 1 closes. Each button sits 600
    // twips below the one before it, and only Save is bold.
    const struct {
        int index;
        const char *caption;
        int top;
    } buttons[] = {{2, "&Delete", 1680}, {0, "&Save", 2280}, {1, "&Close", 2880}};
    for (const auto &b : buttons) {
        controls::CommandButton *button = addAt(cmdMedOption, b.index, QStringLiteral("cmdMedOption"), window);
        button->setCaption(QLatin1String(b.caption));
        button->setFont(arial(9, b.index == 0));
        forms::placeTwips(button, 9840, b.top + DiagnosisLine, 1785, 495);
        button->Click = [this, i = b.index] { cmdMedOption_Click(i); };
    }
    setCancelButton(cmdMedOption[1]);
    add(cmdListTranscription, QStringLiteral("cmdListTranscription"), window);
    cmdListTranscription->setCaption(QStringLiteral("List of Pending Transcription Notes Entered"));
    forms::placeTwips(cmdListTranscription, 120, 6660 + DiagnosisLine, 5700, 480);
    // Opens the list of pending notes modally; the grid is not touched.
    cmdListTranscription->Click = [] { frmTranscriptionStatus::instance().ShowModal(); };

    // Must come after the grid, the entry box and the label exist; Form_Load's PutTextBox relies
    // on it.
    Editor.attach(mshflexEntry, txtEntry, lblMessage);
}

void frmTranscription::Form_Load()
{
    // The header is copied at each load, so it holds the main window's values as they stand then.
    const frmFinal &main = frmFinal::instance().loaded();
    txtPatient->setText(loadedChart().patient);
    txtDoctor1->setText(main.txtDoctor1->Text());
    txtDoctor2->setText(main.txtDoctor2->Text());
    txtId->setText(loadedChart().idNum);
    txtPno->setText(loadedChart().hospNum);
    txtDateAdmitted->setText(main.txtDateAdmitted->Text());
    // The account stays empty when no chart finder exists.
    txtAccount->setText(objChartFinder ? objChartFinder->PatientMaster().Account().AccountNumber : QString());
    txtAssessment->setText(QString());
    txtRoom->setText(main.txtRoom->Text());
    txtDiagnosis->setText(main.txtADMDiagnosis->Text());
    txtSex->setText(main.txtSex->Text());
    txtStatus->setText(main.txtStatus->Text());
    txtAge->setText(main.txtAge->Text());

    // The code takes any code the item master holds (its codes run past five characters).
    Editor.intColMaxLength = {0, 15, 35, 8, 3, 3, 30, 0};
    Editor.blnNumericCol = {false, false, false, false, true, true, false, false};
    // The number and the amount never get the box; the description is typed until the first code is
    // looked up (entry 1), and every opening starts so.
    Editor.intExemptCols = {0, 0, AmountCol, 0, 0, 0};
    Editor.intRowCount = 1;
    txtEntry->setText(QString());

    controls::FlexGrid &grid = *mshflexEntry;
    // Redraw is off while the grid is cleared, reformatted and resized.
    grid.setRedraw(false);
    grid.Clear();
    grid.setFormatString(EntryFormat);
    grid.setCols(EntryCols);
    // The heading row plus one line, numbered 1.
    grid.setRows(2);
    grid.setTextMatrix(1, NumberCol, QStringLiteral("1"));
    // The widths follow the grid's own: the quantity a ninth of it, the others from the number column.
    const int quantity = forms::pixelsToTwips(grid.width()) / 11;
    const int number = grid.ColWidth(DosageCol) / 3 + 50;
    const int widths[] = {number, number + 500, (number + 500) * 4, number + 500, quantity, 1, quantity * 2 + 500, 1, 1};
    for (int col = 0; col < EntryCols; ++col)
        grid.setColWidth(col, widths[col]);
    grid.setRedraw(true);

    grid.setCell(1, CodeCol);
    lblMessage->setCaption(CodePrompt);
    PutTextBox(CodeCol, 1);
}

// The window does not preview its controls' keys: F3 reaches it only while none of them has the focus.
void frmTranscription::Form_KeyDown(int &KeyCode, int)
{
    // F3 deletes the grid's current row through the editor.
    if (KeyCode == vbKeyF3)
        DeleteRow(mshflexEntry->Row());
}

void frmTranscription::PutTextBox(int Col, int Row)
{
    Editor.PutTextBox(Col, Row);
}

bool frmTranscription::ExcemptCol(int Col) const
{
    return Editor.ExcemptCol(Col);
}

bool frmTranscription::CompleteRow(int Row) const
{
    return Editor.CompleteRow(Row);
}

void frmTranscription::AddRow(int Row)
{
    Editor.AddRow(Row);
}

void frmTranscription::DeleteRow(int Row)
{
    Editor.DeleteRow(Row);
}

bool frmTranscription::Check_Code(const QString &Code) const
{
    return Editor.Check_Code(Code);
}

bool frmTranscription::QualifiedRow(int Row) const
{
    return Editor.QualifiedRow(Row);
}

void frmTranscription::cmdMedOption_Click(int Index)
{
    // Delete (2) removes the editor's current row, as F3 does; any other index does nothing.
    switch (Index) {
    case 0:
        cmdSave_Click();
        break;
    case 1:
        Unload();
        break;
    case 2:
        Editor.DeleteCurrentRow();
        break;
    default:
        break;
    }
}

} // namespace caretide
