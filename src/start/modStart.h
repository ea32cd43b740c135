#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace caretide {

namespace db {
class Connection;
}
namespace WardLogon {
class SignOn;
}
namespace ChartFinder {
class Finder;
}
namespace MedData {
class MedItem;
}
namespace MedBrowse {
class BrandRoll;
}
namespace DiagnosisLookup {
class DiagnosisFinder;
}
namespace AssayScope {
class AssayWindow;
}
namespace TermFind {
class TermDialog;
}
namespace StrokeGuard {
class StrokeFilter;
}
namespace WardTasks {
class TaskOrders;
class TaskOutcomes;
class StayOutcomes;
class StayLog;
}
namespace TicketBook {
class TicketLedger;
}
namespace DispenseLog {
class DispensedItems;
}
namespace PersonData {
class PersonInfo;
}
class DrugRoll;

// The sign-on object; its connection is the one every statement of the program uses.
extern std::unique_ptr<WardLogon::SignOn> objSignOn;

// The shared connection (objSignOn.SQLConnection); raises when nobody has signed on.
db::Connection &sharedConnection();

// Rolls back what the shared connection has begun, at every depth, when there is one: the program is
// ending without its windows closing, and nothing half-written may stay behind.
void abandonOpenTransactions();

// True once the sign-on has opened the connection.
extern bool blnConnected;

// The station being worked and its name, fixed at start-up or in the station picker.
extern QString strStationID;
extern QString strStationName;

// The hospital's components, created once at start-up and kept until the program ends.
extern std::unique_ptr<ChartFinder::Finder> objChartFinder;
extern std::unique_ptr<MedData::MedItem> objMedItem;
extern std::unique_ptr<DrugRoll> objMedRoll; // by generic name when the setting Bygeneric is on, else by brand
extern std::unique_ptr<MedBrowse::BrandRoll> objBrandRoll;
extern std::unique_ptr<DiagnosisLookup::DiagnosisFinder> objDiagnosisFinder;
extern std::unique_ptr<AssayScope::AssayWindow> objAssayWindow;
extern std::unique_ptr<TermFind::TermDialog> objTermDialog;
extern std::unique_ptr<StrokeGuard::StrokeFilter> objStrokeFilter;
extern std::unique_ptr<WardTasks::TaskOrders> objTaskOrders;
extern std::unique_ptr<WardTasks::TaskOutcomes> objTaskOutcomes;
extern std::unique_ptr<WardTasks::StayOutcomes> objStayOutcomes;
extern std::unique_ptr<WardTasks::StayLog> objStayLog;
extern std::unique_ptr<TicketBook::TicketLedger> objTicketLedger;
extern std::unique_ptr<DispenseLog::DispensedItems> objDispensedItems;
extern std::unique_ptr<PersonData::PersonInfo> objPersonInfo;

// False until the patient list loads its desktop character.
extern bool blnAgentLoaded;

// The department code this program writes into the sign-on component before sign-on.
inline constexpr const char *NurseModuleDepartmentCode = "23";

// The program's entry: single-copy test, sign-on, settings, components, splash, station choice.
// Returns when the program has nothing more to do, or, for a user of every station, with the station
// picker open (the program then lives as long as the picker). An error that none of its steps traps is
// shown with its number and description, and Main returns there.
void Main();

// Unloads every loaded window but the first, last loaded first; errors are ignored.
void Unload_AllForms();

// Releases the hospital's components as the station picker does when it closes.
void Release_Components();

// Tells each step of Release_Components as it is done: "objTaskOutcomes.Class_Terminate" when a
// ward-task object has been told to end, the value's name when it has been released. For tests of the
// shut-down order; an empty function stops the telling.
void watchComponentRelease(std::function<void(const QString &step)> watcher);

} // namespace caretide
