#include "discharge/transfer/DischargeChoices.h"

#include "platform/controls/Controls.h"
#include "platform/forms/MsgBox.h"
#include "start/UserRights.h"

namespace caretide {

QDateTime wholeSeconds(const QDateTime &value)
{
    const QTime t = value.time();
    return QDateTime(value.date(), QTime(t.hour(), t.minute(), t.second()));
}

bool dischargeDateAllowed(const QDateTime &admitted, const QDateTime &discharge, const QDateTime &serverNow)
{
    const QDateTime discharged = wholeSeconds(discharge);
    return wholeSeconds(admitted) <= discharged && discharged <= wholeSeconds(serverNow);
}

void clearOption(controls::OptionButton &option)
{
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
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]->Value())
            return QString::number(i + 1);
    return {};
}

void coupleDiedWithDisposition(int dispositionIndex, const std::vector<controls::OptionButton *> &results)
{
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
    if (Check_UserRights(UserRightCode::Discharge, userId))
        return true;
    MsgBox(QStringLiteral("Sorry, you don't have access right to Discharge Patient!"), vbExclamation, QStringLiteral("Notification!"));
    return false;
}

} // namespace caretide
