#pragma once

#include <QDateTime>
#include <QString>

namespace caretide {

// The hospital settings: the one row of PATIENT_DATA..tbHospitalInfo, one value per column and named as
// the column. Load_HospitalInfo is their only writer.
struct HospitalSettings {
    QString Company;
    QString Address1;
    bool Bygeneric = false;
    QString MTSServerName;
    bool IsNursePrint = false;
    QString PhoneNum;
    QString Clientname;
    bool IsLBDirectCharging = false;
    bool IsXRDirectCharging = false;
    bool IsUSDirectCharging = false;
    bool IsCTDirectCharging = false;
    bool IsHSDirectCharging = false;
    bool IsShowAmount = false;
    bool IsPrintChargeSlip = false;
    bool IsCutoffClearance = false;
    QDateTime CutoffClearanceTime;
    bool IsValidateRoomTransfer = false;
    bool IsShowBillClaimSlip = false;
    bool IsAllowRoomTransferWithPendingRequest = false;
    bool IsAllowBillingCheckListEntry = false;
    bool IsRateforClinicalAssessmentByAccomodation = false;
    QString RateForClinicalAssessment;
    bool IsAutoSavingOfDischargeOrderDateTime = false;
    bool IsAllowPostReturnMedicinesInNurseStations = false;
    bool ISAllowNursePostChargesIfCashBasis = false;
    bool IsAllowSupervisorCodeForCancellationOfCharges = false;
    bool IsAllowClinicalAssessmentWithoutValidation = false;
    bool IsAllowEntryOfReasonForCancellation = false;
    bool IsAllowByPassClinicalDepartmentCashBasis = false;
    short PSIOxygenComputationType = 0;
    bool isstat = false;
    double CashStatRate = 0;
    double chargeStatRate = 0;
    bool AllowZeroOnHand = false;
    bool isShowLevelOfCare = false;
    bool isshowSOP = false;
    bool IsListCost = false;
    bool IsCompanyPrice = false;
    bool IsAllowNurseToDischarge = false;
    bool IsAllowEditAmount = false;
    bool isAllowLowerUnitPrice = false;
    bool AllowViewLabVerifiedResult = false;
    bool AllowToViewDischargePatients = false;
    bool isAllowSoundAlarmNurse = false;
    bool PHQtyBaseFrequency = false;
    bool isClearFinalDiag = false;
    bool blnRequireRadioReason = false;
    bool AutoBillingDate = false;
    bool UseICDNurseDischarge = false;
    bool RequireNurseMedicalFee = false;
    bool TakeHomeMeds = false;
};

// The settings as last loaded; every window reads them here.
extern HospitalSettings HospitalInfo;

// The database server's clock as last read by Get_ServerDate.
extern QDateTime dtServerDate;

// Clears the settings that a load always resets, then copies the first row of the settings table.
// It never fails: a missing row, column or value, or a failing statement, leaves the cleared value (or,
// for the nine values that a load never clears, the previous one) and goes on.
void Load_HospitalInfo();

// The same for the entry windows' pricing decisions, which must not be taken on cleared switches: a
// settings table that can't be read, or has no row, raises the error and leaves the settings as they were.
void Reload_HospitalInfo();

// Reads the server's clock into dtServerDate. Failures reach the caller.
void Get_ServerDate();

// Back to the state at program start (tests).
void resetHospitalInfo();

} // namespace caretide
