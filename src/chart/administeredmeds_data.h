#pragma once

#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace caretide {

class ChartToWrite;

// The statements of the administered medicines, on the shared connection. Values are trimmed by the
// caller; database failures reach it.

// Makes the station's medicine lines for what the pharmacy issued to the admission since the last time.
// Not a write for the open chart behind its door: the window's load runs it, before the list it fills is
// read, and it copies only what the pharmacy has issued.
void copyPatientMedicines(const QString &idNum);

// The admission's medicine lines, 11 fields: code, description, dosage, quantity, administered, the
// line's request number, quantity from the patient, ordered date, unused or going-home quantity, and the
// sequence and reference numbers of the stock-card line that quantity is declared on.
db::Recordset patientMedicines(const QString &idNum);

// The issues of one medicine to the admission, 6 fields: date (as the server keeps it), drug name,
// drug code, quantity, administered, the request number.
db::Recordset administeredPerItem(const QString &idNum, const QString &itemCode);

// The doses recorded on a medicine line, 5 fields: entered, administered, by whom, quantity, the issue.
db::Recordset administeredDetails(const QString &requestNum, const QString &itemCode, const QString &idNum);

// The pharmacy's stock-card lines of one drug under one issue's request number, 13 fields; the first,
// third, sixth and seventh are the date, who issued it, the kind of line and the quantity.
db::Recordset postedDrugs(const QString &idNum, const QString &drugCode, const QString &transRequestNum);

// One dose given.
struct AdministeredDose {
    QString itemCode;
    double quantity = 0;
    QString requestNum;      // the medicine line
    QDateTime administered;  // sent in the form "mm/dd/yyyy hh:mm:ss AM/PM"
    QString userID;          // who signed: the one who gave it and entered it
    QString transRequestNum; // the issue it came from
};

// The writes below check the line again inside their transaction, with the admission locked, against
// what the window read when the nurse chose it. When another terminal changed it meanwhile they write
// nothing and throw ChangedMeanwhile, naming what changed.

// Records the dose when what is left of the line to give still covers it.
void saveAdministeredDose(const ChartToWrite &chart, const AdministeredDose &dose);

// The line's quantity from the patient and order date as the list showed them (cell texts).
struct MedicineCorrectionSeen {
    QString fromPatient;
    QString ordered;
};
// Corrects a medicine line (its request number as listed; sent as a number): the quantity the patient handed over and the doctor's order date (none:
// no date), when nobody corrected it since the window read it.
void updatePatientMedicine(const ChartToWrite &chart, const QString &requestNum, double fromPatient,
                           const std::optional<QDateTime> &orderedDate, const QString &userID, const MedicineCorrectionSeen &seen);

// The line whose unused quantity is declared, as the list showed it.
struct UnusedDeclaration {
    QString requestNum;    // the medicine line
    double sequenceNumber = 0;
    QString refNum;        // the stock-card line, by sequence and reference number
    QString unusedSeen;    // the unused or going-home quantity the list showed (cell text)
    double quantity = 0;   // the new quantity
};
// Declares the quantity of a line left unused or going home on its stock-card line; a quantity above 0
// marks the line as going home. Refused (ChangedMeanwhile) when another terminal declared another
// quantity meanwhile, or a dose given meanwhile leaves less than the quantity. False when no stock-card
// line has that sequence and reference number.
bool saveUnusedQuantity(const ChartToWrite &chart, const UnusedDeclaration &declaration);

} // namespace caretide
