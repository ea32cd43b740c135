/*
 * Shared set-up for the discharge order's grid tests. ScriptedPopups takes over popup menus for as
 * long as it lives. OrderGridsTest builds on the main-window fixture with the coded final
 * diagnosis switched on, the term dialog and stroke filter the grids call, and row builders for
 * orders and diagnoses. Tests open frmHBPS for admission 260004 through openOrder and read stored
 * rows back as text through rows.
 */
#pragma once

#include "../../mainwindow/MainWindowFixture.h"

#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "discharge/order/frmHBPS.h"
#include "hospitaldb/demo/DischargeOrderRows.h"
#include "hospitaldb/demo/FinalDiagnosisRows.h"
#include "platform/forms/PopupMenu.h"

#include <deque>

namespace caretide::test {

// Answers popup menus from a script (a caption to choose, or none to dismiss) and records the captions
// each menu offered.
class ScriptedPopups : public forms::PopupMenuHandler {
public:
    // The constructor registers this object and the destructor clears the handler, so only one
    // instance should be alive at a time; a second would take over, and destroying either would
    // leave no handler.
    ScriptedPopups() { forms::setPopupMenuHandler(this); }
    ~ScriptedPopups() override { forms::setPopupMenuHandler(nullptr); }

    void choose(const QString &caption) { m_answers.push_back(caption); }
    int popupMenu(const QStringList &captions) override
    {
        offered.push_back(captions);
        // Each call uses up one scripted answer whether it matches or not; an empty script or an
        // answer not among the captions makes indexOf give -1, which stands for a dismissed menu.
        const QString answer = m_answers.empty() ? QString() : m_answers.front();
        if (!m_answers.empty())
            m_answers.pop_front();
        return static_cast<int>(captions.indexOf(answer));
    }

    std::vector<QStringList> offered;

private:
    std::deque<QString> m_answers;
};

// The discharge order of 260004 (nurse 1001 at MED2) with the coded final diagnosis in use and the
// components its grids call.
class OrderGridsTest : public MainWindowTest {
protected:
    static inline const QString Admission = QStringLiteral("260004");

    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Load_HospitalInfo has to follow the update so the program's loaded settings include the
        // coded final diagnosis.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET UseICDNurseDischarge = 1"));
        Load_HospitalInfo();
        objTermDialog = std::make_unique<TermFind::TermDialog>();
        objTermDialog->setConnection(&sharedConnection());
        objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>();
    }

    hospitaldb::DischargeOrderBuilder orders() { return hospitaldb::DischargeOrderBuilder(db.connection()); }
    hospitaldb::FinalDiagnosisBuilder diagnoses() { return hospitaldb::FinalDiagnosisBuilder(db.connection()); }

    void posted(const char *rvs, const char *description)
    {
        orders().postedProcedure({Admission, QLatin1String(rvs), QLatin1String(description), QDateTime(QDate(2026, 1, 9), QTime(9, 0))});
    }

    frmHBPS &openOrder()
    {
        if (!main.isLoaded())
            openChart(Admission);
        // Clearing here leaves in messages only what the order's own load shows.
        messages.clear();
        frmHBPS &order = frmHBPS::instance();
        order.Load();
        return order;
    }

    // The admission's rows of a statement, a line each, cells joined by "|".
    std::string rows(const char *sql)
    {
        QStringList out;
        // Admission is bound as the only parameter, so each statement needs exactly one
        // placeholder; Null cells read as <null> so they can be told apart from empty text.
        const db::Recordset rs = db.connection().execute(QLatin1String(sql), {Admission});
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList cells;
            for (int f = 0; f < rs.fieldCount(); ++f)
                cells << (rs.at(r, f).isNull() ? QStringLiteral("<null>") : rs.at(r, f).toString());
            out << cells.join(u'|');
        }
        return out.join(u'\n').toStdString();
    }

    ScriptedPopups popups;
};

} // namespace caretide::test
