/*
 * Shows a station's next charge-slip number and lets the user set it. build lays out the window
 * and wires its handlers. Form_Activate fills the number and the station from the signed-on
 * station. The search picture, Enter in the number box and Save all end in Save_NextChargeSlip.
 * That function moves the number past any number already used as a reference, stores it as the
 * station's counter in one transaction, and reports it.
 */
#include "charges/frmChargeSlipVerification.h"

#include "charges/chargesave_data.h"
#include "common/SmallDialogs.h"
#include "components/TermFind/TermDialog.h"
#include "components/WardLogon/SignOn.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/modStart.h"

#include <QFont>
#include <QStyle>

namespace caretide {

namespace {

constexpr int WindowWidth = 6225;
// Passed to SearchListing as the kind of listing to open, so the search offers stations.
constexpr int StationSearch = 10;
const QString Notification = QStringLiteral("Notification!");

} // namespace

void frmChargeSlipVerification::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(WindowWidth, 2175);
    centerOnScreen();
    KeyPreview = true;
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    window->setFont(font);

    add(lblheading, QStringLiteral("lblheading"), window);
    addAt(imgLegend, 1, QStringLiteral("imgLegend"), lblheading);
    setUpDialogBand(lblheading, QStringLiteral("Charge Slip Sequence Number"), WindowWidth, imgLegend[1]);

    const struct {
        const char *caption;
        int top, width;
    } infos[] = {{"Charge Slip #", 660, 1305}, {"Nurse Station", 1140, 1300}};
    // Both arrays are indexed 0 and 1 here, so the loop counts must match the arrays' sizes.
    for (int i = 0; i < 2; ++i) {
        addAt(lblInfo, i, QStringLiteral("lblInfo"), window);
        lblInfo[i]->setCaption(QLatin1String(infos[i].caption));
        forms::placeTwips(lblInfo[i], 60, infos[i].top, infos[i].width, 255);
    }
    add(txtChargeSlip, QStringLiteral("txtChargeSlip"), window);
    // Eight characters bound the number the user can type.
    txtChargeSlip->setMaxLength(8);
    txtChargeSlip->setAccessibleName(QStringLiteral("Next charge slip number"));
    forms::placeTwips(txtChargeSlip, 1365, 540, 1335, 375);

    const struct {
        int left, width;
        const char *name;
    } stations[] = {{1360, 945, "Station code"}, {2385, 3375, "Station name"}};
    for (int i = 0; i < 2; ++i) {
        addAt(lblStation, i, QStringLiteral("lblStation"), window);
        lblStation[i]->setBorder(true);
        lblStation[i]->setBackColor(Qt::white);
        lblStation[i]->setAccessibleName(QLatin1String(stations[i].name));
        forms::placeTwips(lblStation[i], stations[i].left, 1020, stations[i].width, 375);
    }
    add(imgSearch, QStringLiteral("imgSearch"), window);
    imgSearch->setPicture(window->style()->standardPixmap(QStyle::SP_FileDialogContentsView));
    imgSearch->setToolTipText(QStringLiteral("Search station"));
    // Starts disabled; Form_Activate enables it only for a user signed on to all stations.
    imgSearch->setEnabled(false);
    forms::placeTwips(imgSearch, 5820, 1050, 360, 360);

    const struct {
        int index;
        const char *caption;
        int left;
    } commands[] = {{1, "Save", 4170}, {0, "Close", 5250}};
    for (const auto &c : commands) {
        addAt(imgOption, c.index, QStringLiteral("imgOption"), window);
        addAt(lblExit, c.index, QStringLiteral("lblExit"), window);
        placeCommand(lblExit[c.index], imgOption[c.index], QLatin1String(c.caption), c.left, 1740, 855, 315);
    }
    // Runs after both command pairs exist, since it works on the whole lblExit and imgOption
    // arrays.
    setUpCommandPictures(lblExit, imgOption);

    txtChargeSlip->KeyPress = [this](int &KeyAscii) { txtChargeSlip_KeyPress(KeyAscii); };
    imgSearch->Click = [this] { imgSearch_Click(); };
    for (int i : {0, 1})
        lblExit[i]->Click = [this, i] { lblExit_Click(i); };
    // The legend picture closes the window without saving, just as Close (index 0) does.
    imgLegend[1]->Click = [this] { Unload(); };
    setCancelButtons({lblExit[0], imgLegend[1]});
}

void frmChargeSlipVerification::Show_Counter(const QString &station)
{
    // A station without a counter keeps the number in the box.
    if (const std::optional<qlonglong> next = chargeSlipCounter(station))
        txtChargeSlip->setText(QString::number(*next));
}

void frmChargeSlipVerification::Form_Activate()
{
    // If the station has no counter, the box keeps whatever it held before.
    Show_Counter(Trim(strStationID));
    lblStation[0]->setCaption(strStationID);
    lblStation[1]->setCaption(strStationName);
    // If no one is signed on, the search stays disabled.
    imgSearch->setEnabled(objSignOn && objSignOn->Station == QLatin1String("ALL"));
}

void frmChargeSlipVerification::Form_KeyPress(int &KeyAscii)
{
    // KeyPreview is on, so this form-level handler sees every key first: the apostrophe (39) is
    // dropped before any control receives it.
    if (KeyAscii == 39)
        KeyAscii = 0;
}

void frmChargeSlipVerification::imgSearch_Click()
{
    // A search that returns false changes nothing.
    if (!objTermDialog->SearchListing(QString(), StationSearch))
        return;
    lblStation[0]->setCaption(objTermDialog->StationRecord().ResultCode);
    lblStation[1]->setCaption(objTermDialog->StationRecord().Station);
    Show_Counter(Trim(lblStation[0]->Caption()));
    // Commits straight away: the new station gets its own counter's value, or the box's old number
    // if it has no counter.
    Save_NextChargeSlip();
}

// Digits, ".", "/" and Backspace edit the number; Enter commits it; any other key is dropped.
void frmChargeSlipVerification::txtChargeSlip_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 8 || KeyAscii == 46 || KeyAscii == 47 || (KeyAscii >= 48 && KeyAscii <= 57))
        return;
    // Enter is recorded before KeyAscii is cleared, so the key itself never reaches the box.
    const bool enter = KeyAscii == 13;
    KeyAscii = 0;
    if (enter)
        Save_NextChargeSlip();
}

void frmChargeSlipVerification::lblExit_Click(int Index)
{
    // Save keeps the window open when the save fails, so the user can correct the number.
    if (Index == 1 && !Save_NextChargeSlip())
        return;
    Unload();
}

bool frmChargeSlipVerification::Save_NextChargeSlip()
{
    const QString station = Trim(lblStation[0]->Caption());
    // Val takes the leading number, so "12.7" becomes 12 and text that is not a number becomes 0,
    // which the next check rejects.
    auto next = static_cast<qlonglong>(Val(Trim(txtChargeSlip->Text())));
    if (next < 1) {
        MsgBox(QStringLiteral("Please enter the next charge slip number."), vbExclamation, Notification);
        txtChargeSlip->setFocus();
        return false;
    }
    try {
        db::Transaction transaction(sharedConnection());
        // A number already used as a reference is moved past here, with or without a counter row.
        while (Check_RefNum(QStringLiteral("C%1N").arg(next)))
            ++next;
        setChargeSlipCounter(station, next);
        // The counter is written inside the same transaction as the reference checks. The commit
        // is reached only if both steps succeed without throwing.
        transaction.commit();
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The charge slip number could not be set.\r\n") + e.description(), vbCritical, Notification);
        return false;
    }
    // The box shows the number as it was moved, which may be higher than what was typed.
    txtChargeSlip->setText(QString::number(next));
    MsgBox(QStringLiteral("Available Charge Slip Number : ") + txtChargeSlip->Text(), vbInformation, Notification);
    return true;
}

} // namespace caretide
