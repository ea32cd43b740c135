#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace caretide::forms {

class Form;

// Where a window shown modally gets its user. In the program the window runs its own event loop until
// it is hidden or unloaded. Tests register a driver per window instead: when the window is shown, the
// driver runs in place of the loop (it types into the window's boxes and clicks its buttons, and the
// window's own code runs as it would), and the show returns when the driver does.
namespace ModalSeam {

using Driver = std::function<void(Form &)>;

// Drives every showing of the named window until cleared.
void setDriver(const QString &formName, Driver driver);
// Drives the next showing of the named window only; queued drivers run before a standing one.
void queueDriver(const QString &formName, Driver driver);
void clear();

// In test mode a modal window without a driver, or one its driver leaves open, is closed at once and
// reported in problems() instead of waiting for a user who will never come.
void setTestMode(bool on);
bool testMode();
QStringList problems();
void clearProblems();

// Runs the driver for a window being shown modally; false when the window must run its own loop.
bool drive(Form &form);

} // namespace ModalSeam
} // namespace caretide::forms
