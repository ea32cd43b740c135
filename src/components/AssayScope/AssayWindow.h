#pragma once

#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::AssayScope {

// The template the viewer prints a result on.
QString resultTemplatePath();

// The laboratory result viewer: the laboratory result of one admission's charge slip (one request of
// it when a request number is given), shown in a window of its own with its sections, values, units,
// normal values and flags, or printed.
//
// ViewMode 0 shows the window and waits until the nurse closes it; she prints from it when she wants
// the result on paper, so a view never depends on a printer. ViewMode 1 shows nothing: with AutoPrint set
// it prints the result, without it it only looks the result up.
//
// The patient (HospitalNumber, IDNumber, RoomNumber, PatientName, Age, Sex, Status) belongs to one
// Show_Results: it is emptied when the call returns, so that a caller leaving a field unset shows it
// empty rather than with the patient of an earlier call.
class AssayWindow {
public:
    void setSQLConnection(db::Connection *connection) { m_connection = connection; }
    db::Connection *SQLConnection() const { return m_connection; }

    QString CSNumber;   // the charge slip
    QString RequestNum; // one request of it; empty for the whole charge slip
    bool AutoPrint = false;
    short ViewMode = 0;
    QString HospitalNumber;
    QString IDNumber; // the admission
    QString RoomNumber;
    QString PatientName;
    QString Age;
    QString Sex;
    QString Status;
    QString UserID;
    QString StationID;

    // Shows or prints the result. False when the admission has no verified result for the numbers (the
    // window then says so when it was to be shown). A failing statement raises an Error. A print that the
    // program's print rule refuses, or that finds no printer, is told and leaves Printed() false, so that
    // nobody takes the result for printed.
    bool Show_Results();
    // Whether the last Show_Results put the result on paper: by itself, or from the window's Print.
    bool Printed() const { return m_printed; }

private:
    void forgetPatient();

    db::Connection *m_connection = nullptr;
    bool m_printed = false;
    friend void printResult(AssayWindow &viewer);
};

} // namespace caretide::AssayScope
