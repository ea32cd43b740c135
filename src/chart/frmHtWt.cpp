/*
 * Builds and runs the height and weight window. build lays out two caption-and-box pairs, indexed
 * by the Measure enum, and the Save and Close buttons. Form_Load copies the main window's header
 * values into the boxes and keeps them as the opened values. Save first checks the chart and the
 * user's validation, then hands the opened values, a fresh read of the admission and the write to
 * writeOverLoaded. On success the header takes the typed values and the window unloads; when the
 * stored values no longer match, the header takes the stored ones and the window reopens on them.
 */
#include "chart/frmHtWt.h"

#include "chart/heightweight_data.h"
#include "common/WriteOverLoaded.h"
#include "components/ChartFinder/Finder.h"
#include "mainwindow/frmFinal.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/SharedLookups.h"
#include "start/StationLog.h"
#include "start/Validation.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/modStart.h"

#include <QFontMetrics>
#include <QStyle>

namespace caretide {

namespace {

// The indices of the paired controls: index 0 of both lblMeasure and txtHeight is the weight and 1
// is the height, whatever order they are built in.
enum Measure { Weight = 0, Height = 1 };

// A box in the run of blanks between a caption's measure and its unit ("Height    cm."), as the
// window was drawn.
void placeBetweenWords(controls::Label *caption, controls::TextBox *box)
{
    const QFontMetrics metrics(caption->font());
    const QString text = caption->Caption();
    // start is the width of the caption up to and including its first blank, and end is the width
    // up to its last blank. In "Height    cm." the box runs from just after "Height " to just
    // before " cm.".
    const int start = metrics.horizontalAdvance(text.left(text.indexOf(u' ') + 1));
    const int end = metrics.horizontalAdvance(text.left(text.lastIndexOf(u' ')));
    // Raised 30 twips above the caption and 315 twips tall, so it covers the caption's line of
    // text; the width is never below 40 pixels.
    box->setGeometry(caption->x() + start, caption->y() - forms::twipsToPixels(30), std::max(end - start, 40),
                     forms::twipsToPixels(315));
}

} // namespace

void frmHtWt::build(QWidget *window)
{
    setCaption(QStringLiteral("Height and Weight Entry"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(3900, 1740);
    centerOnScreen();
    KeyPreview = true;

    // The height above the weight; the boxes are made in that order, so Tab goes height, weight, Save.
    const struct {
        int index;
        const char *caption;
        int top;
    } measures[] = {{Height, "Height                        cm.", 270}, {Weight, "Weight                       kg.", 720}};
    for (const auto &m : measures) {
        addAt(lblMeasure, m.index, QStringLiteral("lblMeasure"), window);
        controls::Label *caption = lblMeasure[static_cast<size_t>(m.index)];
        caption->setCaption(QLatin1String(m.caption));
        // The caption must be placed before the box, because placeBetweenWords reads the caption's
        // position and font.
        forms::placeTwips(caption, 360, m.top + 30, 3180, 255);
        addAt(txtHeight, m.index, QStringLiteral("txtHeight"), window);
        controls::TextBox *box = txtHeight[static_cast<size_t>(m.index)];
        box->setMaxLength(6);
        placeBetweenWords(caption, box);
        // Both boxes share txtHeight_KeyPress; the index is captured by value, so each box passes
        // its own.
        box->KeyPress = [this, index = m.index](int &KeyAscii) { txtHeight_KeyPress(index, KeyAscii); };
    }
    txtHeight[Height]->setAccessibleName(QStringLiteral("Height in cm"));
    txtHeight[Weight]->setAccessibleName(QStringLiteral("Weight in kg"));

    const char *captions[] = {"&Save", "&Close"};
    const QStyle::StandardPixmap icons[] = {QStyle::SP_DialogSaveButton, QStyle::SP_DialogCloseButton};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
        controls::CommandButton *button = cmdOption[static_cast<size_t>(i)];
        button->setCaption(QLatin1String(captions[i]));
        button->setIcon(window->style()->standardIcon(icons[i]));
        forms::placeTwips(button, 1380 + i * 1260, 1200, 1140, 420);
        button->Click = [this, i] { cmdOption_Click(i); };
    }
    // Close, index 1, is also the window's cancel button.
    setCancelButton(cmdOption[1]);
}

void frmHtWt::Form_Load()
{
    frmFinal &main = frmFinal::instance().loaded();
    txtHeight[Height]->setText(main.txtHt->Text());
    txtHeight[Weight]->setText(main.txtWt->Text());
    m_oldHeight = txtHeight[Height]->Text();
    m_oldWeight = txtHeight[Weight]->Text();
}

void frmHtWt::Form_KeyPress(int &KeyAscii)
{
    // With KeyPreview on, the form sees each key before the boxes do, so an apostrophe is dropped
    // in both; setting KeyAscii to 0 swallows the key.
    if (KeyAscii == '\'')
        KeyAscii = 0;
}

// No control box: the window closes through its buttons only.
void frmHtWt::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

void frmHtWt::txtHeight_KeyPress(int, int &KeyAscii)
{
    // The boxes accept only the keys Numeric_KeyFilter lets through; the index is not used, since
    // both measures take the same characters.
    Numeric_KeyFilter(KeyAscii);
}

void frmHtWt::cmdOption_Click(int Index)
{
    // Index 0 is Save; any other index (Close) unloads without writing.
    if (Index == 0)
        Save_HeightWeight();
    else
        Unload();
}

void frmHtWt::Save_HeightWeight()
{
    const auto chart = chartToWrite(*this);
    // With no chart to write, no validation is asked and nothing is saved.
    if (!chart)
        return;
    frmTransaction_UserValidation::instance().ShowModal();
    // An empty strValidUserID after the modal validation means nobody validated, so nothing is
    // written.
    if (strValidUserID.isEmpty())
        return;

    frmFinal &main = frmFinal::instance().loaded();
    const QString height = txtHeight[Height]->Text();
    const QString weight = txtHeight[Weight]->Text();
    // The values and their log entry are one change: a change nobody can trace is not kept. They are
    // written only over the values the window opened on.
    try {
        const std::pair<QString, QString> opened{m_oldHeight, m_oldWeight};
        // Refreshes the admission before reading its history, so the pair compared with the opened
        // values is the current one.
        const auto stored = [] {
            ChartFinder::Admission &admission = objChartFinder->Admission();
            admission.Refresh();
            return std::pair{admission.History().Height, admission.History().Weight};
        };
        const auto outcome = writeOverLoaded(*chart, opened, stored, [&] {
            saveHeightWeight(*chart, height, weight);
            // The log text gets both the opened and the typed values; the save and the log sit in
            // the one write callback.
            saveStationLog(*chart, heightWeightLogText(m_oldHeight, m_oldWeight, height, weight));
        });
        if (!outcome.written) {
            tellChangedMeanwhile(ChangedMeanwhile(QStringLiteral("The height or weight of this patient was changed at another terminal meanwhile.")));
            // The header shows them as stored now, and the window opens on them again.
            main.txtHt->setText(outcome.stored.first);
            main.txtWt->setText(outcome.stored.second);
            reopen();
            return;
        }
    } catch (const ChangedMeanwhile &change) {
        // A conflict raised inside the write leaves the header and the boxes as they are, and the
        // window stays open.
        tellChangedMeanwhile(*this, change);
        return;
    } catch (const Error &e) {
        // Any other failure shows its description and leaves the window open with the typed values
        // for another try.
        MsgBox(e.description(), vbInformation, QStringLiteral("Notification!"));
        return;
    }
    MsgBox(QStringLiteral("Height and Weight Saved! "), vbInformation, QStringLiteral("Notification!"));
    // The header takes the texts read before the write, and only after the save succeeded.
    main.txtHt->setText(height);
    main.txtWt->setText(weight);
    Unload();
}

} // namespace caretide
