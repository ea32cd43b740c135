#pragma once

#include <QString>
#include <memory>

namespace caretide {

namespace db {
class Connection;
}
namespace WardLogon {
class SignOn;
}

// The sign-on object; its connection is the one every statement of the program uses.
extern std::unique_ptr<WardLogon::SignOn> objSignOn;

// The shared connection (objSignOn.SQLConnection); raises when nobody has signed on.
db::Connection &sharedConnection();

// True once the sign-on has opened the connection.
extern bool blnConnected;

// The station being worked and its name, fixed at start-up or in the station picker.
extern QString strStationID;
extern QString strStationName;

} // namespace caretide
