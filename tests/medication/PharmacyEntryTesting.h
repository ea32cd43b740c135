#pragma once

#include "components/CompoundBrowse/CompoundRoll.h"
#include "components/DispenseLog/DispensedItems.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "components/PersonData/PersonInfo.h"
#include "components/TicketBook/TicketLedger.h"
#include "hospitaldb/demo/DemoInventory.h"
#include "mainwindow/ChartState.h"
#include "medication/frmPHEntry.h"
#include "platform/controls/FlexGrid.h"
#include "requests/entry/RequestValues.h"
#include "start/RequestChecks.h"
#include "start/StationDialogs.h"
#include "start/Validation.h"
#include "support/Components.h"
#include "support/QtPrinting.h"

#include <functional>

namespace caretide::test {

// The chart of 260002 (hospital number 1000002 at MED2) open in the main window, the drug, patient,
// issued-medicine and charge-slip components and the pick list connected, and nurse 1001 at work.
// Besides the test hospital's inventory: the generic 90001 NITROGLYCERIN with its brand 100020 NITRORAN
// (30.00, 50 in stock), and the generic 90002 ADENOSINE that no location carries.
class PharmacyEntryTest : public StationDialogs {
protected:
    void SetUp() override
    {
        StationDialogs::SetUp();
        connectMedicineComponents();
        useNameList(false);
        openChart(QStringLiteral("260002"), QStringLiteral("O'Brien, Maria"));
        frmFinal::instance().txtPno->setText(QStringLiteral("1000002"));
        strValidUserID = QStringLiteral("1001");
        strAttendingDoctor1 = QStringLiteral("D0001");
        blnCashBasisBypass = false;
        strMsgSameExam = QStringLiteral("The same exam had been requested at...");
        strMsgPending = QStringLiteral("   and it is Pending...");

        hospitaldb::InventoryBuilder inventory(db.connection());
        inventory.generic(QStringLiteral("90001"), QStringLiteral("NITROGLYCERIN"), QStringLiteral("C"));
        inventory.generic(QStringLiteral("90002"), QStringLiteral("ADENOSINE"), QStringLiteral("C"));
        inventory.item({QStringLiteral("100020"), QStringLiteral("NITRORAN"), QStringLiteral("5MG/ML AMPULE"), QStringLiteral("90001"),
                        QStringLiteral("C"), 30, 28, 15});
        inventory.stock(QStringLiteral("20"), QStringLiteral("100020"), 50);
    }

    // The pick list as start-up makes it: by generic name when the hospital lists its medicines so.
    void useNameList(bool byGeneric)
    {
        if (byGeneric)
            objMedRoll = std::make_unique<CompoundBrowse::CompoundRoll>();
        else
            objMedRoll = std::make_unique<MedBrowse::BrandRoll>();
        objMedRoll->InitConnection(sharedConnection());
    }

    void sql(const QString &statement, const QVariantList &values = {}) { db.connection().execute(statement, values); }
    void settings(const QString &assignments) { sql(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET ") + assignments); }
    // The rows of a query, each as its fields joined by "|".
    QStringList rows(const QString &statement, const QVariantList &values = {})
    {
        const db::Recordset rs = db.connection().execute(statement, values);
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << rs.at(r, c).toString();
            out << cells.join(u'|');
        }
        return out;
    }

    // The nurse's work in the window, shown modally as its openers show it and closed after.
    void entry(const std::function<void(forms::Form &)> &nurse)
    {
        drivers.once(QStringLiteral("frmPHEntry"), [&](forms::Form &f) {
            nurse(f);
            if (window.isLoaded())
                window.Unload();
        });
        window.ShowModal();
    }

    // Types the text into the entry box and presses Enter.
    void enter(forms::Form &f, const QString &text)
    {
        window.txtEntry->setText(text);
        pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Return);
    }
    void enterAll(forms::Form &f, const QStringList &texts)
    {
        for (const QString &t : texts)
            enter(f, t);
    }

    // Columns 1 to 9 of a row: Code|Description|Freq.|Quantity|Amount|Remarks|generic|unit price|STAT.
    QString row(int r) const
    {
        QStringList cells;
        for (int c = frmPHEntry::CodeCol; c <= frmPHEntry::StatCol; ++c)
            cells << window.mshflexEntry->TextMatrix(r, c);
        return cells.join(u'|');
    }
    QString at() const { return QStringLiteral("%1,%2").arg(window.mshflexEntry->Row()).arg(window.mshflexEntry->Col()); }

    frmPHEntry &window = frmPHEntry::instance();
};

} // namespace caretide::test
