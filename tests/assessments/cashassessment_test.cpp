/*
 * Tests how frmFinal::Post_Assessment opens the cash assessment window for the chart open in the
 * main window. It reads the room's class from tbCoRoom at the time of posting and refuses with a
 * critical notice when that class is empty or blank. Otherwise the window shows the station's
 * charging departments in stationChargingCodes order, and the header copied from the main window.
 * A window that was hidden and is opened again must not list its departments twice.
 */
#include "assessments/AssessmentTesting.h"
#include "assessments/frmCashAssessment.h"
#include "charges/postedcharges_data.h"
#include "mainwindow/frmFinal.h"
#include "platform/controls/ListView.h"

namespace caretide {
namespace {

using forms::Form;

// The chart of 260002 (room 201 at MED2) open in the main window, its header filled as the patient
// loader leaves it (no discharge date).
class CashAssessmentOpener : public test::AssessmentFixture {
protected:
    // The header fields are set by hand to what the patient loader leaves, with the discharge date
    // empty.
    void SetUp() override
    {
        AssessmentFixture::SetUp();
        openChart(QStringLiteral("260002"), QStringLiteral("O'Brien, Maria"));
        main.txtPno->setText(QStringLiteral("1000002"));
        main.txtRoom->setText(QStringLiteral("201"));
        main.txtDoctor2->setText(QStringLiteral("D'Souza, Ramon"));
        main.txtDateDischarged->setText(QString());
        main.txtDiagnosis->setText(QStringLiteral("PNEUMONIA"));
    }

    // The class is bound as a value, so blank and empty texts are stored as given.
    void roomClass(const char *value) { sql("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = ? WHERE RoomID = '201'", {QLatin1String(value)}); }

    frmFinal &main = frmFinal::instance();
    frmCashAssessment &cash = frmCashAssessment::instance();
};

TEST_F(CashAssessmentOpener, RefusesAnAdmissionWhoseRoomHasNoClassAsItStandsNow)
{
    const QString incomplete = QStringLiteral("Patient Has Incomplete Admission Records! Please Refer to the Admission Dept. To Check "
                                              "His/Her Record Especially the Room.");
    struct Case {
        const char *name;
        const char *roomClass;
        bool opens;
    };
    // The chart was opened while the room had its class; the admitting desk changes it afterwards.
    const Case cases[] = {{"blanks only", "  ", false}, {"none", "", false}, {"a class", "B", true}};
    // Two blanks count as no class, just like the empty string.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        roomClass(c.roomClass);
        bool shown = false;
        // A driver is set only when the window should open; it notes the opening and unloads the
        // window so it closes again.
        if (c.opens)
            drivers.once(cash.name(), [&](Form &f) {
                shown = true;
                f.Unload();
            });
        main.Post_Assessment();
        EXPECT_EQ(shown, c.opens);
        EXPECT_EQ(messages.prompts(), c.opens ? QStringList() : QStringList{incomplete});
        if (!c.opens) {
            EXPECT_EQ(messages.last().icon(), vbCritical);
            EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
        }
    }
}

TEST_F(CashAssessmentOpener, GivesTheWindowTheStationsDepartmentsInOrderAndTheHeaderOnceEachOpening)
{
    QStringList expected;
    // The expected list comes from the same source in its own order, as department ID then name.
    for (const ChargingDepartment &department : stationChargingCodes(QStringLiteral("MED2")))
        expected << department.revenueId + QStringLiteral("|") + department.itemName;
    ASSERT_FALSE(expected.isEmpty());

    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        QStringList departments;
        drivers.once(cash.name(), [&](Form &f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Assessment Entry"));
            controls::ListView &list = *cash.lvwDepartments;
            for (int i = 1; i <= list.ListCount(); ++i)
                departments << list.Text(i) + QStringLiteral("|") + list.SubItem(i, 1);
            EXPECT_EQ(cash.lblDeptCode->Caption(), QStringLiteral("MED2"));
            EXPECT_TRUE(cash.lblDeptCode->isHidden());
            EXPECT_EQ(cash.txtPatient->Text(), QStringLiteral("O'Brien, Maria"));
            EXPECT_EQ(cash.txtId->Text(), QStringLiteral("260002"));
            EXPECT_EQ(cash.txtPno->Text(), QStringLiteral("1000002"));
            EXPECT_EQ(cash.txtRoom->Text(), QStringLiteral("201"));
            EXPECT_EQ(cash.txtDoctor2->Text(), QStringLiteral("D'Souza, Ramon"));
            EXPECT_EQ(cash.txtDiagnosis->Text(), QStringLiteral("PNEUMONIA"));
            EXPECT_TRUE(cash.txtDateDischarged->Text().isEmpty());
            EXPECT_TRUE(cash.txtPatient->Locked());
            // The first opening hides the window, so the second finds it still loaded with its
            // list already filled.
            if (opening == 1)
                f.Hide(); // stays loaded: the next opening must not list the departments twice
            else
                f.Unload();
        });
        main.Post_Assessment();
        EXPECT_EQ(departments, expected);
    }
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
}

} // namespace
} // namespace caretide
