#pragma once

#include "components/ChartFinder/Finder.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "mainwindow/frmFinal.h"
#include "platform/db/EmbeddedConnection.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/ChartDoor.h"
#include "support/FormTesting.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace caretide::test {

// The test hospital signed on at MED2, with the components the dialogs call.
class StationDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.signOn(QStringLiteral("1001"), QStringLiteral("MED2"));
        strStationID = QStringLiteral("MED2");
        strStationName = QStringLiteral("Medical Ward - 2nd Floor");
        Load_HospitalInfo();
        objChartFinder = std::make_unique<ChartFinder::Finder>();
        QString server;
        objChartFinder->InitConnection(sharedConnection(), server);
        objTermDialog = std::make_unique<TermFind::TermDialog>();
        objTermDialog->setConnection(&sharedConnection());
        objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>();
    }

    // The chart open in the main window: its header shows the admission and the patient, and the saves
    // take them from the chart, as loading it leaves them.
    void openChart(const QString &idNum, const QString &patient)
    {
        ASSERT_TRUE(objChartFinder->ValidateAdmission(idNum));
        blnSkipPatientList = true; // the list was shown already: the chart is open
        frmFinal &main = frmFinal::instance();
        main.Load();
        main.txtId->setText(idNum);
        main.txtPatient->setText(patient);
        const ChartFinder::Admission &admission = objChartFinder->Admission();
        setLoadedChart(test::chartAsLoaded(admission.IDNumber(), admission.HospitalNumber(), patient));
    }

    // Types the user ID and password of a sign-in dialog and presses Enter in the password box.
    static void signIn(forms::Form &dialog, const QString &user, const QString &password)
    {
        typeInto(dialog, QStringLiteral("txtUserID"), user);
        typeInto(dialog, QStringLiteral("txtAccessCode"), password);
        pressKey(dialog, QStringLiteral("txtAccessCode"), Qt::Key_Return);
    }

    // Types text into a box as the nurse would: key by key, and what a keyboard has no key for through
    // the input method, as it comes on the desktop.
    static void typeText(forms::Form &form, const QString &control, const QString &text)
    {
        QWidget *box = controlOf(form, control);
        if (!box)
            return;
        box->setFocus();
        for (QChar c : text) {
            if (c.unicode() >= 32 && c.unicode() < 127) {
                QTest::keyClick(box, static_cast<char>(c.unicode()));
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QCoreApplication::sendEvent(box->focusProxy() ? box->focusProxy() : box, &commit);
            }
        }
        pumpEvents();
    }

    QString scalar(const QString &sql, const QVariantList &params = {})
    {
        const db::Recordset rs = db.connection().execute(sql, params);
        return rs.eof() ? QStringLiteral("<no row>") : rs.value(0).toString();
    }

    TestDatabase db;
    ScriptedMessages messages;
    ModalDrivers drivers;
};

} // namespace caretide::test
