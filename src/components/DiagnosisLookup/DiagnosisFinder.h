#pragma once

namespace caretide::db {
class Connection;
}

namespace caretide::DiagnosisLookup {

// The ICD search component.
class DiagnosisFinder {
public:
    void setActiveConnection(db::Connection *connection) { m_connection = connection; }

private:
    db::Connection *m_connection = nullptr;
};

} // namespace caretide::DiagnosisLookup
