/*
 * Gives the tests of every window three things: a table pairing each window's header path with a
 * function that returns its instance, a scoped guard that loads one window and unloads it along
 * with whatever else it brought up, and a walk over a window's Tab order. A test built on
 * AllWindowsTest signs on at a fixed station and readies the patient search in SetUp. It can then
 * go through allWindows(), wrap each form in LoadedForALook, and read tabStops on it.
 * giveRowsNeeded runs inside the guard's constructor, before Load, so a window that needs data
 * finds it as it loads.
 */
#include "support/AllWindows.h"

#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "charges/frmCdfViewing.h"
#include "charges/frmCharge.h"
#include "charges/frmChargeSlipVerification.h"
#include "charges/frmClaimBillSLip.h"
#include "charges/frmDoctorsFee.h"
#include "charges/frmListPackage.h"
#include "charges/frmPSIReading.h"
#include "components/ChartFinder/Finder.h"
#include "chart/frmAdministeredMeds.h"
#include "chart/frmHtWt.h"
#include "chart/frmNurseMonitorProtocol.h"
#include "components/AssayScope/frmLabResult.h"
#include "components/TermFind/frmTermSearch.h"
#include "components/WardLogon/frmSignOn.h"
#include "discharge/order/frmEditDiagnosis.h"
#include "discharge/order/frmHBPS.h"
#include "discharge/transfer/frmDCRInstructionMedicationSheet.h"
#include "discharge/transfer/frmDischargeComm.h"
#include "discharge/transfer/frmDischargeMenu.h"
#include "discharge/transfer/frmProcessNotification.h"
#include "discharge/transfer/frmHCPTemplate.h"
#include "discharge/transfer/frmSearchHCP.h"
#include "hospitaldb/demo/ChartBuilder.h"
#include "mainwindow/frmBarcode.h"
#include "mainwindow/frmCheckData.h"
#include "mainwindow/frmFinal.h"
#include "mainwindow/frmMessage.h"
#include "mainwindow/frmPatientList.h"
#include "mainwindow/frmPostDiet.h"
#include "mainwindow/frmRoomStatus.h"
#include "mainwindow/frmSOP.h"
#include "mainwindow/frmSOPDetails.h"
#include "mainwindow/frmUpdateRoom.h"
#include "medication/frmPharmacyRequest.h"
#include "medication/frmStopMeds.h"
#include "requests/entry/frmAudio.h"
#include "requests/entry/frmCTfile.h"
#include "requests/entry/frmHeart.h"
#include "requests/entry/frmRequest.h"
#include "requests/entry/frmNeuRoExams.h"
#include "requests/entry/frmNuclear.h"
#include "requests/entry/frmPTFile.h"
#include "requests/entry/frmRTfile.h"
#include "requests/entry/frmRemarks.h"
#include "requests/flow/frmEyeCare.h"
#include "medication/frmCSREntry.h"
#include "medication/frmHomeMeds.h"
#include "medication/frmListPosted.h"
#include "medication/frmPHEntry.h"
#include "medication/frmReturn.h"
#include "medication/frmTranscription.h"
#include "medication/frmTranscriptionStatus.h"
#include "requests/flow/frmNotificationforHemodialysis.h"
#include "requests/flow/frmOthers.h"
#include "requests/flow/frmPrintRequestForm.h"
#include "requests/flow/frmReprintLabForm.h"
#include "requests/flow/frmScheduleRequestStatus.h"
#include "results/frmAutoPrint.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "start/frmAccessCode.h"
#include "start/frmCMRemarks.h"
#include "start/frmControlPanel.h"
#include "start/frmDoctors.h"
#include "start/frmNurseMenu.h"
#include "start/frmReport.h"
#include "start/frmReportViewer.h"
#include "start/frmRequestingDoctor.h"
#include "start/frmSplash.h"
#include "start/frmSupervisorAccessCode.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/frmUser.h"
#include "start/frmUserRights.h"
#include "hospitaldb/demo/ChartBuilder.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/forms/Keys.h"
#include "start/modStart.h"
#include "support/TestDatabase.h"

#include <algorithm>

namespace caretide::test {

namespace {
// Adapts a window class to the plain function pointer a WindowEntry holds, so the table stores no
// window, and a window's instance() is reached only when a test calls the entry.
template <class Window>
forms::Form &windowOf()
{
    return Window::instance();
}

} // namespace

// Builds the table once, on the first call, as a function-local static, and returns that same
// vector by reference on every later call. Its header paths are relative to src/, and a loop over
// the table sees the entries in the order written below.
const std::vector<WindowEntry> &allWindows()
{
    // One line per window, in folder order.
    static const std::vector<WindowEntry> windows = {
        {"assessments/frmAssessmentClinical.h", &windowOf<frmAssessmentClinical>},
        {"assessments/frmCashAssessment.h", &windowOf<frmCashAssessment>},
        {"assessments/frmClinicalAssessmentRemarks.h", &windowOf<frmClinicalAssessmentRemarks>},
        {"charges/frmCdfViewing.h", &windowOf<frmCdfViewing>},
        {"charges/frmCharge.h", &windowOf<frmCharge>},
        {"charges/frmChargeSlipVerification.h", &windowOf<frmChargeSlipVerification>},
        {"charges/frmClaimBillSLip.h", &windowOf<frmClaimBillSLip>},
        {"charges/frmDoctorsFee.h", &windowOf<frmDoctorsFee>},
        {"charges/frmListPackage.h", &windowOf<frmListPackage>},
        {"charges/frmPSIReading.h", &windowOf<frmPSIReading>},
        {"chart/frmAdministeredMeds.h", &windowOf<frmAdministeredMeds>},
        {"chart/frmHtWt.h", &windowOf<frmHtWt>},
        {"chart/frmNurseMonitorProtocol.h", &windowOf<frmNurseMonitorProtocol>},
        {"components/AssayScope/frmLabResult.h", &windowOf<AssayScope::frmLabResult>},
        {"components/TermFind/frmTermSearch.h", &windowOf<TermFind::frmTermSearch>},
        {"components/WardLogon/frmSignOn.h", &windowOf<WardLogon::frmSignOn>},
        {"discharge/order/frmEditDiagnosis.h", &windowOf<frmEditDiagnosis>},
        {"discharge/order/frmHBPS.h", &windowOf<frmHBPS>},
        {"discharge/transfer/frmDCRInstructionMedicationSheet.h", &windowOf<frmDCRInstructionMedicationSheet>},
        {"discharge/transfer/frmDischargeComm.h", &windowOf<frmDischargeComm>},
        {"discharge/transfer/frmDischargeMenu.h", &windowOf<frmDischargeMenu>},
        {"discharge/transfer/frmProcessNotification.h", &windowOf<frmProcessNotification>},
        {"discharge/transfer/frmHCPTemplate.h", &windowOf<frmHCPTemplate>},
        {"discharge/transfer/frmSearchHCP.h", &windowOf<frmSearchHCP>},
        {"mainwindow/frmBarcode.h", &windowOf<frmBarcode>},
        {"mainwindow/frmCheckData.h", &windowOf<frmCheckData>},
        {"mainwindow/frmFinal.h", &windowOf<frmFinal>},
        {"mainwindow/frmMessage.h", &windowOf<frmMessage>},
        {"mainwindow/frmPatientList.h", &windowOf<frmPatientList>},
        {"mainwindow/frmPostDiet.h", &windowOf<frmPostDiet>},
        {"mainwindow/frmRoomStatus.h", &windowOf<frmRoomStatus>},
        {"mainwindow/frmSOP.h", &windowOf<frmSOP>},
        {"mainwindow/frmSOPDetails.h", &windowOf<frmSOPDetails>},
        {"mainwindow/frmUpdateRoom.h", &windowOf<frmUpdateRoom>},
        {"medication/frmPharmacyRequest.h", &windowOf<frmPharmacyRequest>},
        {"medication/frmStopMeds.h", &windowOf<frmStopMeds>},
        {"requests/entry/frmAudio.h", &windowOf<frmAudio>},
        {"requests/entry/frmCTfile.h", &windowOf<frmCTfile>},
        {"requests/entry/frmHeart.h", &windowOf<frmHeart>},
        {"requests/entry/frmRequest.h", &windowOf<frmRequest>},
        {"requests/entry/frmNeuRoExams.h", &windowOf<frmNeuRoExams>},
        {"requests/entry/frmNuclear.h", &windowOf<frmNuclear>},
        {"requests/entry/frmPTFile.h", &windowOf<frmPTFile>},
        {"requests/entry/frmRTfile.h", &windowOf<frmRTfile>},
        {"requests/entry/frmRemarks.h", &windowOf<frmRemarks>},
        {"requests/flow/frmEyeCare.h", &windowOf<frmEyeCare>},
        {"medication/frmCSREntry.h", &windowOf<frmCSREntry>},
        {"medication/frmPHEntry.h", &windowOf<frmPHEntry>},
        {"medication/frmHomeMeds.h", &windowOf<frmHomeMeds>},
        {"medication/frmListPosted.h", &windowOf<frmListPosted>},
        {"medication/frmReturn.h", &windowOf<frmReturn>},
        {"medication/frmTranscription.h", &windowOf<frmTranscription>},
        {"medication/frmTranscriptionStatus.h", &windowOf<frmTranscriptionStatus>},
        {"requests/flow/frmNotificationforHemodialysis.h", &windowOf<frmNotificationforHemodialysis>},
        {"requests/flow/frmOthers.h", &windowOf<frmOthers>},
        {"requests/flow/frmPrintRequestForm.h", &windowOf<frmPrintRequestForm>},
        {"requests/flow/frmReprintLabForm.h", &windowOf<frmReprintLabForm>},
        {"requests/flow/frmScheduleRequestStatus.h", &windowOf<frmScheduleRequestStatus>},
        {"results/frmAutoPrint.h", &windowOf<frmAutoPrint>},
        {"start/frmAccessCode.h", &windowOf<frmAccessCode>},
        {"start/frmCMRemarks.h", &windowOf<frmCMRemarks>},
        {"start/frmControlPanel.h", &windowOf<frmControlPanel>},
        {"start/frmDoctors.h", &windowOf<frmDoctors>},
        {"start/frmNurseMenu.h", &windowOf<frmNurseMenu>},
        {"start/frmReport.h", &windowOf<frmReport>},
        {"start/frmReportViewer.h", &windowOf<frmReportViewer>},
        {"start/frmRequestingDoctor.h", &windowOf<frmRequestingDoctor>},
        {"start/frmSplash.h", &windowOf<frmSplash>},
        {"start/frmSupervisorAccessCode.h", &windowOf<frmSupervisorAccessCode>},
        {"start/frmTransaction_UserValidation.h", &windowOf<frmTransaction_UserValidation>},
        {"start/frmUser.h", &windowOf<frmUser>},
        {"start/frmUserRights.h", &windowOf<frmUserRights>},
    };
    return windows;
}

// The snapshot is taken before Load so that every form Load brings up counts as new, and the rows
// are written before Load so the window finds them as it loads.
LoadedForALook::LoadedForALook(forms::Form &form, TestDatabase &db) : m_form(form)
{
    // A null objSignOn means no sign-on is active, so the test database signs on again before the
    // window can use the connection.
    if (!objSignOn)
        db.signOn(); // the station picker's unload let the connection go
    // The destructor unloads only forms missing from this list, so windows a test had open before
    // the look stay open.
    m_loadedBefore = forms::Forms::loadedForms();
    // Only the window named frmAutoPrint receives rows; for every other window this writes
    // nothing.
    giveRowsNeeded(form.name(), db.connection());
    form.Load();
}

LoadedForALook::~LoadedForALook()
{
    // Unloads the looked-at window first, then every form loaded now that was not in the snapshot,
    // such as windows it loaded to read from. A form loaded before the look is left alone, even if
    // the look used it.
    m_form.Unload();
    for (forms::Form *other : forms::Forms::loadedForms())
        if (std::find(m_loadedBefore.begin(), m_loadedBefore.end(), other) == m_loadedBefore.end())
            other->Unload();
}

// Follows Tab from the window itself: each pass asks forms::nextTabStop for the stop after the
// current one and appends the answer, so the list keeps Tab's order. The walk ends when
// nextTabStop gives no further stop.
std::vector<QWidget *> tabStops(QWidget *window)
{
    std::vector<QWidget *> stops;
    QWidget *at = window;
    while (QWidget *next = forms::nextTabStop(window, at, true)) {
        // Ends when a stop comes round a second time, which closes the Tab cycle, or once more
        // than 1000 stops are collected, so a chain that never repeats still ends; the list then
        // holds at most 1001 widgets. For example, stops A, B, C and then A again give {A, B, C}.
        if (std::find(stops.begin(), stops.end(), next) != stops.end() || stops.size() > 1000)
            break;
        // The widget nextTabStop returned is recorded before its focus proxies are followed, so
        // the list shows the stops as Tab finds them.
        stops.push_back(next);
        while (next->focusProxy()) // on from the control that takes the focus for it
            next = next->focusProxy();
        // The next search starts from the end of the proxy chain: for a control C whose proxy is
        // E, Tab moves on from E.
        at = next;
    }
    return stops;
}

// Runs before each test. It signs the test database on, sets the station ID and name globals,
// reads the hospital's settings, and makes a fresh patient search connected to the shared
// connection, replacing any search left by an earlier test.
void AllWindowsTest::SetUp()
{
    db.signOn();
    strStationID = QStringLiteral("MED2");
    strStationName = QStringLiteral("Medical Ward - 2nd Floor");
    Load_HospitalInfo();
    // The patient search is there whenever a window opens (a window that reads the admission as it loads).
    objChartFinder = std::make_unique<ChartFinder::Finder>();
    // Passed empty; whatever InitConnection leaves in it is not read here.
    QString server;
    objChartFinder->InitConnection(sharedConnection(), server);
}

// Writes the data a window needs before it loads, keyed by the window's name. Only frmAutoPrint is
// handled; any other name returns at once without touching the connection. For frmAutoPrint, one
// laboratory request and its result are written through ChartBuilder on the given connection.
void giveRowsNeeded(const QString &window, db::Connection &connection)
{
    // The automatic printing of results opens only with a result to print.
    if (window != QLatin1String("frmAutoPrint"))
        return;
    hospitaldb::ChartBuilder chart(connection);
    // The request's fields. The result below is tied to the request by the admission number, the
    // item and the request number.
    hospitaldb::RequestRow r;
    r.idNum = QStringLiteral("260002");
    r.department = QStringLiteral("LB");
    r.itemId = QStringLiteral("L010");
    r.description = QStringLiteral("FASTING BLOOD SUGAR");
    r.requested = QDateTime(QDate(2026, 1, 8), QTime(6, 0));
    r.status = QStringLiteral("X");
    // Processed and resulted share one time, an hour after the request: a request at 06:00 gives
    // 07:00 for both.
    r.processed = r.resulted = r.requested.addSecs(3600);
    // The number chart.request returns is what links the result to this request.
    const QString number = chart.request(r);
    // The result is timed at the resulted time and carries the value 5.0; its last field is left
    // empty.
    chart.labResult({number, r.idNum, r.itemId, r.resulted, QStringLiteral("CS1"), QStringLiteral("5.0"), QString()});
}

} // namespace caretide::test
