/*
 * Runs the bar-code dialog over the main window. build lays out the controls in twips and wires
 * the box's KeyDown and the timer's Tick to the private handlers. Form_Load empties the main
 * window's header and forgets its chart. Each tick reads the box once and checks it with
 * Validate_Patient. An accepted number is handed to the main window's txtId, and that window's
 * one-shot Timer1 is armed before this dialog unloads.
 */
#include "mainwindow/frmBarcode.h"

#include "mainwindow/ChartState.h"
#include "mainwindow/frmFinal.h"
#include "platform/controls/Timer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/SharedLookups.h"

#include <QStyle>

namespace caretide {

namespace {

// Index of the main window's "Vita&L Signs" tab, which is selected once a scan is accepted.
constexpr int VitalSignsTab = 3;

} // namespace

void frmBarcode::build(QWidget *window)
{
    setCaption(QStringLiteral("BarCode Entry"));
    setBorder(Border::FixedDialog, true);
    setClientSizeTwips(4650, 1230);
    centerOnScreen();
    window->setAutoFillBackground(true);
    QPalette white = window->palette();
    white.setColor(QPalette::Window, forms::Colors::white());
    window->setPalette(white);

    add(picLeft, QStringLiteral("picLeft"), window);
    picLeft->setPicture(window->style()->standardPixmap(QStyle::SP_ComputerIcon).scaled(64, 64));
    picLeft->setAlignment(Qt::AlignCenter);
    forms::placeTwips(picLeft, 30, 15, 1200, 1200);

    add(lblScan, QStringLiteral("lblScan"), window);
    lblScan->setCaption(QStringLiteral("Scan Barcode"));
    lblScan->setAlignment(Qt::AlignCenter);
    QFont scan(QStringLiteral("Arial"));
    scan.setPointSizeF(15.75);
    lblScan->setFont(scan);
    forms::placeTwips(lblScan, 1290, 90, 2145, 480);

    add(txtIdNum, QStringLiteral("txtIdNum"), window);
    // The number is masked while it is typed or scanned.
    txtIdNum->setPasswordChar(QStringLiteral("*"));
    QFont box(QStringLiteral("MS Sans Serif"));
    box.setPointSizeF(18);
    txtIdNum->setFont(box);
    forms::placeTwips(txtIdNum, 1290, 630, 2145, 495);

    add(picRight, QStringLiteral("picRight"), window);
    picRight->setPicture(window->style()->standardPixmap(QStyle::SP_DriveHDIcon));
    picRight->setScaledContents(true);
    forms::placeTwips(picRight, 3510, 105, 1050, 1020);

    add(Timer1, QStringLiteral("Timer1"), window);
    // Interval of 500 ms, the wait after the last key. The timer stays off until a key arrives,
    // because Form_Load disables it.
    Timer1->setInterval(500);

    txtIdNum->KeyDown = [this](int &KeyCode, int Shift) { txtIdNum_KeyDown(KeyCode, Shift); };
    Timer1->Tick = [this] { Timer1_Timer(); };
}

void frmBarcode::Form_Load()
{
    // Nothing is checked before the first key.
    Timer1->setEnabled(false);
    frmFinal &main = frmFinal::instance().loaded();
    main.tabSSTab1->setTab(0);
    // Every header field is emptied. The diagnosis area and the patient's class label are emptied
    // separately below.
    for (controls::TextBox *box : {main.txtId, main.txtPno, main.txtPatient, main.txtDoctor2, main.txtDateAdmitted, main.txtRoom,
                                   main.txtDob, main.txtStatus, main.txtAdiet, main.txtAge, main.txtWt, main.txtHt, main.txtSex,
                                   main.txtBloodType})
        box->setText(QString());
    main.txtDiagnosis->setText(QString());
    main.lblPhilhealth[1]->setCaption(QString());
    setLoadedChart({}); // the header shows no patient now: nothing may be written for the one it showed
}

// Every key starts the half second anew, so a scanner's whole number is checked once, after its last key.
void frmBarcode::txtIdNum_KeyDown(int &KeyCode, int)
{
    Timer1->setEnabled(true);
    if (KeyCode == vbKeyEscape) {
        // Zeroing KeyCode swallows Escape, so the dialog closes without any check of the box.
        KeyCode = 0;
        Unload();
    }
}

void frmBarcode::Timer1_Timer()
{
    // Switched off first, so that each burst of keys gets exactly one check.
    Timer1->setEnabled(false);
    // The whole text of the box is kept in strScannedAdmission, and that value goes both to the
    // check and to the main window.
    strScannedAdmission = txtIdNum->Text();
    if (Validate_Patient(strScannedAdmission)) {
        frmFinal &main = frmFinal::instance().loaded();
        main.txtId->setText(strScannedAdmission);
        main.Timer1->setEnabled(true); // the main window's patient step opens the chart
        main.tabSSTab1->setTab(VitalSignsTab);
        // Records that this admission was opened by scan.
        markChartScanned(strScannedAdmission);
        Unload();
        return;
    }
    MsgBox(QStringLiteral("Invalid Admission Number for this Station"), vbCritical, QStringLiteral("Information"));
    // After a refusal the box is emptied and focused for the next scan. The timer stays off until
    // another key arrives.
    txtIdNum->setText(QString());
    txtIdNum->SetFocus();
}

} // namespace caretide
