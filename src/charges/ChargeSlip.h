#pragma once

#include <QString>
#include <QVariantList>

namespace caretide {

// Set once a save of charges or of an assessment has taken its slip number; cleared at the start of
// each save and when the charge window's entry grid is set up.
extern bool blnSlipNumbered;

// An entry grid is set up for a new slip: not numbered yet, and no STAT answer given for it, so that one
// given on another slip, perhaps another patient's, never puts its surcharge on this one's prices.
void beginNewSlip();

inline const QString OriginalCopy = QStringLiteral("ORIGINAL COPY");
inline const QString ReprintedCopy = QStringLiteral("REPRINTED COPY");

// The 18 values a charge slip template takes, in order, from the charge window's header, the open
// chart's membership, company and admission type, and what the caller passes.
QVariantList chargeSlipValues(const QString &SlipNumber, const QString &PrintedAt, const QString &UserID, const QString &UserName,
                              const QString &CopyText);

// Prints one charge slip of the admission in the charge window (which must be loaded): on the preprinted
// form (Charge_Slip_New.RPT) or on blank paper (Charge_Slip_BlankForm.RPT), shown in the report viewer
// with the caption given, from which the nurse prints it. A template that is missing or a report that
// fails is shown to the nurse and false returned; what was posted stays posted and can be reprinted.
bool Print_ChargeSlip(bool Preprinted, const QString &SlipNumber, const QString &PrintedAt, const QString &UserID,
                      const QString &UserName, const QString &CopyText, const QString &Caption);

} // namespace caretide
