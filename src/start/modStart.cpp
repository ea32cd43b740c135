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
#include "platform/db/DbError.h"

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

} // namespace caretide
