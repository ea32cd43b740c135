// The main window's controls: the patient header, the chart tabs with the controls this window's own
// routines fill, the chart menu, the discharge-instructions button, the status bar and the timers. The
// tabs' further controls are added by the subsystems that own them.
#include "mainwindow/frmFinal.h"

#include "mainwindow/ctrMenu.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Timer.h"
#include "platform/forms/Twips.h"

#include <QFontMetrics>
#include <QStyle>

namespace caretide {

namespace {

constexpr int WindowWidth = 15360;
constexpr int WindowHeight = 10800;
constexpr int HeaderHeight = 1275;
constexpr int TabsTop = 1320;
constexpr int TabsWidth = 12540;
constexpr int TabsHeight = 9000;
constexpr int MenuLeft = 12660;

controls::Label *labelAt(QWidget *parent, const QString &caption, int left, int top, int width, int height = 255)
{
    auto *label = new controls::Label(parent);
    label->setCaption(caption);
    forms::placeTwips(label, left, top, width, height);
    return label;
}

} // namespace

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
    const int left[] = {120, 4200, 7160, 9280};
    const int labelWidth[] = {1150, 930, 840, 600};
    const int boxWidth[] = {2850, 1950, 1200, 900};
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
        labelAt(frame3, QLatin1String(b.label), left[b.column], top + 30, labelWidth[b.column]);
        add(b.box, QLatin1String(b.name), frame3);
        forms::placeTwips(b.box, left[b.column] + labelWidth[b.column], top, boxWidth[b.column], 300);
        b.box->setLocked(true);
    }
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
    const int measureLeft = 10860;
    const struct {
        controls::TextBox *&box;
        const char *name;
        const char *caption;
        int top;
    } measures[] = {{txtWt, "txtWt", "Wt.           kg.", 180}, {txtHt, "txtHt", "Ht.            cm.", 525}};
    for (const auto &m : measures) {
        controls::Label *label = labelAt(frame3, QLatin1String(m.caption), measureLeft, m.top + 30, 1320);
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

    const int diagnosisLeft = 12300;
    labelAt(frame3, QStringLiteral("Admitting Diagnosis"), diagnosisLeft, 180, 2820);
    add(txtDiagnosis, QStringLiteral("txtDiagnosis"), frame3);
    forms::placeTwips(txtDiagnosis, diagnosisLeft, 420, 2820, 450);
    txtDiagnosis->setLocked(true);
    txtDiagnosis->setFont(QFont(QStringLiteral("Arial"), 6.75));
    txtDiagnosis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    addAt(lblPhilhealth, 0, QStringLiteral("lblPhilhealth"), frame3);
    lblPhilhealth[0]->setCaption(QStringLiteral("PHIC TYPE "));
    lblPhilhealth[0]->setForeColor(forms::Colors::blue());
    forms::placeTwips(lblPhilhealth[0], diagnosisLeft, 930, 900, 255);
    addAt(lblPhilhealth, 1, QStringLiteral("lblPhilhealth"), frame3);
    lblPhilhealth[1]->setCaption(QStringLiteral(" "));
    lblPhilhealth[1]->setForeColor(forms::Colors::darkRed());
    QFont phic = lblPhilhealth[1]->font();
    phic.setBold(true);
    lblPhilhealth[1]->setFont(phic);
    forms::placeTwips(lblPhilhealth[1], diagnosisLeft + 900, 930, 1920, 255);
}

void frmFinal::buildChartTabs(QWidget *window)
{
    add(tabSSTab1, QStringLiteral("tabSSTab1"), window);
    forms::placeTwips(tabSSTab1, 60, TabsTop, TabsWidth, TabsHeight);
    const char *captions[] = {"&Send Requests", "Nurses Activity Request", "&View  Results", "Vita&L Signs",
                              "&Nurses Notes",  "Patient Pro&File",        "&Clinical Summary", "Schedule Operation"};
    for (const char *caption : captions)
        tabSSTab1->addPage(QLatin1String(caption));
    buildSendRequestsTab(tabSSTab1->page(0));
    buildActivityTab(tabSSTab1->page(1));
    buildResultsTab(tabSSTab1->page(2));
    buildVitalSignsTab(tabSSTab1->page(3));
    buildProfileTab(tabSSTab1->page(5));
    buildScheduleTab(tabSSTab1->page(7));
    tabSSTab1->Click = [this](int PreviousTab) { tabSSTab1_Click(PreviousTab); };
}

void frmFinal::buildSendRequestsTab(QWidget *page)
{
    struct Department {
        controls::ListBox *&list;
        const char *listName;
        const char *title;
        controls::CommandButton *&search;
        const char *searchName;
        const char *searchCaption;
    };
    const Department departments[] = {
        {lstListLaboratory, "lstListLaboratory", "Laboratory", cmdLabMore, "cmdLabMore", "Search Laboratory Exams"},
        {lstListXray, "lstListXray", "X-ray", cmdXrayMore, "cmdXrayMore", "Search Xray Exams"},
        {lstListUltra, "lstListUltra", "Ultrasound", cmdUltraMore, "cmdUltraMore", "Search Ultrasound Exams"},
    };
    int left = 120;
    for (const Department &d : departments) {
        controls::Label *title = labelAt(page, QLatin1String(d.title), left, 90, 3900);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        add(d.list, QLatin1String(d.listName), page);
        d.list->setCheckBoxStyle(true);
        d.list->setFont(QFont(QStringLiteral("Arial"), 8.25));
        forms::placeTwips(d.list, left, 360, 3900, 3840);
        add(d.search, QLatin1String(d.searchName), page);
        d.search->setCaption(QLatin1String(d.searchCaption));
        forms::placeTwips(d.search, left, 4260, 3900, 375);
        left += 4080;
    }

    labelAt(page, QStringLiteral("Orders"), 120, 4800, 2000);
    add(mshflexOrders, QStringLiteral("mshflexOrders"), page);
    forms::placeTwips(mshflexOrders, 120, 5070, 4665, 2880);
    labelAt(page, QStringLiteral("Total Requests:"), 4905, 5100, 1300);
    add(lblTotalRequests, QStringLiteral("lblTotalRequests"), page);
    lblTotalRequests->setCaption(QStringLiteral("0"));
    lblTotalRequests->setBorder(true);
    forms::placeTwips(lblTotalRequests, 6225, 5070, 660, 300);
    add(cmdSave, QStringLiteral("cmdSave"), page);
    cmdSave->setCaption(QStringLiteral("&Save"));
    forms::placeTwips(cmdSave, 4905, 7530, 1980, 420);
    cmdSave->Click = [this] { cmdSave_Click(); };
}

void frmFinal::buildActivityTab(QWidget *page)
{
    const struct {
        int index;
        const char *title;
        int left, top;
    } lists[] = {{0, "List of Processed Requests", 120, 90}, {1, "List of Pending Requests", 6300, 90},
                 {2, "List of Exams with Results", 120, 3000}};
    for (const auto &l : lists) {
        labelAt(page, QLatin1String(l.title), l.left, l.top, 6000);
        addAt(mshflexProcessed, l.index, QStringLiteral("mshflexProcessed"), page);
        forms::placeTwips(mshflexProcessed[static_cast<size_t>(l.index)], l.left, l.top + 270, 6060, 2520);
        mshflexProcessed[static_cast<size_t>(l.index)]->setSelectionMode(controls::flexSelectionByRow);
    }

    auto *assessments = new controls::Frame(page);
    assessments->setCaption(QStringLiteral("List of Assessment Entered"));
    forms::placeTwips(assessments, 120, 5910, 6060, 2460);
    add(mshflexList, QStringLiteral("mshflexList"), assessments);
    forms::placeTwips(mshflexList, 90, 300, 5880, 1680);
    add(txtMessage, QStringLiteral("txtMessage"), assessments);
    txtMessage->setLocked(true);
    forms::placeTwips(txtMessage, 90, 2040, 5880, 330);

    add(cmdViewSOP, QStringLiteral("cmdViewSOP"), page);
    cmdViewSOP->setCaption(QStringLiteral("View SOP"));
    forms::placeTwips(cmdViewSOP, 8100, 7950, 1320, 420);
    cmdViewSOP->Click = [this] { cmdViewSOP_Click(); };
    const char *buttons[] = {"Refresh", "&Close"};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdView, i, QStringLiteral("cmdView"), page);
        cmdView[static_cast<size_t>(i)]->setCaption(QLatin1String(buttons[i]));
        forms::placeTwips(cmdView[static_cast<size_t>(i)], 9540 + i * 1440, 7950, 1320, 420);
    }
    cmdView[0]->Click = [this] { Get_CanPenProc(); };
    cmdView[1]->Click = [this] { Close_Chart(); };
}

void frmFinal::buildResultsTab(QWidget *page)
{
    add(tabSSTab2, QStringLiteral("tabSSTab2"), page);
    forms::placeTwips(tabSSTab2, 60, 60, TabsWidth - 240, TabsHeight - 540);
    const char *captions[] = {"&X-ray", "&Ultrasound", "CT-Scan", "&Laboratory", "Heart Station",
                              "Rehabilitation Medicine", "Nuclear", "Pulmonary", "Neurology", "MRI"};
    for (const char *caption : captions)
        tabSSTab2->addPage(QLatin1String(caption));
    const struct {
        std::vector<controls::CommandButton *> &buttons;
        const char *name;
        int subTab;
    } views[] = {{cmdResultX, "cmdResultX", 0}, {cmdResultU, "cmdResultU", 1}, {cmdCTExit, "cmdCTExit", 2}};
    for (const auto &v : views) {
        addAt(v.buttons, 2, QLatin1String(v.name), tabSSTab2->page(v.subTab));
        v.buttons[2]->setCaption(QStringLiteral("View"));
        v.buttons[2]->setEnabled(false);
        forms::placeTwips(v.buttons[2], 9420, 7500, 1200, 420);
    }
    cmdResultU[2]->setVisible(false);
    tabSSTab2->Click = [this](int PreviousTab) { tabSSTab2_Click(PreviousTab); };
}

void frmFinal::buildVitalSignsTab(QWidget *page)
{
    labelAt(page, QStringLiteral("Date and Time Taken"), 120, 120, 2400);
    for (int i = 0; i < 2; ++i) {
        addAt(dtpVitalSigns, i, QStringLiteral("dtpVitalSigns"), page);
        controls::DTPicker *picker = dtpVitalSigns[static_cast<size_t>(i)];
        if (i == 0)
            picker->showDate();
        else
            picker->showTime();
        forms::placeTwips(picker, 120 + i * 1800, 390, 1680, 315);
    }
    labelAt(page, QStringLiteral("Vital Signs"), 120, 900, 3000);
    addAt(mshflexProcessed, 3, QStringLiteral("mshflexProcessed"), page);
    forms::placeTwips(mshflexProcessed[3], 120, 1170, TabsWidth - 360, 6900);
    mshflexProcessed[3]->setSelectionMode(controls::flexSelectionByRow);
}

void frmFinal::buildProfileTab(QWidget *page)
{
    auto *admitting = new controls::Frame(page);
    admitting->setCaption(QStringLiteral("Admitting Information"));
    forms::placeTwips(admitting, 120, 90, 7200, 4200);
    const struct {
        controls::TextArea *&box;
        const char *name;
        const char *label;
        int top, height;
    } boxes[] = {{txtADMDiagnosis, "txtADMDiagnosis", "Admitting Diagnosis:", 300, 900},
                 {txtChiefComplaints, "txtChiefComplaints", "Chief Complaints:", 1260, 900},
                 {txtImpression, "txtImpression", "Impression:", 2220, 900}};
    for (const auto &b : boxes) {
        labelAt(admitting, QLatin1String(b.label), 120, b.top, 2520);
        add(b.box, QLatin1String(b.name), admitting);
        b.box->setLocked(true);
        forms::placeTwips(b.box, 2700, b.top, 4380, b.height);
    }
    labelAt(admitting, QStringLiteral("Manner of Admission:"), 120, 3240, 2520);
    add(txtMannerOfAdmission, QStringLiteral("txtMannerOfAdmission"), admitting);
    txtMannerOfAdmission->setLocked(true);
    forms::placeTwips(txtMannerOfAdmission, 2700, 3210, 4380, 315);
}

void frmFinal::buildScheduleTab(QWidget *page)
{
    add(MonthView1, QStringLiteral("MonthView1"), page);
    forms::placeTwips(MonthView1, 120, 120, 4200, 3000);
}

void frmFinal::buildAroundTabs(QWidget *window)
{
    add(ctrMenu1, QStringLiteral("ctrMenu1"), window);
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

} // namespace caretide
