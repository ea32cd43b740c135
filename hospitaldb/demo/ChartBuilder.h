#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <utility>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Writes what an open chart shows beyond the admission itself: the code lists and catalogues, a
// patient's particulars, the admission's history and cash-basis flags, its requests, results and vital
// signs. The demo generator fills hospitals with it; tests add the few rows a case needs.

// The catalogues priced by rate class.
enum class Catalogue { Laboratory, Xray, Ultrasound, CT, HeartStation, Nuclear, Rehabilitation, Pulmonary, OtherRevenue };

using Rates = std::array<double, 8>; // rate classes A to H

// Prices by rate class from one base price: the ward classes pay less, the private rooms and the
// health plans more.
Rates ratesFrom(double base);

struct CatalogueItemRow {
    QString id;
    QString name;
    Rates rates{};
    QString section;     // the laboratory section, or the other-revenue section (OR, EC, HC, ...)
    int maxQty = 1;      // above 1: a procedure that may be requested that many times
    QString status = QStringLiteral("A");
};

struct PatientDetailsRow {
    QString nationality;
    QString religion;
    QString bloodType;
    QString spouse;
    QString father;
    QString mother;
    QString accountNum; // the patient's own account; empty for the hospital number
};

struct HistoryRow {
    QString admittingDiagnosis;
    QString chiefComplaint;
    QString impression;
    QString finalDiagnosis;
    QString height;
    QString weight;
    QString diagnosis1; // an out-patient visit's ICD code
};

// A request to a department. Leave processed empty for a pending request, and the number empty for the
// next of the builder's own numbers (NS00000001, NS00000002, ...).
struct RequestRow {
    QString requestNum;
    QString referenceNum; // the charge slip, once the department has charged the request
    QString idNum;
    QString hospNum;
    QString department;  // LB, XR, US, CT, PH, CS, ...
    QString itemId;
    QString description;
    double quantity = 1;
    double amount = 0;
    QString dosage;
    QString section;
    QDateTime requested;
    QString doctor;
    QString user;
    QString station;
    QString remarks;
    QString status;      // "" pending, "X" processed, "R" revoked
    std::optional<QDateTime> processed;
    QString processedBy;
    std::optional<QDateTime> resulted;
    QString resultBy;
    std::optional<QDateTime> revoked;
    QString revokedBy;
};

enum class Radiology { Xray, Ultrasound, CT };

struct RadiologyResultRow {
    QString requestNum;
    QString idNum;
    QString itemCode;
    QDateTime taken;
    std::optional<QDateTime> resulted;
    QString radiologist;
    QString interpretation;
};

struct LabResultRow {
    QString requestNum;
    QString idNum;
    QString labExamId;
    std::optional<QDateTime> resulted;
    QString reference; // the charge slip
    QString result;
    QString normalValue;
};

struct VitalSignsRow {
    QString idNum;
    QDateTime taken;
    QString bloodPressure;
    QString temperature;
    QString pulseRate;
    QString respiratoryRate;
    QString oxygenSaturation;
    QString encoder;
    std::optional<QDateTime> scheduled;
    QString profile;       // the monitoring profile chosen with the reading, and its number
    QString profileNumber;
};

// A room transfer made by the admitting office, for the station to confirm or revoke.
struct RoomTransferNoticeRow {
    QString idNum;
    QString hospNum;
    QString oldRoom;
    QString newRoom;
    QDateTime transferred;
    QString transferredBy;
    QString status; // "" pending, "C" confirmed, "R" revoked
};

// A charge to a patient's account as the billing office keeps it; a doctor's fee names the doctor.
struct DailyBillRow {
    QString refNum;
    QString idNum;
    QString department; // the revenue department: RB room and board, LB, XR, PH, MD doctors' fees, ...
    QString itemId;
    QString description;
    double quantity = 1;
    double amount = 0;
    QDateTime charged;
    QString doctor;
    QString user;
};

// A result's examination on the admission's bill, as its department charges it.
struct ResultChargeRow {
    QString refNum;     // the department's slip
    QString idNum;
    QString department; // the revenue department: LB, XR, US, CT, MR, HS, NU, PT, RTS (pulmonary), NE
    QString itemId;     // the examination, a code of the department's catalogue
    QDateTime charged;
    QString doctor;     // the requesting doctor, or empty
};

class ChartBuilder {
public:
    explicit ChartBuilder(db::Connection &connection);

    // The code lists every hospital has: accommodations, nationalities, religions, civil status, how
    // patients are admitted, the laboratory's sections, a few diets and dosages.
    void standardCodeLists();

    void company(const QString &id, const QString &name);
    void diet(const QString &id, const QString &name, const QString &remarks = QString());
    void dosage(const QString &id, const QString &name, double frequency);
    void icd(const QString &code, const QString &description, bool philhealth);
    void catalogueItem(Catalogue catalogue, const CatalogueItemRow &row);
    void accomodation(const QString &roomId, const QString &accomodationId);

    void patientDetails(const QString &hospNum, const PatientDetailsRow &row);
    void howAdmitted(const QString &idNum, const QString &howAdmittedId);
    void history(const QString &idNum, const HistoryRow &row);
    // Sets one department's cash-basis flag of an admission (OkeyLab, OkeyXray, ...); Null is allowed.
    void okey(const QString &idNum, const QString &flag, const QVariant &value);
    // The admission's diet (a code of the diet list, or Null), PhilHealth membership and kind of admission.
    void admissionDiet(const QString &idNum, const QVariant &dietId);
    void membership(const QString &idNum, const QVariant &membership, const QVariant &admissionTypeId);
    void admissionType(int id, const QString &name);
    // The PhilHealth class of a patient's master record ("1" member, "0" none; Null allowed).
    void masterPhilhealth(const QString &hospNum, const QVariant &philhealth);
    // Returns the notice's transfer number.
    int roomTransferNotice(const RoomTransferNoticeRow &row);
    void dailyBill(const DailyBillRow &row);
    // The examination's name and its price for a rate class ("A" to "H") in its department's catalogue;
    // raises for an item the catalogue does not hold, so that nothing is charged at an invented price.
    // The catalogues are read once: they are written before the charts that charge from them.
    std::pair<QString, double> catalogued(const QString &department, const QString &itemId, const QString &rateClass);
    // The admission's rate class, at which the program prices its examinations: the special class "F" for an
    // admission of the special classes, else its room's class.
    QString rateClassOf(const QString &idNum);
    // The same as a column of a statement that reads the admission as P and its room as R.
    static QString rateClassColumn();
    // Bills the result's examination under its catalogue name, at the price of the admission's rate class.
    void chargeResult(const ResultChargeRow &row);

    // Returns the request's number.
    QString request(const RequestRow &row);
    // The next of the builder's own request numbers.
    QString nextRequestNumber();
    // A request for an examination of a department that charges from its catalogue (the laboratory,
    // radiology, the heart station, ...): named and priced by the catalogue at the rate class, its quantity
    // included, and charged as the department charges it: once processed, or as soon as it is sent to a
    // department the hospital's settings have charge on sending (a revoked one carries no charge). A charged
    // request carries its slip (the one given, else the department's code and the request's digits, as the
    // departments number theirs), and one of a patient still here is on the bill under it. Returns the
    // request's number.
    QString departmentRequest(RequestRow row, const QString &rateClass, bool stillHere, const QString &slip = QString());
    // Cancels a pending request as the station's cancel does, by the user at the moment: revoked, and what its
    // department charged when it was sent leaves the bill again with a cancelling line of its own.
    void revokeRequest(const QString &requestNum, const QDateTime &when, const QString &user);
    void radiologyResult(Radiology department, const RadiologyResultRow &row);
    void labResult(const LabResultRow &row);
    void vitalSigns(const VitalSignsRow &row);

    db::Connection &connection() { return m_connection; }

private:
    bool chargesOnSending(const QString &department);

    db::Connection &m_connection;
    QHash<QString, std::pair<QString, double>> m_catalogued;
    std::optional<QStringList> m_chargedOnSending;
};

} // namespace caretide::hospitaldb
