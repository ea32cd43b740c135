#pragma once

#include <QString>
#include <optional>

namespace caretide {

class ChartToWrite;

// The statements of the chart menu's two entry windows, diet posting and the missing admission data,
// on the shared connection with their values bound. Failures reach the caller, which runs the writes
// inside its own transaction.

struct CurrentDiet {
    QString dietId;  // "" for a Null
    QString remarks; // "" for a Null
    QString name;    // the diet's name in the catalogue, "" when it has none
    // The diet as posted: the catalogue's name is not the admission's.
    bool operator==(const CurrentDiet &other) const { return dietId == other.dietId && remarks == other.remarks; }
};
// The admission's diet and its remarks; nothing when the admission has no row of further data.
std::optional<CurrentDiet> currentDiet(const QString &idNum);

// One diet posting, as the dietary department receives it.
struct DietPosting {
    QString dietCode;
    QString posted;    // the server clock, "mm/dd/yyyy hh:mm:ss AM/PM"
    QString remarks;
    QString user;      // the validated user's full name
    bool extraMeal = false;
};
void appendDiet(const ChartToWrite &chart, const DietPosting &posting);

// Writes the admission's diet, admitting diagnosis and chief complaint, each as given.
void updatePatientHistory(const ChartToWrite &chart, const QString &dietCode, const QString &admittingDiagnosis,
                          const QString &chiefComplaint);

} // namespace caretide
