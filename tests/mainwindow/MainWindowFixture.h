#pragma once

#include "components/ChartFinder/Finder.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "components/DiagnosisLookup/DiagnosisFinder.h"
#include "components/WardTasks/StayLog.h"
#include "components/WardTasks/StayOutcomes.h"
#include "components/WardTasks/TaskOrders.h"
#include "components/WardTasks/TaskOutcomes.h"
#include "components/WardLogon/SignOn.h"
#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/StationServicesRows.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/ctrMenu.h"
#include "mainwindow/frmFinal.h"
#include "mainwindow/frmMessage.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Timer.h"
#include "platform/db/EmbeddedConnection.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/FormTesting.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace caretide::test {

// The test hospital signed on as nurse 1001 at MED2, with the components the main window calls, the
// timers on the test clock, message boxes and modal windows scripted.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.signOn(QStringLiteral("1001"), QStringLiteral("MED2"));
        strStationID = QStringLiteral("MED2");
        strStationName = QStringLiteral("Medical Ward - 2nd Floor");
        Load_HospitalInfo();
        Get_ServerDate();
        objChartFinder = std::make_unique<ChartFinder::Finder>();
        QString server;
        objChartFinder->InitConnection(sharedConnection(), server);
        objTaskOrders = std::make_unique<WardTasks::TaskOrders>();
        objTaskOutcomes = std::make_unique<WardTasks::TaskOutcomes>();
        objStayLog = std::make_unique<WardTasks::StayLog>();
        objStayOutcomes = std::make_unique<WardTasks::StayOutcomes>();
        objDiagnosisFinder = std::make_unique<DiagnosisLookup::DiagnosisFinder>();
        objDiagnosisFinder->setActiveConnection(&sharedConnection());
    }

    // The code search, in search mode, and the key filter, as the entry windows use them.
    void useCodeSearch()
    {
        objTermDialog = std::make_unique<TermFind::TermDialog>();
        objTermDialog->setConnection(&sharedConnection());
        objTermDialog->SearchMode = true;
        objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>();
    }

    // The next showing of the patient list chooses this admission, as choosing a row does.
    void listChooses(const QString &idNum, const QString &hospNum = QString())
    {
        drivers.once(QStringLiteral("frmPatientList"), [this, idNum, hospNum](forms::Form &list) {
            main.txtId->setText(idNum);
            main.txtPno->setText(hospNum);
            raiseChartReloadFlags();
            list.Unload();
            ++listShown;
        });
    }

    // The station's main window opens and the nurse chooses the admission in the list.
    void openChart(const QString &idNum)
    {
        listChooses(idNum);
        main.Load();
        clock.advance(1);
    }

    // The nurse goes back to the patient list from the chart and chooses another admission; the list
    // puts the chart back on its first tab, as it does when it loads.
    void chooseAnotherPatient(const QString &idNum)
    {
        drivers.once(QStringLiteral("frmPatientList"), [this, idNum](forms::Form &list) {
            main.tabSSTab1->setTab(0);
            main.txtId->setText(idNum);
            raiseChartReloadFlags();
            list.Unload();
        });
        click(main, QStringLiteral("cmdMenu(12)"));
        clock.advance(1);
    }

    // The nurse answers the unsent-orders question.
    void messageAnswers(bool yes)
    {
        drivers.once(QStringLiteral("frmMessage"), [yes](forms::Form &f) { click(f, yes ? QStringLiteral("cmdOption(0)") : QStringLiteral("cmdOption(1)")); });
    }

    // Puts rows into the orders grid, as the request entry does (department and code from column 1).
    void orders(const QStringList &departments)
    {
        controls::FlexGrid &grid = *main.mshflexOrders;
        grid.setRows(std::max(2, static_cast<int>(departments.size()) + 1));
        for (int r = 0; r < departments.size(); ++r)
            grid.setTextMatrix(r + 1, 1, departments[r]);
    }

    void signInAs(forms::Form &dialog, const QString &user, const QString &password = QStringLiteral("caretide"))
    {
        typeInto(dialog, QStringLiteral("txtUserID"), user);
        typeInto(dialog, QStringLiteral("txtAccessCode"), password);
        pressKey(dialog, QStringLiteral("txtAccessCode"), Qt::Key_Return);
    }

    hospitaldb::ChartBuilder chart() { return hospitaldb::ChartBuilder(db.connection()); }
    hospitaldb::StationServicesBuilder services() { return hospitaldb::StationServicesBuilder(db.connection()); }

    TestDatabase db;
    ScriptedMessages messages;
    ModalDrivers drivers;
    TestClockScope clock;
    frmFinal &main = frmFinal::instance();
    int listShown = 0;
};

} // namespace caretide::test
