// The hospital's components as start-up creates, sets up and connects them, and the program-wide
// objects then answering on the shared connection.
#include "components/ChartFinder/Finder.h"
#include "components/DiagnosisLookup/DiagnosisFinder.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "components/WardTasks/StayLog.h"
#include "components/WardTasks/StayOutcomes.h"
#include "components/WardTasks/TaskOrders.h"
#include "components/WardTasks/TaskOutcomes.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/forms/Form.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/FormTesting.h"
#include "support/ProgramStart.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace caretide {
namespace {

TEST(ComponentStartUp, MainSetsThemUpAndTheyAnswerOnTheSharedConnection)
{
    test::TestDatabase db;
    test::ScriptedMessages messages;
    test::ModalDrivers drivers; // no list may open: every search below names a code
    test::TestClockScope clock;
    test::ProgramStart start(db, drivers, clock);
    start.signOnAs(QStringLiteral("1001"));
    start.splashPasses();

    // The components as the windows find them while the station's main window is open.
    bool checked = false;
    drivers.on(QStringLiteral("frmFinal"), [&](forms::Form &f) {
        checked = true;
        // The code search and the ICD search were handed the shared connection, the rest its string.
        EXPECT_EQ(objTermDialog->MTS_Server, HospitalInfo.MTSServerName);
        EXPECT_TRUE(objTermDialog->SearchMode);
        EXPECT_EQ(objTermDialog->CompanyName, QStringLiteral("San Rafael Medical Center"));
        EXPECT_TRUE(objTermDialog->SearchListing(QStringLiteral("D0003"), 1));
        EXPECT_EQ(objTermDialog->DoctorRecord().Lastname, QStringLiteral("Tan"));
        EXPECT_TRUE(objDiagnosisFinder->ValidateICDCode(QStringLiteral("I21.9")));
        EXPECT_EQ(objStrokeFilter->AllUppers('q'), 'Q');
        ASSERT_TRUE(objChartFinder->ValidateAdmission(QStringLiteral("260001")));
        EXPECT_EQ(objChartFinder->Admission().Room().Station.Description, QStringLiteral("Intensive Care Unit"));
        const QString cs = sharedConnection().connectionString();
        EXPECT_EQ(objTaskOrders->GetRequests(cs, QStringLiteral("260001"), QStringLiteral("2")).recordCount(), 1);
        EXPECT_EQ(objTaskOutcomes->GetResults(cs, QStringLiteral("260001"), QStringLiteral("4")).recordCount(), 1);
        EXPECT_EQ(objStayLog->GetConfinementPeriod(cs, QStringLiteral("1000001"), objChartFinder->Admission().AdmissionDate()).recordCount(), 2);
        EXPECT_EQ(objStayOutcomes->GetConfinementResults(cs, QStringLiteral("260001"), QStringLiteral("1")).recordCount(), 1);

        // The discharge runs inside the caller's transaction on the shared connection.
        sharedConnection().beginTransaction();
        QString when = QStringLiteral("01/10/2026 09:00:00 AM");
        EXPECT_TRUE(objChartFinder->Admission().DischargePatient(QStringLiteral("260001"), when, QStringLiteral("1"),
                                                                 QStringLiteral("1"), QStringLiteral("1001"),
                                                                 QStringLiteral("ICU-01"), QStringLiteral("D0002")));
        sharedConnection().rollbackTransaction();
        EXPECT_TRUE(db.connection().execute(QStringLiteral("SELECT DischargeDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '260001'"))
                        .value(0)
                        .isNull());
        f.Unload();
    });
    Main();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(messages.shown().empty());
    Release_Components();
}

} // namespace
} // namespace caretide
