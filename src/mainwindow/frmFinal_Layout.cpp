// The main window's controls around its tabs: the patient header, the tab control, the chart menu, the
// discharge-instructions button, the status bar, the loading meter and the timers. The controls on each
// tab are made by the subsystem that owns the tab (frmFinal::build<Tab>Tab in its frmFinal_<Tab>.cpp).
#include "mainwindow/frmFinal.h"

#include "common/PatientHeaderCopy.h"
#include "mainwindow/ctrMenu.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Timer.h"
#include "platform/forms/Look.h"
#include "platform/forms/Twips.h"

#include <QFontMetrics>
#include <QStyle>

namespace caretide {

namespace {

constexpr int WindowWidth = 16260;
constexpr int WindowHeight = 10800;
constexpr int HeaderHeight = 1275;
constexpr int TabsTop = 1320;
constexpr int MenuLeft = 13590;

} // namespace

controls::Label *frmFinal::addLabel(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    auto *label = new controls::Label(parent);
    label->setCaption(caption);
    forms::placeTwips(label, left, top, width, height);
    return label;
}

void frmFinal::build(QWidget *window)
{
    setCaption(QStringLiteral("Nursing Services"));
    setBorder(Border::FixedSingle, false, false, false);
    setStartMaximized(true);
    setClientSizeTwips(WindowWidth, WindowHeight);
    window->setFont(QFont(QStringLiteral("Trebuchet MS"), 9.75));
    KeyPreview = true;

    buildHeader(window);
    buildChartTabs(window);
    buildAroundTabs(window);
    // The grids keep the windows' standard font: their columns are measured for it, not for the
    // window's larger one.
    for (controls::FlexGrid *grid : window->findChildren<controls::FlexGrid *>())
        grid->setFont(forms::windowsFont());

    add(Timer1, QStringLiteral("Timer1"), window);
    Timer1->setInterval(1);
    Timer1->Tick = [this] { Timer1_Timer(); };
    add(Timer2, QStringLiteral("Timer2"), window);
    Timer2->Tick = [this] { Timer2_Timer(); };
    add(tmrDCRInstructions, QStringLiteral("tmrDCRInstructions"), window);
    tmrDCRInstructions->setInterval(60000);
    tmrDCRInstructions->Tick = [this] { tmrDCRInstructions_Timer(); };
    add(tmrDCRInsMeds, QStringLiteral("tmrDCRInsMeds"), window);
    tmrDCRInsMeds->setInterval(1000);
    tmrDCRInsMeds->Tick = [this] { tmrDCRInsMeds_Timer(); };
    add(tmrRefresh, QStringLiteral("tmrRefresh"), window);
    tmrRefresh->setInterval(60000);
    tmrRefresh->Tick = [this] { tmrRefresh_Timer(); };
    add(tmrSoundAlarm, QStringLiteral("tmrSoundAlarm"), window);
    tmrSoundAlarm->setInterval(10000);
    tmrSoundAlarm->Tick = [this] { tmrSoundAlarm_Timer(); };

    add(SysInfo1, QStringLiteral("SysInfo1"), window);
    SysInfo1->DisplayChanged = [this] { SysInfo1_DisplayChanged(); };
}

void frmFinal::buildHeader(QWidget *window)
{
    add(frame3, QStringLiteral("frame3"), window);
    forms::placeTwips(frame3, 60, 0, WindowWidth - 120, HeaderHeight);
    frame3->setFont(QFont(QStringLiteral("Arial"), 8.25));

    struct Box {
        controls::TextBox *&box;
        const char *name;
        const char *label;
        int column, row;
    };
    // Four columns of label and box in three rows; a fourth row lies below the frame's height: its
    // boxes are filled and read by other windows, but not seen.
    // The first column is as wide as the longest doctor's name needs beside the "Show All Doctors" button.
    const int left[] = {120, 4260, 7320, 9480};
    const int labelWidth[] = {1020, 1050, 840, 600};
    const int boxWidth[] = {3060, 1950, 1200, 960};
    const Box boxes[] = {
        {txtPatient, "txtPatient", "Patient Name", 0, 0},       {txtId, "txtId", "Admission#", 1, 0},
        {txtPno, "txtPno", "Hospital#", 2, 0},                  {txtRoom, "txtRoom", "Room #", 3, 0},
        {txtDoctor2, "txtDoctor2", "Attending Dr.:", 0, 1},     {txtDateAdmitted, "txtDateAdmitted", "ADM. Date", 1, 1},
        {txtDob, "txtDob", "Birthdate", 2, 1},                  {txtAge, "txtAge", "Age", 3, 1},
        {txtAdiet, "txtAdiet", "Diet", 0, 2},                   {txtStatus, "txtStatus", "Status", 1, 2},
        {txtSex, "txtSex", "Sex", 2, 2},                        {txtBloodType, "txtBloodType", "B.T.", 3, 2},
        {txtDoctor1, "txtDoctor1", "Admitting Dr.:", 0, 4},     {txtDoctor3, "txtDoctor3", "Attending Dr.:", 1, 4},
        {txtDateDischarged, "txtDateDischarged", "DCR. Date", 2, 4},
    };
    for (const Box &b : boxes) {
        const int top = 180 + b.row * 345;
        addLabel(frame3, QLatin1String(b.label), left[b.column], top + 30, labelWidth[b.column]);
        add(b.box, QLatin1String(b.name), frame3);
        forms::placeTwips(b.box, left[b.column] + labelWidth[b.column], top, boxWidth[b.column], 300);
        b.box->setLocked(true);
    }
    nameAttendingDoctors(txtDoctor2, txtDoctor3);
    txtPatient->setText(QStringLiteral(" ")); // a leading blank: no patient yet
    txtPatient->KeyPress = [this](int &KeyAscii) { txtPatient_KeyPress(KeyAscii); };
    // "Show All Doctors" stands at the end of the attending doctor's box.
    txtDoctor2->resize(txtDoctor2->width() - forms::twipsToPixels(330), txtDoctor2->height());
    add(cmdShowdoctor, QStringLiteral("cmdShowdoctor"), frame3);
    cmdShowdoctor->setIcon(window->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdShowdoctor->setToolTipText(QStringLiteral("Show All Doctors"));
    forms::placeTwips(cmdShowdoctor, left[0] + labelWidth[0] + boxWidth[0] - 300, 180 + 345, 300, 300);
    cmdShowdoctor->Click = [this] { cmdShowdoctor_Click(); };

    // Weight and height: the box stands in the blanks between the measure and its unit.
    const int measureLeft = 11160;
    const struct {
        controls::TextBox *&box;
        const char *name;
        const char *caption;
        int top;
    } measures[] = {{txtWt, "txtWt", "Wt.           kg.", 180}, {txtHt, "txtHt", "Ht.            cm.", 525}};
    for (const auto &m : measures) {
        controls::Label *label = addLabel(frame3, QLatin1String(m.caption), measureLeft, m.top + 30, 1320);
        add(m.box, QLatin1String(m.name), frame3);
        const QFontMetrics metrics(label->font());
        const QString caption = QLatin1String(m.caption);
        const int measureEnd = metrics.horizontalAdvance(caption.left(caption.indexOf(u' ') + 1));
        const int unitStart = metrics.horizontalAdvance(caption.left(caption.lastIndexOf(u' ')));
        m.box->setGeometry(label->x() + measureEnd, forms::twipsToPixels(m.top), std::max(unitStart - measureEnd, 24),
                           forms::twipsToPixels(300));
        m.box->setLocked(true);
        m.box->setMaxLength(6);
        m.box->raise();
    }

    const int diagnosisLeft = 12600;
    addLabel(frame3, QStringLiteral("Admitting Diagnosis"), diagnosisLeft, 180, 3360);
    add(txtDiagnosis, QStringLiteral("txtDiagnosis"), frame3);
    forms::placeTwips(txtDiagnosis, diagnosisLeft, 420, 3360, 450);
    txtDiagnosis->setLocked(true);
    txtDiagnosis->setFont(QFont(QStringLiteral("Arial"), 6.75));
    txtDiagnosis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    addAt(lblPhilhealth, 0, QStringLiteral("lblPhilhealth"), frame3);
    lblPhilhealth[0]->setCaption(QStringLiteral("PHIC TYPE "));
    lblPhilhealth[0]->setForeColor(forms::Colors::blue());
    forms::placeTwips(lblPhilhealth[0], diagnosisLeft, 930, 960, 255);
    addAt(lblPhilhealth, 1, QStringLiteral("lblPhilhealth"), frame3);
    lblPhilhealth[1]->setCaption(QStringLiteral(" "));
    lblPhilhealth[1]->setForeColor(forms::Colors::darkRed());
    QFont phic = lblPhilhealth[1]->font();
    phic.setBold(true);
    lblPhilhealth[1]->setFont(phic);
    forms::placeTwips(lblPhilhealth[1], diagnosisLeft + 960, 930, 2400, 255);
}

void frmFinal::buildChartTabs(QWidget *window)
{
    add(tabSSTab1, QStringLiteral("tabSSTab1"), window);
    forms::placeTwips(tabSSTab1, 60, TabsTop, TabsWidth, TabsHeight);
    const char *captions[] = {"&Send Requests", "Nurses Activity Request", "&View  Results", "Vita&L Signs",
                              "&Nurses Notes",  "Patient Pro&File",        "&Clinical Summary", "Schedule Operation"};
    for (const char *caption : captions)
        tabSSTab1->addPage(QLatin1String(caption));
    // Each tab's controls are made by the subsystem that owns the tab.
    buildSendRequestsTab(tabSSTab1->page(0));
    buildActivityTab(tabSSTab1->page(1));
    buildStationReports(tabSSTab1->page(1));
    buildResultsTab(tabSSTab1->page(2));
    buildVitalSignsTab(tabSSTab1->page(3));
    buildNursesNotesTab(tabSSTab1->page(4));
    buildProfileTab(tabSSTab1->page(5));
    buildClinicalSummaryTab(tabSSTab1->page(6));
    buildScheduleTab(tabSSTab1->page(7));
    tabSSTab1->Click = [this](int PreviousTab) { tabSSTab1_Click(PreviousTab); };

    // What the tabs hold of no patient: the request tab, whose catalogues and orders have their own reset
    // (Form_Initialize) on every way out of a chart, and the station's reports and pending requests.
    // Everything else on the tabs is the open patient's, and goes back as built at every chart load.
    m_chartTabsAsBuilt.forget();
    ControlsAsBuilt::keep(tabSSTab1->page(0));
    ControlsAsBuilt::keep(mshflexReports);
    ControlsAsBuilt::keep(cmdViewSOP);
    const auto keepAll = [](const auto &controls) {
        for (QWidget *control : controls)
            if (control)
                ControlsAsBuilt::keep(control);
    };
    keepAll(imgPendingRequest);
    keepAll(lblPendingRequest);
    keepAll(lblReports);
}

void frmFinal::buildAroundTabs(QWidget *window)
{
    add(ctrMenu1, QStringLiteral("ctrMenu1"), window);
    ctrMenu1->setAccessibleName(QStringLiteral("Chart menu"));
    forms::placeTwips(ctrMenu1, MenuLeft, TabsTop, 2 * 1305, 6 * 975 + 855);
    ctrMenu1->adoptButtons(*this);

    add(cmdDCRInstructionsMedicationSheet, QStringLiteral("cmdDCRInstructionsMedicationSheet"), window);
    cmdDCRInstructionsMedicationSheet->setCaption(
        QStringLiteral("Discharge Instructions and Medications Sheet Entry/Home Care Plan"));
    cmdDCRInstructionsMedicationSheet->setPicture(window->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmdDCRInstructionsMedicationSheet->setEnabled(false);
    forms::placeTwips(cmdDCRInstructionsMedicationSheet, MenuLeft, TabsTop + 6 * 975 + 855 + 120, 2 * 1305, 1200);
    cmdDCRInstructionsMedicationSheet->Click = [this] { cmdDCRInstructionsMedicationSheet_Click(); };

    add(StatusBar1, QStringLiteral("StatusBar1"), window);
    const char *keys[] = {"F4-Room Status", "F5-Next Patient", "F6-Pharmacy Request", "F7-CSR Request",
                          "F8-Discharge/Transfer", "F9-Processing Sheet", "F10-ICD 10", "F11-SOA"};
    for (const char *key : keys)
        StatusBar1->addPanel(QLatin1String(key));
    StatusBar1->addPanel(QStringLiteral("Server Name"), QStringLiteral("servername"));

    add(pctMeter, QStringLiteral("pctMeter"), window);
    pctMeter->setFrameShape(QFrame::Box);
    pctMeter->setAutoFillBackground(true);
    QPalette white = pctMeter->palette();
    white.setColor(QPalette::Window, forms::Colors::white());
    pctMeter->setPalette(white);
    forms::placeTwips(pctMeter, (WindowWidth - 5400) / 2, (WindowHeight - 1200) / 2, 5400, 1200);
    add(lblMeter, QStringLiteral("lblMeter"), pctMeter);
    lblMeter->setCaption(QStringLiteral("Loading Patient Records"));
    lblMeter->setAlignment(Qt::AlignCenter);
    forms::placeTwips(lblMeter, 120, 150, 5160, 330);
    add(ProgressBarMeter, QStringLiteral("ProgressBarMeter"), pctMeter);
    forms::placeTwips(ProgressBarMeter, 120, 600, 5160, 375);
    pctMeter->setVisible(false);
    pctMeter->raise();
}

// Maximised, the window keeps the header on top, the chart menu at its right edge and the status bar at
// the bottom; the tabs take the rest.
void frmFinal::Form_Resize()
{
    QWidget *window = this->window();
    const int margin = forms::twipsToPixels(60);
    frame3->resize(window->width() - 2 * margin, frame3->height());
    const int menuLeft = window->width() - margin - ctrMenu1->width();
    ctrMenu1->move(menuLeft, ctrMenu1->y());
    cmdDCRInstructionsMedicationSheet->move(menuLeft, cmdDCRInstructionsMedicationSheet->y());
    tabSSTab1->resize(std::max(menuLeft - 2 * margin, forms::twipsToPixels(TabsWidth)),
                      std::max(StatusBar1->y() - tabSSTab1->y() - margin, forms::twipsToPixels(TabsHeight)));
    pctMeter->move((window->width() - pctMeter->width()) / 2, (window->height() - pctMeter->height()) / 2);
}

} // namespace caretide
