#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// One dose given at a station, on a medicine line.
struct AdministeredDoseRow {
    int line = 0;            // the medicine line's RequestNum
    QString idNum;
    QString itemId;
    QString issue;           // the request (or charge slip) of the issue it came from
    double quantity = 1;
    QDateTime given;
    QString nurse;           // who gave it and entered it
    QDateTime entered;
};

// Writes the station's records of the medicines given: the medicine lines made from the stock card
// (through the station's own procedure, as opening the window does), their corrections, and the doses.
// The demo generator fills them; tests add the few a case needs.
class AdministeredMedsBuilder {
public:
    explicit AdministeredMedsBuilder(db::Connection &connection) : m_connection(connection) {}

    // Makes the admission's medicine lines from what the pharmacy issued to it.
    void makeLines(const QString &idNum);
    // The line of a medicine of the admission; 0 when it has none.
    int lineOf(const QString &idNum, const QString &itemId);
    void correctLine(int line, double fromPatient, const std::optional<QDateTime> &ordered, const QString &nurse);
    void dose(const AdministeredDoseRow &row);
    // The quantity declared unused or going home on the line's stock-card line.
    void declareUnused(int line, double quantity);

private:
    db::Connection &m_connection;
};

} // namespace caretide::hospitaldb
