#include "requests/entry/frmRequest.h"

#include "mainwindow/frmFinal.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/PictureButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "requests/entry/LabProfiles.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/RequestValues.h"
#include "start/RequestChecks.h"

#include <QFont>
#include <QStyle>
#include <cmath>
#include <iterator>

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification!");

// Only columns 0 to 8 have a heading; "REASON" stands over the specimen column.
const QString EntryFormat = QStringLiteral(" |<CODE|<DESCRIPTION                                      |<QTY|<AMOUNT|<SECTION|STAT|<REMARKS|<REASON");

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

frmRequest::frmRequest() : FormOf("frmRequest")
{
    EntryGridEditor::Settings &s = Editor.settings;
    s.prompts = {{CodeCol, QStringLiteral("Type the Examination Code or First Letter(s) of the Examination name then Press the <Enter> Key")},
                 {StatCol, QStringLiteral("Type [Y]-YES if the Exam. is STAT and [N]-NO if it is Routine")},
                 {RemarksCol, QStringLiteral("Type additional Remarks.....")}};
    s.promptShown = EntryGridEditor::Prompt::OnPlacingBox;
    s.requiredColumns = {CodeCol, DescriptionCol, QtyCol, AmountCol};
    s.codeColumn = CodeCol;
    s.departmentColumn = -1;
    s.rowNumbers = EntryGridEditor::RowNumbers::None;
    s.addRowOnLeaveBelow = RemarksCol;
    // A first row taken out while others follow goes like any other, so no empty row is left above them.
    s.f3KeepsFirstRow = false;
    s.CellEntering = [this](int Row) { Set_RowExemptions(Row); };
    s.KeyDown = [this](int &KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
    // A profile's members leave with its row.
    s.RowDeleting = [this](int Row) { Remove_ProfileRows(Trim(mshflexEntry->TextMatrix(Row, CodeCol)), *mshflexProfileList); };
}

void frmRequest::build(QWidget *window)
{
    setCaption(QStringLiteral("Request Entry"));
    setBorder(Border::FixedSingle);
    setClientSizeTwips(11520, 6720);
    centerOnScreen();
    window->setFont(arial(8.25));
    KeyPreview = true;

    add(fraReq, QStringLiteral("fraReq"), window);
    forms::placeTwips(fraReq, 45, 0, 11415, 5715);
    add(mshflexEntry, QStringLiteral("mshflexEntry"), fraReq);
    forms::placeTwips(mshflexEntry, 60, 180, 11295, 5460);
    mshflexEntry->setAccessibleName(QStringLiteral("Examinations requested"));
    add(txtEntry, QStringLiteral("txtEntry"), fraReq);
    txtEntry->setAccessibleName(QStringLiteral("Cell entry"));
    txtEntry->setFont(arial(9, true));
    txtEntry->setStyleSheet(QStringLiteral("background: %1; color: %2")
                                .arg(forms::vbColor(0x00FFFFC0).name(), forms::vbColor(forms::SystemColor::InfoText).name()));
    forms::placeTwips(txtEntry, 960, 480, 850, 255);
    txtEntry->setVisible(false);

    add(txtDept, QStringLiteral("txtDept"), window);
    txtDept->setLocked(true);
    txtDept->setVisible(false);
    forms::placeTwips(txtDept, 120, 5880, 500, 285);
    add(mshflexProfileList, QStringLiteral("mshflexProfileList"), window);
    mshflexProfileList->setVisible(false);
    forms::placeTwips(mshflexProfileList, 120, 5760, 2000, 600);

    add(lblMessage, QStringLiteral("lblMessage"), window);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setAccessibleName(QStringLiteral("Instruction"));
    forms::placeTwips(lblMessage, 120, 5880, 6120, 570);

    const struct {
        int index;
        const char *caption;
        int left;
        QStyle::StandardPixmap picture;
    } buttons[] = {{0, "&Save", 6420, QStyle::SP_DialogSaveButton},
                   {2, "&Delete", 8100, QStyle::SP_TrashIcon},
                   {1, "&Close", 9780, QStyle::SP_DialogCloseButton}};
    for (const auto &b : buttons) {
        controls::PictureButton *button = addAt(cmdOption, b.index, QStringLiteral("cmdOption"), window);
        button->setCaption(QLatin1String(b.caption));
        button->setPicture(window->style()->standardIcon(b.picture));
        forms::placeTwips(button, b.left, 5790, 1600, 850);
        button->Click = [this, i = b.index] { cmdOption_Click(i); };
    }
    setCancelButton(cmdOption[1]);
    cmdOption[0]->setFont(arial(9, true));

    Editor.attach(mshflexEntry, txtEntry, lblMessage);
}

void frmRequest::Form_Load()
{
    Department.clear();
    m_entered.clear();
    Editor.intColMaxLength = {0, 4, 45, 2, 6, 3, 1, 100};
    Editor.blnNumericCol = {false, false, false, true, false, false, false, false};
    Editor.intExemptCols = std::vector<int>(6, 0);
    if (blnCashBasisBypass)
        Editor.intExemptCols[4] = StatCol;
    txtEntry->setText(QString());

    controls::FlexGrid &grid = *mshflexEntry;
    grid.setRedraw(false);
    grid.Clear();
    grid.setRows(2);
    grid.setFormatString(EntryFormat); // heads columns 0 to 8 only
    grid.setCols(EntryCols);
    const int w = static_cast<int>(std::lround(11295 / 13.0));
    const int widths[] = {1, w, 1 + 4000, w, 1, w + 200, w, w + 2650, 0, 0, 0, 0, 0, 0};
    for (int col = 0; col < static_cast<int>(std::size(widths)); ++col)
        grid.setColWidth(col, widths[col]);
    grid.setRedraw(true);
    grid.setCell(1, CodeCol);
    PutTextBox(CodeCol, 1);

    layOutProfileGrid(*mshflexProfileList);
}

void frmRequest::Form_Activate()
{
    Set_RowExemptions(mshflexEntry->Row());
}

void frmRequest::Set_RowExemptions(int Row)
{
    std::vector<int> &exempt = Editor.intExemptCols;
    exempt[0] = DescriptionCol;
    bool quantityBox = false;
    if (isQuantityDepartment()) {
        const auto exam = m_entered.find(Trim(mshflexEntry->TextMatrix(Row, CodeCol)));
        quantityBox = exam != m_entered.end() && exam->second.maxQty > 1;
    }
    if (quantityBox) {
        exempt[1] = AmountCol;
        exempt[2] = SectionCol;
        exempt[3] = 0;
    } else {
        exempt[1] = QtyCol;
        exempt[2] = AmountCol;
        exempt[3] = SectionCol;
    }
}

bool frmRequest::isQuantityDepartment() const
{
    const QString department = Trim(Department);
    return department == QLatin1String("LB") || department == QLatin1String("XR") || department == QLatin1String("US");
}

void frmRequest::Form_KeyDown(int &KeyCode, int)
{
    if (KeyCode == vbKeyF3)
        DeleteRow(mshflexEntry->Row());
}

void frmRequest::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 39)
        KeyAscii = 0;
}

// ---- the editor's members ----

void frmRequest::PutTextBox(int Col, int Row)
{
    Editor.PutTextBox(Col, Row);
}

bool frmRequest::ExcemptCol(int Col) const
{
    return Editor.ExcemptCol(Col);
}

bool frmRequest::CompleteRow(int Row) const
{
    return Editor.CompleteRow(Row);
}

void frmRequest::AddRow(int Row)
{
    Editor.AddRow(Row);
}

void frmRequest::DeleteRow(int Row)
{
    if (QualifiedRow(Row))
        Remove_ProfileRows(Trim(mshflexEntry->TextMatrix(Row, CodeCol)), *mshflexProfileList);
    else
        Row = -1; // nothing to take out: the row to type in stays
    if (Row > 0) {
        Editor.DeleteRow(Row);
        return;
    }
    const int last = mshflexEntry->Rows() - 1;
    mshflexEntry->setCell(last, CodeCol);
    PutTextBox(CodeCol, last);
    txtEntry->SetFocus();
}

bool frmRequest::Check_Code(const QString &Code) const
{
    return Editor.Check_Code(Code);
}

bool frmRequest::Check_Code_Exist(const QString &Code) const
{
    return findOrderRow(*frmFinal::instance().loaded().mshflexOrders, txtDept->Text(), Code) > 0;
}

bool frmRequest::QualifiedRow(int Row) const
{
    return Editor.QualifiedRow(Row);
}

// ---- the buttons ----

void frmRequest::cmdOption_Click(int Index)
{
    switch (Index) {
    case 0:
        break;
    case 1:
        Unload();
        return;
    case 2:
        Editor.DeleteCurrentRow();
        return;
    default:
        return;
    }

    // Save: only complete rows become orders; a row that can't be ordered is pointed out, nothing is
    // copied and the window stays open.
    controls::FlexGrid &grid = *mshflexEntry;
    if (const int row = IncompleteRow(); row > 0) {
        MsgBox(QStringLiteral("The examination on row %1 (%2) has no price or no quantity and can't be ordered.\r\n"
                              "Complete the row or delete it, then save again.")
                   .arg(row)
                   .arg(Trim(grid.TextMatrix(row, CodeCol))),
               vbExclamation, Notification);
        grid.setCell(row, CodeCol);
        Editor.EnterCell();
        return;
    }
    frmFinal &main = frmFinal::instance().loaded();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (Trim(grid.TextMatrix(row, CodeCol)).isEmpty())
            continue;
        OrderRow order;
        order.dept = Trim(txtDept->Text());
        order.code = grid.TextMatrix(row, CodeCol);
        order.description = grid.TextMatrix(row, DescriptionCol);
        order.qty = grid.TextMatrix(row, QtyCol);
        order.amount = grid.TextMatrix(row, AmountCol);
        order.section = grid.TextMatrix(row, SectionCol);
        order.stat = grid.TextMatrix(row, StatCol);
        order.remarks = grid.TextMatrix(row, RemarksCol);
        order.specimen = grid.TextMatrix(row, SpecimenCol);
        order.transplant = grid.TextMatrix(row, TransplantCol);
        order.dialysis = grid.TextMatrix(row, DialysisCol);
        order.amPickUp = grid.TextMatrix(row, AMPickUpCol);
        order.portable = grid.TextMatrix(row, PortableCol);
        order.reason = grid.TextMatrix(row, ReasonCol);
        order.doctorText = grid.TextMatrix(row, DoctorTextCol);
        order.onCall = grid.TextMatrix(row, OnCallCol);
        main.addOrder(order);
        main.CountRequests();
    }
    Copy_ProfileList();
    Unload();
}

int frmRequest::IncompleteRow() const
{
    const controls::FlexGrid &grid = *mshflexEntry;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (!Trim(grid.TextMatrix(row, CodeCol)).isEmpty() && !CompleteRow(row))
            return row;
    return 0;
}

void frmRequest::Copy_ProfileList()
{
    const controls::FlexGrid &mine = *mshflexProfileList;
    if (mine.TextMatrix(1, 1).isEmpty() && mine.Rows() <= 2)
        return;
    controls::FlexGrid &theirs = *frmFinal::instance().loaded().mshflexProfileList;
    for (int row = 1; row < mine.Rows(); ++row) {
        int target = 1;
        if (!theirs.TextMatrix(1, 1).isEmpty()) {
            theirs.setRows(theirs.Rows() + 1);
            target = theirs.Rows() - 1;
        }
        for (int col = 1; col <= 4; ++col)
            theirs.setTextMatrix(target, col, mine.TextMatrix(row, col));
    }
}

// ---- opening ----

void openRequestEntry(const QString &Caption, const QString &Department)
{
    frmRequest &entry = frmRequest::instance().loaded();
    entry.setCaption(Caption);
    entry.txtDept->setText(Department);
    entry.Department = Department;
    entry.ShowModal();
}

double Get_XrayMaxQty(const QString &XrayExamID)
{
    return Get_ExamMaxQty(QStringLiteral("BUILD_FILE..tbCoXrayExam"), QStringLiteral("XrayexamID"), XrayExamID);
}

double Get_UltraMaxQty(const QString &UltraExamID)
{
    return Get_ExamMaxQty(QStringLiteral("BUILD_FILE..tbCoultraExam"), QStringLiteral("UltraexamID"), UltraExamID);
}

} // namespace caretide
