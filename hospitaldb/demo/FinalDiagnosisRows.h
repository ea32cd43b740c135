#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QString>
#include <QStringList>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Writes the coded final diagnoses behind the discharge order: the diagnosis codes, their stored
// PhilHealth case-rate tags and the saved professional fees. Tests add the few rows a case needs.
class FinalDiagnosisBuilder {
public:
    explicit FinalDiagnosisBuilder(db::Connection &connection) : m_connection(connection) {}

    // Takes away the admission's coded diagnoses and their tags, as an order's save does before it writes its own.
    void clear(const QString &idNum);
    // The admission's coded diagnoses, in order; the first is the primary one.
    void diagnoses(const QString &idNum, const QStringList &icdCodes);
    // A stored tag: caseType "1", "2" or ""; either code may be empty.
    void tag(const QString &idNum, const QString &caseType, const QString &rvs, const QString &icd);
    // A saved fee in the order's position orderNumber; the amount as the order wrote it.
    void fee(const QString &idNum, const QString &doctorId, const QString &doctorName, const QString &amount, int orderNumber);
    // The admission's further doctors (attending doctors 8 to 10); an empty code leaves the slot empty.
    void additionalDoctors(const QString &idNum, const QStringList &doctorIds);

private:
    db::Connection &m_connection;
};

// At demo scale: coded diagnoses with first and second case rates (one tag's procedure no longer
// posted), saved fees and further doctors for the medical ward's patients with orders and one of the
// surgical ward's; at demo and bench scale coded diagnoses and tags for one admission in twenty. Runs
// before the discharge orders are written, whose texts name what it codes; turns the coded final
// diagnosis on at both scales.
void generateFinalDiagnosisRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
