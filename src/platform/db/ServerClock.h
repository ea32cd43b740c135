#pragma once

#include <QDateTime>

namespace caretide::db {

// The embedded database's GETDATE(). On a hospital's server the clock is the server's own; here it is
// this machine's, and tests may fix it or move it forward.
namespace ServerClock {
QDateTime now();
void setFixed(const QDateTime &moment); // every call answers this moment until advanced or reset
void advance(qint64 milliseconds);
void reset(); // back to the machine's clock

// While it lives, the clock stands at `moment`; then it is back to what it was before.
class FixedScope {
public:
    explicit FixedScope(const QDateTime &moment);
    ~FixedScope();
    FixedScope(const FixedScope &) = delete;
    FixedScope &operator=(const FixedScope &) = delete;

private:
    QDateTime m_before; // invalid when the clock was the machine's
};
} // namespace ServerClock

} // namespace caretide::db
