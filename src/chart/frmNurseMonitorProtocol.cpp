/*
 * Shows the station's patients due for monitoring and hands one back to the caller through two
 * globals. Each activation clears the grid and reloads it from patientsDueForMonitoring with a
 * fresh server date; Form_Load only clears blnProtocolPicked. A double-click, Enter in the grid or
 * Ok all go to Pick_Patient, which sets the flag, copies column 2 of the current row into
 * strProtocolAdmission and unloads. The Exit picture unloads with the flag left false.
 */
#include "chart/frmNurseMonitorProtocol.h"

#include "chart/vitalsigns_data.h"
#include "platform/ProgramState.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"

#include <QScopeGuard>
#include <QStyle>
#include <iterator>

namespace caretide {

// Read by the caller after the window unloads. It is set only by Pick_Patient and cleared by
// Form_Load and by the program-state reset.
bool blnProtocolPicked = false;
QString strProtocolAdmission;

namespace {

// In twips; the title band, the grid and the Exit picture are laid out from these.
constexpr int WindowWidth = 11700;
constexpr int BandHeight = 720;

// The list shows the patient (column 1) and the last two columns; the rest stay hidden.
constexpr int listWidths[] = {0, 8000, 0, 0, 0, 0, 0, 0, 1500, 1500};

} // namespace

void frmNurseMonitorProtocol::build(QWidget *window)
{
    setCaption(QStringLiteral("Nurse Monitoring Protocol"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(WindowWidth, 6720);
    centerOnScreen();

    add(lblTitle, QStringLiteral("lblTitle"), window);
    lblTitle->setCaption(QStringLiteral("Nurse Monitoring Protocol"));
    lblTitle->setHeadingBand(forms::Colors::blue());
    lblTitle->setForeColor(forms::vbColor(0x80FFFF)); // light yellow
    QFont large = lblTitle->font();
    large.setPointSizeF(15.75);
    lblTitle->setFont(large);
    lblTitle->setIndent(forms::twipsToPixels(840));
    forms::placeTwips(lblTitle, 0, 0, WindowWidth, BandHeight);
    // A child of the title label, so it sits inside the band, to the left of the caption's text,
    // which is indented 840 twips.
    add(imgTitle, QStringLiteral("imgTitle"), lblTitle);
    imgTitle->setPicture(window->style()->standardPixmap(QStyle::SP_FileDialogDetailedView));
    imgTitle->setAlignment(Qt::AlignCenter);
    forms::placeTwips(imgTitle, 120, 120, 480, 480);
    addAt(imgLegend, 1, QStringLiteral("imgLegend"), lblTitle);
    imgLegend[1]->setPicture(window->style()->standardPixmap(QStyle::SP_DialogCloseButton));
    imgLegend[1]->setToolTipText(QStringLiteral("Exit"));
    imgLegend[1]->setAlignment(Qt::AlignCenter);
    // 11160 twips from the left, so its right edge sits 180 twips inside the window's width.
    forms::placeTwips(imgLegend[1], WindowWidth - 540, 180, 360, 360);
    imgLegend[1]->Click = [this] { Unload(); };
    setCancelButton(imgLegend[1]);

    add(mshFlexList, QStringLiteral("mshFlexList"), window);
    // Starts 120 twips below the 720-twip band; at 5160 tall it ends at 6000 twips, above the row
    // of the count and Ok at 6120 to 6180.
    forms::placeTwips(mshFlexList, 120, BandHeight + 120, WindowWidth - 240, 5160);
    mshFlexList->setSelectionMode(controls::flexSelectionByRow);
    mshFlexList->DblClick = [this] { Pick_Patient(); };
    mshFlexList->KeyPress = [this](int &KeyAscii) {
        if (KeyAscii == vbKeyReturn) {
            // Cleared so the grid does not also act on Enter.
            KeyAscii = 0;
            Pick_Patient();
        }
    };

    add(lblRecNo, QStringLiteral("lblRecNo"), window);
    lblRecNo->setCaption(QStringLiteral("Rec. No."));
    forms::placeTwips(lblRecNo, 120, 6180, 780, 255);
    add(lblRecNum, QStringLiteral("lblRecNum"), window);
    lblRecNum->setForeColor(forms::Colors::blue());
    QFont bold = lblRecNum->font();
    bold.setBold(true);
    lblRecNum->setFont(bold);
    forms::placeTwips(lblRecNum, 960, 6180, 1200, 255);
    lblRecNum->setAccessibleName(QStringLiteral("Number of patients due"));

    add(cmdOk, QStringLiteral("cmdOk"), window);
    cmdOk->setCaption(QStringLiteral("&Ok"));
    forms::placeTwips(cmdOk, WindowWidth - 1440, 6120, 1320, 420);
    cmdOk->Click = [this] { Pick_Patient(); };
}

void frmNurseMonitorProtocol::Form_Load()
{
    // A new showing starts unpicked, and closing by Exit leaves it so; callers check the flag, not
    // the number.
    blnProtocolPicked = false;
}

// Read again each time the window comes back to the front, with the server's time of that moment.
void frmNurseMonitorProtocol::Form_Activate()
{
    Load_ProtocolPatients();
    mshFlexList->SetFocus();
}

// No control box: the window closes by a pick or by its "Exit" picture.
void frmNurseMonitorProtocol::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

void frmNurseMonitorProtocol::Load_ProtocolPatients()
{
    controls::FlexGrid &list = *mshFlexList;
    list.Clear();
    list.setRows(2);
    list.setCols(3);
    list.setRedraw(false);
    // The guard turns redraw back on however the function ends, including when the query throws.
    const auto redraw = qScopeGuard([&list] { list.setRedraw(true); });
    // dtServerDate is read after Get_ServerDate, so the list uses the server's time of this
    // activation.
    Get_ServerDate();
    const db::Recordset patients = patientsDueForMonitoring(strStationID, dtServerDate);
    list.setDataSource(patients);
    // Bounded by both the grid's columns and the ten widths: extra columns keep their own widths,
    // and a narrower result skips the remaining widths.
    for (int c = 0; c < list.Cols() && c < static_cast<int>(std::size(listWidths)); ++c)
        list.setColWidth(c, listWidths[c]);
    // The patients listed: an empty list counts none, though it keeps its one blank row.
    lblRecNum->setCaption(QString::number(patients.recordCount()));
}

void frmNurseMonitorProtocol::Pick_Patient()
{
    blnProtocolPicked = true;
    // Row() is the selected row; with nothing listed, that is the blank row, whose cell is read as
    // it stands.
    strProtocolAdmission = mshFlexList->TextMatrix(mshFlexList->Row(), 2);
    Unload();
}

namespace {
// A static object built at start-up; clearing both values makes a reset look as though no pick was
// ever made.
const ProgramStateReset protocolPickReset([] {
    blnProtocolPicked = false;
    strProtocolAdmission.clear();
});
} // namespace

} // namespace caretide
