#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace caretide {

// Attending doctors 3 to 5 of an admission (columns AttendingDr5 to AttendingDr7): codes and full names,
// "" where a slot is empty.
struct OtherAttendingDoctors {
    std::array<QString, 3> codes;
    std::array<QString, 3> names;
};

// None when the admission has no row.
std::optional<OtherAttendingDoctors> readOtherAttendingDoctors(const QString &idNum);

// Writes the ten doctor slots of an admission, in slot order, each trimmed.
void updatePatientDoctors(const QString &idNum, const QStringList &codes);

} // namespace caretide
