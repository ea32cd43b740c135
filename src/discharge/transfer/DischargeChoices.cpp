/*
 * Builds the pieces both discharge windows share and checks their choices before a discharge is
 * written. The layout helpers place controls in twips on a discharge tab: first the patient line,
 * then the information frame, whose labels sit on the same rows where the boxes and pickers are
 * placed afterwards. The option helpers read and clear the result and disposition groups by
 * position, and coupleDiedWithDisposition keeps the two groups consistent. The checks compare
 * dates to the whole second, ask for any missing choice and test the signer's right, and
 * lockForDischarge takes the admission's lock before the discharge notice's.
 */
#include "discharge/transfer/DischargeChoices.h"

#include "common/ChangedMeanwhile.h"
#include "components/ChartFinder/Finder.h"
#include "discharge/order/dischargeorder_data.h"
#include "discharge/transfer/dischargemenu_data.h"
#include "mainwindow/GatedWork.h"
#include "platform/compat/Convert.h"
#include "platform/controls/Controls.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/modStart.h"

#include <QStyle>

namespace caretide {

void setUpPatientLine(controls::Picture *icon, controls::Label *name, int nameWidth)
{
    icon->setPicture(icon->style()->standardPixmap(QStyle::SP_FileDialogInfoView));
    // The name starts 360 twips right of the icon and 30 twips lower, so its 255-twip text sits
    // level with the 300-twip icon.
    forms::placeTwips(icon, 120, 540, 300, 300);
    name->setForeColor(forms::Colors::darkRed());
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    forms::placeTwips(name, 480, 570, nameWidth, 255);
    icon->setVisible(false);
    name->setVisible(false);
}

controls::Frame *dischargeInformationFrame(QWidget *page, int width, int height, int labelWidth)
{
    auto *information = new controls::Frame(page);
    information->setCaption(QStringLiteral("Discharge Information"));
    forms::placeTwips(information, 120, 120, width, height);
    const struct {
        const char *label;
        int top;
    } rows[] = {{"Admission Date", 330}, {"Admission Time", 750}, {"Discharge Date", 1170}};
    for (const auto &r : rows) {
        auto *label = new controls::Label(information);
        label->setCaption(QLatin1String(r.label));
        // Each label sits 30 twips below its row's top, so its 255-twip text lines up with the
        // 315-twip box placed at that top; rows are 420 apart, the same step
        // placeDischargeInformation uses for the pickers.
        forms::placeTwips(label, 120, r.top + 30, labelWidth, 255);
    }
    return information;
}

void placeDischargeInformation(controls::TextBox *admissionDate, controls::TextBox *admissionTime,
                               const std::vector<controls::DTPicker *> &pickers, int boxLeft, int boxWidth)
{
    forms::placeTwips(admissionDate, boxLeft, 330, boxWidth, 315);
    forms::placeTwips(admissionTime, boxLeft, 750, boxWidth, 315);
    admissionDate->setLocked(true);
    admissionTime->setLocked(true);
    // Picker i goes 420 twips below the one before: picker 0 on the Discharge Date row at 1170,
    // picker 1 at 1590, one row below the frame's labelled rows.
    for (size_t i = 0; i < pickers.size(); ++i) {
        pickers[i]->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
        forms::placeTwips(pickers[i], boxLeft, 1170 + static_cast<int>(i) * 420, boxWidth, 315);
    }
    // Needs at least two pickers; the second is laid out but starts hidden.
    pickers[1]->setVisible(false);
}

QDateTime wholeSeconds(const QDateTime &value)
{
    const QTime t = value.time();
    // Drops the milliseconds, so 10:15:30.750 becomes 10:15:30.
    return QDateTime(value.date(), QTime(t.hour(), t.minute(), t.second()));
}

bool dischargeDateAllowed(const QDateTime &admitted, const QDateTime &discharge, const QDateTime &serverNow)
{
    const QDateTime discharged = wholeSeconds(discharge);
    // Both ends are inclusive after truncation: an admission at 08:00:00.900 and a discharge at
    // 08:00:00.100 both become 08:00:00, so the discharge passes.
    return wholeSeconds(admitted) <= discharged && discharged <= wholeSeconds(serverNow);
}

void clearOption(controls::OptionButton &option)
{
    // A checked auto-exclusive button will not uncheck itself, so exclusivity is lifted for the
    // change and restored afterwards.
    option.setAutoExclusive(false);
    option.setValue(false);
    option.setAutoExclusive(true);
}

void clearOptions(const std::vector<controls::OptionButton *> &options)
{
    for (controls::OptionButton *option : options)
        clearOption(*option);
}

QString chosenCode(const std::vector<controls::OptionButton *> &options)
{
    // The first checked option wins; with the third one checked, the code is "3".
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]->Value())
            return QString::number(i + 1);
    return {};
}

void coupleDiedWithDisposition(int dispositionIndex, const std::vector<controls::OptionButton *> &results)
{
    // Both indexes are 3 by position: Autopsied is the fourth disposition caption and Died the
    // fourth result caption.
    constexpr int Autopsied = 3;
    constexpr int Died = 3;
    if (dispositionIndex == Autopsied)
        results[Died]->setValue(true);
    else if (results[Died]->Value())
        clearOption(*results[Died]);
}

bool dischargeChoicesGiven(const QString &resultCode, const QString &dispositionCode)
{
    if (!resultCode.isEmpty() && !dispositionCode.isEmpty())
        return true;
    // When both are missing, the Result is asked for first.
    MsgBox(resultCode.isEmpty() ? QStringLiteral("Please choose the Result of the discharge.")
                                : QStringLiteral("Please choose the Disposition of the discharge."),
           vbExclamation, QStringLiteral("Notification!"));
    return false;
}

void reportDischargeRefused()
{
    MsgBox(QStringLiteral("The discharge was not recorded: the patient may have been discharged already, or the "
                          "discharge date is not valid for this admission. Nothing was changed."),
           vbExclamation, QStringLiteral("Notification!"));
}

bool signerMayDischarge(const QString &userId)
{
    return !signedWorkRefused(Work::SignDischarge, userId);
}

void lockForDischarge(const AdmissionToWrite &admission)
{
    lockAdmission(admission);
    // The admission's lock is taken before the discharge notice's.
    lockDischargeNotice(admission.idNum());
}

} // namespace caretide
