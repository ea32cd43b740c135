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
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/FormTesting.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace caretide {
namespace {

TEST(ComponentStartUp, CreatedSetUpAndConnectedTheyAnswerOnTheSharedConnection)
{
    test::TestDatabase db;
    test::ModalDrivers drivers; // no list may open: every search below names a code
    db.signOn();
    Load_HospitalInfo();

    objChartFinder = std::make_unique<ChartFinder::Finder>();
    objDiagnosisFinder = std::make_unique<DiagnosisLookup::DiagnosisFinder>();
    objTermDialog = std::make_unique<TermFind::TermDialog>();
    objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>();
    objTaskOrders = std::make_unique<WardTasks::TaskOrders>();
    objTaskOutcomes = std::make_unique<WardTasks::TaskOutcomes>();
    objStayOutcomes = std::make_unique<WardTasks::StayOutcomes>();
    objStayLog = std::make_unique<WardTasks::StayLog>();

    objDiagnosisFinder->setActiveConnection(&sharedConnection());
    objTermDialog->MTS_Server = HospitalInfo.MTSServerName;
    objTermDialog->SearchMode = true;
    objTermDialog->Initialize_Classes();
    objTermDialog->setConnection(&sharedConnection());
    objTermDialog->CompanyName = HospitalInfo.Company;
    QString mtsServerName = HospitalInfo.MTSServerName;
    ASSERT_TRUE(objChartFinder->InitConnection(sharedConnection(), mtsServerName));

    ASSERT_TRUE(objChartFinder->ValidateAdmission(QStringLiteral("260001")));
    EXPECT_EQ(objChartFinder->Admission().Room().Station.Description, QStringLiteral("Intensive Care Unit"));
    ASSERT_TRUE(objTermDialog->SearchListing(QStringLiteral("D0003"), 1));
    EXPECT_EQ(objTermDialog->DoctorRecord().Lastname, QStringLiteral("Tan"));
    ASSERT_TRUE(objDiagnosisFinder->ValidateICDCode(QStringLiteral("I21.9")));
    EXPECT_EQ(objStrokeFilter->AllUppers('q'), 'Q');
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

    objTaskOutcomes->Class_Terminate();
    objTaskOrders->Class_Terminate();
    objStayLog->Class_Terminate();
    objStayOutcomes->Class_Terminate();
    objChartFinder.reset();
    objDiagnosisFinder.reset();
    objTermDialog.reset();
    objStrokeFilter.reset();
    objTaskOrders.reset();
    objTaskOutcomes.reset();
    objStayOutcomes.reset();
    objStayLog.reset();
}

} // namespace
} // namespace caretide
