// Loading the chosen patient's chart: the patient header, the open chart's values, the PhilHealth label,
// the admitting-diagnosis alert and the department gating.
#include "mainwindow/frmFinal.h"

#include "common/ChangedMeanwhile.h"
#include "components/ChartFinder/Finder.h"
#include "mainwindow/ctrMenu.h"
#include "mainwindow/frmFinal_data.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/Timer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

#include <QCoreApplication>
#include <optional>

namespace caretide {

namespace {

constexpr int ClinicalAssessmentButton = 10;
constexpr int AdmittingDiagnosisButton = 8;

// Everything the header and the chart's values take from one admission, read whole before any box is
// written, so that a failure halfway never leaves one patient's data under another's number.
struct PatientHeaderValues {
    QString patient, patientName, sex, civilStatus, birthDate;
    QString admittingDiagnosis, chiefComplaint, impression, height, weight;
    QString age, hospitalNumber, room, station, roomClass, roomRate, admitted, discharged, mannerOfAdmission;
    QString attendingDoctor1Code, attendingDoctor1, attendingDoctor2, admittingDoctor;
    QString accountCompany, address, bloodType;
    QString diet, dietId, membership, admissionType, phic;
};

QString doctorName(const ChartFinder::Doctor &doctor)
{
    return doctor.Code.isEmpty() ? QString() : doctor.CompleteName;
}

QString dateTimeText(const QVariant &value)
{
    if (value.isNull() || !value.toDateTime().isValid())
        return {};
    return Format(value, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
}

// Everything but the patient master, which the load has read already (and refuses the chart without).
PatientHeaderValues readAdmission(ChartFinder::Finder &finder, const QString &idNum)
{
    ChartFinder::Admission &a = finder.Admission();
    const ChartFinder::Patient &p = a.Patient();
    PatientHeaderValues v;
    v.patient = RTrim(p.Lastname) + QStringLiteral(", ") + RTrim(p.FirstName) + u' ' + RTrim(p.MiddleName);
    v.patientName = RTrim(p.FirstName) + u' ' + RTrim(p.MiddleName) + u' ' + RTrim(p.Lastname);
    v.sex = p.Sex;
    v.civilStatus = p.CivilStatus.Description;
    v.birthDate = (p.BirthDate.isNull() || !p.BirthDate.toDateTime().isValid()) ? QString() : CStr(p.BirthDate);

    const ChartFinder::History &h = a.History();
    v.admittingDiagnosis = h.admittingdiagnosis;
    v.chiefComplaint = h.chiefcomplaint;
    v.impression = h.AdmittingImpression;
    v.height = h.Height;
    v.weight = h.Weight;

    v.age = a.Age();
    v.hospitalNumber = a.HospitalNumber();
    v.room = a.Room().RoomID;
    v.station = a.Room().Station.Code;
    v.roomClass = a.Room().RoomClassID;
    v.roomRate = a.Room().RoomRate.plainText();
    v.admitted = dateTimeText(a.AdmissionDate());
    v.discharged = dateTimeText(a.DischargeDate());
    v.mannerOfAdmission = a.HowAdmitted().Description;

    v.attendingDoctor1Code = a.AttendingDoctor1().Code;
    v.attendingDoctor1 = doctorName(a.AttendingDoctor1());
    v.attendingDoctor2 = doctorName(a.AttendingDoctor2());
    v.admittingDoctor = doctorName(a.AdmittingDoctor());

    v.accountCompany = accountName(a.Account().AccountNumber, a.Account().Company, v.hospitalNumber).company;

    const ChartFinder::PatientMaster &master = finder.PatientMaster();
    v.address = master.Address().CompleteAddress;
    v.bloodType = master.BloodType();

    if (const auto diet = admissionDiet(idNum)) {
        v.diet = diet->diet;
        v.dietId = diet->dietId;
    }
    if (const auto membership = admissionMembership(Trim(idNum))) {
        v.membership = membership->membership;
        v.admissionType = membership->admissionType;
    }
    const bool outPatient = Trim(idNum).toUpper().endsWith(u'B');
    v.phic = phicLabel(idNum, v.membership, outPatient ? masterPhilhealthClass(Trim(v.hospitalNumber)) : std::nullopt);
    return v;
}

bool isDischarged(const ChartFinder::Admission &admission)
{
    return !admission.DischargeDate().isNull() && admission.DischargeDate().toDateTime().isValid();
}

const QString ChooseAgain = QStringLiteral("Choose the patient again in the Patient List.");

// Why the chosen admission opens no chart, in the nurse's words; empty when it may open. A patient whose
// master record cannot be read would open nameless, and every write would go to nobody's record.
QString refusalOf(ChartFinder::Finder &finder, const QString &idNum)
{
    if (idNum.isEmpty())
        return QStringLiteral("No patient was chosen, so no chart is open. Choose a patient in the Patient List.");
    const QString notOpened = QStringLiteral("The chart of admission %1 was not opened: ").arg(idNum);
    ChartFinder::Admission &admission = finder.Admission();
    if (!finder.ValidateAdmission(idNum))
        return notOpened + noSuchAdmissionReason() + ChooseAgain;
    if (isDischarged(admission))
        return notOpened + dischargedReason(admission.DischargeDate(), QStringLiteral("the Patient List was shown"))
               + QStringLiteral("Choose a patient in the Patient List.");
    if (!finder.PatientMaster().LoadPatient(admission.HospitalNumber()))
        return notOpened + patientRecordGoneReason(admission.HospitalNumber()) + ChooseAgain;
    return {};
}

// The patient search holds no patient once a chart fails to open: a number that finds nothing makes it
// forget the one it held.
void forgetPatient(ChartFinder::Finder &finder)
{
    (void)finder.ValidateAdmission(QString());
    (void)finder.PatientMaster().LoadPatient(QString());
}

// True when the department has cleared the account; False and Null both mean cash basis.
bool cleared(const QVariant &okey)
{
    return !okey.isNull() && okey.toBool();
}

} // namespace

QString failedChartText(const QString &idNum, const QString &description)
{
    return QStringLiteral("The chart of admission %1 was not opened: the patient's records could not be read or saved, so "
                          "nothing can be written for this patient. %2 If it happens again, call the hospital's IT staff.\r\n\r\n"
                          "The database said: %3")
        .arg(idNum, ChooseAgain, description);
}

void frmFinal::Empty_ChartTabs()
{
    m_chartTabsAsBuilt.restore(); // with what the controls held outside themselves
    raiseChartReloadFlags(); // every tab was emptied: each loads again when it is shown
}

// The chart opens only once every step below has succeeded: until then nothing is written for it, and a
// step that fails, or a chart refused, leaves no chart, an empty header and no mark of anyone's.
bool frmFinal::Load_PatientChart()
{
    const QString chosen = txtId->Text();
    settleScanMark(chosen);
    Clear_LoadedChart();
    pctMeter->setVisible(true);
    pctMeter->raise();

    QString refused; // why no chart opens; empty while the load goes well
    try {
        refused = Read_PatientChart(chosen);
        Enable_DepartmentRequests();
        QCoreApplication::processEvents(); // let what waits (a paint, a tick) run once
        tmrDCRInstructions_Timer();
        // The tab the nurse stays on shows the new chart as its own selection would show it.
        if (refused.isEmpty())
            tabSSTab1_Click(tabSSTab1->Tab());
    } catch (const Error &e) {
        refused = failedChartText(Trim(chosen), e.description());
    } catch (...) {
        Refuse_PatientChart(QString());
        throw;
    }
    if (!refused.isEmpty()) {
        Refuse_PatientChart(refused);
        return false;
    }
    openLoadedChart();
    showChartOpen(true);
    return true;
}

QString frmFinal::Read_PatientChart(const QString &chosen)
{
    ChartFinder::Finder &finder = *objChartFinder;
    finder.Admission().Refresh();
    if (QString refused = refusalOf(finder, Trim(chosen)); !refused.isEmpty()) {
        // The gating that follows sees no patient of the refused number nor of the one before.
        pctMeter->setVisible(false);
        forgetPatient(finder);
        return refused;
    }
    const PatientHeaderValues v = readAdmission(finder, chosen);
    // Readable by the steps below, not open for writing until the whole load has succeeded.
    beginChartLoad({finder.Admission().IDNumber(), v.hospitalNumber, v.patient, v.room, v.station});
    txtPatient->setText(v.patient);
    strPatientName = v.patientName;
    txtSex->setText(v.sex);
    txtStatus->setText(v.civilStatus);
    txtDob->setText(v.birthDate);
    txtDiagnosis->setText(v.admittingDiagnosis);
    txtADMDiagnosis->setText(v.admittingDiagnosis);
    txtChiefComplaints->setText(v.chiefComplaint);
    txtImpression->setText(v.impression);
    txtHt->setText(v.height);
    txtWt->setText(v.weight);
    txtAge->setText(v.age);
    txtPno->setText(v.hospitalNumber);
    txtRoom->setText(v.room);
    strRoomClassID = v.roomClass;
    strRoomRate = v.roomRate;
    txtDateAdmitted->setText(v.admitted);
    txtDateDischarged->setText(v.discharged);
    txtMannerOfAdmission->setText(v.mannerOfAdmission);
    strAttendingDoctor1 = v.attendingDoctor1Code;
    txtDoctor2->setText(v.attendingDoctor1);
    txtDoctor3->setText(v.attendingDoctor2);
    txtDoctor1->setText(v.admittingDoctor);
    strAccountCompany = v.accountCompany;
    strPatientAddress = v.address;
    txtBloodType->setText(v.bloodType);
    txtAdiet->setText(v.diet);
    strDietID = v.dietId;
    strMembership = v.membership;
    strAdmissionType = v.admissionType;
    lblPhilhealth[1]->setCaption(v.phic);
    lblPhilhealth[1]->adjustSize();

    Get_CanPenProc();
    pctMeter->setVisible(false);
    Check_AdmissionData();
    Get_OtherInfo();
    return {};
}

void frmFinal::Clear_LoadedChart()
{
    setLoadedChart({});
    showChartOpen(false);
    Empty_ChartTabs();
    // What a load sets besides the header goes back as it stands with no patient, so that a load that
    // stops early leaves nothing of the chart before it; each step sets its own again.
    setCaption(stationCaption());
    lblPhilhealth[1]->setCaption(QStringLiteral(" "));
    lblPhilhealth[1]->adjustSize();
    strMembership.clear();
    strAdmissionType.clear();
    Clear_OtherInfo();
    Timer2->setEnabled(false);
    blnAdmDiagBlinkOn = false;
    ctrMenu1->cmdMenuBackColor(AdmittingDiagnosisButton, forms::SystemColor::ButtonFace);
    for (controls::ListBox *list : {lstListLaboratory, lstListXray, lstListUltra})
        list->setEnabled(true); // as built: the gating sets each for the chart that loads
}

void frmFinal::Refuse_PatientChart(const QString &why)
{
    pctMeter->setVisible(false);
    forgetPatient(*objChartFinder);
    Clear_LoadedChart(); // a tab may have loaded before the step that failed
    clearPatientHeader();
    if (!why.isEmpty())
        MsgBox(why, vbExclamation, QStringLiteral("Notification!"));
}

void frmFinal::Leave_ChangedChart()
{
    Refuse_PatientChart(QString());
    Timer1->setEnabled(true);
}

void frmFinal::showChartOpen(bool open)
{
    tabSSTab1->setEnabled(open);
    ctrMenu1->enableChartTasks(open);
}

void frmFinal::clearPatientHeader()
{
    for (controls::TextBox *box : {txtDoctor1, txtDoctor2, txtDoctor3, txtDateAdmitted, txtDateDischarged, txtRoom,
                                   txtDob, txtStatus, txtAdiet, txtAge, txtWt, txtHt, txtSex, txtBloodType,
                                   txtMannerOfAdmission})
        box->setText(QString());
    txtPatient->setText(QStringLiteral(" "));
    txtId->setText(QString());
    txtPno->setText(QString());
    for (controls::TextArea *box : {txtDiagnosis, txtADMDiagnosis, txtChiefComplaints, txtImpression})
        box->setText(QString());
    lblPhilhealth[1]->setCaption(QStringLiteral(" "));
    for (QString *value : {&strAttendingDoctor1, &strRoomClassID, &strRoomRate, &strAccountCompany, &strMembership,
                           &strAdmissionType, &strPatientAddress, &strPatientName, &strDietID})
        value->clear();
}

void frmFinal::Check_AdmissionData()
{
    blnAdmDiagBlinkOn = false;
    ChartFinder::Admission &admission = objChartFinder->Admission();
    admission.Refresh();
    if (admission.History().admittingdiagnosis.isEmpty() || admission.History().chiefcomplaint.isEmpty()) {
        Timer2->setInterval(500);
        Timer2->setEnabled(true);
    } else {
        Timer2->setEnabled(false);
        ctrMenu1->cmdMenuBackColor(AdmittingDiagnosisButton, forms::SystemColor::ButtonFace);
    }
}

void frmFinal::Enable_DepartmentRequests()
{
    Load_HospitalInfo();
    if (HospitalInfo.IsAllowClinicalAssessmentWithoutValidation) {
        ctrMenu1->cmdMenuEnable(ClinicalAssessmentButton, true);
        return;
    }
    ctrMenu1->cmdMenuEnable(ClinicalAssessmentButton, false);
    ChartFinder::Admission &a = objChartFinder->Admission();
    a.Refresh();

    // A department that wants cash is reached through a clinical assessment paid at the cashier. A
    // cleared department's entries are switched on; nothing here switches them off but the lists.
    const auto cashBasis = [this] { ctrMenu1->cmdMenuEnable(ClinicalAssessmentButton, true); };
    const struct {
        const QVariant &okey;
        controls::ListBox *list;
        controls::CommandButton *search;
    } listed[] = {{a.OkeyLab(), lstListLaboratory, cmdLabMore},
                  {a.OkeyXray(), lstListXray, cmdXrayMore},
                  {a.OkeyUltra(), lstListUltra, cmdUltraMore}};
    for (const auto &d : listed) {
        if (cleared(d.okey)) {
            d.list->setEnabled(true);
            d.search->setEnabled(true);
        } else {
            d.list->setEnabled(false);
            cashBasis();
        }
    }
    const struct {
        const QVariant &okey;
        int menuButton; // -1: none
    } others[] = {{a.OkeyPH(), 2}, {a.OkeyCS(), 3}, {a.OkeyCT(), -1}, {a.OkeyPT(), -1},
                  {a.OkeyHS(), -1}, {a.OkeyRTS(), -1}, {a.OkeyNU(), -1}};
    for (const auto &d : others) {
        if (!cleared(d.okey))
            cashBasis();
        else if (d.menuButton >= 0)
            ctrMenu1->cmdMenuEnable(d.menuButton, true);
    }
}

} // namespace caretide
