/*
 * Keeps the drivers that tests register for windows shown modally, and runs one in place of the
 * window's own loop. drive() takes a window's next queued driver first and uses it once; otherwise
 * it uses that window's standing driver on every showing. With no driver, it returns false outside
 * test mode, so the window runs its own loop. In test mode it records a problem and closes the
 * window. A window its driver leaves loaded, visible and modal is also recorded and hidden.
 */
#include "platform/forms/ModalSeam.h"

#include "platform/forms/Form.h"

#include <QHash>
#include <deque>

namespace caretide::forms::ModalSeam {

namespace {

// clear() empties only standing and queued; the problems list stays until clearProblems().
struct State {
    QHash<QString, Driver> standing;
    QHash<QString, std::deque<Driver>> queued;
    QStringList problems;
    bool testMode = false;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

void setDriver(const QString &formName, Driver driver)
{
    state().standing.insert(formName, std::move(driver));
}

void queueDriver(const QString &formName, Driver driver)
{
    state().queued[formName].push_back(std::move(driver));
}

void clear()
{
    state().standing.clear();
    state().queued.clear();
}

void setTestMode(bool on)
{
    state().testMode = on;
}

bool testMode()
{
    return state().testMode;
}

QStringList problems()
{
    return state().problems;
}

void clearProblems()
{
    state().problems.clear();
}

bool drive(Form &form)
{
    State &s = state();
    Driver driver;
    auto queued = s.queued.find(form.name());
    // A deque left empty by earlier showings falls through to the standing driver.
    if (queued != s.queued.end() && !queued->empty()) {
        driver = std::move(queued->front());
        queued->pop_front();
    } else if (auto standing = s.standing.find(form.name()); standing != s.standing.end()) {
        // Copied, not moved, so the standing driver stays for the next showing.
        driver = *standing;
    }
    if (!driver) {
        if (!s.testMode)
            return false;
        s.problems << QStringLiteral("%1 was shown modally with no driver").arg(form.name());
        // Form_QueryUnload or Form_Unload may cancel the unload; hiding the window then still ends
        // the modal showing.
        if (!form.Unload())
            form.Hide();
        return true;
    }
    driver(form);
    if (form.isLoaded() && form.Visible() && form.isShownModally()) {
        s.problems << QStringLiteral("the driver of %1 left it open").arg(form.name());
        form.Hide();
    }
    return true;
}

} // namespace caretide::forms::ModalSeam
