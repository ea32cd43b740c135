#pragma once

#include "platform/Error.h"

namespace caretide::db {

// A failure reported by the database: the backend's own description and number.
class DbError : public Error {
public:
    using Error::Error;
};

// Numbers the layer itself raises, chosen to match what the hospital's server and its client library report.
namespace dberrors {
constexpr long ItemNotFound = 3265;      // no field of that name or ordinal
constexpr long NoCurrentRecord = 3021;   // EOF or BOF
constexpr long ProcedureNotFound = 2812; // no stored procedure of that name
constexpr long CannotOpen = 3709;        // the connection can't be used
} // namespace dberrors

} // namespace caretide::db
