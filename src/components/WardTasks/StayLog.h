#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>

namespace caretide::WardTasks {

// A patient's confinements. A component of the hospital's component server; here it runs in the
// program's own process on the program's hospital database.
class StayLog {
public:
    // The confinements and out-patient visits of patient hospNum (blanks around it ignored) that began
    // no later than admissionDate (all of them when it is Null), newest first: Admission No.,
    // Admission Date/Time, Discharge Date/Time (Null while confined), Room (Null for a visit).
    db::Recordset GetConfinementPeriod(const QString &connectionString, const QString &hospNum,
                                       const QVariant &admissionDate);

    void Class_Terminate() {}
};

} // namespace caretide::WardTasks
