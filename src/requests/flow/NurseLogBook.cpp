/*
 * Turns a NurseLogBookEntry into the parameter list of STATION..Nurse_AppendNurseLogBook and
 * guards a send against requests made meanwhile at another terminal. Both writers share
 * commonValues for values 1 to 18 and differ only in their tail. recheckNonePending reads the
 * admission's pending rows once, firstPending matches them against the entries in send order, and
 * requestedMeanwhile builds the exception thrown for the first match.
 */
#include "requests/flow/NurseLogBook.h"

#include "common/ChangedMeanwhile.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

#include <QHash>

namespace caretide {

namespace {

// Values 1 to 18, every writer's.
QVariantList commonValues(const ChartToWrite &chart, const NurseLogBookEntry &e)
{
    // Value 12 is always a single blank, whatever the entry holds.
    return {chart.hospNum(), chart.idNum(), e.InOut,  e.ItemID,      e.Amount,      e.Quantity,         e.Dosage,
            e.SectionID,     e.RequestDate, e.RevenueID, e.DoctorID,  QStringLiteral(" "), e.UserID, e.Remarks,
            e.Description,   e.StationID,   e.Stat,      e.Generic};
}

} // namespace

QVariantList NurseLogBookEntry::values(const ChartToWrite &chart) const
{
    // The literal 0 fills value 25, between Portable and Reason.
    return commonValues(chart, *this) + QVariantList{Specimen, TransplantID, DialysisID, AMPickUp, DoctorName, Portable, 0, Reason, DoctorText, OnCall};
}

QVariantList NurseLogBookEntry::itemRequestValues(const ChartToWrite &chart) const
{
    return commonValues(chart, *this) + QVariantList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0, DoctorName};
}

void appendNurseLogBook(const ChartToWrite &chart, const NurseLogBookEntry &entry)
{
    sharedConnection().call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), entry.values(chart));
}

void appendItemRequest(const ChartToWrite &chart, const NurseLogBookEntry &entry)
{
    sharedConnection().call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), entry.itemRequestValues(chart));
}

std::optional<PendingEntry> firstPending(const std::vector<NurseLogBookEntry> &entries, const db::Recordset &pending)
{
    // The server compares the codes without case and trailing blanks, and so does the match here.
    const auto key = [](const QVariant &dept, const QVariant &item) { return Trim(dept.toString()).toUpper() + u'|' + Trim(item.toString()).toUpper(); };
    QHash<QString, int> pendingRows; // the first row of each item
    // Rows are walked from last to first, so an earlier row's insert replaces a later one with the
    // same key: with matching rows 0 and 3, row 3 goes in first and row 0 ends up stored.
    for (int row = pending.recordCount() - 1; row >= 0; --row)
        pendingRows.insert(key(pending.at(row, 0), pending.at(row, 1)), row);
    // The loop runs over entries rather than rows, so the match returned is the first entry in
    // send order.
    for (const NurseLogBookEntry &entry : entries)
        if (const auto found = pendingRows.constFind(key(entry.RevenueID, entry.ItemID)); found != pendingRows.constEnd())
            return PendingEntry{&entry, *found};
    return std::nullopt;
}

ChangedMeanwhile requestedMeanwhile(const NurseLogBookEntry &entry, const QVariant &requestDate)
{
    // A Null request date leaves the bracketed time out of the message.
    const QString when = requestDate.isNull() ? QString() : Trim(Format(requestDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")));
    return ChangedMeanwhile(Trim(entry.Description) + QStringLiteral(" was requested for the patient at another terminal meanwhile") +
                            (when.isEmpty() ? QString() : QStringLiteral(" (at ") + when + u')') +
                            QStringLiteral(" and is pending. Remove it from the list to send the others."));
}

void recheckNonePending(const ChartToWrite &chart, const std::vector<NurseLogBookEntry> &entries)
{
    // An empty send returns before any read, so no lock is taken.
    if (entries.empty())
        return;
    db::Connection &cn = sharedConnection();
    const QString idNum = Trim(chart.idNum());
    // One read for the whole send.
    const db::Recordset pending =
        cn.execute(QStringLiteral("SELECT RevenueID, ItemID FROM STATION..tbNurseCommunicationFile WITH (UPDLOCK, HOLDLOCK) "
                                  "WHERE IDNum = ? AND ISNULL(RecordStatus, '') = ''"),
                   {idNum});
    if (const std::optional<PendingEntry> found = firstPending(entries, pending)) {
        const NurseLogBookEntry &entry = *found->entry;
        // This second read serves only the message's date; when it finds no row, the message has
        // no time.
        const db::Recordset status = cn.call(QStringLiteral("STATION..Nurse_CheckExamStatus"), {idNum, Trim(entry.ItemID), Trim(entry.RevenueID)});
        // The throw happens before the caller writes any entry, so the send's transaction stops
        // with nothing appended.
        throw requestedMeanwhile(entry, status.eof() ? QVariant() : status.value(QStringLiteral("Requestdate")));
    }
}

} // namespace caretide
