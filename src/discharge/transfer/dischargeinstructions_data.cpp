/*
 * Reads and writes the discharge instructions sheet, the home care plan and the station's
 * home-care-plan templates on the shared connection. Both saves go through writeOverLoaded: each
 * passes what the window loaded, a lambda that reads the stored row again and a lambda that runs
 * the write, and returns whether the write happened. The sheet compares its four texts and its
 * number; the plan compares every field except the template title. The template queries share one
 * column list, so the list, the search and the locked read return rows in the same shape.
 */
#include "discharge/transfer/dischargeinstructions_data.h"

#include "common/WriteOverLoaded.h"
#include "discharge/transfer/dischargemenu_data.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

namespace {

QDateTime dateOf(const QVariant &value)
{
    // A value that dateOrNull gives as Null becomes an invalid QDateTime, which saveHomeCarePlan's
    // date lambda turns back into Null.
    const QVariant date = dateOrNull(value);
    return date.isNull() ? QDateTime() : date.toDateTime();
}

// The text as a pattern of LIKE that matches it literally: its wildcard characters are escaped with "\".
QString literalPattern(const QString &text)
{
    QString pattern;
    pattern.reserve(text.size());
    for (QChar c : text) {
        // The escape character is escaped too, since the search names "\" in ESCAPE: "50%_a\b"
        // becomes "50\%\_a\\b".
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            pattern += u'\\';
        pattern += c;
    }
    return pattern;
}

} // namespace

db::Recordset dischargeInstructionsList(const QString &stationId)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet"), {stationId});
}

std::optional<DischargeSheet> storedDischargeSheet(const QString &idNum)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_DischargeInstructions_MedicationsSheet"), {idNum});
    // No row means the admission is unknown; only the first row is read.
    if (rs.eof())
        return std::nullopt;
    const auto text = [&rs](const char *field) { return textOf(rs.value(QLatin1String(field))); };
    DischargeSheet sheet;
    sheet.civilStatus = text("CivilStatus");
    sheet.sex = text("Sex");
    sheet.age = text("Age");
    sheet.physician = text("physician");
    sheet.finalDiagnosis = text("FinalDiagnosis");
    sheet.instructions = text("Instructions");
    sheet.medications = text("Medications");
    sheet.checkUpTo = text("CheckUpTo");
    sheet.checkUpInOn = text("CheckUpInOn");
    // The number is read as an integer, unlike the texts.
    sheet.transNum = rs.value(QStringLiteral("TransNum")).toInt();
    return sheet;
}

bool saveDischargeSheet(const DischargeSheetSave &sheet, const StoredSheetTexts &loaded)
{
    // Re-reads the stored sheet inside the save; when none is stored, the result stays all empty
    // with number 0, equal to what the window loads before a first save, so a first save still
    // goes through.
    const auto stored = [&] {
        StoredSheetTexts now;
        if (const std::optional<DischargeSheet> s = storedDischargeSheet(sheet.idNum))
            now = {s->instructions, s->medications, s->checkUpTo, s->checkUpInOn, s->transNum};
        return now;
    };
    // Not the open chart's, and written for a patient discharged today as for one about to leave.
    const AdmissionToWrite admission = AdmissionToWrite::pickedFromList(sheet.idNum).evenIfDischarged();
    // The update runs only when the re-read matches loaded; .written is false when it did not.
    return writeOverLoaded(admission, loaded, stored, [&] {
               sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet"),
                                       {sheet.idNum, sheet.instructions, sheet.medications, sheet.userId, sheet.userId, sheet.checkUpTo,
                                        sheet.checkUpInOn, sheet.changed ? QStringLiteral("True") : QStringLiteral("False"),
                                        sheet.transNum});
           })
        .written;
}

std::optional<HomeCarePlan> storedHomeCarePlan(const QString &idNum)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("Station..NurseHomeCarePlan_Retrieve"), {idNum});
    if (rs.eof())
        return std::nullopt;
    const auto text = [&rs](const char *field) { return textOf(rs.value(QLatin1String(field))); };
    HomeCarePlan plan;
    plan.activityLevel = text("Activitylevel");
    plan.dietInstruction = text("dietinstruction");
    plan.consideration = text("consideration");
    plan.whatToObserve = text("whattoobserve");
    plan.treatment = text("treatment");
    plan.receivedBy = text("receivedby");
    plan.guardianName = text("guardianname");
    plan.dischargeNurse = text("dischargenurse");
    plan.docDate = dateOf(rs.value(QStringLiteral("docdate")));
    plan.receivedDate = dateOf(rs.value(QStringLiteral("receiveddate")));
    plan.descriptionId = text("descriptionid");
    plan.description = text("Description");
    return plan;
}

bool saveHomeCarePlan(const HomeCarePlanSave &plan, const std::optional<HomeCarePlan> &loaded)
{
    // The template's title is the template window's to change; the plan is what this window wrote.
    const auto planOnly = [](std::optional<HomeCarePlan> stored) {
        if (stored)
            stored->description.clear();
        return stored;
    };
    // An invalid date is sent as Null, matching how storedHomeCarePlan reads a Null date back.
    const auto date = [](const QDateTime &moment) { return moment.isValid() ? QVariant(moment) : QVariant(); };
    // The sheet's, not the open chart's, and as the sheet written also after the discharge.
    const AdmissionToWrite admission = AdmissionToWrite::pickedFromList(plan.idNum).evenIfDischarged();
    return writeOverLoaded(admission, planOnly(loaded), [&] { return planOnly(storedHomeCarePlan(Trim(plan.idNum))); }, [&] {
               sharedConnection().call(
                   QStringLiteral("Station..Save_Nurse_HomeCarePlan"),
                   {plan.idNum, plan.patientName, plan.age, plan.orderDate.isValid() ? QVariant(QDateTime(plan.orderDate, QTime(0, 0))) : QVariant(),
                    plan.activityLevel, plan.dietInstruction, plan.treatment, plan.whatToObserve, plan.consideration, plan.descriptionId,
                    plan.checkUpWith, date(plan.docDate), plan.receivedBy, date(plan.receivedDate), plan.guardianName, plan.dischargeNurse,
                    plan.userId});
           })
        .written;
}

db::Recordset homeCareTemplates(const QString &stationId)
{
    return sharedConnection().execute(
        QStringLiteral("Select Code,Description,Case when Status = 1 then 'ACTIVE' else 'INACTIVE' end as Status,ActivityLevel,"
                       "DietInstruction,Treatment,WhatToObserve,Consideration From Station..tbHCPInterpretation Where StationID = ?"),
        {stationId});
}

void saveHomeCareTemplate(const HomeCareTemplateSave &entry)
{
    sharedConnection().call(QStringLiteral("Station..BuildHCP"),
                            {entry.activityLevel, entry.dietInstruction, entry.treatment, entry.whatToObserve, entry.consideration, entry.title,
                             entry.active ? 1 : 0, entry.userId, entry.code, entry.stationId});
}

QStringList lockedHomeCareTemplate(const QString &stationId, const QString &code)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("Select Code,Description,Case when Status = 1 then 'ACTIVE' else 'INACTIVE' end as Status,ActivityLevel,"
                       "DietInstruction,Treatment,WhatToObserve,Consideration From Station..tbHCPInterpretation WITH (UPDLOCK, HOLDLOCK) "
                       "Where StationID = ? and Code = ?"),
        {stationId, code});
    QStringList texts;
    // Stops at once when there is no row, leaving the list empty; otherwise it holds the first
    // row's fields in column order.
    for (int field = 0; !rs.eof() && field < rs.fieldCount(); ++field)
        texts << textOf(rs.value(field));
    return texts;
}

db::Recordset searchHomeCareTemplates(const QString &stationId, const QString &titleStart)
{
    return sharedConnection().execute(
        QStringLiteral("Select Code,Description,Case when Status = 1 then 'ACTIVE' else 'INACTIVE' end as Status,ActivityLevel,"
                       "DietInstruction,Treatment,WhatToObserve,Consideration From Station..tbHCPInterpretation "
                       "Where StationID = ? and Description like ? + '%' ESCAPE '\\' and Status = 1"),
        {stationId, literalPattern(titleStart)});
}

} // namespace caretide
