#pragma once

#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace caretide {

class ChangedMeanwhile;
class ChartToWrite;
namespace db {
class Recordset;
}

// One requested examination or item as it reaches its department through
// STATION..Nurse_AppendNurseLogBook: the main window's orders, the pharmacy and central-supply entries
// and the ear and eye care entry all build it here. The first 23 values are every writer's; the last
// ones (portable machine, reason, requesting-doctor and on-call texts) only the main window fills, and
// the others leave them at their defaults.
// Values 1 and 2, the patient's hospital number and admission, are the open chart's.
struct NurseLogBookEntry {
    QString InOut = QStringLiteral("I"); // 3
    QString ItemID;           // 4
    QString Amount;           // 5, as the entry shows it
    QString Quantity;         // 6
    QString Dosage = QStringLiteral(" "); // 7, medicine rows
    QString SectionID;        // 8, laboratory rows
    QString RequestDate;      // 9, "mm/dd/yyyy hh:mm:ss AM/PM"
    QString RevenueID;        // 10
    QString DoctorID;         // 11
    QString UserID;           // 13
    QString Remarks;          // 14
    QString Description;      // 15
    QString StationID;        // 16
    QString Stat;             // 17, "Y" or "N"
    QString Generic = QStringLiteral("0"); // 18, medicine rows: "1" a generic, "0" or "" an item
    QString Specimen;         // 19
    QString TransplantID;     // 20
    QString DialysisID;       // 21
    int AMPickUp = 0;         // 22
    QString DoctorName;       // 23
    int Portable = 0;         // 24
    QString Reason;           // 26
    QString DoctorText;       // 27
    QString OnCall;           // 28

    // The procedure's 28 values, in its order (12 and 25 fixed).
    QVariantList values(const ChartToWrite &chart) const;
    // The 23 values of a medicine, supply or ear and eye care request: 1 to 18 as above, "0", "0", "0", 0
    // and the requesting doctor's name.
    QVariantList itemRequestValues(const ChartToWrite &chart) const;
};

// Sends the entry on the shared connection, inside the caller's transaction when there is one. Errors of
// the statement reach the caller.
void appendNurseLogBook(const ChartToWrite &chart, const NurseLogBookEntry &entry);
// The same with the 23 values of a medicine, supply or ear and eye care request.
void appendItemRequest(const ChartToWrite &chart, const NurseLogBookEntry &entry);

// The entry windows refuse an item whose request is pending already; a send checks that again, for all
// of its entries (the open chart's) at once, inside its transaction and before it writes any: the
// admission's pending requests are read under an update lock held to the commit. Throws
// ChangedMeanwhile, naming the first such item in the send's order and when it was requested: another
// terminal sent it since the nurse entered it, and sending it again would request (and charge) it twice.
void recheckNonePending(const ChartToWrite &chart, const std::vector<NurseLogBookEntry> &entries);

// The pieces of such a re-check: the first entry, in the send's order, whose department and item stand
// in a row of the pending requests (department first, item second), with the first such row; and what
// the nurse is told of it (the request's date and time, when known).
struct PendingEntry {
    const NurseLogBookEntry *entry;
    int row;
};
std::optional<PendingEntry> firstPending(const std::vector<NurseLogBookEntry> &entries, const db::Recordset &pending);
ChangedMeanwhile requestedMeanwhile(const NurseLogBookEntry &entry, const QVariant &requestDate);

} // namespace caretide
