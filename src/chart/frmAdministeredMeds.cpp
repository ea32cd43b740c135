/*
 * Records the doses of medicine given to the patient of the open chart, and corrects each
 * medicine's quantity from the patient, order date and unused quantity. Choosing a line in the
 * medicine list fills strItemCode, strRequestNum, strIDNum and m_chosenRow. It also loads that
 * medicine's issues, whose first issue fills the posted-lines grid and strTransRequestNum, and its
 * recorded doses. The save handlers read that state and the labels filled from it. Each handler
 * first gets a writable chart, asks for confirmation and a valid user, and then saves. It ends
 * with reopen, or on a ChangedMeanwhile it reloads and chooses the same line again.
 */
#include "chart/frmAdministeredMeds.h"

#include "chart/administeredmeds_data.h"
#include "common/ChangedMeanwhile.h"
#include "mainwindow/frmFinal.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/SharedLookups.h"
#include "start/Validation.h"
#include "start/frmUser.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <initializer_list>

namespace caretide {

namespace {

// The title of most of the form's message boxes.
const QString Notification = QStringLiteral("Notification!");

// The medicine list's columns (PatientMedicineRow).
enum ListCol { ColCode = 1, ColDescription, ColDosage, ColQty, ColAdministered, ColRequestNum, ColFromPatient, ColOrdered, ColUnused,
               // Numbering starts at 1 because column 0 is the grid's fixed column, and each value
               // is the position of a field in the bound data, so reordering them changes what
               // every handler reads.
               ColSequence, ColRefNum };

// The transaction list's columns.
enum MedsCol { MedsDate = 1, MedsDrugName, MedsDrugCode, MedsQty, MedsAdministered, MedsRequestNum };

// One column's heading and width, as layOut applies it.
struct ColumnLook {
    int col;
    const char *heading;
    int width; // twips; 0 hides the column
};

// Gives a grid its headings and widths; the columns not listed, the fixed column 0 among them, are hidden.
void layOut(controls::FlexGrid *grid, std::initializer_list<ColumnLook> columns)
{
    // Every column is hidden first, so any column missing from the list stays at width 0.
    for (int c = 0; c < grid->Cols(); ++c)
        grid->setColWidth(c, 0);
    for (const ColumnLook &look : columns) {
        grid->setTextMatrix(0, look.col, QLatin1String(look.heading));
        grid->setColWidth(look.col, look.width);
    }
}

void layOutMedicineList(controls::FlexGrid *grid)
{
    // Code, Requestnum and the unnamed columns are hidden but still hold the values that
    // mshFlexList_Click and the save handlers read.
    layOut(grid, {{ColCode, "Code", 0}, {ColDescription, "Description", 4000}, {ColDosage, "Dosage", 800}, {ColQty, "Qty", 600},
                  {ColAdministered, "Administered", 1100}, {ColRequestNum, "Requestnum", 0}, {ColFromPatient, "", 0},
                  {ColOrdered, "", 0}, {ColUnused, "Unused/GHM", 1200}, {ColSequence, "", 0}, {ColRefNum, "", 0}});
}

// Loaded, the dates get 1800 twips: any narrower cuts off the time's AM or PM.
void layOutTransactions(controls::FlexGrid *grid, bool loaded)
{
    // Drug Code and Requestnum are hidden, yet mshflexMeds_Click reads both to find the pharmacy's
    // lines of an issue.
    layOut(grid, {{MedsDate, "Trans. Date", loaded ? 1800 : 1000}, {MedsDrugName, "Drug Name", 4000}, {MedsDrugCode, "Drug Code", 0},
                  {MedsQty, "Qty", 600}, {MedsAdministered, "Administered", 0}, {MedsRequestNum, "Requestnum", 0}});
}

void layOutPostedDrugs(controls::FlexGrid *grid, bool loaded)
{
    // Of the posted lines only columns 1, 3, 6 and 7 show; loading narrows them and shortens the
    // quantity heading to "Qty".
    if (loaded)
        layOut(grid, {{1, "Trans. Date", 1800}, {3, "Issued By", 2300}, {6, "Transaction", 1000}, {7, "Qty", 700}});
    else
        layOut(grid, {{1, "Trans. Date", 2100}, {3, "Issued By", 2500}, {6, "Transaction", 1200}, {7, "Quantity", 900}});
}

void layOutDoses(controls::FlexGrid *grid)
{
    layOut(grid, {{1, "Date/Time Entered", 2000}, {2, "Date/Time Administered", 2000}, {3, "Administered By", 2000}, {4, "Qty", 800},
                  {5, "", 2000}});
}

// Empties a grid to its heading row and one empty row, with the given number of columns.
void emptyGrid(controls::FlexGrid *grid, int cols)
{
    // The grid keeps two rows, so row 1 always exists for the emptiness checks that read
    // TextMatrix(1, …).
    grid->Clear();
    grid->setCols(cols);
    grid->setRows(2);
}

// Quantities are kept to four decimals; differences of them are compared at that precision.
double quantity4(double value)
{
    // For example, 0.3 - 0.1 is 0.19999999999999998 in a double, which would refuse a typed 0.2;
    // at four decimals it is 0.2.
    return roundHalfAwayFromZero(value, 4);
}

// A quantity as typed: a plain decimal number ("2", "0.5", ".5"), blanks around it allowed, a sign only
// where signed. A text the runtime read only in part ("1/2" as 1, "37/5" as 37) is no quantity.
std::optional<double> typedQuantity(const QString &text, bool signedAllowed = false)
{
    // Group 1 is the sign, and a trailing point such as "5." also matches; "-1" passes only where
    // signedAllowed is true, and "1/2" never does.
    static const QRegularExpression plain(QStringLiteral(R"(^\s*([+-]?)(\d+(\.\d*)?|\.\d+)\s*$)"));
    const QRegularExpressionMatch m = plain.match(text);
    if (!m.hasMatch() || (!signedAllowed && !m.captured(1).isEmpty()))
        return std::nullopt;
    // Val runs only after the whole text matched, so it reads all of it.
    return Val(text);
}

// A date and time to the second, as it comes back from its text form "mm/dd/yyyy hh:mm:ss AM/PM".
QDateTime toWholeSeconds(const QDateTime &value)
{
    // Milliseconds are dropped, so a time set from this equals what its text form reads back.
    return QDateTime(value.date(), QTime(value.time().hour(), value.time().minute(), value.time().second()));
}

QString chartAdmission()
{
    // Trimmed, since the admission number goes to the queries and to the report as it is.
    return Trim(loadedChart().idNum);
}

void setCaptionColour(controls::CheckBox *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    box->setPalette(palette);
}

// The caption colour of a tick box: red while ticked, blue while not.
void showTick(controls::CheckBox *box)
{
    // A value of 1 means ticked.
    setCaptionColour(box, box->Value() == 1 ? forms::Colors::red() : forms::Colors::blue());
}

// The medication sheet's button picture: a small printer.
QPixmap printerPicture()
{
    // The transparent fill leaves everything not drawn see-through on the button, and the
    // half-pixel coordinates put one-pixel pens on pixel centres for sharp antialiased lines.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5.5, 1.5, 9, 6));   // the paper going in
    painter.setBrush(QColor(0x9A, 0xA6, 0xB4));
    painter.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5.5, 12.5, 9, 6));  // the printed sheet
    painter.drawLine(QPointF(7.5, 15), QPointF(12.5, 15));
    painter.setBrush(QColor(0x30, 0xB0, 0x30));
    painter.drawEllipse(QPointF(15.5, 10), 1, 1);
    return pixmap;
}

// Drawing of a grid is suspended while this lives, and resumed however its scope is left.
class SuspendedDrawing {
public:
    // Drawing stops on construction and resumes in the destructor, including when the scope is
    // left by an exception.
    explicit SuspendedDrawing(controls::FlexGrid *grid) : m_grid(grid) { m_grid->setRedraw(false); }
    ~SuspendedDrawing() { m_grid->setRedraw(true); }
    SuspendedDrawing(const SuspendedDrawing &) = delete;
    SuspendedDrawing &operator=(const SuspendedDrawing &) = delete;

private:
    QPointer<controls::FlexGrid> m_grid;
};

// Sizes in twips: the left half spans 120 to 8400, and the right half runs from 8520 to 8520 +
// 6720 = 15240, leaving 120 before the window's edge.
constexpr int WindowWidth = 15360;
constexpr int WindowHeight = 9240;
constexpr int RightLeft = 8520;  // where the right half starts
constexpr int RightWidth = 6720;

} // namespace

void frmAdministeredMeds::build(QWidget *window)
{
    setCaption(QStringLiteral("Entry for Administered Medicines"));
    setBorder(Border::FixedSingle, true);
    setClientSizeTwips(WindowWidth, WindowHeight);
    centerOnScreen();
    KeyPreview = true;

    // A grid filling a captioned frame; a screen reader names the grid by the frame's caption.
    const auto framedGrid = [this](controls::Frame *&frame, const QString &frameName, controls::FlexGrid *&grid, const QString &gridName,
                                   QWidget *parent, const QString &caption, int left, int top, int width, int height) {
        add(frame, frameName, parent);
        frame->setCaption(caption);
        forms::placeTwips(frame, left, top, width, height);
        add(grid, gridName, frame);
        forms::placeTwips(grid, 120, 240, width - 240, height - 360);
        grid->setAccessibleName(caption);
    };

    // ---- Left half: the medicines, then their issues and the pharmacy's lines of one issue ----
    framedGrid(fraMedicines, QStringLiteral("fraMedicines"), mshFlexList, QStringLiteral("mshFlexList"), window,
               QStringLiteral("List of Medicines"), 120, 60, 8280, 3540);

    add(tabAdministered, QStringLiteral("tabAdministered"), window);
    forms::placeTwips(tabAdministered, 120, 3660, 8280, 5460);
    // The first page's caption stays empty until a medicine is chosen and named in it.
    QWidget *transactionsPage = tabAdministered->addPage(QString());
    // The Details page exists but is kept hidden and disabled, and tabAdministered_Click acts only
    // on page 0.
    tabAdministered->addPage(QStringLiteral("Details"));
    tabAdministered->setTabVisible(1, false);
    tabAdministered->setTabEnabled(1, false);
    tabAdministered->setAccessibleName(QStringLiteral("Transactions of the medicine"));
    framedGrid(fraTransactions, QStringLiteral("fraTransactions"), mshflexMeds, QStringLiteral("mshflexMeds"), transactionsPage,
               QStringLiteral("List of Transactions"), 60, 60, 8100, 2280);
    framedGrid(fraTransactionDetails, QStringLiteral("fraTransactionDetails"), mshFlexTrans, QStringLiteral("mshFlexTrans"),
               transactionsPage, QStringLiteral("Details of Transaction"), 60, 2400, 8100, 2580);

    // ---- Right half: unused quantity, the chosen line, its corrections, the doses ----
    add(fraUnusedMeds, QStringLiteral("fraUnusedMeds"), window);
    forms::placeTwips(fraUnusedMeds, RightLeft, 60, RightWidth, 1020);
    add(chkUnusedEntry, QStringLiteral("chkUnusedEntry"), fraUnusedMeds);
    chkUnusedEntry->setCaption(QStringLiteral("Enter Qty of Unused Medicine(s) / Going Home Medicine(s)"));
    setCaptionColour(chkUnusedEntry, forms::Colors::red());
    forms::placeTwips(chkUnusedEntry, 120, 210, RightWidth - 240, 285);
    add(txtUnused, QStringLiteral("txtUnused"), fraUnusedMeds);
    txtUnused->setAlignment(Qt::AlignRight);
    txtUnused->setAccessibleName(QStringLiteral("Qty of unused or going home medicine"));
    forms::placeTwips(txtUnused, 120, 570, 1200, 315);
    add(cmdUpdateUnusedMeds, QStringLiteral("cmdUpdateUnusedMeds"), fraUnusedMeds);
    cmdUpdateUnusedMeds->setCaption(QStringLiteral("Save/Update"));
    forms::placeTwips(cmdUpdateUnusedMeds, 1440, 540, 1500, 375);

    add(Frame1, QStringLiteral("Frame1"), window);
    forms::placeTwips(Frame1, RightLeft, 1140, RightWidth, 1440);
    const struct {
        const char *caption;
        int left, top;
    } headings[] = {{"Drug Name:", 120, 200}, {"Qty. Posted", 120, 800}, {"Qty. Administered:", 1800, 800}};
    for (int i = 0; i < 3; ++i) {
        addAt(lblHeading, i, QStringLiteral("lblHeading"), Frame1);
        lblHeading[i]->setCaption(QLatin1String(headings[i].caption));
        forms::placeTwips(lblHeading[i], headings[i].left, headings[i].top, 1560, 240);
    }
    const struct {
        int index, left, top, width;
    } values[] = {{4, 3480, 1020, 1560}, {5, 120, 440, RightWidth - 240}, {6, 120, 1020, 1560}, {7, 1800, 1020, 1560}};
    for (const auto &v : values) {
        addAt(lblMed, v.index, QStringLiteral("lblMed"), Frame1);
        lblMed[v.index]->setBorder(true);
        lblMed[v.index]->setForeColor(forms::Colors::darkBlue());
        forms::placeTwips(lblMed[v.index], v.left, v.top, v.width, 315);
    }
    lblMed[5]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i : {6, 7})
        lblMed[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblMed[4]->setVisible(false);

    add(fraFromPx, QStringLiteral("fraFromPx"), window);
    forms::placeTwips(fraFromPx, RightLeft, 2640, 2340, 1000);
    add(chkFromPx, QStringLiteral("chkFromPx"), fraFromPx);
    chkFromPx->setCaption(QStringLiteral("Qty. From Patient"));
    forms::placeTwips(chkFromPx, 120, 210, 2100, 285);
    add(txtRecievedFromPx, QStringLiteral("txtRecievedFromPx"), fraFromPx);
    txtRecievedFromPx->setAlignment(Qt::AlignRight);
    txtRecievedFromPx->setAccessibleName(QStringLiteral("Qty received from the patient"));
    forms::placeTwips(txtRecievedFromPx, 120, 570, 1500, 315);

    add(fraOrder, QStringLiteral("fraOrder"), window);
    forms::placeTwips(fraOrder, RightLeft + 2400, 2640, 2880, 1000);
    add(chkOrder, QStringLiteral("chkOrder"), fraOrder);
    chkOrder->setCaption(QStringLiteral("Ordered Date"));
    forms::placeTwips(chkOrder, 120, 210, 2640, 285);
    add(dtpOrder, QStringLiteral("dtpOrder"), fraOrder);
    dtpOrder->setDisplayFormat(QLatin1String(DateFormat::DateTime));
    dtpOrder->setAccessibleName(QStringLiteral("Order date of the doctor"));
    forms::placeTwips(dtpOrder, 120, 570, 2640, 315);

    add(cmdPrintMedsSheet, QStringLiteral("cmdPrintMedsSheet"), window);
    cmdPrintMedsSheet->setIcon(QIcon(printerPicture()));
    cmdPrintMedsSheet->setIconSize(QSize(20, 20));
    cmdPrintMedsSheet->setToolTipText(QStringLiteral("Print/View Medication Sheet"));
    forms::placeTwips(cmdPrintMedsSheet, RightLeft + 5340, 2700, 600, 450);
    add(cmdUpdate, QStringLiteral("cmdUpdate"), window);
    cmdUpdate->setCaption(QStringLiteral("Update"));
    forms::placeTwips(cmdUpdate, RightLeft + 5340, 3210, RightWidth - 5340, 420);

    framedGrid(fraDetails, QStringLiteral("fraDetails"), mshflexDetails, QStringLiteral("mshflexDetails"), window,
               QStringLiteral("Administered Medicine Details"), RightLeft, 3720, RightWidth, 5400);
    // Shortened after framedGrid sized it to the whole frame, so fraEntry at 3840 fits beneath it.
    forms::placeTwips(mshflexDetails, 120, 240, RightWidth - 240, 3540); // the dose entry lies below it

    add(fraEntry, QStringLiteral("fraEntry"), fraDetails);
    forms::placeTwips(fraEntry, 120, 3840, RightWidth - 240, 1440);
    const char *entryCaptions[] = {"Date/Time Administered:", "Qty:"};
    for (int i = 0; i < 2; ++i) {
        addAt(lblEntry, i, QStringLiteral("lblEntry"), fraEntry);
        lblEntry[i]->setCaption(QLatin1String(entryCaptions[i]));
        forms::placeTwips(lblEntry[i], 120, 270 + i * 390, 1860, 255);
    }
    add(dtpADM, QStringLiteral("dtpADM"), fraEntry);
    dtpADM->setDisplayFormat(QLatin1String(DateFormat::DateTime));
    forms::placeTwips(dtpADM, 2040, 240, 2640, 315);
    add(txtQuantity, QStringLiteral("txtQuantity"), fraEntry);
    txtQuantity->setAlignment(Qt::AlignRight);
    forms::placeTwips(txtQuantity, 2040, 630, 1200, 315);
    const char *optionCaptions[] = {"&Save", "&Close"};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdOption, i, QStringLiteral("cmdOption"), fraEntry);
        cmdOption[i]->setCaption(QLatin1String(optionCaptions[i]));
        forms::placeTwips(cmdOption[i], 4860, 210 + i * 480, 1380, 420);
        // i is captured by value, so each button passes its own index.
        cmdOption[i]->Click = [this, i] { cmdOption_Click(i); };
    }
    setCancelButton(cmdOption[1]);
    // The administering user's search is kept out of sight: a dose is given by the nurse who signs.
    addAt(lblInfo, 1, QStringLiteral("lblInfo"), fraEntry);
    lblInfo[1]->setCaption(QStringLiteral("Administered By:"));
    forms::placeTwips(lblInfo[1], 120, 1050, 1860, 255);
    addAt(lblInfo, 2, QStringLiteral("lblInfo"), fraEntry);
    forms::placeTwips(lblInfo[2], 2040, 1020, 2640, 315);
    add(cmdUserSearch, QStringLiteral("cmdUserSearch"), fraEntry);
    cmdUserSearch->setCaption(QStringLiteral("..."));
    cmdUserSearch->setToolTipText(QStringLiteral("Search User"));
    forms::placeTwips(cmdUserSearch, 4710, 1020, 315, 315);
    // lblInfo has no index 0, and the three controls stay hidden and cmdUserSearch disabled.
    for (QWidget *hidden : {static_cast<QWidget *>(lblInfo[1]), static_cast<QWidget *>(lblInfo[2]), static_cast<QWidget *>(cmdUserSearch)})
        hidden->setVisible(false);
    cmdUserSearch->setEnabled(false);

    // The tick boxes start unticked, with what follows from that.
    txtRecievedFromPx->setEnabled(false);
    // "0" rather than empty, so the box reads as zero while disabled.
    txtRecievedFromPx->setText(QStringLiteral("0"));
    dtpOrder->setEnabled(false);
    cmdUpdate->setEnabled(false);
    showTick(chkFromPx);
    showTick(chkOrder);

    mshFlexList->Click = [this] { mshFlexList_Click(); };
    mshflexMeds->Click = [this] { mshflexMeds_Click(); };
    tabAdministered->Click = [this](int PreviousTab) { tabAdministered_Click(PreviousTab); };
    chkFromPx->Click = [this] { chkFromPx_Click(); };
    chkOrder->Click = [this] { chkOrder_Click(); };
    cmdUpdate->Click = [this] { cmdUpdate_Click(); };
    chkUnusedEntry->Click = [this] { chkUnusedEntry_Click(); };
    cmdUpdateUnusedMeds->Click = [this] { cmdUpdateUnusedMeds_Click(); };
    cmdPrintMedsSheet->Click = [this] { cmdPrintMedsSheet_Click(); };
    cmdUserSearch->Click = [this] { cmdUserSearch_Click(); };
    txtQuantity->KeyPress = [this](int &KeyAscii) { txtQuantity_KeyPress(KeyAscii); };
    txtUnused->KeyPress = [this](int &KeyAscii) { txtUnused_KeyPress(KeyAscii); };
}

// The opening: every save runs it again, which reads everything anew and clears the chosen line.
void frmAdministeredMeds::Form_Load()
{
    // Resetting the tick boxes, labels, picked user and m_chosenRow leaves no line chosen, so the
    // handlers that need one refuse.
    chkFromPx->setValue(0);
    chkOrder->setValue(0);
    txtRecievedFromPx->setText(QStringLiteral("0"));
    tabAdministered->setTab(0);
    tabAdministered->setTabEnabled(1, false);
    for (int i = 4; i <= 7; ++i)
        lblMed[i]->setCaption(QString());
    strPickedUserCode.clear();
    strPickedUserName.clear();
    txtQuantity->setText(QString());
    lblInfo[2]->setCaption(QString());
    m_chosenRow = 0;
    // Must come before dtServerDate is read below.
    Get_ServerDate();
    Init_MedicineGrids();
    Load_PatientMedicines();

    // A dose can't be given later than now.
    const QDateTime now = toWholeSeconds(dtServerDate);
    // The maximum is set before the value, so the value always lies in range.
    dtpADM->setMaximumDateTime(now);
    dtpADM->setValue(now);

    // Unused entry stays off until a line is chosen; mshFlexList_Click enables the frame.
    fraUnusedMeds->setEnabled(false);
    chkUnusedEntry->setValue(0);
    txtUnused->setText(QString());
    txtUnused->setEnabled(false);
    cmdUpdateUnusedMeds->setEnabled(false);
}

void frmAdministeredMeds::Form_KeyPress(int &KeyAscii)
{
    // Setting KeyAscii to 0 drops the key; with KeyPreview on, the form sees keys before its
    // controls.
    if (KeyAscii == 39) // the apostrophe, anywhere
        KeyAscii = 0;
}

// Each column count is one more than the highest column index its layout uses, and the
// posted-lines grid gets 14.
void frmAdministeredMeds::Init_MedicineGrids()
{
    tabAdministered->setTabEnabled(1, false);
    tabAdministered->setTabVisible(1, false);
    tabAdministered->setTabCaption(0, QString());
    emptyGrid(mshflexMeds, 7);
    layOutTransactions(mshflexMeds, false);
    emptyGrid(mshFlexTrans, 14);
    layOutPostedDrugs(mshFlexTrans, false);
    emptyGrid(mshflexDetails, 6);
    layOutDoses(mshflexDetails);
}

void frmAdministeredMeds::Load_PatientMedicines()
{
    // 12 columns: ColRefNum is 11, plus the fixed column 0.
    emptyGrid(mshFlexList, 12);
    layOutMedicineList(mshFlexList);
    const QString admission = chartAdmission();
    copyPatientMedicines(admission);
    const db::Recordset medicines = patientMedicines(admission);
    // An empty result keeps the empty row; otherwise the layout is applied again so the headings
    // and widths hold for the bound columns.
    if (!medicines.eof()) {
        mshFlexList->setDataSource(medicines);
        layOutMedicineList(mshFlexList);
    }

    // A blank code in row 1 means no medicines, and then the list, dose saving, the three detail
    // grids, both tick boxes and the print button are all disabled.
    const bool hasLines = !Trim(mshFlexList->TextMatrix(1, ColCode)).isEmpty() && mshFlexList->Rows() > 1;
    for (QWidget *w : std::initializer_list<QWidget *>{mshFlexList, cmdOption[0], mshflexDetails, mshflexMeds, mshFlexTrans, chkFromPx,
                                                       chkOrder, cmdPrintMedsSheet})
        w->setEnabled(hasLines);
}

void frmAdministeredMeds::mshFlexList_Click()
{
    // The row is read before anything is cleared, and the chosen-line fields are emptied before
    // being filled again from that row.
    const int r = mshFlexList->Row();
    Init_MedicineGrids();
    strIDNum.clear();
    strItemCode.clear();
    strRequestNum.clear();
    strTransRequestNum.clear();
    for (int i = 4; i <= 7; ++i)
        lblMed[i]->setCaption(QString());
    txtRecievedFromPx->setText(QStringLiteral("0"));
    fraUnusedMeds->setEnabled(true);

    // Drawing of the list stays off until this method ends, through the nested loads as well.
    SuspendedDrawing suspended(mshFlexList);
    const auto cell = [&](int col) { return Trim(mshFlexList->TextMatrix(r, col)); };
    strRequestNum = cell(ColRequestNum);
    strItemCode = cell(ColCode);
    strIDNum = chartAdmission();
    m_chosenRow = r;

    // Each caption gets a trailing blank; readers such as lineChosen and Save_AdministeredDose
    // trim it off.
    lblMed[4]->setCaption(cell(ColRequestNum) + u' ');
    lblMed[5]->setCaption(cell(ColDescription) + u' ');
    // For example, Qty 10 and From Patient 2 give "8 ", the quantity Save_AdministeredDose takes
    // as posted.
    lblMed[6]->setCaption(Str(quantity4(Val(cell(ColQty)) - Val(cell(ColFromPatient)))) + u' ');
    lblMed[7]->setCaption(cell(ColAdministered) + u' ');
    txtRecievedFromPx->setText(cell(ColFromPatient));
    tabAdministered->setTabCaption(0, QStringLiteral("Detailed Transaction of ( ") + cell(ColDescription) + QStringLiteral(" )"));
    // An unused quantity typed for another line is not this line's: the box shows this line's own.
    if (chkUnusedEntry->Value() == 1)
        txtUnused->setText(mshFlexList->TextMatrix(r, ColUnused));

    // Both loads read strItemCode, strRequestNum and strIDNum, so they must follow the assignments
    // above.
    Load_AdministeredPerItem();
    Load_AdministeredDetails();

    // A blank order date, or one parseDateTimeText cannot read, leaves the order box unticked and
    // its date disabled.
    const std::optional<QDateTime> ordered = cell(ColOrdered).isEmpty() ? std::nullopt : parseDateTimeText(cell(ColOrdered));
    if (ordered) {
        chkOrder->setValue(1);
        dtpOrder->setValue(*ordered);
        dtpOrder->setEnabled(true);
    } else {
        dtpOrder->setEnabled(false);
        chkOrder->setValue(0);
    }

    showLineColours(mshFlexList, r);
    mshFlexList->setCell(r, ColCode);
    mshFlexList->SetFocus();
}

void frmAdministeredMeds::Load_AdministeredPerItem()
{
    emptyGrid(mshflexMeds, 7);
    const db::Recordset transactions = administeredPerItem(chartAdmission(), strItemCode);
    if (!transactions.eof())
        mshflexMeds->setDataSource(transactions);
    layOutTransactions(mshflexMeds, true);

    // Either a blank date in row 1 or no data rows means no issue.
    if (Trim(mshflexMeds->TextMatrix(1, MedsDate)).isEmpty() || mshflexMeds->Rows() <= 1) {
        // A medicine without an issue can't get a dose.
        mshflexMeds->setEnabled(false);
        cmdOption[0]->setEnabled(false);
        return;
    }
    mshflexMeds->setEnabled(true);
    cmdOption[0]->setEnabled(true);
    // The first issue is chosen at once, so the posted lines show and strTransRequestNum is set
    // before any dose is saved.
    mshflexMeds->setRow(1);
    mshflexMeds_Click();
    // The server's date texts are shown from their first 19 characters, the date and time to the second.
    for (int r = 1; r < mshflexMeds->Rows(); ++r)
        mshflexMeds->setTextMatrix(r, MedsDate, Format(mshflexMeds->TextMatrix(r, MedsDate).left(19), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")));
}

// Choosing an issue of the medicine shows the pharmacy's lines of it.
void frmAdministeredMeds::mshflexMeds_Click()
{
    const int t = mshflexMeds->Row();
    // Unlike emptyGrid, the rows are left for the bound data to set, and the data source is bound
    // even when it is empty.
    mshFlexTrans->Clear();
    mshFlexTrans->setCols(14);
    // Kept for Save_AdministeredDose as the issue a dose is given from.
    strTransRequestNum = Trim(mshflexMeds->TextMatrix(t, MedsRequestNum));
    mshFlexTrans->setDataSource(postedDrugs(chartAdmission(), Trim(mshflexMeds->TextMatrix(t, MedsDrugCode)), strTransRequestNum));
    layOutPostedDrugs(mshFlexTrans, true);

    showLineColours(mshflexMeds, t);
    mshflexMeds->setCell(t, 0);
    mshflexMeds->SetFocus();
    mshflexMeds->setRedraw(true);
}

void frmAdministeredMeds::Load_AdministeredDetails()
{
    emptyGrid(mshflexDetails, 6);
    const db::Recordset doses = administeredDetails(strRequestNum, strItemCode, strIDNum);
    if (!doses.eof())
        mshflexDetails->setDataSource(doses);
    layOutDoses(mshflexDetails);
}

// The chosen row's text is red, every other row's the usual text colour.
void frmAdministeredMeds::showLineColours(controls::FlexGrid *grid, int chosen)
{
    // Rows and columns start at 1, leaving the heading row and fixed column 0 unpainted.
    for (int i = 1; i < grid->Rows(); ++i)
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setCellForeColor(i, c, i == chosen ? forms::vbColor(255) : QColor());
}

void frmAdministeredMeds::tabAdministered_Click(int)
{
    // Only a return to the first page reloads the form.
    if (tabAdministered->Tab() != 0)
        return;
    tabAdministered->setTabEnabled(1, false);
    reopen();
}

void frmAdministeredMeds::cmdOption_Click(int Index)
{
    if (Index == 0)
        Save_AdministeredDose();
    else
        Unload();
}

void frmAdministeredMeds::Save_AdministeredDose()
{
    // Nothing is checked or saved when no chart to write is given.
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    const double posted = Val(Trim(lblMed[6]->Caption()));
    const double administered = Val(Trim(lblMed[7]->Caption()));
    const std::optional<double> quantity = typedQuantity(txtQuantity->Text());
    // Without a chosen line both labels are empty: nothing is left to give, and the dose is refused.
    if (!quantity || *quantity <= 0 || quantity4(posted - administered) < *quantity) {
        MsgBox(QStringLiteral("Invalid Quantity!"), vbInformation, Notification);
        txtQuantity->SetFocus();
        txtQuantity->selectAll();
        return;
    }
    // This confirmation also validates the user, whose strValidUserID the save records as the
    // giver.
    if (!ValidateWithRetry(QStringLiteral("Are you sure you want to save this transaction?"),
                           QStringLiteral("You have entered invalid user information! ")))
        return;

    try {
        // The dose carries the item, quantity, line's request number, time given, user and the
        // chosen issue's request number.
        saveAdministeredDose(*chart, {strItemCode, *quantity, strRequestNum, dtpADM->Value(), strValidUserID, strTransRequestNum});
    } catch (const ChangedMeanwhile &change) {
        // The same line is chosen again by its request number after the reload.
        reloadAfterChange(change, strRequestNum);
        return;
    }
    MsgBox(QStringLiteral("Administered medicines successfully recorded!"), vbInformation);
    reopen();
}

void frmAdministeredMeds::chkFromPx_Click()
{
    // Unticking disables the box but keeps its text, which cmdUpdate_Click still reads.
    txtRecievedFromPx->setEnabled(chkFromPx->Value() == 1);
    showTick(chkFromPx);
    followTickBoxes();
}

void frmAdministeredMeds::chkOrder_Click()
{
    // The doctor can't have ordered it before the patient's admission day.
    if (const auto admitted = parseDateTimeText(Trim(frmFinal::instance().loaded().txtDateAdmitted->Text()))) {
        // The minimum is the start of the admission day, so earlier times that same day are
        // allowed.
        dtpOrder->setMinimumDateTime(admitted->date().startOfDay());
        // Each click, ticking or not, replaces the date loaded from the line with the admission
        // date.
        dtpOrder->setValue(*admitted);
    }
    dtpOrder->setEnabled(chkOrder->Value() == 1);
    showTick(chkOrder);
    followTickBoxes();
}

// "Update" is there while one of the two corrections is ticked.
void frmAdministeredMeds::followTickBoxes()
{
    cmdUpdate->setEnabled(chkFromPx->Value() == 1 || chkOrder->Value() == 1);
}

bool frmAdministeredMeds::lineChosen() const
{
    // Only mshFlexList_Click fills this label, and Form_Load and a new choice empty it.
    return !Trim(lblMed[4]->Caption()).isEmpty();
}

void frmAdministeredMeds::cmdUpdate_Click()
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    if (!lineChosen()) {
        MsgBox(QStringLiteral("Please choose a medicine from the List of Medicines first."), vbInformation, Notification);
        return;
    }
    const QString fromPatientText = Trim(txtRecievedFromPx->Text());
    // An empty box counts as 0; a sign is allowed, and a negative quantity is sent as 0 below.
    const std::optional<double> fromPatient = fromPatientText.isEmpty() ? std::optional<double>(0) : typedQuantity(fromPatientText, true);
    if (!fromPatient) {
        MsgBox(QStringLiteral("Invalid Qty. From Patient!"), vbInformation, Notification);
        // Focus goes to the box only while it is enabled, that is, while its tick box is ticked.
        if (txtRecievedFromPx->isEnabled()) {
            txtRecievedFromPx->SetFocus();
            txtRecievedFromPx->selectAll();
        }
        return;
    }
    const bool ordered = chkOrder->Value() == 1;
    if (ordered && MsgBox(QStringLiteral("Are you sure you entered the correct Order Date of the Doctor?"), vbYesNo + vbCritical, Notification) != vbYes) {
        dtpOrder->SetFocus();
        return;
    }
    if (!ValidateWithRetry(QStringLiteral("Are you sure you want to save this transaction?"), QStringLiteral("Transaction Data will not be saved! ")))
        return;

    // The label holds the chosen line's request number, the same value as strRequestNum.
    const QString requestNum = Trim(lblMed[4]->Caption());
    try {
        // The last argument pairs the line's From Patient and Ordered as the grid showed them with
        // the new values.
        updatePatientMedicine(*chart, requestNum, *fromPatient > 0 ? *fromPatient : 0.0,
                              ordered ? std::optional<QDateTime>(dtpOrder->Value()) : std::nullopt, strValidUserID,
                              {mshFlexList->TextMatrix(m_chosenRow, ColFromPatient), mshFlexList->TextMatrix(m_chosenRow, ColOrdered)});
    } catch (const ChangedMeanwhile &change) {
        reloadAfterChange(change, requestNum);
        return;
    }
    MsgBox(QStringLiteral("Medicine : ") + Trim(lblMed[5]->Caption()) + QStringLiteral(" Successfully Updated!"), vbInformation,
           QStringLiteral("Notification"));
    reopen();
    // Turned off after the reload, since both tick boxes end up unticked.
    cmdUpdate->setEnabled(false);
}

void frmAdministeredMeds::chkUnusedEntry_Click()
{
    const bool ticked = chkUnusedEntry->Value() == 1;
    fraUnusedMeds->setEnabled(ticked);
    txtUnused->setEnabled(ticked);
    cmdUpdateUnusedMeds->setEnabled(ticked);
    if (!ticked) {
        txtUnused->setText(QString());
        return;
    }
    // The chosen line's saved unused quantity is shown, or nothing when no line is chosen.
    txtUnused->setText(m_chosenRow > 0 ? mshFlexList->TextMatrix(m_chosenRow, ColUnused) : QString());
    txtUnused->selectAll();
    txtUnused->SetFocus();
}

void frmAdministeredMeds::cmdUpdateUnusedMeds_Click()
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    if (m_chosenRow <= 0) {
        MsgBox(QStringLiteral("Please choose a medicine from the List of Medicines first."), vbInformation, Notification);
        return;
    }
    const auto cell = [&](int col) { return Trim(mshFlexList->TextMatrix(m_chosenRow, col)); };
    // For example, Qty 10 with 7 administered gives a limit of 3, so a typed 4 is refused.
    const double limit = quantity4(Val(cell(ColQty)) - Val(cell(ColAdministered)));

    // A blank box is caught before parsing so that it gets its own message.
    if (Trim(txtUnused->Text()).isEmpty()) {
        MsgBox(QStringLiteral("Please enter quantity of unused medicine(s)!"), vbCritical, QStringLiteral(""));
        txtUnused->SetFocus();
        return;
    }
    const std::optional<double> quantity = typedQuantity(txtUnused->Text());
    // Unlike a dose, zero is allowed here, while a sign or a non-number is refused.
    if (!quantity || *quantity > limit) {
        MsgBox(QStringLiteral("Invalid quantity entered! It should be <=") + Str(limit), vbInformation, QStringLiteral(""));
        // The box returns to the line's saved value.
        txtUnused->setText(mshFlexList->TextMatrix(m_chosenRow, ColUnused));
        txtUnused->SetFocus();
        return;
    }
    // The line's current unused text goes along with the new quantity.
    const UnusedDeclaration declaration{cell(ColRequestNum), Val(cell(ColSequence)), cell(ColRefNum),
                                        mshFlexList->TextMatrix(m_chosenRow, ColUnused), *quantity};
    bool saved = false;
    try {
        saved = saveUnusedQuantity(*chart, declaration);
    } catch (const ChangedMeanwhile &change) {
        reloadAfterChange(change, declaration.requestNum);
        return;
    }
    // A false result means the medicine's line on the stock card was not found, and the form is
    // not reloaded.
    if (!saved) {
        MsgBox(QStringLiteral("The unused medicine(s) could not be saved: the medicine's line on the stock card was not found."), vbCritical,
               Notification);
        return;
    }
    MsgBox(QStringLiteral("Unused medicine(s) successfully saved!"), vbInformation, QStringLiteral(""));
    reopen();
}

void frmAdministeredMeds::reloadAfterChange(const ChangedMeanwhile &change, const QString &requestNum)
{
    // A false answer closes the form; otherwise it reloads and the line with the same request
    // number is chosen, and when none matches no line is chosen.
    if (!tellChangedMeanwhile(change)) {
        Unload();
        return;
    }
    reopen();
    for (int r = 1; r < mshFlexList->Rows(); ++r) {
        if (Trim(mshFlexList->TextMatrix(r, ColRequestNum)) == Trim(requestNum)) {
            mshFlexList->setRow(r);
            mshFlexList_Click();
            return;
        }
    }
}

void frmAdministeredMeds::cmdPrintMedsSheet_Click()
{
    // The report takes the chart's admission, the hospital's name and first address line.
    Open_Report(programFolder() + QStringLiteral("\\Reports\\Medication_Sheet.rpt"),
                {chartAdmission(), HospitalInfo.Company, HospitalInfo.Address1});
    Show_Report(false, QStringLiteral("Medication Sheet"), false);
}

void frmAdministeredMeds::cmdUserSearch_Click()
{
    frmUser::instance().ShowModal();
    // strPickedUserCode and strPickedUserName are read after the modal dialog closes; the name is
    // shown with a trailing blank, or nothing when no code was picked.
    lblInfo[2]->setCaption(strPickedUserCode.isEmpty() ? QString() : strPickedUserName + u' ');
}

void frmAdministeredMeds::txtQuantity_KeyPress(int &KeyAscii)
{
    // The key filter works alone; typedQuantity still checks the whole text when saving.
    Numeric_KeyFilter(KeyAscii);
}

void frmAdministeredMeds::txtUnused_KeyPress(int &KeyAscii)
{
    Numeric_KeyFilter(KeyAscii);
}

} // namespace caretide
