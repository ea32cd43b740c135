#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Writes the rows of the discharge instructions: the stations' home-care-plan templates and the sheets
// written for patients who are going home. A QVariant may be null (NULL).
struct HomeCareTemplateRow {
    QString code;
    QString station;
    QString description;
    int status = 1; // 1 in use
    QVariant activityLevel;
    QVariant dietInstruction;
    QVariant treatment;
    QVariant whatToObserve;
    QVariant consideration;
};

struct DischargeSheetRow {
    QString idNum;
    QVariant instructions;
    QVariant medications;
    QVariant checkUpTo;
    QVariant checkUpInOn;
    QString preparedBy;
    QDateTime prepared;
};

class DischargeInstructionsBuilder {
public:
    explicit DischargeInstructionsBuilder(db::Connection &connection) : m_connection(connection) {}

    void homeCareTemplate(const HomeCareTemplateRow &row);
    // Returns the sheet's number.
    int dischargeSheet(const DischargeSheetRow &row);

private:
    db::Connection &m_connection;
};

// The home care plan templates of every station.
void generateDischargeInstructions(db::Connection &connection);

// At the demo and bench scales the sheets started for a few confined patients of each station while their
// discharge order was written, dated with the order, so that the station's discharge-instructions button
// blinks. Runs after the discharge orders are written.
void generateDischargeSheets(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
