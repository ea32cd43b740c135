#pragma once

#include "platform/Error.h"

namespace caretide::reports {

// A failure of the report engine: a template that is missing or malformed, a value a parameter can't
// take, data that doesn't fit the template, or an export that could not be written. The description
// names the template file and, where there is one, the line.
class ReportError : public Error {
public:
    using Error::Error;
};

namespace reporterrors {
constexpr long TemplateNotFound = 20500;
constexpr long TemplateInvalid = 20501;
constexpr long ValueRefused = 20502;
constexpr long DataMismatch = 20503;
constexpr long NoSuchSubreport = 20504;
constexpr long ExportFailed = 20505;
constexpr long PrintFailed = 20506;
} // namespace reporterrors

} // namespace caretide::reports
