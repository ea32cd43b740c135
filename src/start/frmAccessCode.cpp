#include "start/frmAccessCode.h"

#include "components/WardLogon/SignOn.h"
#include "platform/ProgramSettings.h"
#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/frmControlPanel.h"
#include "start/frmUserRights.h"
#include "start/modStart.h"

namespace caretide {

void frmAccessCode::build(QWidget *window)
{
    setCaption(QString());
    setBorder(Border::FixedDialog, false);
    setClientSizeTwips(4800, 2160);
    centerOnScreen();
    KeyPreview = true;

    add(lblTitle, QStringLiteral("lblTitle"), window);
    forms::placeTwips(lblTitle, 0, 0, 4800, 600);
    lblTitle->setCaption(QStringLiteral("Access Code Entry"));
    lblTitle->setHeadingBand(forms::vbColor(0x808000)); // the desktop's colour
    lblTitle->setAlignment(Qt::AlignCenter);

    add(lblPrompt, QStringLiteral("lblPrompt"), window);
    forms::placeTwips(lblPrompt, 240, 780, 4320, 285);
    lblPrompt->setCaption(QStringLiteral("Please sign in to access the system"));
    lblPrompt->setAlignment(Qt::AlignCenter);

    add(txtAccessCode, QStringLiteral("txtAccessCode"), window);
    forms::placeTwips(txtAccessCode, 840, 1260, 3120, 480);
    txtAccessCode->setPasswordChar(QStringLiteral("*"));
    txtAccessCode->setAlignment(Qt::AlignCenter);
    QFont codeFont(QStringLiteral("Arial"));
    codeFont.setPointSizeF(14.25);
    txtAccessCode->setFont(codeFont);
    QPalette codePalette = txtAccessCode->palette();
    codePalette.setColor(QPalette::Text, forms::Colors::blue());
    txtAccessCode->setPalette(codePalette);
    txtAccessCode->KeyPress = [this](int &KeyAscii) { txtAccessCode_KeyPress(KeyAscii); };
}

void frmAccessCode::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == '\'') {
        KeyAscii = 0;
    } else if (KeyAscii == vbKeyEscape) {
        KeyAscii = 0;
        Unload();
    }
}

// Both must hold: the administrators' code, and a signed-on user of the administrators' department.
bool frmAccessCode::Check_AccessCode() const
{
    const bool codeMatches = Trim(txtAccessCode->Text()).toUpper() == ProgramSettings::administratorAccessCode().toUpper();
    const bool administrator = objSignOn && objSignOn->PasswordDeptCode == ProgramSettings::administratorDepartmentCode();
    return codeMatches && administrator;
}

void frmAccessCode::txtAccessCode_KeyPress(int &KeyAscii)
{
    if (KeyAscii != vbKeyReturn)
        return;
    KeyAscii = 0;
    if (!Check_AccessCode()) {
        MsgBox(QStringLiteral("Sorry, either you entered an invalid access code or you don't have access right."), vbInformation,
               QStringLiteral("Notification!"));
        return;
    }
    if (m_Mode == 0)
        frmUserRights::instance().ShowModal();
    else if (m_Mode == 1)
        frmControlPanel::instance().ShowModal();
    Unload();
}

} // namespace caretide
