// Every save of the chart goes to the chart that is open, whatever the header boxes are made to show:
// their text can be set behind the program's back, as assistive technology sets it.
#include "ChartTabFixture.h"

#include "chart/frmHtWt.h"

namespace caretide {
namespace {

using forms::Form;
using test::ChartTabTest;

class ChartAdmission : public ChartTabTest {
protected:
    void SetUp() override
    {
        ChartTabTest::SetUp();
        services().userRights(QStringLiteral("1001"), QStringLiteral("|11")); // the profile tab
    }

    // The header is made to show 260003, another patient of the station, while 260002's chart is open.
    void headerShowsAnotherPatient()
    {
        main.txtId->setText(QStringLiteral("260003"));
        main.txtPno->setText(QStringLiteral("1000003"));
        main.txtPatient->setText(QStringLiteral("Bautista, Pedro Garcia"));
    }

public: // for the cases
    using ChartTabTest::main;
    using ChartTabTest::validates;
    test::ModalDrivers &modal() { return drivers; }
};

struct SaveCase {
    const char *name;
    int tab;
    std::function<void(ChartAdmission &)> save;
    const char *rows; // counts the rows of an admission and its hospital number, the two parameters in that order
};

TEST_F(ChartAdmission, EverySaveGoesToTheOpenChartWhateverTheHeaderShows)
{
    const SaveCase cases[] = {
        {"a vital-signs reading", 3,
         [](ChartAdmission &t) {
             t.main.cmbProfile->setListIndex(3);
             t.main.txtBloodPressure[0]->setText(QStringLiteral("120"));
             t.main.txtBloodPressure[1]->setText(QStringLiteral("80"));
             t.main.txtTemperature->setText(QStringLiteral("37.5"));
             t.main.txtRespiratoryrate->setText(QStringLiteral("18"));
             test::click(t.main, QStringLiteral("cmdSaveVitalSign"));
         },
         "SELECT COUNT(*) FROM STATION..tbNurseVitalSigns WHERE IDNum = ? AND ? <> ''"},
        {"a nurse's note", 4,
         [](ChartAdmission &t) {
             t.main.txtNotesEntry->setText(QStringLiteral("Slept well."));
             t.validates(QStringLiteral("1001"));
             test::click(t.main, QStringLiteral("cmdSaveNotes(0)"));
         },
         "SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE IDNum = ? AND ? <> ''"},
        {"the patient profile", 5,
         [](ChartAdmission &t) {
             test::click(t.main, QStringLiteral("cmdUpdate"));
             t.main.txtBriefHistory->setText(QStringLiteral("Fever for two days."));
             t.validates(QStringLiteral("1001"));
             test::click(t.main, QStringLiteral("cmdSaveprofile"));
         },
         "SELECT COUNT(*) FROM STATION..tbNurseProfile WHERE IDNum = ? AND Hospnum = ?"},
        {"height and weight, with their log", 0,
         [](ChartAdmission &t) {
             t.modal().once(frmHtWt::instance().name(), [&t](Form &f) {
                 frmHtWt::instance().txtHeight[1]->setText(QStringLiteral("171"));
                 t.validates(QStringLiteral("1001"));
                 test::click(f, QStringLiteral("cmdOption(0)"));
             });
             test::click(t.main, QStringLiteral("cmdMenu(7)"));
         },
         "SELECT (SELECT COUNT(*) FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?1 AND Height = '171') + "
         "(SELECT COUNT(*) FROM STATION..tbNurseStationLogs WHERE IDNum = ? AND ? <> '')"},
    };
    for (const SaveCase &c : cases) {
        SCOPED_TRACE(c.name);
        openOnTab(QStringLiteral("260002"), c.tab);
        const auto count = [&](const char *idNum, const char *hospNum) {
            return scalar(QLatin1String(c.rows), {QLatin1String(idNum), QLatin1String(hospNum)}).toInt();
        };
        const int before = count("260002", "1000002");
        headerShowsAnotherPatient();
        c.save(*this);
        EXPECT_GT(count("260002", "1000002"), before) << messages.prompts().join(u'\n').toStdString();
        EXPECT_EQ(count("260003", "1000003"), 0);
    }
}

} // namespace
} // namespace caretide
