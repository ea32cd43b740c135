#pragma once

#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::DiagnosisLookup {

// The ICD code chosen by the last search, and how the search shows its list.
struct ICDRecord {
    // True marks, in the list, the codes PhilHealth pays a case rate for.
    bool isphilhealth = false;
    // The code chosen or confirmed by the last search that answered True.
    QString ICDCode;
};

// The ICD search component: finds an ICD-10 code of the hospital's catalogue by its code, or lets the
// user pick one from a list that narrows as she types letters of the code or the description.
class DiagnosisFinder {
public:
    ICDRecord clsICD;

    void setActiveConnection(db::Connection *connection) { m_connection = connection; }

    // A text (trimmed) that is a code of the catalogue is confirmed at once; any other text opens the list
    // with it as the filter. True when a code was confirmed or chosen: clsICD.ICDCode then holds it.
    // False when the user gave up; ICDCode keeps what it held. Only the "Diagnosis" catalogue exists;
    // another kind raises.
    bool ValidateICDCode(const QString &text = QString(), const QString &kind = QStringLiteral("Diagnosis"));

private:
    db::Connection *m_connection = nullptr;
};

} // namespace caretide::DiagnosisLookup
