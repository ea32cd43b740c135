#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QString>
#include <array>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Writes the nursing profile's rows: a patient's allergies, an admission's nursing profile, and the brief
// history and physical examination of an admission's history. The demo generator fills them; tests add
// the few a case needs. Empty texts are stored as NULL.
struct NurseProfileRow {
    QString hospNum;
    QString idNum;
    std::array<QString, 4> pastHistory;
    std::array<QString, 4> familyHistory;
    std::array<QString, 3> socialHistory;
    QString briefHistory;
    QString skin, headNeck, thorax, abdomen, extremeties, lympNodes, genitalia, rectal, neurological;
    QString familyOthers;
    QString otherPE;
    QString user = QStringLiteral("1001");
};

class ProfileBuilder {
public:
    explicit ProfileBuilder(db::Connection &connection) : m_connection(connection) {}

    void allergies(const QString &hospNum, const std::array<QString, 12> &slots, const QString &others);
    void nurseProfile(const NurseProfileRow &row);
    // The admission must have its history row already.
    void historyNotes(const QString &idNum, const QString &briefHistory, const QString &physicalExamination);

private:
    db::Connection &m_connection;
};

// The demo hospital's profiles: allergies of many of the confined patients, a nursing profile for most
// confined admissions with the brief history and examination in their histories, and the medicines and
// radiology readings of the confined patients' earlier confinements, for their clinical summaries.
// Runs once the admissions and their histories are in place; the test hospital gets none.
void generateProfiles(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
