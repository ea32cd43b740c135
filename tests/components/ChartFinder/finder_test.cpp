#include "components/ChartFinder/Finder.h"
#include "platform/Error.h"
#include "platform/db/EmbeddedConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace caretide::ChartFinder {
namespace {

class PatientSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString server = QStringLiteral("localhost");
        ASSERT_TRUE(finder.InitConnection(db.connection(), server));
    }
    void exec(const QString &sql, const QVariantList &values = {}) { db.connection().execute(sql, values); }

    test::TestDatabase db;
    Finder finder;
};

TEST_F(PatientSearch, LoadsTheAdmissionWithItsDoctors)
{
    exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = 'D0003', ReferringDr = 'D0001' WHERE IDNum = '260002'"));
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260002")));
    const Admission &a = finder.Admission();
    EXPECT_EQ(a.IDNumber(), QStringLiteral("260002"));
    EXPECT_EQ(a.HospitalNumber(), QStringLiteral("1000002"));
    EXPECT_EQ(a.AdmissionDate(), QDateTime(QDate(2026, 1, 7), QTime(14, 30)));
    EXPECT_EQ(a.AttendingDoctor1().Code, QStringLiteral("D0001"));
    EXPECT_EQ(a.AttendingDoctor1().CompleteName, QStringLiteral("Villanueva, Ramon Cruz"));
    EXPECT_EQ(a.AttendingDoctor2().Code, QStringLiteral("D0003"));
    EXPECT_EQ(a.AttendingDoctor2().CompleteName, QStringLiteral("Tan, Paolo"));
    EXPECT_EQ(a.AdmittingDoctor().Code, QStringLiteral("D0001"));
    EXPECT_EQ(a.ReferringDoctor().CompleteName, QStringLiteral("Villanueva, Ramon Cruz"));
}

TEST_F(PatientSearch, ADoctorNotNamedOrNotInTheCatalogueHasNoName)
{
    exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = 'GONE' WHERE IDNum = '260001'"));
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260001")));
    EXPECT_EQ(finder.Admission().AttendingDoctor2().Code, QStringLiteral("GONE"));
    EXPECT_EQ(finder.Admission().AttendingDoctor2().CompleteName, QString());
    EXPECT_EQ(finder.Admission().ReferringDoctor().Code, QString());
    EXPECT_EQ(finder.Admission().ReferringDoctor().CompleteName, QString());
}

TEST_F(PatientSearch, AnUnknownNumberLeavesTheOpenAdmission)
{
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral(" 260001 ")));
    for (const char *unknown : {"999999", "", "   ", "260001' OR '1'='1"})
        EXPECT_FALSE(finder.ValidateAdmission(QLatin1String(unknown))) << unknown;
    EXPECT_EQ(finder.Admission().IDNumber(), QStringLiteral("260001"));
    EXPECT_EQ(finder.Admission().AttendingDoctor1().Code, QStringLiteral("D0002"));
}

TEST_F(PatientSearch, RefreshReadsTheLoadedAdmissionAgain)
{
    finder.Admission().Refresh(); // nothing loaded yet: nothing to do
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260003")));
    exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr1 = 'D0002' WHERE IDNum = '260003'"));
    EXPECT_EQ(finder.Admission().AttendingDoctor1().Code, QStringLiteral("D0003"));
    finder.Admission().Refresh();
    EXPECT_EQ(finder.Admission().AttendingDoctor1().Code, QStringLiteral("D0002"));
    EXPECT_EQ(finder.Admission().AttendingDoctor1().CompleteName, QStringLiteral("Lacson, Teresita Ramos"));
}

TEST_F(PatientSearch, WithoutAConnectionItRaises)
{
    Finder unconnected;
    EXPECT_THROW(unconnected.ValidateAdmission(QStringLiteral("260001")), Error);
}

} // namespace
} // namespace caretide::ChartFinder
