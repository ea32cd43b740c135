#pragma once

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

struct DischargeOrder {
    QString idNum; // trimmed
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

// What a write that depends on the order as read found: written, or, with nothing written, the order as
// another station left it meanwhile.
struct DischargeOrderWrite {
    bool written = false;
    DischargeNoticeState found;
};

// Writes the whole order in one transaction: the fees, the diagnoses (the first one written is the
// primary diagnosis) and tags, the notice and the checklist. The transaction first finds the stored order
// as the window read it (`expected`), under a lock held to the commit; otherwise it writes nothing. A
// failure writes nothing and reaches the caller.
DischargeOrderWrite writeDischargeOrder(const DischargeOrder &order, const DischargeNoticeState &expected);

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

// Rewrites the admission's coded final diagnosis alone, in one transaction: its diagnoses (the first one
// written is the primary diagnosis) and tags, and the final-diagnosis text of its admission history and of
// its discharge notice (an admission without either has nothing changed there). The admission number is
// used as given. Under the admission's lock it first finds the coding as the window read it (`loaded`);
// false, with nothing written, when another station changed it meanwhile. A failure writes nothing and
// reaches the caller.
bool writeFinalDiagnosis(const QString &IDNum, const std::vector<DischargeOrderCode> &codes, const QString &finalDiagnosis,
                         const StoredCoding &loaded);

// Withdraws the admission's sent order through billing in one transaction with the deletion of its fees
// and, when coded, of its diagnoses and tags; the checklist stays. Like the write, it first finds the
// order as the window read it, or changes nothing; an order billing's procedure leaves as it was throws
// ChangedMeanwhile, with nothing kept. Failures reach the caller.
DischargeOrderWrite revokeDischargeOrder(const QString &IDNum, const QString &user, const QString &reason, bool coded,
                                         const DischargeNoticeState &expected);

} // namespace caretide
