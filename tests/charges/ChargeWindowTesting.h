#pragma once

#include "charges/frmCharge.h"
#include "components/MedData/MedItem.h"
#include "hospitaldb/demo/PostedChargesRows.h"
#include "mainwindow/frmFinal.h"
#include "start/StationDialogs.h"
#include "support/FormTesting.h"

#include <functional>

namespace caretide::test {

// The main window's charge command opens the charge window; the nurse works in it, then it is closed.
inline void postCharges(ModalDrivers &drivers, const std::function<void(forms::Form &)> &nurse)
{
    frmCharge &window = frmCharge::instance();
    drivers.once(window.name(), [&](forms::Form &f) {
        activate(f);
        nurse(f);
        if (window.isLoaded())
            click(f, QStringLiteral("Command1(2)"));
    });
    frmFinal::instance().PostCharges();
}

// The chart of 260002 (hospital number 1000002, room 201 at MED2) open in the main window, with the drug
// component connected.
class ChargeChart : public StationDialogs {
protected:
    void SetUp() override
    {
        StationDialogs::SetUp();
        objMedItem = std::make_unique<MedData::MedItem>();
        objMedItem->InitConnect(sharedConnection());
        openChart(QStringLiteral("260002"), QStringLiteral("O'Brien, Maria"));
        frmFinal &main = frmFinal::instance();
        main.txtPno->setText(QStringLiteral("1000002"));
        main.txtRoom->setText(QStringLiteral("201"));
    }

    void sql(const char *statement, const QVariantList &values = {}) { db.connection().execute(QLatin1String(statement), values); }
    // The rows of a one-column statement, one a line.
    std::string rows(const char *statement)
    {
        const db::Recordset rs = db.connection().execute(QLatin1String(statement));
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r)
            out << rs.at(r, 0).toString();
        return out.join(u'\n').toStdString();
    }
};

// MED2's charges to 260002 on 8 January 2026: slip C101N an IV insertion (350) and two IV cannulas from
// central supply (190), slip C102N the next day a wound dressing (300) and, an hour later, its
// cancellation. The line of the wound dressing is handed back.
inline hospitaldb::PostedChargeRow postMed2Charges(db::Connection &connection)
{
    hospitaldb::PostedChargesBuilder posted(connection);
    const QDateTime morning(QDate(2026, 1, 8), QTime(9, 15));
    hospitaldb::PostedChargeRow line{QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("MED2"), QStringLiteral("201"),
                                     QStringLiteral("NS"), QStringLiteral("NS001"), QStringLiteral("IV INSERTION"), 1, 350,
                                     morning, QStringLiteral("C101N"), QStringLiteral("1001"), QString(), QString()};
    posted.charge(line);
    line.department = QStringLiteral("CS");
    line.itemId = QStringLiteral("200002");
    line.location = QStringLiteral("21");
    line.quantity = 2;
    line.amount = 190;
    line.when = morning.addSecs(1);
    posted.charge(line);
    line = {QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("MED2"), QStringLiteral("201"), QStringLiteral("NS"),
            QStringLiteral("NS004"), QStringLiteral("WOUND DRESSING"), 1, 300, morning.addDays(1), QStringLiteral("C102N"),
            QStringLiteral("1001"), QString(), QString()};
    posted.charge(line);
    posted.cancellation(line, morning.addDays(1).addSecs(3600), QStringLiteral("1001"), QStringLiteral("Wrong entry"));
    return line;
}

} // namespace caretide::test
