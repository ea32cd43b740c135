#include "requests/flow/frmPrintRequestForm.h"

#include "mainwindow/ChartState.h"
#include "mainwindow/frmFinal.h"
#include "platform/compat/Convert.h"
#include "platform/forms/Twips.h"
#include "requests/flow/LabRequestForm.h"
#include "requests/flow/sendorders_data.h"

#include <QApplication>
#include <QStyle>

namespace caretide {

void frmPrintRequestForm::build(QWidget *window)
{
    setCaption(QStringLiteral("Printing of Request Form"));
    setBorder(Border::FixedDialog, false);
    setClientSizeTwips(5445, 3510);
    centerOnScreen();

    struct Text {
        const char *text;
        int left, top, width, height;
    };
    const Text texts[] = {
        {"Printing of request form is now being sent to the printer. Depending on the speed of your printer, it may take a "
         "minute or two before the request form is printed.",
         120, 120, 5205, 840},
        {"If the request form is printed, click OK.", 120, 1020, 5205, 255},
        {"If the request form did not print, click REPRINT.", 120, 1320, 5205, 255},
        {"Make sure that the printer is properly connected to the computer and turned-on before you click the REPRINT button.",
         780, 1740, 4545, 840},
    };
    for (int i = 0; i < 4; ++i) {
        addAt(lblMessage, i, QStringLiteral("lblMessage"), window);
        controls::Label *label = lblMessage[static_cast<size_t>(i)];
        label->setCaption(QLatin1String(texts[i].text));
        label->setWordWrap(true);
        forms::placeTwips(label, texts[i].left, texts[i].top, texts[i].width, texts[i].height);
    }
    QFont bold = lblMessage[3]->font();
    bold.setBold(true);
    lblMessage[3]->setFont(bold);

    add(imgWarning, QStringLiteral("imgWarning"), window);
    imgWarning->setPicture(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    forms::placeTwips(imgWarning, 120, 1800, 540, 540);

    const char *captions[] = {"OK", "REPRINT"};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
        cmdOption[static_cast<size_t>(i)]->setCaption(QLatin1String(captions[i]));
        forms::placeTwips(cmdOption[static_cast<size_t>(i)], 1440 + i * 1440, 2880, 1215, 435);
        cmdOption[static_cast<size_t>(i)]->Click = [this, i] { cmdOption_Click(i); };
    }
}

void frmPrintRequestForm::cmdOption_Click(int Index)
{
    if (Index == 1)
        Print_LabRequestForm();
    Unload();
}

// The slip of the last send that charged the laboratory, when it was this patient's: another patient's
// slip is never printed on this one's form.
void frmPrintRequestForm::Print_LabRequestForm()
{
    reprintLabRequestForm(frmFinal::instance().loaded(), Trim(lastLabReferenceNumOf(loadedChart().idNum)),
                          QStringLiteral("LabRequestForm.RPT"));
}

} // namespace caretide
