#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide::WardTasks {

// What was given and found during one confinement. A component of the hospital's component server; here
// it runs in the program's own process on the program's hospital database.
class StayOutcomes {
public:
    // The kind that asks for the CT examinations.
    static constexpr const char *CTKind = "4";

    // Of confinement idNum (blanks around it ignored), in the order they happened: kind "1" the medicines
    // the pharmacy issued (TransDate, Drug Name, Dosage, Quantity); "2" x-ray, "3" ultrasound and CTKind
    // CT examinations with a result (Examination, Exam. Date, Interpretation). No row when there is
    // none; any other kind raises.
    db::Recordset GetConfinementResults(const QString &connectionString, const QString &idNum, const QString &kind);

    void Class_Terminate() {}
};

} // namespace caretide::WardTasks
