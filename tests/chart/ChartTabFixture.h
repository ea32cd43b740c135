#pragma once

#include "mainwindow/MainWindowFixture.h"
#include "platform/compat/Convert.h"
#include "platform/db/ServerClock.h"
#include "start/ReportOutput.h"
#include "start/frmTransaction_UserValidation.h"

namespace caretide::test {

// The main window with a chart open on one of the chart tabs, on a server clock fixed at 01/10/2026
// 10:00 AM. Admission 260002 (Reyes, Maria Lopez, room 201 at MED2, admitted 01/07/2026 02:30 PM) has
// no reading or note of its own.
class ChartTabTest : public MainWindowTest {
protected:
    static inline const QDateTime Now{QDate(2026, 1, 10), QTime(10, 0)};

    void SetUp() override
    {
        MainWindowTest::SetUp();
        db::ServerClock::setFixed(Now);
        Get_ServerDate();
    }

    // Opens the chart and selects the tab, with the window shown and active, as the nurse has it.
    void openOnTab(const QString &idNum, int tab)
    {
        openChart(idNum);
        main.window()->show();
        activate(main);
        main.tabSSTab1->setTab(tab);
        pumpEvents();
        messages.clear();
    }

    // The next validation dialog accepts this user, or is left with Esc.
    void validates(const QString &user)
    {
        drivers.once(frmTransaction_UserValidation::instance().name(), [this, user](forms::Form &f) { signInAs(f, user); });
    }
    void validationLeft()
    {
        drivers.once(frmTransaction_UserValidation::instance().name(),
                     [](forms::Form &f) { pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape); });
    }

    QString scalar(const QString &sql, const QVariantList &params = {})
    {
        const db::Recordset rs = db.connection().execute(sql, params);
        return rs.eof() ? QStringLiteral("<no row>") : textOf(rs.value(0));
    }

    // Makes every write to the table fail, as a full disk or a lost table would.
    void failWritesTo(const QString &database, const QString &table)
    {
        db.connection().execute(QStringLiteral("CREATE TRIGGER %1.failInsert BEFORE INSERT ON %2 BEGIN "
                                               "SELECT RAISE(ABORT, 'The table is out of order.'); END")
                                    .arg(database, table));
    }

    QString focusedName() const
    {
        QWidget *w = focusedControl();
        while (w && w->objectName().isEmpty())
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    }
};

} // namespace caretide::test
