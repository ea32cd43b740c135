#pragma once

namespace caretide::db {
class Connection;
}

namespace caretide::AssayScope {

// The laboratory result viewer.
class AssayWindow {
public:
    void setSQLConnection(db::Connection *connection) { m_connection = connection; }

private:
    db::Connection *m_connection = nullptr;
};

} // namespace caretide::AssayScope
