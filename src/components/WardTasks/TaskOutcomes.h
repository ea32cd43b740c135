#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide::WardTasks {

// The verified results of an admission's examinations. A component of the hospital's component server;
// here it runs in the program's own process on the program's hospital database.
class TaskOutcomes {
public:
    // The results of admission idNum (blanks around it ignored), newest first, for the database the
    // connection string names. Kinds "1" x-ray, "2" ultrasound, "3" CT: TRANS. NO, EXAM. NAME,
    // TRANS. DATE, RESULT DATE, DR. LASTNAME, DR. FIRSTNAME, Dr. MiddleName, Interpretation (the reading
    // doctor's name). Kind "4" laboratory: RequestNum, Resultdate, LabExamID, LabExam, SectionName,
    // Reference (the charge slip). No row when there is none; any other kind raises.
    db::Recordset GetResults(const QString &connectionString, const QString &idNum, const QString &kind);

    void Class_Terminate() {}
};

} // namespace caretide::WardTasks
