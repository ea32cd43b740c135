#pragma once

#include "platform/compat/Money.h"

#include <QString>
#include <optional>

namespace caretide {

// The ICD, PhilHealth case-rate and RVS lookups of the final-diagnosis grids and the discharge order.
// Each runs one statement on the shared connection with its code bound as given (not trimmed) and keeps
// nothing between calls. A missing row is no error: a check answers false, a text lookup "". Database
// failures reach the caller.

// Which claim a package is split for: the PHIC first or second case rate.
enum class CaseRateOrder : short { First = 1, Second = 2 };

bool Check_ICDCode(const QString &ICDCode);
// True when the package may be claimed as a second case rate.
bool Check_AllowSecondCR(const QString &PackageID);
// A code under several packages answers for the lowest package ID.
QString Get_CaseRatePackageID(const QString &ICDCode);
QString Get_PackageName(const QString &PackageID);
QString Get_CaseRateDescription(const QString &ICDCode);
QString Get_ICDDescription(const QString &ICDCode);
QString Get_ProcedureDescription(const QString &RVSCode);
QString Get_RVSUnit(const QString &RVSCode);
QString Get_ProcedurePackageID(const QString &RVSCode);
// The package name of an RVS code's package; "" when the code or its package has no row.
QString Get_ProcedurePackageName(const QString &RVSCode);
// True once billing has computed the admission's PHIC benefits.
bool Check_MedActual(const QString &IDNum);

// The hospital (HCI) and professional-fee shares of a package claimed in the given order. A first case
// rate, or a second of a package whose case-rate percentage is not 50, splits the amount into Amount - PF
// and PF (a Null amount or PF counts as 0). A second case rate of a 50-percent package takes its
// HCIPercentage and PFPercentage of the amount; a Null percentage there gives no share, since taking
// 100 percent would claim the whole amount twice. No share when the package has no row.
std::optional<Money> packageHCIShare(const QString &PackageID, CaseRateOrder order);
std::optional<Money> packagePFShare(const QString &PackageID, CaseRateOrder order);

// The shares as the grids take them: the number's plain text at full precision ("600", "266.6667"),
// a point for decimals whatever the workstation uses, and "" for no share.
QString Get_PackageHCIAmount(const QString &PackageID, short CaseRateOrder);
QString Get_PackagePFAmount(const QString &PackageID, short CaseRateOrder);

// An amount as plain digits with a decimal point only when it has a fraction ("600", "-12.5").
QString plainAmount(Money amount);

} // namespace caretide
