#pragma once

#include "components/TermFind/SearchList.h"

#include <QString>
#include <QVariantList>

namespace caretide::db {
class Connection;
}
namespace caretide::controls {
class TextBox;
}

namespace caretide {

// Where a drug list counts its stock: the rows of INVENTORY..tbInvStock S that the condition keeps.
struct StockPlace {
    QString condition; // on S.LocationID, with a ? for each value
    QVariantList values;
    QString name; // "Central Supply", "Pharmacy"
};

// The rows a drug pick list shows, over one place's stock.
class DrugList : public TermFind::SearchList {
public:
    DrugList(db::Connection &connection, StockPlace place) : m_connection(connection), m_place(std::move(place)) {}

protected:
    db::Connection &m_connection;
    StockPlace m_place;
};

// What the two drug pick lists (MedBrowse.BrandRoll by brand name, CompoundBrowse.CompoundRoll by generic
// name) have in common: their connection, where their stock is counted, and their list window (the
// code search's, narrowing as the nurse types).
class DrugRoll {
public:
    virtual ~DrugRoll() = default;

    // Connects the list; False (the chain of start-up connections stops) when the string names another
    // database than the program's, or the item tables can't be read there.
    bool InitConnection(const QString &connectionString);
    // The same on a connection at hand (a test's or a benchmark's own).
    bool InitConnection(db::Connection &connection);
    bool isConnected() const { return m_connection != nullptr; }

    // Shows the modal pick list, seeded with text (trimmed) and narrowing as the nurse types: the active
    // items carried at the location (trimmed; without one, at the pharmacy locations: every location that
    // is not central supply), each with its stock on hand there and its in-patient price. Arrows move,
    // Enter or a double-click chooses, Esc gives up. Returns the chosen row's code, which Drug.SearchDrug
    // accepts with the same location (and, on the generic list's own rows, Drug.Generic.Search); "" when
    // nothing was chosen. Every caller passes False as the second argument: the lists have one way of
    // showing, so it changes nothing.
    virtual QString ShowList(const QString &text, bool flag, const QString &locationID = QString()) = 0;
    // The same, seeded with what the entry box holds.
    QString ShowList(const controls::TextBox *box, bool flag, const QString &locationID = QString());

    // Set False at start-up, as the hospital's start-up always did; the location given to ShowList
    // decides what is listed.
    bool DrugsORCSR = false;

protected:
    // The stock of the location (trimmed), or of the pharmacy locations when it is "".
    StockPlace stockPlace(const QString &locationID) const;

    // The connection InitConnection gave, else the program's shared one: the brand list is used without
    // a connection call of its own when the hospital lists its medicines by brand name.
    db::Connection &connection() const;

    // Shows the list window over list, returns the chosen code or "".
    static QString show(const TermFind::SearchList &list, const QString &text);

private:
    db::Connection *m_connection = nullptr;
};

} // namespace caretide
