/*
 * Creates the four medicine-related global components afresh, replacing any earlier ones, and
 * connects each to the shared connection, so sharedConnection() must be usable before this runs.
 */
#include "support/Components.h"

#include "components/DispenseLog/DispensedItems.h"
#include "components/MedData/MedItem.h"
#include "components/PersonData/PersonInfo.h"
#include "components/TicketBook/TicketLedger.h"
#include "start/modStart.h"

namespace caretide::test {

void connectMedicineComponents()
{
    objMedItem = std::make_unique<MedData::MedItem>();
    objMedItem->InitConnect(sharedConnection());
    objPersonInfo = std::make_unique<PersonData::PersonInfo>();
    objPersonInfo->InitConnect(sharedConnection());
    objDispensedItems = std::make_unique<DispenseLog::DispensedItems>();
    objDispensedItems->InitConnection(sharedConnection());
    objTicketLedger = std::make_unique<TicketBook::TicketLedger>();
    objTicketLedger->InitConnection(sharedConnection());
}

} // namespace caretide::test
