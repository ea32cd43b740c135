#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Writes the rows behind the discharge order: the admissions' discharge notices, the PhilHealth
// case-rate packages with the diagnoses and RVS procedures under them, the RVS units, billing's computed
// benefits and the operation procedures posted to accounts. The demo generator fills them; tests add the
// few a case needs. A Null is an invalid QVariant.

struct DischargeNoticeRow {
    QString idNum;
    QVariant recordStatus = QStringLiteral("S");
    QDateTime orderedDate;
    QDateTime billUpTo;
    QVariant operationDate; // QDateTime or Null
    QVariant procedures;    // text or Null
    QVariant medicalFees;
    QVariant remarks;
    QVariant finalDiagnosis;
    QDateTime noticeDate;
    QString userId = QStringLiteral("1001");
    QString patientName;
};

struct CaseRatePackageRow {
    QString packageId;
    QString package;
    QVariant amount; // each Null when invalid
    QVariant pf;
    QVariant hciPercentage;
    QVariant pfPercentage;
    QVariant caseRatePercentage;
    bool allowSecondCaseRate = false;
};

struct PostedProcedureRow {
    QString idNum;
    QString rvsCode;
    QString description;
    QDateTime operationDate;
    QString status = QStringLiteral("A");
};

class DischargeOrderBuilder {
public:
    explicit DischargeOrderBuilder(db::Connection &connection) : m_connection(connection) {}

    void notice(const DischargeNoticeRow &row);
    // The notice as the order window writes it with the admission's coded diagnoses and professional fees,
    // which are saved with it (written before): its final diagnosis and fees texts are composed from them
    // as the window composes them from its grids, whatever the row holds.
    void writtenOrder(DischargeNoticeRow row);
    void package(const CaseRatePackageRow &row);
    // A diagnosis (ICD code) or an RVS procedure code under a package.
    void diagnosisCaseRate(const QString &icdCode, const QString &packageId, const QString &description);
    void procedureCaseRate(const QString &rvsCode, const QString &packageId, const QString &description);
    void rvsUnit(const QString &rvsCode, const QString &description, const QVariant &unit);
    // Billing's computed PHIC benefit of an admission.
    void medActual(const QString &idNum, const QString &packageId);
    void postedProcedure(const PostedProcedureRow &row);

private:
    db::Connection &m_connection;
};

// The case-rate packages, their diagnoses and procedures and the RVS units at every scale; at demo scale
// also discharge notices in every status and posted procedures for some of the confined patients of the
// medical ward (MED2) and the surgical ward. Runs after the charts are made and the medical ward's orders'
// diagnoses are coded (generateFinalDiagnosisRows).
void generateDischargeOrderRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
