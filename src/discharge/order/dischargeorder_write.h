#pragma once

#include "common/WriteOverLoaded.h"
#include "discharge/order/dischargeorder_data.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace caretide {

// The discharge order as the order window writes it: the notice with its status letter, the doctors'
// fees, the coded final diagnosis with its case-rate tags and, on sending, the billing checklist.

struct DischargeOrderFee {
    QString doctorId;
    QString doctorName;
    QString amount;  // the fee as a plain number ("1500"), "" when none was entered
    int orderNumber; // the fee grid's row: 1 is the attending doctor
};

// A row of the coded final diagnosis with an ICD code, a procedure's RVS code or both.
struct DischargeOrderCode {
    QString icd;
    QString rvs;
    QString caseType; // "1" first case rate, "2" second, "" untagged
};

// The open chart's discharge order.
struct DischargeOrder {
    QString user;  // the user accepted for this action
    QDateTime noticeDate;
    QDateTime ordered;
    QDateTime billUpTo;
    QVariant operation; // a date-time, or Null for an order that has no operation date
    QString finalDiagnosis;
    QString procedures;
    QString feesText;
    QString remarks;
    QString status; // "S" saved at the station, "F" sent to billing
    QString patientName;
    bool autoOrderTime = false;
    std::vector<DischargeOrderFee> fees;
    // The coded rows replace the admission's stored diagnoses and tags; without coding they are left.
    bool coded = false;
    std::vector<DischargeOrderCode> codes;
    // The item numbers marked done, when the checklist is in use: they replace the admission's stored
    // ones (none clears them). Without a value the stored checklist is left.
    std::optional<std::vector<int>> doneItems;
};

// The admission's coded final diagnosis as stored: its diagnosis rows (code, order number, primary flag)
// in their order, and its case-rate tags (case type, RVS, ICD), each column as text.
struct StoredCoding {
    QList<QStringList> diagnoses;
    QList<QStringList> tags;
    bool operator==(const StoredCoding &) const = default;
};
// How it is read: to be shown, or inside a write's transaction under an update lock held to its commit.
enum class CodingRead { Show, ForUpdate };
StoredCoding storedCoding(const QString &IDNum, CodingRead how = CodingRead::Show);

// The discharge order as a write of it depends on, as a window read it: the notice; the coded final
// diagnosis, when the write writes (or deletes) it; and that PhilHealth benefits were not computed, when
// the window let the write go on for that reason. A write finds all of it unchanged, or writes nothing.
struct DischargeOrderState {
    DischargeNoticeState notice;
    std::optional<StoredCoding> coding;
    std::optional<bool> benefitsComputed;
    bool operator==(const DischargeOrderState &) const = default;
};
// The admission's order as stored, in the shape of `shape`: the coding and the benefits only where it has them.
DischargeOrderState dischargeOrderState(const QString &IDNum, const DischargeOrderState &shape, CodingRead how = CodingRead::Show);

// What another station changed meanwhile, in the nurse's words ("The discharge order of CRUZ, JUAN was
// changed at another terminal meanwhile; it is now processed by Billing."), for a write that found the
// order as `found` instead of as `loaded`.
QString dischargeOrderChange(const DischargeOrderState &loaded, const DischargeOrderState &found, const QString &patient);

// Writes the whole order in one transaction: the fees, the diagnoses (the first one written is the
// primary diagnosis) and tags, the notice and the checklist. Under the admission's lock and the notice's
// it first finds the stored order as the window read it (`loaded`); otherwise it writes nothing and gives
// the order as found. A failure writes nothing and reaches the caller.
WriteOverLoaded<DischargeOrderState> writeDischargeOrder(const ChartToWrite &chart, const DischargeOrder &order,
                                                         const DischargeOrderState &loaded);

// Rewrites the admission's coded final diagnosis alone, in one transaction: its diagnoses (the first one
// written is the primary diagnosis) and tags, and the final-diagnosis text of its admission history and of
// its discharge notice (an admission without either has nothing changed there). The admission number is
// used as the chart gives it. Like the order's write, it first finds the order as the window read it, or
// writes nothing.
WriteOverLoaded<DischargeOrderState> writeFinalDiagnosis(const ChartToWrite &chart, const std::vector<DischargeOrderCode> &codes,
                                                         const QString &finalDiagnosis, const DischargeOrderState &loaded);

// Withdraws the admission's sent order through billing in one transaction with the deletion of its fees
// and, when coded, of its diagnoses and tags; the checklist stays. Like the write, it first finds the
// order as the window read it, or changes nothing; an order billing's procedure leaves as it was throws
// ChangedMeanwhile, with nothing kept. Failures reach the caller.
WriteOverLoaded<DischargeOrderState> revokeDischargeOrder(const ChartToWrite &chart, const QString &user, const QString &reason, bool coded,
                                                          const DischargeOrderState &loaded);

} // namespace caretide
