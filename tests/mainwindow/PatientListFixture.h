#pragma once

#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/StationReports.h"
#include "mainwindow/frmPatientList.h"
#include "platform/controls/Agent.h"
#include "platform/controls/Menus.h"
#include "platform/db/ServerClock.h"
#include "start/ReportOutput.h"

#include <functional>

namespace caretide::test {

// The station patient list of MED2 on the test hospital, shown by the main window's patient-choice step.
// The main window is loaded as it is when the list opens over it. MED2's confined patients, by last name:
// 260003 Bautista (room 201, billed), 260002 Reyes (room 201, cash basis for the laboratory and x-ray),
// 260004 Santos (room 202). The alert settings are off unless a test switches one on.
class PatientListTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        db::ServerClock::setFixed(QDateTime(QDate(2026, 1, 10), QTime(9, 0)));
        for (const char *setting : {"AllowViewLabVerifiedResult", "isAllowSoundAlarmNurse", "IsAllowNurseToDischarge", "IsShowBillClaimSlip"})
            db.build().setHospitalInfo(QLatin1String(setting), false);
        Load_HospitalInfo();
        Get_ServerDate();
        blnAgentLoaded = false;
        blnSkipPatientList = true; // the main window's own step does not run under the tests
        main.Load();
    }

    // Shows the list modally; the steps act on it while it is shown, then it closes if still open.
    void showList(const std::function<void()> &steps)
    {
        drivers.once(QStringLiteral("frmPatientList"), [this, steps](forms::Form &) {
            steps();
            if (list.isLoaded())
                list.Unload();
        });
        list.ShowModal();
    }

    // The list's rows: admission number, the text colour as 0x00BBGGRR and the cash-basis flag.
    QStringList rows()
    {
        QStringList all;
        controls::FlexGrid &grid = *list.MSHFlexGrid1;
        for (int r = 1; r < grid.Rows(); ++r) {
            const QColor fore = grid.model().cell(r, 2).fore;
            const unsigned int bgr = fore.isValid() ? static_cast<unsigned int>(fore.blue() << 16 | fore.green() << 8 | fore.red()) : 0;
            all << QStringLiteral("%1|%2|%3").arg(grid.TextMatrix(r, 1)).arg(bgr, 6, 16, QLatin1Char('0')).arg(grid.TextMatrix(r, 13));
        }
        return all;
    }

    QStringList admissions()
    {
        QStringList ids;
        for (int r = 1; r < list.MSHFlexGrid1->Rows(); ++r)
            ids << list.MSHFlexGrid1->TextMatrix(r, 1);
        return ids;
    }

    void setting(const char *name, bool on)
    {
        db.build().setHospitalInfo(QLatin1String(name), on);
        Load_HospitalInfo();
    }

    frmPatientList &list = frmPatientList::instance();
};

} // namespace caretide::test
