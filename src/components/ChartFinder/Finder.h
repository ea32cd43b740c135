#pragma once

#include "platform/compat/Money.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace caretide::db {
class Connection;
class Recordset;
}

namespace caretide::ChartFinder {

// A doctor of an admission; both texts are empty when the admission names none.
struct Doctor {
    QString Code;
    QString CompleteName; // last name, first name and middle name: "Villanueva, Ramon Cruz"
};

// An entry of one of the hospital's code lists (civil status, nationality, religion, ...): its code and
// what the code stands for. Both are empty when the record names none.
struct CodedValue {
    QString Code;
    QString Description;
};

// A nursing station. As text, a station is its code.
struct Station {
    QString Code;
    QString Description;
    const QString &text() const { return Code; }
};

// A room of the hospital. As text, a room is its ID.
struct Room {
    QString RoomID;
    QString RoomClassID; // the rate class letter; empty when the room has none
    Money RoomRate; // the catalogue rate of the room
    struct Station Station;
    CodedValue Accomodation;
    const QString &text() const { return RoomID; }
};

struct Address {
    QString CompleteAddress; // street, barangay, city and province, as far as they are known
};

struct Spouse {
    QString SpouseName;
};
struct Father {
    QString FatherName;
};
struct Mother {
    QString MotherName;
};

struct Patient {
    QString Lastname;
    QString FirstName;
    QString MiddleName;
    QString Sex;        // "M" or "F"
    QVariant BirthDate; // a date, or Null when none is recorded
    QString BirthPlace;
    QString Age;        // as of the day of the admission or visit: "67 Y", "8 M", "12 D"
    CodedValue CivilStatus;
    CodedValue Nationality;
    CodedValue Religion;
    struct Address Address;
    struct Spouse Spouse;
    struct Father Father;
    struct Mother Mother;
};

// The clinical history of an admission.
struct History {
    QString admittingdiagnosis;
    QString chiefcomplaint;
    QString AdmittingImpression;
    QString FinalDiagnosis;
    QString Height;
    QString Weight;
};

// Who pays: the account number is the patient's hospital number for a personal account, or a company's.
struct Account {
    QString AccountNumber;
    QString Company; // the company's name; empty for a personal account
};

class Finder;

// The admission the program works on: loaded by Finder::ValidateAdmission and re-read by Refresh.
class Admission {
public:
    // Reads the loaded admission again; does nothing while none is loaded. An admission that is no longer
    // found (renumbered meanwhile) is forgotten.
    void Refresh();

    const QString &IDNumber() const { return m_idNumber; }
    const QString &HospitalNumber() const { return m_hospitalNumber; }
    const QDateTime &AdmissionDate() const { return m_admissionDate; }
    // Null while the patient is confined. (Here and below, a date the hospital's server keeps for one
    // written empty, 1900-01-01, reads as Null.)
    const QVariant &DischargeDate() const { return m_dischargeDate; }
    // When billing closed the account; Null while it is open.
    const QVariant &BillingDate() const { return m_billingDate; }

    // Whether a department has cleared the account for charging: True it has; False, and also Null,
    // mean the patient pays that department in cash. Lab, x-ray, ultrasound, CT, heart station,
    // nuclear medicine, rehabilitation, pulmonary, audiometry, central supply, pharmacy.
    const QVariant &OkeyLab() const { return m_okeyLab; }
    const QVariant &OkeyXray() const { return m_okeyXray; }
    const QVariant &OkeyUltra() const { return m_okeyUltra; }
    const QVariant &OkeyCT() const { return m_okeyCT; }
    const QVariant &OkeyHS() const { return m_okeyHS; }
    const QVariant &OkeyNU() const { return m_okeyNU; }
    const QVariant &OkeyPT() const { return m_okeyPT; }
    const QVariant &OkeyRTS() const { return m_okeyRTS; }
    const QVariant &OkeyAU() const { return m_okeyAU; }
    const QVariant &OkeyCS() const { return m_okeyCS; }
    const QVariant &OkeyPH() const { return m_okeyPH; }

    const struct Room &Room() const { return m_room; }
    // The rate the admission is charged for its present room.
    Money RoomRate() const { return m_roomRate; }
    const struct Patient &Patient() const { return m_patient; }
    const struct History &History() const { return m_history; }
    const QString &Age() const { return m_patient.Age; }
    const struct Account &Account() const { return m_account; }
    const CodedValue &HowAdmitted() const { return m_howAdmitted; }

    const Doctor &AttendingDoctor1() const { return m_attending1; }
    const Doctor &AttendingDoctor2() const { return m_attending2; }
    const Doctor &AdmittingDoctor() const { return m_admitting; }
    const Doctor &ReferringDoctor() const { return m_referring; }

    // Discharges the admission idNum at the moment dischargeDateTime ("mm/dd/yyyy hh:mm:ss AM/PM"; handed
    // back in that form) with the result ("1" to "5") and disposition ("1" to "6") codes, by user. It
    // writes on the connection the component was given, so a transaction the caller has begun there
    // covers it. False, with nothing written, when the admission is unknown or already discharged, or the
    // moment is no date or lies before the admission. The room and the attending doctor are those the
    // caller shows; the admission's own are kept.
    bool DischargePatient(const QString &idNum, QString &dischargeDateTime, const QString &resultCode,
                          const QString &dispositionCode, const QString &user, const QString &room,
                          const QString &attendingDoctor);

private:
    friend class Finder;
    explicit Admission(Finder &finder) : m_finder(finder) {}
    void load(const db::Recordset &row);
    // Holds no admission, as before the first was loaded.
    void forget();

    Finder &m_finder;
    QString m_idNumber;
    QString m_hospitalNumber;
    QDateTime m_admissionDate;
    QVariant m_dischargeDate, m_billingDate;
    QVariant m_okeyLab, m_okeyXray, m_okeyUltra, m_okeyCT, m_okeyHS, m_okeyNU, m_okeyPT, m_okeyRTS, m_okeyAU,
        m_okeyCS, m_okeyPH;
    struct Room m_room;
    Money m_roomRate;
    struct Patient m_patient;
    struct History m_history;
    struct Account m_account;
    CodedValue m_howAdmitted;
    Doctor m_attending1, m_attending2, m_admitting, m_referring;
};

// The patient's master record, apart from any admission.
class PatientMaster {
public:
    // Loads the patient of that hospital number; False leaves no patient loaded, so that nothing of the
    // one loaded before is read as this one's.
    bool LoadPatient(const QString &hospNum);

    const QString &BloodType() const { return m_bloodType; }
    const struct Address &Address() const { return m_address; }
    const struct Account &Account() const { return m_account; }

private:
    friend class Finder;
    explicit PatientMaster(Finder &finder) : m_finder(finder) {}

    Finder &m_finder;
    QString m_bloodType;
    struct Address m_address;
    struct Account m_account;
};

// An out-patient visit: the clinic's own view of a visit, with the diagnosis coded.
class OutPatient {
public:
    struct OPDHistoryType {
        QString chiefcomplaint;
        CodedValue Diagnosis1; // the ICD code and its description
    };

    // Loads the visit idNum of the patient hospNum; False keeps what was loaded before.
    bool OpenOutPatient(const QString &idNum, const QString &hospNum);

    const QString &IDNumber() const { return m_idNumber; }
    const QString &HospitalNumber() const { return m_hospitalNumber; }
    const struct Patient &Patient() const { return m_patient; }
    const Doctor &Doctor1() const { return m_doctor1; }
    const OPDHistoryType &OPDHistory() const { return m_history; }

private:
    friend class Finder;
    friend class PatientClass;
    explicit OutPatient(Finder &finder) : m_finder(finder) {}

    Finder &m_finder;
    QString m_idNumber;
    QString m_hospitalNumber;
    struct Patient m_patient;
    Doctor m_doctor1;
    OPDHistoryType m_history;
};

// The kinds of patient the component knows besides the in-patient admission.
class PatientClass {
public:
    OutPatient clsOutPatient;

private:
    friend class Finder;
    explicit PatientClass(Finder &finder) : clsOutPatient(finder) {}
};

// The patient-search component: admissions and patient master data, rooms and doctors, read from the
// hospital's patient tables on the connection it is given.
class Finder {
public:
    Finder();
    Finder(const Finder &) = delete;
    Finder &operator=(const Finder &) = delete;

    // Takes the connection every later call works on. True when the patient tables can be read on it;
    // False leaves the component unconnected. mtsServerName names the component server, which this
    // component does not need.
    bool InitConnection(db::Connection &connection, QString &mtsServerName);

    // Loads the admission of that number (blanks around it ignored) into Admission and answers True;
    // an unknown number answers False and leaves Admission holding no admission, so that nothing of the
    // one it held is read as this number's.
    bool ValidateAdmission(const QString &idNum);
    class Admission &Admission() { return m_admission; }

    // Loads the room of that ID (blanks around it ignored) into Room and answers True; an unknown room
    // answers False and leaves Room as it was.
    bool ValidateRoom(const QString &roomId);
    const struct Room &Room() const { return m_room; }

    class PatientMaster &PatientMaster() { return m_patientMaster; }
    class PatientClass &PatientClass() { return m_patientClass; }

private:
    friend class Admission;
    friend class PatientMaster;
    friend class OutPatient;
    db::Connection &connection() const;
    // The admission's row, or no row.
    db::Recordset readAdmission(const QString &idNum) const;

    db::Connection *m_connection = nullptr;
    class Admission m_admission;
    struct Room m_room;
    class PatientMaster m_patientMaster;
    class PatientClass m_patientClass;
};

} // namespace caretide::ChartFinder
