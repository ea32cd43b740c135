#include "start/HospitalInfo.h"

#include "platform/Error.h"
#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

#include <functional>

namespace caretide {

HospitalSettings HospitalInfo;
QDateTime dtServerDate;

namespace {

// Resets what a load clears: the forty flags other than Bygeneric, the clinical-assessment rate class and
// the oxygen computation type. Company, Address1, Bygeneric, MTSServerName, PhoneNum, Clientname,
// CutoffClearanceTime and the two rates keep what the last load read.
void clearLoadedValues(HospitalSettings &s)
{
    const HospitalSettings cleared;
    HospitalSettings kept = s;
    s = cleared;
    s.Company = kept.Company;
    s.Address1 = kept.Address1;
    s.Bygeneric = kept.Bygeneric;
    s.MTSServerName = kept.MTSServerName;
    s.PhoneNum = kept.PhoneNum;
    s.Clientname = kept.Clientname;
    s.CutoffClearanceTime = kept.CutoffClearanceTime;
    s.CashStatRate = kept.CashStatRate;
    s.chargeStatRate = kept.chargeStatRate;
    s.RateForClinicalAssessment = QStringLiteral("A");
    s.PSIOxygenComputationType = 0;
}

} // namespace

namespace {

void copySettings(const db::Recordset &rs);

} // namespace

void Load_HospitalInfo()
{
    clearLoadedValues(HospitalInfo);

    db::Recordset rs;
    try {
        rs = sharedConnection().execute(QStringLiteral("Select * from PATIENT_DATA..tbHospitalInfo"));
    } catch (...) {
        return; // the settings stay as cleared; the program goes on with them
    }
    if (!rs.eof())
        copySettings(rs);
}

void Reload_HospitalInfo()
{
    const HospitalSettings before = HospitalInfo;
    db::Recordset rs;
    try {
        rs = sharedConnection().execute(QStringLiteral("Select * from PATIENT_DATA..tbHospitalInfo"));
    } catch (const Error &e) {
        throw Error(e.number(), QStringLiteral("The hospital settings could not be read.\r\n") + e.description());
    }
    if (rs.eof())
        throw Error(errors::InvalidProcedureCall, QStringLiteral("The hospital settings could not be read: the settings table is empty."));
    clearLoadedValues(HospitalInfo);
    try {
        copySettings(rs);
    } catch (...) {
        HospitalInfo = before;
        throw;
    }
}

namespace {

void copySettings(const db::Recordset &rs)
{
    HospitalSettings &s = HospitalInfo;

    // Each column on its own: one that is missing, Null or of the wrong kind leaves its value as it stood.
    const auto copy = [&rs](const char *column, const std::function<void(const QVariant &)> &assign) {
        try {
            assign(rs.value(QLatin1String(column)));
        } catch (...) {
        }
    };
    const auto flag = [&](const char *column, bool &target) { copy(column, [&](const QVariant &v) { target = CBool(v); }); };
    const auto text = [&](const char *column, QString &target) { copy(column, [&](const QVariant &v) { target = CStr(v); }); };

    text("Company", s.Company);
    text("Address1", s.Address1);
    flag("Bygeneric", s.Bygeneric);
    text("MTSServerName", s.MTSServerName);
    flag("IsNursePrint", s.IsNursePrint);
    text("PhoneNum", s.PhoneNum);
    text("Clientname", s.Clientname);
    flag("IsLBDirectCharging", s.IsLBDirectCharging);
    flag("IsXRDirectCharging", s.IsXRDirectCharging);
    flag("IsUSDirectCharging", s.IsUSDirectCharging);
    flag("IsCTDirectCharging", s.IsCTDirectCharging);
    flag("IsHSDirectCharging", s.IsHSDirectCharging);
    flag("IsShowAmount", s.IsShowAmount);
    flag("IsPrintChargeSlip", s.IsPrintChargeSlip);
    flag("IsCutoffClearance", s.IsCutoffClearance);
    copy("CutoffClearanceTime", [&](const QVariant &v) { s.CutoffClearanceTime = CDate(v); });
    flag("IsValidateRoomTransfer", s.IsValidateRoomTransfer);
    flag("IsShowBillClaimSlip", s.IsShowBillClaimSlip);
    flag("IsAllowRoomTransferWithPendingRequest", s.IsAllowRoomTransferWithPendingRequest);
    flag("IsAllowBillingCheckListEntry", s.IsAllowBillingCheckListEntry);
    flag("IsRateforClinicalAssessmentByAccomodation", s.IsRateforClinicalAssessmentByAccomodation);
    text("RateForClinicalAssessment", s.RateForClinicalAssessment);
    flag("IsAutoSavingOfDischargeOrderDateTime", s.IsAutoSavingOfDischargeOrderDateTime);
    flag("IsAllowPostReturnMedicinesInNurseStations", s.IsAllowPostReturnMedicinesInNurseStations);
    flag("ISAllowNursePostChargesIfCashBasis", s.ISAllowNursePostChargesIfCashBasis);
    flag("IsAllowSupervisorCodeForCancellationOfCharges", s.IsAllowSupervisorCodeForCancellationOfCharges);
    flag("IsAllowClinicalAssessmentWithoutValidation", s.IsAllowClinicalAssessmentWithoutValidation);
    flag("IsAllowEntryOfReasonForCancellation", s.IsAllowEntryOfReasonForCancellation);
    flag("IsAllowByPassClinicalDepartmentCashBasis", s.IsAllowByPassClinicalDepartmentCashBasis);
    copy("PSIOxygenComputationType", [&](const QVariant &v) { s.PSIOxygenComputationType = CInt(v); });
    flag("isstat", s.isstat);
    copy("CashStatRate", [&](const QVariant &v) { s.CashStatRate = CDbl(v); });
    copy("chargeStatRate", [&](const QVariant &v) { s.chargeStatRate = CDbl(v); });
    flag("AllowZeroOnHand", s.AllowZeroOnHand);
    flag("isShowLevelOfCare", s.isShowLevelOfCare);
    flag("isshowSOP", s.isshowSOP);
    flag("IsListCost", s.IsListCost);
    flag("IsCompanyPrice", s.IsCompanyPrice);
    flag("IsAllowNurseToDischarge", s.IsAllowNurseToDischarge);
    flag("IsAllowEditAmount", s.IsAllowEditAmount);
    flag("isAllowLowerUnitPrice", s.isAllowLowerUnitPrice);
    flag("AllowViewLabVerifiedResult", s.AllowViewLabVerifiedResult);
    flag("AllowToViewDischargePatients", s.AllowToViewDischargePatients);
    flag("isAllowSoundAlarmNurse", s.isAllowSoundAlarmNurse);
    flag("PHQtyBaseFrequency", s.PHQtyBaseFrequency);
    flag("isClearFinalDiag", s.isClearFinalDiag);
    flag("blnRequireRadioReason", s.blnRequireRadioReason);
    flag("AutoBillingDate", s.AutoBillingDate);
    flag("UseICDNurseDischarge", s.UseICDNurseDischarge);
    flag("RequireNurseMedicalFee", s.RequireNurseMedicalFee);
    flag("TakeHomeMeds", s.TakeHomeMeds);
}

} // namespace

void Get_ServerDate()
{
    const db::Recordset rs = sharedConnection().execute(QStringLiteral("select GETDATE() AS Tdate"));
    dtServerDate = CDate(rs.value(QStringLiteral("Tdate")));
}

void resetHospitalInfo()
{
    HospitalInfo = HospitalSettings();
    dtServerDate = QDateTime();
}

namespace {
const ProgramStateReset hospitalInfoReset(resetHospitalInfo);
} // namespace

} // namespace caretide
