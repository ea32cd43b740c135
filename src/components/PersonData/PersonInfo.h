#pragma once

#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::PersonData {

// The patient-data component: one admission at a time, loaded by its number, with what the windows
// show of the patient, the room and the attending doctor.
class PersonInfo {
public:
    bool InitConnect(const QString &connectionString);
    // The same on a connection at hand (a test's or a benchmark's own).
    bool InitConnect(db::Connection &connection);
    bool isConnected() const { return m_connection != nullptr; }

    // Loads the admission (trimmed; letter case and trailing blanks ignored). True when found; then the
    // properties below describe it. False empties them. Errors of the statement reach the caller.
    bool LoadInfo(const QString &idNum);

    QString AdmissionNumber; // as the admission is stored
    QString HospitalNumber;
    QString PatientName;     // "LAST, FIRST MIDDLE"
    QString Doctor;          // the first attending doctor, "Dr. First Last"; "" when none
    QString RoomNumber;      // the room's code
    QString Room;            // the room's description
    QString StationID;       // the room's station
    QString Station;
    QString Age;             // whole years at the server's date; "" without a birth date
    QString Sex;             // "MALE", "FEMALE" or the stored letter

private:
    void clear();
    db::Connection *m_connection = nullptr;
};

} // namespace caretide::PersonData
