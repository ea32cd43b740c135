/*
 * Lists the patients of the station (strStationID) who are ready for discharge, and discharges one
 * of them. Form_Load empties the pick, locks the Discharge tab and reads the list. A double-click
 * validates the row's admission in objChartFinder, reads its final diagnosis, fills the admission
 * and discharge dates, and remembers the admission, room and doctor; it opens the Discharge tab
 * only when the hospital lets nurses discharge. Discharge_Patient checks the date, diagnosis,
 * choices, confirmations and signer. Then, in one transaction, it locks, rechecks readiness and
 * diagnosis, discharges, stores the diagnosis and optionally stamps billing. m_loading keeps tab
 * switches during loading from calling reopen.
 */
#include "discharge/transfer/frmDischargeComm.h"

#include "common/ChangedMeanwhile.h"
#include "common/SavedText.h"
#include "common/SmallDialogs.h"
#include "components/ChartFinder/Finder.h"
#include "discharge/transfer/DischargeChoices.h"
#include "discharge/transfer/dischargemenu_data.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/modStart.h"

#include <QPainter>

namespace caretide {

namespace {

// Sizes are in twips. The tab control is inset by 60 on each side and starts 900 down, which gives
// 9600 by 6180.
constexpr int WindowWidth = 9720;
constexpr int WindowHeight = 7140;

// The indices follow the order in which the pages are added in build.
enum Tab { ListTab = 0, DischargeTab = 1 };

// The list's columns as the procedure gives them.
constexpr int IDNumCol = 1;
// Columns 1, 6, 7 and 8 are given zero width in Load_PatientsForDischarge. They are hidden but
// still read through TextMatrix, while NameCol 3 is visible at 2800.
constexpr int NameCol = 3;
constexpr int AdmissionCol = 6;
constexpr int RoomCol = 7;
constexpr int DoctorCol = 8;

const QString Notification = QStringLiteral("Notification!");
// Used both to redisplay the list's date columns and to format the discharge date that is passed
// to DischargePatient.
const QString ListDateFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

// The pictures of the window's image list: a small swatch of each.
QPixmap swatch(const QColor &color)
{
    // Draws a 16-by-16 transparent pixmap with a rounded square. The half-pixel inset puts the
    // one-pixel border, darkened to 150 percent, on whole pixels.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(color);
    painter.setPen(color.darker(150));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    return pixmap;
}

} // namespace

// ---- Building ----

void frmDischargeComm::build(QWidget *window)
{
    // The members are cleared here as well, because emptyPicked touches controls that do not exist
    // yet.
    m_idNum.clear();
    m_room.clear();
    m_doctor.clear();
    m_loadedDiagnosis.clear();
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(WindowWidth, WindowHeight);
    centerOnScreen();
    KeyPreview = true;

    add(lblTitle, QStringLiteral("lblTitle"), window);
    addAt(imgLegend, 1, QStringLiteral("imgLegend"), lblTitle);
    setUpDialogBand(lblTitle, QStringLiteral("Discharge Menu"), WindowWidth, imgLegend[1]);
    imgLegend[1]->Click = [this] { imgLegend_Click(1); };

    add(imgPatient, QStringLiteral("imgPatient"), window);
    add(lblPatient, QStringLiteral("lblPatient"), window);
    setUpPatientLine(imgPatient, lblPatient, WindowWidth - 600);

    add(ImageList1, QStringLiteral("ImageList1"), window);
    // Seven keyed swatches are added to the image list in this order.
    const struct {
        const char *key;
        QColor color;
    } pictures[] = {{"Unchecked", Qt::white},           {"Checked", QColor(0x3C, 0xA0, 0x3C)}, {"Crossed", QColor(0xC8, 0x3C, 0x3C)},
                    {"Blue", QColor(0xC9, 0xD4, 0xE3)}, {"Yellow", QColor(0xF2, 0xC0, 0x4E)},  {"Pending", QColor(0xF0, 0x90, 0x30)},
                    {"lt", QColor(0x80, 0x80, 0x80)}};
    for (const auto &p : pictures)
        ImageList1->add(QLatin1String(p.key), swatch(p.color));

    add(tabDcr, QStringLiteral("tabDcr"), window);
    forms::placeTwips(tabDcr, 60, 900, WindowWidth - 120, WindowHeight - 960);
    // Switching tabs does not trigger validation of the box that has focus.
    tabDcr->CausesValidation = false;
    QWidget *listPage = tabDcr->addPage(QStringLiteral("List of Patients for Discharge"));
    QWidget *dischargePage = tabDcr->addPage(QStringLiteral("Discharge Patient"));

    add(mshFlexDcrList, QStringLiteral("mshFlexDcrList"), listPage);
    mshFlexDcrList->setSelectionMode(controls::flexSelectionByRow);
    // The grid gets a 60-twip margin inside its page.
    forms::placeTwips(mshFlexDcrList, 60, 60, WindowWidth - 420, WindowHeight - 1500);
    mshFlexDcrList->DblClick = [this] { mshFlexDcrList_DblClick(); };

    buildDischargeTab(dischargePage);
    // The clicked index is ignored; tabDcr_Click reads the current tab itself.
    tabDcr->Click = [this](int) { tabDcr_Click(); };
    setCancelButtons({lblExit[0], imgLegend[1]});
}

void frmDischargeComm::buildDischargeTab(QWidget *page)
{
    // 9720 - 480 = 9240 is the width shared by the full-width frames.
    constexpr int Inner = WindowWidth - 480;

    controls::Frame *information = dischargeInformationFrame(page, 4200, 1620, 1440);
    add(txtADMDate, QStringLiteral("txtADMDate"), information);
    add(txtADMTime, QStringLiteral("txtADMTime"), information);
    for (int i = 0; i < 2; ++i)
        addAt(dtpDCR, i, QStringLiteral("dtpDCR"), information);
    placeDischargeInformation(txtADMDate, txtADMTime, dtpDCR, 1680, 2280);

    auto *results = new controls::Frame(page);
    results->setCaption(QStringLiteral("Result"));
    forms::placeTwips(results, 4440, 120, Inner - 4320, 1620);
    // Five results are laid out in columns of three. For example, i = 4 goes to column 1 at left
    // 2520 and row 1 at top 690.
    for (int i = 0; i < 5; ++i) {
        controls::OptionButton *option = addAt(optResults, i, QStringLiteral("optResults"), results);
        option->setCaption(QLatin1String(DischargeResultCaptions[i]));
        forms::placeTwips(option, 240 + (i / 3) * 2280, 300 + (i % 3) * 390, 2160, 255);
    }

    auto *disposition = new controls::Frame(page);
    disposition->setCaption(QStringLiteral("Disposition"));
    forms::placeTwips(disposition, 120, 1860, Inner, 1020);
    // Six dispositions are laid out in three columns of two rows. For example, i = 4 lands at left
    // 3240 and top 630.
    for (int i = 0; i < 6; ++i) {
        controls::OptionButton *option = addAt(optDisposition, i, QStringLiteral("optDisposition"), disposition);
        option->setCaption(QLatin1String(DispositionCaptions[i]));
        forms::placeTwips(option, 240 + (i % 3) * 3000, 300 + (i / 3) * 330, 2760, 255);
        option->Click = [this, i] { optDisposition_Click(i); };
    }

    auto *diagnosis = new controls::Frame(page);
    diagnosis->setCaption(QStringLiteral("Final Diagnosis"));
    diagnosis->setCaptionColor(forms::vbColor(0x0000C0));
    forms::placeTwips(diagnosis, 120, 3000, Inner, 1620);
    add(txtFinalDiagnosis, QStringLiteral("txtFinalDiagnosis"), diagnosis);
    txtFinalDiagnosis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    forms::placeTwips(txtFinalDiagnosis, 120, 270, Inner - 240, 1230);

    const struct {
        int index;
        const char *caption;
        int left;
    } commands[] = {{1, "Discharge", Inner - 2880}, {0, "Close", Inner - 1320}};
    for (const auto &c : commands) {
        addAt(imgOption, c.index, QStringLiteral("imgOption"), page);
        addAt(lblExit, c.index, QStringLiteral("lblExit"), page);
        placeCommand(lblExit[c.index], imgOption[c.index], QLatin1String(c.caption), c.left, 4770, 1440, 435);
        lblExit[c.index]->Click = [this, i = c.index] { lblExit_Click(i); };
    }
    // Each caption lies on its picture, which lights up while the mouse points at it.
    setUpCommandPictures({lblExit[0], lblExit[1]}, {imgOption[0], imgOption[1]});
}

// ---- Opening and the list ----

void frmDischargeComm::Form_Load()
{
    // m_loading keeps tabDcr_Click from calling reopen while the tab is moved. The Discharge tab
    // is enabled only for the switch and then disabled until a patient is picked.
    m_loading = true;
    emptyPicked();
    tabDcr->setTabEnabled(DischargeTab, true);
    tabDcr->setTab(ListTab);
    tabDcr->setTabEnabled(DischargeTab, false);
    m_loading = false;
    try {
        Load_PatientsForDischarge();
    } catch (const Error &e) {
        mshFlexDcrList->setEnabled(false);
        mshFlexDcrList->setRedraw(true);
        MsgBox(QStringLiteral("The list of patients for discharge could not be read.  ") + e.description(), vbCritical, Notification);
    }
}

// Clears the picked patient and the admission boxes. The diagnosis text and the options are
// cleared separately by the double-click.
void frmDischargeComm::emptyPicked()
{
    m_idNum.clear();
    m_room.clear();
    m_doctor.clear();
    m_loadedDiagnosis.clear();
    txtADMDate->setText(QString());
    txtADMTime->setText(QString());
    imgPatient->setVisible(false);
    lblPatient->setVisible(false);
    lblPatient->setCaption(QString());
}

// Uses ten columns; the zero widths hide columns 0, 1, 2, 6, 7 and 8.
void frmDischargeComm::Load_PatientsForDischarge()
{
    controls::FlexGrid &grid = *mshFlexDcrList;
    grid.Clear();
    grid.setRows(2);
    grid.setCols(10);
    grid.setRedraw(false);
    const int widths[] = {0, 0, 0, 2800, 2000, 2000, 0, 0, 0, 2000};
    for (int c = 0; c < 10; ++c)
        grid.setColWidth(c, widths[c]);
    grid.setDataSource(patientsReadyForDischarge(strStationID));
    // The list counts as empty when it holds a single data row with a blank ID. The grid is then
    // disabled so that row cannot be picked.
    const bool none = grid.Rows() == 2 && Trim(grid.TextMatrix(1, IDNumCol)).isEmpty();
    if (none) {
        grid.setRows(2);
    } else {
        // Only non-blank cells in columns 4, 5, 6 and 9 are parsed and rewritten in
        // ListDateFormat.
        for (int r = 1; r < grid.Rows(); ++r)
            for (int c : {4, 5, AdmissionCol, 9})
                if (!grid.TextMatrix(r, c).isEmpty())
                    grid.setTextMatrix(r, c, Format(CDate(grid.TextMatrix(r, c)), ListDateFormat));
    }
    grid.setEnabled(!none);
    grid.setRedraw(true);
}

void frmDischargeComm::tabDcr_Click()
{
    // Coming back to the list calls reopen, except while Form_Load is moving the tab.
    if (!m_loading && tabDcr->Tab() == ListTab)
        reopen();
}

void frmDischargeComm::Form_KeyPress(int &KeyAscii)
{
    // KeyPreview, set in build, lets the form see every key before the focused box does.
    if (KeyAscii == 39)
        KeyAscii = 0; // the apostrophe never reaches a box
}

void frmDischargeComm::imgLegend_Click(int Index)
{
    if (Index == 1)
        Unload();
}

// ---- Picking a patient ----

void frmDischargeComm::mshFlexDcrList_DblClick()
{
    controls::FlexGrid &grid = *mshFlexDcrList;
    const int row = grid.Row();
    // Ignores a disabled grid, the header row 0, and rows with a blank ID.
    if (!grid.isEnabled() || row < 1 || Trim(grid.TextMatrix(row, IDNumCol)).isEmpty())
        return;

    // The old pick is cleared first. If a read below fails, m_idNum stays empty, Discharge_Patient
    // does nothing, and the Discharge tab stays disabled.
    emptyPicked();
    txtFinalDiagnosis->setText(QString());
    // Each patient's result and disposition are chosen for that patient.
    clearOptions(optResults);
    clearOptions(optDisposition);
    tabDcr->setTabEnabled(DischargeTab, false);

    const QString idNum = Trim(grid.TextMatrix(row, IDNumCol));
    QDateTime admitted;
    try {
        // Refreshes dtServerDate, which becomes the latest allowed discharge time below.
        Get_ServerDate();
        // The discharge and its date test work on the admission the component holds: a row it cannot
        // find would be discharged with one admission's values and tested with another's dates.
        if (!objChartFinder->ValidateAdmission(idNum)) {
            MsgBox(QStringLiteral("The admission of this patient (") + idNum
                       + QStringLiteral(") could not be found. The patient cannot be discharged from this list."),
                   vbExclamation, Notification);
            return;
        }
        ChartFinder::Admission &admission = objChartFinder->Admission();
        admission.Refresh();
        // The diagnosis as read is kept. It is compared again inside the discharge transaction and
        // restored when the box is emptied.
        m_loadedDiagnosis = admission.History().FinalDiagnosis;
        // A row without its admission date takes it from the admission itself.
        const QString admittedText = Trim(grid.TextMatrix(row, AdmissionCol));
        admitted = admittedText.isEmpty() ? admission.AdmissionDate() : CDate(admittedText);
        Load_HospitalInfo();
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The patient could not be read.  ") + e.description(), vbCritical, Notification);
        return;
    }

    txtADMDate->setText(Format(admitted, QStringLiteral("MM/DD/YYYY")));
    txtADMTime->setText(Format(admitted, QStringLiteral("hh:mm:ss AM/PM")));
    // The picker is limited to the span from admission to server now, both in whole seconds, and
    // starts at now.
    const QDateTime now = wholeSeconds(dtServerDate);
    dtpDCR[0]->setDateTimeRange(wholeSeconds(admitted), now);
    dtpDCR[0]->setValue(now);

    // The pick is remembered only after every read above has succeeded.
    m_idNum = idNum;
    m_room = Trim(grid.TextMatrix(row, RoomCol));
    m_doctor = Trim(grid.TextMatrix(row, DoctorCol));
    lblPatient->setCaption(Trim(grid.TextMatrix(row, NameCol)));
    imgPatient->setVisible(true);
    lblPatient->setVisible(true);
    txtFinalDiagnosis->setText(m_loadedDiagnosis);

    // The billing choice is captured at pick time, from the HospitalInfo loaded above.
    m_autoBillingDate = HospitalInfo.AutoBillingDate;
    // Without this permission the patient is shown, but the Discharge tab stays disabled.
    if (HospitalInfo.IsAllowNurseToDischarge) {
        tabDcr->setTabEnabled(DischargeTab, true);
        tabDcr->setTab(DischargeTab);
    }
}

// ---- The discharge ----

bool frmDischargeComm::Check_Dcr(const QDateTime &DischargeDate) const
{
    // Tests against the admission date held by objChartFinder and the server date, not against the
    // grid's admission text.
    return dischargeDateAllowed(objChartFinder->Admission().AdmissionDate(), DischargeDate, dtServerDate);
}

void frmDischargeComm::optDisposition_Click(int Index)
{
    coupleDiedWithDisposition(Index, optResults);
}

void frmDischargeComm::lblExit_Click(int Index)
{
    if (Index == 0)
        Unload();
    else
        Discharge_Patient();
}

void frmDischargeComm::Discharge_Patient()
{
    // Does nothing when no patient is picked or when the right to discharge is refused.
    if (m_idNum.isEmpty() || workRightRefused(Work::Discharge))
        return;
    if (!Check_Dcr(dtpDCR[0]->Value())) {
        MsgBox(QStringLiteral("Invalid discharge date!"), vbExclamation, Notification);
        return;
    }
    QString written = txtFinalDiagnosis->Text();
    // Line breaks are dropped only for the emptiness test, so a diagnosis made only of blank lines
    // counts as empty.
    written.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    if (Trim(written).isEmpty()) {
        MsgBox(QStringLiteral("Please enter the Final Diagnosis!"), vbCritical, Notification);
        txtFinalDiagnosis->SetFocus();
        // When the box was emptied, the diagnosis as loaded is put back for the nurse to see.
        if (!Trim(m_loadedDiagnosis).isEmpty())
            txtFinalDiagnosis->setText(m_loadedDiagnosis);
        return;
    }
    // The trimmed text is checked here, which is the same text storeFinalDiagnosis writes below.
    if (refusedAsTooLong({{QStringLiteral("Final Diagnosis"), Trim(txtFinalDiagnosis->Text()), column::FinalDiagnosis, txtFinalDiagnosis}}))
        return;
    const QString result = chosenCode(optResults);
    const QString disposition = chosenCode(optDisposition);
    if (!dischargeChoicesGiven(result, disposition))
        return;
    // The time is formatted once, in whole seconds, before any confirmation is asked.
    QString dischargeDate = Format(wholeSeconds(dtpDCR[0]->Value()), ListDateFormat);

    if (MsgBox(QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"), vbYesNo + vbCritical,
               QStringLiteral("WARNING"))
        != vbYes) {
        // Any answer other than Yes calls reopen, and nothing is discharged.
        reopen();
        return;
    }
    if (!ValidateWithRetry(QStringLiteral("Selected patient will not be discharged! "),
                           QStringLiteral("Are you sure you want to discharge this patient?")))
        return;
    if (!signerMayDischarge(strValidUserID))
        return;

    // The discharge, its final diagnosis and the billing date stand or fall together, and only while the
    // patient is still ready: another terminal may have discharged the patient or changed the order since
    // the list was read, or written a final diagnosis the nurse has not seen.
    bool discharged = false;
    QString changed;
    try {
        // The patient picked from the station's list of patients ready for discharge, not the open chart's.
        const AdmissionToWrite picked = AdmissionToWrite::pickedFromList(m_idNum);
        db::Transaction transaction(sharedConnection());
        // The lock is taken before both rechecks, and commit is reached only when DischargePatient
        // succeeds.
        lockForDischarge(picked);
        if (!stillReadyForDischarge(strStationID, m_idNum))
            changed = QStringLiteral("This patient is no longer on the list of patients ready for discharge: it was changed at another "
                                     "terminal meanwhile. The patient was not discharged.");
        // The diagnosis must match the text read at pick time exactly, character for character.
        if (changed.isEmpty() && lockedFinalDiagnosis(m_idNum) != m_loadedDiagnosis)
            changed = QStringLiteral("The final diagnosis of this patient was changed at another terminal meanwhile. The patient was not "
                                     "discharged; pick the patient again to see it.");
        if (changed.isEmpty()) {
            discharged = objChartFinder->Admission().DischargePatient(m_idNum, dischargeDate, result, disposition, Trim(strValidUserID),
                                                                    m_room, m_doctor);
            if (discharged) {
                storeFinalDiagnosis(picked, Trim(txtFinalDiagnosis->Text()));
                if (m_autoBillingDate) {
                    // The server date is read again, so the billing date is stamped at discharge
                    // time rather than at pick time.
                    Get_ServerDate();
                    stampBillingDate(picked, dtServerDate);
                }
                transaction.commit();
            }
        }
    } catch (const ChangedMeanwhile &change) {
        // Discharged, renumbered or cancelled at another terminal: the list shows who is ready now.
        tellChangedMeanwhile(change);
        reopen();
        return;
    } catch (const Error &e) {
        MsgBox(QStringLiteral("Error While Discharging Patient  ") + e.description(), vbCritical, Notification);
        return;
    }
    // A change seen at another terminal is reported first, then success, and otherwise the refusal
    // from DischargePatient. Every path that reaches this point ends in reopen.
    if (!changed.isEmpty())
        MsgBox(changed, vbExclamation, Notification);
    else if (discharged)
        MsgBox(QStringLiteral("Patient was successfully discharged !"), vbInformation, QStringLiteral("Patient Discharged!"));
    else
        reportDischargeRefused();
    reopen();
}

} // namespace caretide
