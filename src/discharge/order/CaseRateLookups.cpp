/*
 * Implements the lookups declared in the header, each as one parameterised statement on the shared
 * connection. anyRow and firstText serve the checks and text lookups. The share functions read one
 * package row through packageSplit. splitByPercentages then picks between the percentage path,
 * computed exactly by percentOf, and the Amount/PF path. The Get_Package*Amount wrappers turn the
 * short order into the enum and format the share through shareText and plainAmount.
 */
#include "discharge/order/CaseRateLookups.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// True when the statement yields at least one row; the row's fields are never read.
bool anyRow(const QString &statement, const QString &value)
{
    return !sharedConnection().execute(statement, {value}).eof();
}

// The first row's only field as text, Null and no row read as "".
QString firstText(const QString &statement, const QString &value)
{
    const db::Recordset rs = sharedConnection().execute(statement, {value});
    return rs.eof() ? QString() : textOf(rs.value(0));
}

// One tbmedpackage row's figures. The statements already turn a Null Amount or PF into 0 and a
// Null case-rate percentage into 100, so only the asked-for percentage can be Null.
struct PackageSplit {
    Money amount;
    Money pf;
    std::optional<Money> percentage; // of the share asked for; Null stays empty
    Money caseRatePercentage;
};

// The statement must alias its columns Amount, PF and CaseRatePercentage, plus the one named by
// percentageField. No row gives nullopt, not a zero split.
std::optional<PackageSplit> packageSplit(const QString &statement, const QString &percentageField, const QString &packageId)
{
    const db::Recordset rs = sharedConnection().execute(statement, {packageId});
    if (rs.eof())
        return std::nullopt;
    PackageSplit split;
    split.amount = Money::fromVariant(rs.value(QStringLiteral("Amount")));
    split.pf = Money::fromVariant(rs.value(QStringLiteral("PF")));
    const QVariant percentage = rs.value(percentageField);
    // Null is kept apart from 0 so the share functions can give no share instead of a zero one.
    if (!percentage.isNull())
        split.percentage = Money::fromVariant(percentage);
    split.caseRatePercentage = Money::fromVariant(rs.value(QStringLiteral("CaseRatePercentage")));
    return split;
}

bool splitByPercentages(const PackageSplit &split, CaseRateOrder order)
{
    // Only the pair Second plus exactly 50 percent takes the percentage path. A first case rate of
    // a 50-percent package, or a second of a 100-percent one, splits Amount - PF / PF.
    return order == CaseRateOrder::Second && split.caseRatePercentage == Money::fromUnits(50 * Money::Scale);
}

// amount x percent / 100 in exact fixed point, rounded half away from zero to the money type's four decimals.
Money percentOf(Money amount, Money percent)
{
    // Both factors are scaled by Money::Scale, so their product can pass the int64 range before
    // the division brings it back.
    const __int128 product = static_cast<__int128>(amount.units()) * percent.units();
    const __int128 divisor = static_cast<__int128>(100) * Money::Scale;
    const __int128 half = divisor / 2;
    // With four decimals the divisor is 1,000,000. One unit (0.0001) at 50 percent gives product
    // 500,000; adding half makes 1,000,000, so the result is 1 unit. Minus one unit takes the
    // mirrored branch and gives -1, so halves round away from zero on both sides.
    const __int128 rounded = product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
    return Money::fromUnits(static_cast<std::int64_t>(rounded));
}

QString shareText(const std::optional<Money> &share)
{
    // No share becomes "", never "0".
    return share ? plainAmount(*share) : QString();
}

} // namespace

bool Check_ICDCode(const QString &ICDCode)
{
    return anyRow(QStringLiteral("select 1 from build_file..tbicddiagmain where code = ?"), ICDCode);
}

bool Check_AllowSecondCR(const QString &PackageID)
{
    return anyRow(QStringLiteral("SELECT 1 FROM Medicare..tbMedPackage MP WHERE PACKAGEID = ? AND MP.isAllowSecondCR = 1"), PackageID);
}

QString Get_CaseRatePackageID(const QString &ICDCode)
{
    return firstText(QStringLiteral("select PackageId AS PackageID from Medicare..tbMed_MedicalCaseRates where ICDCode = ? order by PackageId"),
                     ICDCode);
}

QString Get_PackageName(const QString &PackageID)
{
    return firstText(QStringLiteral("select Package from Medicare..tbmedpackage where packageID = ?"), PackageID);
}

QString Get_CaseRateDescription(const QString &ICDCode)
{
    return firstText(QStringLiteral("select Description from Medicare..tbMed_MedicalCaseRates where ICDCode = ? order by PackageId"),
                     ICDCode);
}

QString Get_ICDDescription(const QString &ICDCode)
{
    return firstText(QStringLiteral("select Description from build_file..tbicddiagmain where code = ?"), ICDCode);
}

QString Get_ProcedureDescription(const QString &RVSCode)
{
    return firstText(QStringLiteral("select Description from medicare..tbmed_procedures where rvscode = ? order by PackageID"), RVSCode);
}

QString Get_RVSUnit(const QString &RVSCode)
{
    return firstText(QStringLiteral("select Unit from medicare..tbmedrvs where node_key = ?"), RVSCode);
}

QString Get_ProcedurePackageID(const QString &RVSCode)
{
    return firstText(QStringLiteral("select PackageID from Medicare..tbMed_Procedures where rvscode = ? order by PackageID"), RVSCode);
}

QString Get_ProcedurePackageName(const QString &RVSCode)
{
    return firstText(QStringLiteral("select Package from Medicare..tbmedpackage where packageid = ?"), Get_ProcedurePackageID(RVSCode));
}

bool Check_MedActual(const QString &IDNum)
{
    return anyRow(QStringLiteral("SELECT 1 FROM MEDICARE..TBMEDACTUAL WHERE IDNUM = ?"), IDNum);
}

std::optional<Money> packageHCIShare(const QString &PackageID, CaseRateOrder order)
{
    const std::optional<PackageSplit> split = packageSplit(
        QStringLiteral("select isnull(Amount,0) as Amount, isnull(PF,0) as PF, HCIPercentage, isnull(caseratepercentage,100) as "
                       "CaseRatePercentage from Medicare..tbmedpackage where packageid = ?"),
        QStringLiteral("HCIPercentage"), PackageID);
    if (!split)
        return std::nullopt;
    if (splitByPercentages(*split, order))
        return split->percentage ? std::optional(percentOf(split->amount, *split->percentage)) : std::nullopt;
    // Example: Amount 1000 and PF 300 give an HCI share of 700 for a first case rate.
    return split->amount - split->pf;
}

std::optional<Money> packagePFShare(const QString &PackageID, CaseRateOrder order)
{
    const std::optional<PackageSplit> split = packageSplit(
        QStringLiteral("select isnull(Amount,0) as Amount,isnull(PF,0) as PF, PFPercentage,isnull(caseratepercentage,100) as "
                       "CaseRatePercentage from Medicare..tbmedpackage where packageid = ?"),
        QStringLiteral("PFPercentage"), PackageID);
    if (!split)
        return std::nullopt;
    if (splitByPercentages(*split, order))
        return split->percentage ? std::optional(percentOf(split->amount, *split->percentage)) : std::nullopt;
    // The PF share on this path is PF exactly as stored, or 0 when it is Null.
    return split->pf;
}

QString Get_PackageHCIAmount(const QString &PackageID, short CaseRateOrder)
{
    // The short is cast without a check. Any value other than 2 behaves as a first case rate,
    // because splitByPercentages only tests for Second.
    return shareText(packageHCIShare(PackageID, static_cast<enum CaseRateOrder>(CaseRateOrder)));
}

QString Get_PackagePFAmount(const QString &PackageID, short CaseRateOrder)
{
    return shareText(packagePFShare(PackageID, static_cast<enum CaseRateOrder>(CaseRateOrder)));
}

QString plainAmount(Money amount)
{
    const std::int64_t units = amount.units();
    // Negating units + 1 and adding 1 afterwards takes the magnitude of the most negative int64
    // without signed overflow. For example, -125000 gives 125000.
    const std::uint64_t magnitude = units < 0 ? static_cast<std::uint64_t>(-(units + 1)) + 1 : static_cast<std::uint64_t>(units);
    QString text = QString::number(magnitude / Money::Scale);
    const std::uint64_t fraction = magnitude % Money::Scale;
    if (fraction != 0) {
        // The fraction is padded to four digits before trailing zeros are chopped. A fraction of
        // 500 becomes "0500", then "05", so the amount prints as ".05" and not ".5".
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    // The sign is added only for units < 0, so zero prints "0" and never "-0".
    return units < 0 ? QLatin1Char('-') + text : text;
}

} // namespace caretide
