#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace caretide::db {
class Recordset;
}

namespace caretide {

// The statements of the discharge instructions and medication sheet, the home care plan and the search of
// the station's home-care-plan templates. Each runs on the shared connection with its values bound;
// failures reach the caller.

// The station's patients for discharge or discharged today, one row each, in the order to show them:
// admission number, hospital number, name, discharge date and time (Null while still confined), when the
// sheet was last saved, admission date and time, room, station.
db::Recordset dischargeInstructionsList(const QString &stationId);

// The sheet of an admission as stored, with the patient's particulars; a Null column reads as "".
struct DischargeSheet {
    QString civilStatus;
    QString sex;
    QString age;
    QString physician;
    QString finalDiagnosis; // the final diagnosis, else the admitting diagnosis
    QString instructions;
    QString medications;
    QString checkUpTo;
    QString checkUpInOn;
    int transNum = 0; // 0 while no sheet is stored
};
// Nothing when the admission is unknown.
std::optional<DischargeSheet> storedDischargeSheet(const QString &idNum);

// What a save of the sheet depends on: the stored texts and number as the window loaded them (all empty
// and 0 when nothing was stored).
struct StoredSheetTexts {
    QString instructions;
    QString medications;
    QString checkUpTo;
    QString checkUpInOn;
    int transNum = 0;
    bool operator==(const StoredSheetTexts &) const = default;
};

struct DischargeSheetSave {
    QString idNum;
    QString instructions;
    QString medications;
    QString userId;
    QString checkUpTo;
    QString checkUpInOn;
    bool changed = false; // whether any of the four texts differs from the stored one
    int transNum = 0;     // the stored sheet's number; 0 for a first save
};
// Saves the sheet in one transaction that first finds the stored sheet as the window loaded it, under the
// admission's lock (which every station's save takes). False, with nothing saved, when another station
// saved the sheet meanwhile. Not a write for the open chart: the sheet's admission is a discharged one the
// window picked from its own list, so it is taken as the sheet names it.
bool saveDischargeSheet(const DischargeSheetSave &sheet, const StoredSheetTexts &loaded);

// The stored home care plan of an admission; Null texts read as "" and Null dates as invalid.
struct HomeCarePlan {
    QString activityLevel;
    QString dietInstruction;
    QString consideration;
    QString whatToObserve;
    QString treatment;
    QString receivedBy;
    QString guardianName;
    QString dischargeNurse;
    QDateTime docDate;
    QDateTime receivedDate;
    QString descriptionId;
    QString description; // the title of the template it was made from
    bool operator==(const HomeCarePlan &) const = default;
};
std::optional<HomeCarePlan> storedHomeCarePlan(const QString &idNum);

struct HomeCarePlanSave {
    QString idNum;
    QString patientName;
    QString age;
    QDate orderDate;
    QString activityLevel;
    QString dietInstruction;
    QString treatment;
    QString whatToObserve;
    QString consideration;
    QString descriptionId;
    QString checkUpWith;
    QDateTime docDate;
    QString receivedBy;
    QDateTime receivedDate;
    QString guardianName;
    QString dischargeNurse;
    QString userId;
};
// Saves the plan like the sheet, for the sheet's admission: only while the stored plan is as the window
// loaded it (nothing when none was stored); false, with nothing saved, when another station saved it
// meanwhile.
bool saveHomeCarePlan(const HomeCarePlanSave &plan, const std::optional<HomeCarePlan> &loaded);

// The station's active templates whose title begins with the text; "%", "_" and "[" in it are plain
// characters. Columns: Code, Description, Status ("ACTIVE"), ActivityLevel, DietInstruction, Treatment,
// WhatToObserve, Consideration.
db::Recordset searchHomeCareTemplates(const QString &stationId, const QString &titleStart);

// Every template of the station, in use or not, in the search's columns (Status "ACTIVE" or "INACTIVE").
db::Recordset homeCareTemplates(const QString &stationId);

// A template as the template window saves it; the texts go as typed.
struct HomeCareTemplateSave {
    QString activityLevel;
    QString dietInstruction;
    QString treatment;
    QString whatToObserve;
    QString consideration;
    QString title;
    bool active = true;
    QString userId;
    QString code; // empty for a new template
    QString stationId;
};
void saveHomeCareTemplate(const HomeCareTemplateSave &entry);
// The station's template of that code in the columns of the list above, each as text, read inside a
// save's transaction under an update lock held to its commit; empty when there is no such template.
QStringList lockedHomeCareTemplate(const QString &stationId, const QString &code);

} // namespace caretide
