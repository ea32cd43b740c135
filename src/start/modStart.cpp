#include "start/modStart.h"

#include "components/AssayScope/AssayWindow.h"
#include "components/ChartFinder/Finder.h"
#include "components/DiagnosisLookup/DiagnosisFinder.h"
#include "components/DispenseLog/DispensedItems.h"
#include "components/DrugRoll.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "components/PersonData/PersonInfo.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "components/TicketBook/TicketLedger.h"
#include "components/WardLogon/SignOn.h"
#include "components/WardTasks/StayLog.h"
#include "components/WardTasks/StayOutcomes.h"
#include "components/WardTasks/TaskOrders.h"
#include "components/WardTasks/TaskOutcomes.h"
#include "components/CompoundBrowse/CompoundRoll.h"
#include "mainwindow/frmFinal.h"
#include "platform/ProgramState.h"
#include "platform/SingleInstance.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/forms/EventGuard.h"
#include "platform/forms/MsgBox.h"
#include "start/HospitalInfo.h"
#include "start/frmNurseMenu.h"
#include "start/frmSplash.h"

#include <QTimer>

namespace caretide {

std::unique_ptr<WardLogon::SignOn> objSignOn;
bool blnConnected = false;
QString strStationID;
QString strStationName;
bool blnAgentLoaded = false;

std::unique_ptr<ChartFinder::Finder> objChartFinder;
std::unique_ptr<MedData::MedItem> objMedItem;
std::unique_ptr<DrugRoll> objMedRoll;
std::unique_ptr<MedBrowse::BrandRoll> objBrandRoll;
std::unique_ptr<DiagnosisLookup::DiagnosisFinder> objDiagnosisFinder;
std::unique_ptr<AssayScope::AssayWindow> objAssayWindow;
std::unique_ptr<TermFind::TermDialog> objTermDialog;
std::unique_ptr<StrokeGuard::StrokeFilter> objStrokeFilter;
std::unique_ptr<WardTasks::TaskOrders> objTaskOrders;
std::unique_ptr<WardTasks::TaskOutcomes> objTaskOutcomes;
std::unique_ptr<WardTasks::StayOutcomes> objStayOutcomes;
std::unique_ptr<WardTasks::StayLog> objStayLog;
std::unique_ptr<TicketBook::TicketLedger> objTicketLedger;
std::unique_ptr<DispenseLog::DispensedItems> objDispensedItems;
std::unique_ptr<PersonData::PersonInfo> objPersonInfo;

db::Connection &sharedConnection()
{
    if (!objSignOn)
        throw db::DbError(db::dberrors::CannotOpen, QStringLiteral("Operation is not allowed when the object is closed."));
    return objSignOn->SQLConnection();
}

void abandonOpenTransactions()
{
    if (!objSignOn || !objSignOn->Connected())
        return;
    db::Connection &connection = objSignOn->SQLConnection();
    while (connection.transactionDepth() > 0)
        connection.rollbackTransaction();
}

namespace {

// Creates the components in their order and connects them: the code search and the ICD search are
// handed the connection, the rest connect in a chain that stops silently at the first refusal.
void createComponents()
{
    db::Connection &connection = sharedConnection();
    objChartFinder = std::make_unique<ChartFinder::Finder>();
    objMedItem = std::make_unique<MedData::MedItem>();
    if (HospitalInfo.Bygeneric)
        objMedRoll = std::make_unique<CompoundBrowse::CompoundRoll>();
    else
        objMedRoll = std::make_unique<MedBrowse::BrandRoll>();
    objBrandRoll = std::make_unique<MedBrowse::BrandRoll>();
    objDiagnosisFinder = std::make_unique<DiagnosisLookup::DiagnosisFinder>();
    objAssayWindow = std::make_unique<AssayScope::AssayWindow>();
    objTermDialog = std::make_unique<TermFind::TermDialog>();
    objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>();
    // The ward-task objects run on the component server named by MTSServerName; ours run in-process.
    objTaskOrders = std::make_unique<WardTasks::TaskOrders>();
    objTaskOutcomes = std::make_unique<WardTasks::TaskOutcomes>();
    objStayOutcomes = std::make_unique<WardTasks::StayOutcomes>();
    objStayLog = std::make_unique<WardTasks::StayLog>();
    objTicketLedger = std::make_unique<TicketBook::TicketLedger>();
    objDispensedItems = std::make_unique<DispenseLog::DispensedItems>();
    objPersonInfo = std::make_unique<PersonData::PersonInfo>();

    objDiagnosisFinder->setActiveConnection(&connection);
    objAssayWindow->setSQLConnection(&connection);

    objTermDialog->MTS_Server = HospitalInfo.MTSServerName;
    objTermDialog->SearchMode = true;
    objTermDialog->Initialize_Classes();
    objTermDialog->setConnection(&connection);
    objTermDialog->CompanyName = HospitalInfo.Company;

    const QString connectionString = connection.connectionString();
    if (!objChartFinder->InitConnection(connection, HospitalInfo.MTSServerName))
        return;
    if (!objMedItem->InitConnect(connectionString))
        return;
    if (!objMedRoll->InitConnection(connectionString))
        return;
    if (!objPersonInfo->InitConnect(connectionString))
        return;
    if (!objDispensedItems->InitConnection(connectionString))
        return;
    if (!objTicketLedger->InitConnection(connectionString))
        return;
    if (HospitalInfo.Bygeneric) {
        if (objBrandRoll->InitConnection(connectionString))
            objBrandRoll->DrugsORCSR = false;
    } else {
        // The brand list is then the same kind of list as the medicine list, which is connected.
        objBrandRoll->DrugsORCSR = false;
    }
}

// The one copy's lock, held from the start to the end of the program.
std::unique_ptr<SingleInstance> singleCopy;

// Main's steps. An error that none of them traps is shown by the one guard of every event, and ends
// the start-up there: no window is left open, so the program then ends.
void startProgram()
{
    if (!singleCopy)
        singleCopy = std::make_unique<SingleInstance>();
    if (!singleCopy->acquired()) {
        MsgBox(QStringLiteral("Nurse module is already Loaded!"), vbInformation, QStringLiteral("Notification"));
        return;
    }

    objSignOn = std::make_unique<WardLogon::SignOn>();
    objSignOn->PasswordDeptCode = QLatin1String(NurseModuleDepartmentCode);
    objSignOn->ShowMain();

    blnConnected = false;
    if (!objSignOn->Connected()) {
        MsgBox(QStringLiteral("Connection Failed"), vbCritical, QStringLiteral("Error"));
        Unload_AllForms();
        return;
    }
    blnConnected = true;
    sharedConnection().setCommandTimeout(120);
    sharedConnection().setCursorLocation(3);

    Get_ServerDate();
    Load_HospitalInfo();
    createComponents();
    blnAgentLoaded = false;
    frmSplash &splash = frmSplash::instance();
    splash.Load();
    if (objSignOn->Station != QLatin1String("ALL")) {
        // The splash stays its second whatever happens meanwhile: the station's main window is built in
        // that second, so that it opens at once after. Should building it fail, its load tries again and
        // reports why.
        QTimer::singleShot(0, splash.window(), [] {
            try {
                frmFinal::instance().prepare();
            } catch (...) {
            }
        });
    }
    splash.ShowModal();

    if (objSignOn->Station == QLatin1String("ALL")) {
        frmNurseMenu::instance().Show();
        Unload_AllForms();
        return;
    }

    // The trailing blank of the station code is the server's to ignore, as it always was.
    const db::Recordset station = sharedConnection().execute(
        QStringLiteral("Select Station,StationID from BUILD_FILE..tbcoStation where StationID = ?"),
        {Trim(objSignOn->Station) + QLatin1Char(' ')});
    if (!station.eof()) {
        strStationID = textOf(station.value(QStringLiteral("StationID")));
        strStationName = textOf(station.value(QStringLiteral("Station")));
        frmFinal &main = frmFinal::instance();
        main.setCaption(main.Caption() + QStringLiteral(" ( ") + strStationName + QStringLiteral(" )"));
        main.ShowModal();
    }
    Unload_AllForms();
}

} // namespace

void Main()
{
    forms::runEvent(startProgram);
}

void Unload_AllForms()
{
    const std::vector<forms::Form *> loaded = forms::Forms::loadedForms();
    for (size_t i = loaded.size(); i-- > 1;) {
        try {
            loaded[i]->Unload();
        } catch (...) {
            // The sweep goes on whatever one window does.
        }
    }
}

namespace {

std::function<void(const QString &)> releaseWatcher;

template <class Component>
void release(std::unique_ptr<Component> &component, const char *name)
{
    component.reset();
    if (releaseWatcher)
        releaseWatcher(QLatin1String(name));
}

// The ward-task objects live on the component server: each is told to end before it is released.
template <class Task>
void terminate(std::unique_ptr<Task> &task, const char *name)
{
    if (task) {
        task->Class_Terminate();
        if (releaseWatcher)
            releaseWatcher(QLatin1String(name) + QStringLiteral(".Class_Terminate"));
    }
    release(task, name);
}

} // namespace

void Release_Components()
{
    if (blnConnected) {
        terminate(objTaskOutcomes, "objTaskOutcomes");
        terminate(objTaskOrders, "objTaskOrders");
        terminate(objStayLog, "objStayLog");
        terminate(objStayOutcomes, "objStayOutcomes");
    }
    release(objSignOn, "objSignOn");
    release(objChartFinder, "objChartFinder");
    release(objMedItem, "objMedItem");
    release(objMedRoll, "objMedRoll");
    release(objBrandRoll, "objBrandRoll");
    release(objDiagnosisFinder, "objDiagnosisFinder");
    release(objTermDialog, "objTermDialog");
    release(objAssayWindow, "objAssayWindow");
    // The key filter, the charge-slip list, the issued medicines and the patient data stay to the end.
}

void watchComponentRelease(std::function<void(const QString &)> watcher)
{
    releaseWatcher = std::move(watcher);
}

namespace {

// The components go before the sign-on whose connection they were given.
const ProgramStateReset startReset([] {
    objPersonInfo.reset();
    objDispensedItems.reset();
    objTicketLedger.reset();
    objStayLog.reset();
    objStayOutcomes.reset();
    objTaskOutcomes.reset();
    objTaskOrders.reset();
    objStrokeFilter.reset();
    objTermDialog.reset();
    objAssayWindow.reset();
    objDiagnosisFinder.reset();
    objBrandRoll.reset();
    objMedRoll.reset();
    objMedItem.reset();
    objChartFinder.reset();
    objSignOn.reset();
    blnConnected = false;
    strStationID.clear();
    strStationName.clear();
    blnAgentLoaded = false;
    releaseWatcher = nullptr;
    singleCopy.reset();
});

} // namespace

} // namespace caretide
