#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide::WardTasks {

// The nurse-activity request lists of an admission. A component of the hospital's component server; here
// it runs in the program's own process on the program's hospital database.
class TaskOrders {
public:
    // The requests of admission idNum (blanks around it ignored), oldest first, for the database the
    // connection string names. Kinds:
    //   "1" processed and still without result, "3" with a result: ITEM DESCRIPTION, QTY, DEPT,
    //       Request Date/Time, Code, REQUESTED BY, PROCESS DATE/TIME, PROCESSED BY, RESULT DATE/TIME,
    //       RESULT BY, Remarks;
    //   "2" pending (not yet processed nor revoked): the same fields, then the request number last;
    //   "4" the vital signs recorded, newest first: Date / Time, BLOOD PRESSURE, Temperature,
    //       RESPIRATORY RATE, Pulse RATE, Oxygen Saturation, Encoder, ItemID, Protocol, Remarks,
    //       Remarks2, ScheduleTime.
    // No row when there is nothing of the kind. Any other kind raises.
    db::Recordset GetRequests(const QString &connectionString, const QString &idNum, const QString &kind);

    void Class_Terminate() {}
};

} // namespace caretide::WardTasks
