#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QString>
#include <QVariant>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// The examination lists of the request tab and of the department pick lists (STATION), and the
// laboratory profiles. The demo generator derives the lists from the departments' priced catalogues
// (BUILD_FILE) and adds examinations with codes of one to six characters; tests write the rows a case
// needs. A QVariant argument may be null (NULL).
enum class ExamList { Laboratory, Xray, Ultrasound, Rehabilitation, CT, Pulmonary, Audiometry, HeartStation, Nuclear, Neurology };

// A department's priced catalogue (BUILD_FILE) with its code and name columns: the examinations' of
// "LB", "XR", ..., "NE" (pulmonary as "PA" or its revenue code "RTS"), else the other revenues (MRI, the
// Centre for Women, the ear and eye care centers, ...).
struct PricedCatalogue {
    QString table, code, name;
};
PricedCatalogue pricedCatalogueOf(const QString &department);

class ExamCatalogueBuilder {
public:
    explicit ExamCatalogueBuilder(db::Connection &connection) : m_connection(connection) {}

    // The STATION table a list is read from ("STATION..LaboratoryExams", ...).
    static QString tableOf(ExamList list);

    // One examination of a list; common only counts in the laboratory, x-ray and ultrasound lists, the
    // section only in the laboratory's.
    void item(ExamList list, const QVariant &code, const QVariant &description, const QVariant &status = QStringLiteral("A"),
              const QVariant &common = QStringLiteral("Y"), const QVariant &section = QVariant());
    void otherDepartment(const QVariant &itemName, const QVariant &revenueId);
    void profileMember(const QString &profileId, const QString &examId, int order);
    // Empties a list, or the other-departments list, so that a test starts from its own rows.
    void clear(ExamList list);
    void clearOtherDepartments();

private:
    db::Connection &m_connection;
};

// The lists, the other departments, the profiles and the examinations with short and long codes; runs
// after the departments' catalogues are in place.
void generateExamCatalogues(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
