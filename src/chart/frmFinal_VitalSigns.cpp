// The vital-signs tab: the monitoring profile, the entry boxes with their key checks, the save with the
// monitor marker, the list of recorded readings with its entry time, and the printout.
#include "mainwindow/frmFinal.h"

#include "chart/vitalsigns_data.h"
#include "common/ChangedMeanwhile.h"
#include "components/ChartFinder/Finder.h"
#include "components/WardLogon/SignOn.h"
#include "components/WardTasks/TaskOrders.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

#include <QRegularExpression>
#include <iterator>
#include <limits>

namespace caretide {

namespace {

// The list's columns: the reading's field and the width added to the fixed column's.
struct VitalSignsColumn {
    const char *field;
    int addend;
};
constexpr VitalSignsColumn vitalSignsColumns[] = {
    {"Date / Time", 1900}, {"BLOOD PRESSURE", 800}, {"Temperature", 600}, {"RESPIRATORY RATE", 525},
    {"Pulse RATE", 450},   {"Oxygen Saturation", 450}, {"Encoder", 1700}, {"ItemID", 0},
    {"Protocol", 0},       {"Remarks", 0},          {"Remarks2", 0},    {"ScheduleTime", 1900},
};

const QString VerifySystolic = QStringLiteral("Please Verify the Systolic");
const QString VerifyDiastolic = QStringLiteral("Please Verify the Diastolic");
const QString CantSave = QStringLiteral("Can't Save Data");

// A systolic pressure above 200 or a diastolic of 50 or less is unusual but real (a hypertensive crisis,
// shock): the nurse confirms it rather than being kept from charting it. Above this no patient's
// pressure lies, so it is taken for a slip of the fingers.
constexpr double HighestSystolic = 300;

bool confirmedUnusual(const QString &verify, const QString &reading)
{
    return MsgBox(verify + QStringLiteral("\r\n\r\nIs ") + reading + QStringLiteral(" what was taken?"),
                  vbYesNo + vbQuestion + vbDefaultButton2) == vbYes;
}

// A pressure the save can compare: digits with at most one decimal point.
bool isPlainNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(^(\d+\.?\d*|\.\d+)$)"));
    return number.match(text).hasMatch();
}

// A reading the save stores: the box, the range its Enter check allows, and that check's refusal.
struct Reading {
    controls::TextBox *box;
    double low;
    double high;
    QString refusal;
    bool optional; // may be left empty
};

// Every reading the save stores is a number within the range its Enter check allows, whether Enter was
// pressed in its box or not; the first that is not is named, and the box keeps what it holds.
bool readingsInRange(std::initializer_list<Reading> readings)
{
    for (const Reading &r : readings) {
        const QString text = r.box->Text();
        if (r.optional && text.isEmpty())
            continue;
        if (!isPlainNumber(text) || Val(text) < r.low || Val(text) > r.high) {
            MsgBox(r.refusal, vbCritical);
            r.box->SetFocus();
            return false;
        }
    }
    return true;
}

const QString TemperatureRange = QStringLiteral("Please Enter Valid Temperatue Range 35 - 42");
const QString RespiratoryRateRange = QStringLiteral("Please Enter Valid Respiratory Rate Range 0 - 50");
const QString PulseRateRange = QStringLiteral("Please Enter Valid Pulse Rate Range 0 - 200");
const QString OxygenSaturationRange = QStringLiteral("Please Enter Valid Oxygen Saturation Value Range 0 - 100");
const QString BloodPressureRange = QStringLiteral("Please Enter Valid BP Range 0 - 200");

// Enter in an entry box: a value outside low..high is refused with the message (the box emptied, the
// focus kept); otherwise the Enter is swallowed and the focus moves on.
void checkRangeOnEnter(controls::TextBox *box, int &KeyAscii, double low, double high, const QString &refusal)
{
    KeyAscii = 0;
    const double value = Val(box->Text());
    if (value > high || value < low) {
        MsgBox(refusal, vbCritical);
        box->setText(QString());
        box->SetFocus();
        return;
    }
    forms::SendTab(box);
}

} // namespace

// ---- The tab's controls ----

void frmFinal::buildVitalSignsTab(QWidget *page)
{
    add(Frame13, QStringLiteral("Frame13"), page);
    Frame13->setCaption(QStringLiteral("Change Monitoring Profile"));
    forms::placeTwips(Frame13, 120, 120, 4320, 1020);
    addLabel(Frame13, QStringLiteral("Monitoring Profile"), 180, 300, 2400);
    add(cmbProfile, QStringLiteral("cmbProfile"), Frame13);
    for (const char *profile : MonitoringProfiles)
        cmbProfile->AddItem(QLatin1String(profile));
    cmbProfile->setListIndex(-1);
    forms::placeTwips(cmbProfile, 180, 570, 3960, 315);

    add(frame5, QStringLiteral("frame5"), page);
    frame5->setCaption(QStringLiteral("Vital Signs Data Entry:"));
    forms::placeTwips(frame5, 120, 1260, 4320, 3420);
    const auto row = [](int n) { return 360 + n * 450; };
    constexpr int boxLeft = 1980;
    constexpr int boxWidth = 660;
    addLabel(frame5, QStringLiteral("Blood Pressure"), 180, row(0) + 30, 1780);
    for (int i = 0; i < 2; ++i) {
        addAt(txtBloodPressure, i, QStringLiteral("txtBloodPressure"), frame5);
        controls::TextBox *box = txtBloodPressure[static_cast<size_t>(i)];
        box->setMaxLength(3);
        forms::placeTwips(box, boxLeft + i * (boxWidth + 220), row(0), boxWidth, 315);
        box->KeyPress = [this, i](int &KeyAscii) { txtBloodPressure_KeyPress(i, KeyAscii); };
    }
    // The second box has no label of its own: the label names the systolic pressure.
    txtBloodPressure[1]->setAccessibleName(QStringLiteral("Diastolic pressure"));
    addAt(lblBp, 1, QStringLiteral("lblBp"), frame5);
    lblBp[1]->setCaption(QStringLiteral("/"));
    lblBp[1]->setAlignment(Qt::AlignCenter);
    forms::placeTwips(lblBp[1], boxLeft + boxWidth, row(0) + 30, 220, 255);

    struct Entry {
        controls::TextBox *&box;
        const char *name;
        const char *label;
        int maxLength;
        void (frmFinal::*keyPress)(int &);
    };
    const Entry entries[] = {
        {txtTemperature, "txtTemperature", "Temperature", 4, &frmFinal::txtTemperature_KeyPress},
        {txtRespiratoryrate, "txtRespiratoryrate", "Respiratory Rate", 3, &frmFinal::txtRespiratoryrate_KeyPress},
        {txtPulserate, "txtPulserate", "Pulse Rate", 3, &frmFinal::txtPulserate_KeyPress},
        {txtO2Sat, "txtO2Sat", "Oxygen Saturation", 3, &frmFinal::txtO2Sat_KeyPress},
    };
    for (int n = 0; n < 4; ++n) {
        const Entry &e = entries[n];
        addLabel(frame5, QLatin1String(e.label), 180, row(n + 1) + 30, 1780);
        add(e.box, QLatin1String(e.name), frame5);
        e.box->setMaxLength(e.maxLength);
        forms::placeTwips(e.box, boxLeft, row(n + 1), boxWidth, 315);
        const auto handler = e.keyPress;
        e.box->KeyPress = [this, handler](int &KeyAscii) { (this->*handler)(KeyAscii); };
    }
    addAt(lblBp, 2, QStringLiteral("lblBp"), frame5);
    lblBp[2]->setCaption(QString(QChar(0xBA)) + u'C'); // degrees Celsius, as the hospital's forms write it
    forms::placeTwips(lblBp[2], boxLeft + boxWidth + 60, row(1) + 30, 420, 255);

    addLabel(frame5, QStringLiteral("Date and Time Taken"), 180, row(5) + 30, 2400);
    for (int i = 0; i < 2; ++i) {
        addAt(dtpVitalSigns, i, QStringLiteral("dtpVitalSigns"), frame5);
        controls::DTPicker *picker = dtpVitalSigns[static_cast<size_t>(i)];
        if (i == 0)
            picker->showDate();
        else
            picker->showTime();
        forms::placeTwips(picker, 180 + i * 2040, row(5) + 330, 1920, 315);
    }
    dtpVitalSigns[1]->setAccessibleName(QStringLiteral("Time Taken")); // the label above names the date's picker

    add(cmdSaveVitalSign, QStringLiteral("cmdSaveVitalSign"), page);
    cmdSaveVitalSign->setCaption(QStringLiteral("&Save"));
    cmdSaveVitalSign->Click = [this] { cmdSaveVitalSign_Click(); };
    for (int i = 0; i < 2; ++i) {
        addAt(cmdVitalExit, i, QStringLiteral("cmdVitalExit"), page);
        cmdVitalExit[static_cast<size_t>(i)]->setCaption(i == 0 ? QStringLiteral("&Close") : QStringLiteral("&Refresh"));
        cmdVitalExit[static_cast<size_t>(i)]->Click = [this, i] { cmdVitalExit_Click(i); };
    }
    add(cmdPrintVitalSigns, QStringLiteral("cmdPrintVitalSigns"), page);
    cmdPrintVitalSigns->setCaption(QStringLiteral("Print &Vital Signs"));
    cmdPrintVitalSigns->Click = [this] { cmdPrintVitalSigns_Click(); };
    forms::placeTwips(cmdSaveVitalSign, 120, 4800, 2100, 420);
    forms::placeTwips(cmdVitalExit[1], 2340, 4800, 2100, 420);
    forms::placeTwips(cmdPrintVitalSigns, 120, 5340, 2100, 420);
    forms::placeTwips(cmdVitalExit[0], 2340, 5340, 2100, 420);

    // The nurse types the whole set without the mouse: Tab and Enter go from the profile through the
    // boxes to "&Save".
    QWidget *const order[] = {cmbProfile, txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtRespiratoryrate,
                              txtPulserate, txtO2Sat, cmdSaveVitalSign};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    addAt(imgVitalSigns, 0, QStringLiteral("imgVitalSigns"), page);
    imgVitalSigns[0]->setCaption(QStringLiteral("Vital Signs"));
    imgVitalSigns[0]->setHeadingBand(forms::Colors::darkBlue());
    forms::placeTwips(imgVitalSigns[0], 4620, 120, TabsWidth - 4800, 420);
    addAt(mshflexProcessed, 3, QStringLiteral("mshflexProcessed"), page);
    forms::placeTwips(mshflexProcessed[3], 4620, 600, TabsWidth - 4800, 7800);
    mshflexProcessed[3]->setSelectionMode(controls::flexSelectionByRow);
}

// ---- The list of readings ----

void frmFinal::Get_VitalSigns()
{
    controls::FlexGrid &grid = *mshflexProcessed[3];
    try {
        Get_ServerDate();
        dtpVitalSigns[1]->setTime(dtServerDate.time());

        grid.Clear();
        grid.setCols(12);
        grid.setRows(2);
        grid.setFormatString(QStringLiteral("  |<Date / Time         |<BP      |<Temp. |<R.R |<P.R  |<O.S. |<Encoder |< |< |< |< |<ScheduleTime"));
        grid.setColWidth(0, 1);
        const int fixed = grid.ColWidth(0);
        for (int c = 1; c <= 12; ++c)
            grid.setColWidth(c, fixed + vitalSignsColumns[c - 1].addend);

        db::Recordset readings =
            objTaskOrders->GetRequests(sharedConnection().connectionString(), loadedChart().idNum, QStringLiteral("4"));
        // One row per reading in the order given, always followed by one empty row.
        for (; !readings.eof(); readings.moveNext()) {
            const int row = grid.Rows() - 1;
            grid.setRows(grid.Rows() + 1);
            for (int c = 1; c <= 12; ++c)
                grid.setTextMatrix(row, c, textOf(readings.value(QLatin1String(vitalSignsColumns[c - 1].field))));
        }
    } catch (const Error &e) {
        MsgBox(e.description() + QStringLiteral(" Please notify EDP department."), vbOKOnly);
    }
}

// ---- The save ----

void frmFinal::cmdSaveVitalSign_Click()
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    if (cmbProfile->ListIndex() < 0) {
        MsgBox(QStringLiteral("Please Select Monitoring Protocol"), vbInformation, QStringLiteral("Notification!"));
        cmbProfile->SetFocus();
        return;
    }
    if (!objChartFinder->ValidateAdmission(loadedChart().idNum)) {
        MsgBox(QStringLiteral("Can't Save Blank Patient's Information"), vbCritical);
        return;
    }
    if (Trim(txtBloodPressure[0]->Text()).isEmpty()) {
        MsgBox(CantSave, vbCritical);
        return;
    }
    for (controls::TextBox *required : {txtTemperature, txtRespiratoryrate}) {
        if (Trim(required->Text()).isEmpty()) {
            MsgBox(CantSave, vbCritical);
            required->SetFocus();
            return;
        }
    }
    if (!bloodPressureVerified())
        return;
    if (!readingsInRange({{txtTemperature, 35, 42, TemperatureRange, false},
                          {txtRespiratoryrate, 0, 50, RespiratoryRateRange, false},
                          {txtPulserate, 0, 200, PulseRateRange, true},
                          {txtO2Sat, 0, 100, OxygenSaturationRange, true}}))
        return;

    VitalSignsEntry entry;
    entry.taken = Format(dtpVitalSigns[0]->Value(), QStringLiteral("mm/dd/yyyy")) +
                  Format(dtpVitalSigns[1]->Value(), QStringLiteral(" hh:mm:ss AM/PM"));
    entry.bloodPressure = Trim(txtBloodPressure[0]->Text()) + u'/' + Trim(txtBloodPressure[1]->Text());
    entry.temperature = txtTemperature->Text();
    entry.pulseRate = txtPulserate->Text();
    entry.respiratoryRate = txtRespiratoryrate->Text();
    entry.encoder = objSignOn->EmployeeCode;
    entry.oxygenSaturation = txtO2Sat->Text();
    entry.profile = cmbProfile->Text();
    entry.profileNumber = QString::number(cmbProfile->ListIndex() + 1);
    entry.scanMark = strScanMark;
    try {
        saveVitalSigns(*chart, entry);
    } catch (const ChangedMeanwhile &change) {
        if (tellChangedMeanwhile(change))
            Get_VitalSigns();
        return;
    } catch (const Error &e) {
        // Nothing was written; what the nurse typed stays for another try.
        MsgBox(QStringLiteral("Error While Saving Vital Signs  ") + e.description(), vbCritical);
        return;
    }

    Clear_VitalSignsEntry();
    txtBloodPressure[0]->SetFocus();
    Get_VitalSigns();
}

// The reading's boxes, emptied for the next reading or the next patient; the profile and the date stay.
void frmFinal::Clear_VitalSignsEntry()
{
    for (controls::TextBox *box : {txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtPulserate, txtRespiratoryrate, txtO2Sat})
        box->setText(QString());
}

// The pressures the save compares must be numbers; an unusual one is saved only once the nurse has
// confirmed it.
bool frmFinal::bloodPressureVerified()
{
    const QString systolic = Trim(txtBloodPressure[0]->Text());
    const QString diastolic = Trim(txtBloodPressure[1]->Text());
    if (!isPlainNumber(systolic) || Val(systolic) > HighestSystolic) {
        MsgBox(VerifySystolic);
        txtBloodPressure[0]->SetFocus();
        return false;
    }
    if (Val(systolic) >= 200 && !confirmedUnusual(VerifySystolic, systolic)) {
        txtBloodPressure[0]->SetFocus();
        return false;
    }
    if (!isPlainNumber(diastolic)) {
        MsgBox(VerifyDiastolic);
        txtBloodPressure[1]->SetFocus();
        return false;
    }
    // The diastolic's Enter check, at the save too.
    if (Val(diastolic) > 200 || Val(diastolic) > Val(systolic)) {
        MsgBox(BloodPressureRange, vbCritical);
        txtBloodPressure[1]->SetFocus();
        return false;
    }
    if (Val(diastolic) <= 50 && !confirmedUnusual(VerifyDiastolic, diastolic)) {
        txtBloodPressure[1]->SetFocus();
        return false;
    }
    return true;
}

// ---- The other buttons ----

void frmFinal::cmdVitalExit_Click(int Index)
{
    if (Index == 0)
        Close_Chart();
    else
        Get_VitalSigns();
}

void frmFinal::cmdPrintVitalSigns_Click()
{
    Open_Report(programFolder() + QStringLiteral("\\Reports\\Vital Signs.rpt"),
                {loadedChart().idNum, loadedChart().patient, txtDateAdmitted->Text(), loadedChart().idNum, loadedChart().hospNum, txtRoom->Text(),
                 txtSex->Text(), txtAge->Text()});
    Show_Report(false, QStringLiteral("Vital Signs"), false);
}

// ---- Keys ----

void frmFinal::Filter_NumericKey(int &KeyAscii)
{
    Numeric_KeyFilter(KeyAscii);
}

void frmFinal::txtBloodPressure_KeyPress(int Index, int &KeyAscii)
{
    if (KeyAscii != vbKeyReturn) {
        Filter_NumericKey(KeyAscii);
        return;
    }
    KeyAscii = 0;
    controls::TextBox *systolicBox = txtBloodPressure[0];
    const double systolic = Val(systolicBox->Text());
    if (Index == 0) {
        if (systolic > HighestSystolic || systolic < 0) {
            MsgBox(VerifySystolic, vbCritical);
            systolicBox->setText(QString());
            systolicBox->SetFocus();
            return;
        }
        if (systolic > 200 && !confirmedUnusual(VerifySystolic, Trim(systolicBox->Text()))) {
            systolicBox->setText(QString());
            systolicBox->SetFocus();
            return;
        }
        forms::SendTab(systolicBox);
        return;
    }

    controls::TextBox *diastolicBox = txtBloodPressure[1];
    const double diastolic = Val(diastolicBox->Text());
    if (diastolic > 200 || diastolic < 0) {
        MsgBox(QStringLiteral("Invalid Entry"), vbCritical);
        systolicBox->SetFocus();
        return;
    }
    if (diastolic > systolic) {
        MsgBox(BloodPressureRange, vbCritical);
        diastolicBox->setText(QString());
        diastolicBox->SetFocus();
        return;
    }
    forms::SendTab(diastolicBox);
}

void frmFinal::txtTemperature_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vbKeyReturn)
        checkRangeOnEnter(txtTemperature, KeyAscii, 35, 42, TemperatureRange);
    else
        Filter_NumericKey(KeyAscii);
}

void frmFinal::txtRespiratoryrate_KeyPress(int &KeyAscii)
{
    // No lower bound: an empty box reads 0 and moves on.
    if (KeyAscii == vbKeyReturn)
        checkRangeOnEnter(txtRespiratoryrate, KeyAscii, std::numeric_limits<double>::lowest(), 50, RespiratoryRateRange);
    else
        Filter_NumericKey(KeyAscii);
}

void frmFinal::txtPulserate_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vbKeyReturn)
        checkRangeOnEnter(txtPulserate, KeyAscii, 0, 200, PulseRateRange);
    else
        Filter_NumericKey(KeyAscii);
}

void frmFinal::txtO2Sat_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vbKeyReturn)
        checkRangeOnEnter(txtO2Sat, KeyAscii, 0, 100, OxygenSaturationRange);
    else
        Filter_NumericKey(KeyAscii);
}

} // namespace caretide
