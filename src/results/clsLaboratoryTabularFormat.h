#pragma once

#include <QString>

namespace caretide {

namespace controls {
class FlexGrid;
}

// The cumulative laboratory table of one admission: a line per test under its section's heading, the
// test's normal values beside it, and a column per day holding that day's values, so that a nurse
// reads a test's course over the stay along one line. The laboratory sub-tab keeps one for the life of
// the program.
class clsLaboratoryTabularFormat {
public:
    QString LabExamID() const { return m_labExamID; }
    void setLabExamID(const QString &labExamID) { m_labExamID = labExamID; }
    // The admission whose results Load_Results shows; trimmed when used.
    QString AdmissionNumber() const { return m_admissionNumber; }
    void setAdmissionNumber(const QString &admissionNumber) { m_admissionNumber = admissionNumber; }

    // Refills the grid. Row 0 heads the columns: "             EXAMINATION", "NORMAL VALUES", one
    // "mm/dd/yy" column per day and a last, hidden column that holds each test line's examination ID.
    // Row 1 is the first section's heading, so row 2, column 0 holds text exactly when there is at
    // least one test. Columns 0 and 1 stay in place while the days scroll; days without a value are
    // hidden. The grid is emptied first; a failing statement raises with the grid empty.
    void Load_Results(controls::FlexGrid &Grid);

private:
    QString m_labExamID; // kept for whoever wants it; nothing sets or reads it yet
    QString m_admissionNumber;
};

} // namespace caretide
