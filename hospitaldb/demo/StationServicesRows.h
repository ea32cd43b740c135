#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Writes the rows behind the stations' shared checks and lookups: user rights and their catalogue,
// requests and clearances, laboratory examinations with their specimens and quantity limits, doctors'
// rates and fee lists, accounts-receivable codes, packages and the patients' rate classes. The demo
// generator fills them; tests add the few a case needs. A QVariant argument may be null (NULL).
// Requests themselves are written by ChartBuilder::request.
struct LabExamRow {
    QString id;
    QString description;
    QVariant isProcedure;  // 1, 0 or NULL
    QVariant openQuantity; // 1, 0 or NULL
    QVariant maxQty;
};

class StationServicesBuilder {
public:
    explicit StationServicesBuilder(db::Connection &connection) : m_connection(connection) {}

    void rightItem(const QString &code, const QVariant &description, const QString &status = QStringLiteral("A"));
    void userRights(const QString &employeeId, const QVariant &rightsText);
    void clearance(const QString &idNum, const QString &department, const QVariant &clearDate);
    void labExam(const LabExamRow &row);
    void specimen(const QString &code, const QVariant &description);
    void examSpecimen(const QString &labExamId, const QString &specimenCode);
    void doctorRate(const QString &doctorId, const QString &rateClass, const QVariant &amount);
    void doctorBill(const QString &doctorId, const QString &description, const QVariant &amount, int status);
    void arCode(const QString &department, const QVariant &item, const QString &kind, const QVariant &code);
    void package(const QString &id, const QString &name);
    // Sets the further data of an admission (its tbPatient2 row, made when missing).
    void admissionExtras(const QString &idNum, const QVariant &transplantId, const QVariant &dialysisId,
                         const QVariant &packageId, const QVariant &vip);
    void specialClass(const QString &idNum, const QVariant &isSpecial);
    void outPatientClass(const QString &idNum, const QString &rateType);

private:
    db::Connection &m_connection;
};

// The rights catalogue, the demo users' rights and the demo hospital's rates, examinations, requests and
// clearances; runs after the hospital's people, rooms and admissions are in place.
void generateStationServices(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
