#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace caretide {

class ChartToWrite;

// The attending doctors of an admission beyond the first two: doctors 3 to 5 (columns AttendingDr5 to
// AttendingDr7), then doctors 6 to 8 (AttendingDr8 to AttendingDr10), codes and full names, "" where a slot
// is empty.
struct OtherAttendingDoctors {
    static constexpr int Count = 6;
    std::array<QString, Count> codes;
    std::array<QString, Count> names;
};

// None when the admission has no row.
std::optional<OtherAttendingDoctors> readOtherAttendingDoctors(const QString &idNum);

// Writes the ten doctor slots of an admission, in slot order, each trimmed.
void updatePatientDoctors(const ChartToWrite &chart, const QStringList &codes);

} // namespace caretide
