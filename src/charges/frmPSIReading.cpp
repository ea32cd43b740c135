#include "charges/frmPSIReading.h"

#include "charges/oxygentank_data.h"
#include "common/SavedText.h"
#include "common/SmallDialogs.h"
#include "platform/Error.h"
#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/SharedLookups.h"

namespace caretide {

int intPSIConsumed = 0;

namespace {

// The caller's row: the PSI flag, the two readings and the tank.
constexpr int PSIFlagCol = 11;
constexpr int InitialReadingCol = 12;
constexpr int LastReadingCol = 13;
constexpr int TankCol = 14;

constexpr int WindowWidth = 5460;
constexpr int WindowHeight = 4050;
constexpr int BoxLeft = 1920;

// The installation that refuses emptied tanks and tanks of another item.
bool isZRU()
{
    return Trim(HospitalInfo.Clientname) == QLatin1String("ZRU");
}

// The tank and reading boxes take digits, ".", "/", Backspace and Enter.
void readingKeys(int &KeyAscii)
{
    if (KeyAscii != vbKeyReturn)
        Numeric_KeyFilter(KeyAscii);
}

const QString Notification = QStringLiteral("Notification!");

} // namespace

void frmPSIReading::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(WindowWidth, WindowHeight);
    centerOnScreen();
    KeyPreview = true;

    add(lblPSI, QStringLiteral("lblPSI"), window);
    addAt(imgLegend, 1, QStringLiteral("imgLegend"), lblPSI);
    setUpDialogBand(lblPSI, QStringLiteral("PSI READING"), WindowWidth, imgLegend[1]);

    const QStringList captions = {QStringLiteral("Code"),          QStringLiteral("Description"),  QStringLiteral("Tank #"),
                                  QStringLiteral("Initial Reading"), QStringLiteral("Last Reading"), QStringLiteral("Qty. Consumed")};
    const int tops[] = {660, 1080, 1680, 2100, 2520, 2940};
    for (int i = 0; i < captions.size(); ++i) {
        addAt(lblInfo, i, QStringLiteral("lblInfo"), window);
        lblInfo[i]->setCaption(captions[i]);
        forms::placeTwips(lblInfo[i], 240, tops[i] + 30, BoxLeft - 300, 255);
    }

    add(lblCode, QStringLiteral("lblCode"), window);
    lblCode->setBorder(true);
    forms::placeTwips(lblCode, BoxLeft, tops[0], 3300, 315);
    add(lblDescription, QStringLiteral("lblDescription"), window);
    lblDescription->setBorder(true);
    lblDescription->setWordWrap(true); // an item's name may take two lines
    forms::placeTwips(lblDescription, BoxLeft, tops[1], 3300, 480);

    const auto readingBox = [&](controls::TextBox *&box, const QString &name, int top) {
        add(box, name, window);
        box->setAlignment(Qt::AlignRight);
        forms::placeTwips(box, BoxLeft, top, 1800, 315);
    };
    readingBox(txtTank, QStringLiteral("txtTank"), tops[2]);
    txtTank->setMaxLength(column::OxygenTank);
    readingBox(txtInitialReading, QStringLiteral("txtInitialReading"), tops[3]);
    readingBox(txtLastReading, QStringLiteral("txtLastReading"), tops[4]);
    add(lblConsumed, QStringLiteral("lblConsumed"), window);
    lblConsumed->setBorder(true);
    lblConsumed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    forms::placeTwips(lblConsumed, BoxLeft, tops[5], 1800, 315);

    // Save first in tab order after the readings, then Close.
    const struct {
        int index;
        const char *caption;
        int left;
    } commands[] = {{1, "Save", BoxLeft}, {0, "Close", BoxLeft + 1500}};
    for (const auto &c : commands) {
        addAt(imgOption, c.index, QStringLiteral("imgOption"), window);
        addAt(lblExit, c.index, QStringLiteral("lblExit"), window);
        placeCommand(lblExit[c.index], imgOption[c.index], QLatin1String(c.caption), c.left, 3420, 1380, 435);
    }
    setUpCommandPictures(lblExit, imgOption);

    txtTank->KeyPress = [this](int &KeyAscii) { txtTank_KeyPress(KeyAscii); };
    txtTank->Change = [this] { txtTank_Change(); };
    txtInitialReading->KeyPress = [this](int &KeyAscii) { txtInitialReading_KeyPress(KeyAscii); };
    txtLastReading->KeyPress = [this](int &KeyAscii) { txtLastReading_KeyPress(KeyAscii); };
    for (int i : {0, 1})
        lblExit[i]->Click = [this, i] { lblExit_Click(i); };
    imgLegend[1]->Click = [this] { imgLegend_Click(); };
    setCancelButtons({lblExit[0], imgLegend[1]});
}

void frmPSIReading::Form_Load()
{
    lblCode->setCaption(QStringLiteral(" ") + Code);
    lblDescription->setCaption(QStringLiteral(" ") + Description);
    m_lookedUpTank.reset();
    Clear_Readings();
    txtTank->setText(QString());
    txtTank->setLocked(false);
}

void frmPSIReading::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 39) // the apostrophe, anywhere
        KeyAscii = 0;
}

// No control box: the dialog ends by Save, Close or the Exit picture.
void frmPSIReading::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

void frmPSIReading::txtTank_KeyPress(int &KeyAscii)
{
    readingKeys(KeyAscii);
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        Find_OxygenTank();
    }
}

// Readings belong to the tank they were looked up for: another tank starts again from its own look-up.
void frmPSIReading::txtTank_Change()
{
    if (m_lookedUpTank && *m_lookedUpTank != txtTank->Text()) {
        m_lookedUpTank.reset();
        Clear_Readings();
    }
}

void frmPSIReading::txtInitialReading_KeyPress(int &KeyAscii)
{
    readingKeys(KeyAscii);
    if (KeyAscii != vbKeyReturn)
        return;
    KeyAscii = 0;
    if (!(initialReading() > 0)) {
        MsgBox(QStringLiteral("INVALID Initial Reading! It should be > 0"), vbCritical, Notification);
    } else if (lastReading() > initialReading()) {
        MsgBox(QStringLiteral("INVALID Initial Reading! It should be > Last Reading"), vbCritical, Notification);
        txtInitialReading->selectAll();
    } else {
        forms::SendTab(txtInitialReading);
    }
}

void frmPSIReading::txtLastReading_KeyPress(int &KeyAscii)
{
    readingKeys(KeyAscii);
    if (KeyAscii != vbKeyReturn)
        return;
    KeyAscii = 0;
    if (lastReading() < 0) {
        MsgBox(QStringLiteral("INVALID Last Reading! It should be >= 0"), vbCritical, Notification);
    } else if (initialReading() > lastReading()) {
        lblConsumed->setCaption(CStr(initialReading() - lastReading()));
        forms::SendTab(txtLastReading);
    } else {
        MsgBox(QStringLiteral("INVALID Last Reading! It should be < Initial Reading"), vbCritical, Notification);
        txtLastReading->selectAll();
    }
}

void frmPSIReading::lblExit_Click(int Index)
{
    if (Index == 1)
        Save_Reading();
    else
        Close_Reading();
}

// Leaving by the Exit picture must not leave the row flagged for a reading it never got.
void frmPSIReading::imgLegend_Click()
{
    Close_Reading();
}

// Looks up the tank typed and opens the reading boxes as its newest use allows; false when the tank was
// refused (none typed, emptied or another item's tank where that is refused, or the look-up failed).
bool frmPSIReading::Find_OxygenTank()
{
    m_lookedUpTank.reset();
    txtInitialReading->setText(QString());
    txtLastReading->setText(QString());
    lblConsumed->setCaption(QString());
    if (Trim(txtTank->Text()).isEmpty()) {
        MsgBox(QStringLiteral("Please enter Tank #."), vbInformation, QStringLiteral("Notification"));
        return false;
    }

    const bool zru = isZRU();
    std::optional<OxygenTankUse> use;
    try {
        use = newestOxygenTankUse(Code, txtTank->Text(), zru);
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The tank's readings could not be read.\r\n") + e.description(), vbCritical, Notification);
        return false;
    }

    if (!use) { // a new tank: both readings typed
        Open_Readings();
    } else if (use->lastReading <= 0) { // an emptied tank
        if (zru) {
            MsgBox(QStringLiteral("This Tank # is already consumed. Please enter a new Tank #."), vbInformation,
                   QStringLiteral("Notification"));
            txtTank->setText(QString());
            txtInitialReading->setEnabled(false);
            txtLastReading->setEnabled(false);
            return false;
        }
        Open_Readings();
    } else if (use->initialReading - use->lastReading >= 0) { // a tank in use: it starts where it was left
        if (zru && QString::compare(Trim(use->itemId), Trim(Code), Qt::CaseInsensitive) != 0) {
            MsgBox(QStringLiteral("This tank number is for ") + use->itemName
                       + QStringLiteral(". Please make sure the right tank is entered and the corresponding measurement is correct."),
                   vbInformation, QStringLiteral("Notification"));
            return false;
        }
        txtTank->setText(use->tankNum);
        m_lookedUpTank = txtTank->Text();
        txtInitialReading->setText(CStr(use->lastReading));
        txtInitialReading->setLocked(true);
        txtInitialReading->setEnabled(false);
        txtLastReading->setEnabled(true);
        txtLastReading->setLocked(false);
        txtLastReading->SetFocus();
        return true;
    } else { // an inconsistent row: the nurse types both
        Open_Readings();
    }
    return true;
}

bool frmPSIReading::Check_InitialReading()
{
    if (!(initialReading() > 0)) {
        MsgBox(QStringLiteral("INVALID Initial Reading! It should be greater than 0"), vbCritical, Notification);
        return false;
    }
    if (lastReading() > initialReading()) {
        MsgBox(QStringLiteral("INVALID Initial Reading! It should be greater than the Last Reading"), vbCritical, Notification);
        return false;
    }
    return true;
}

bool frmPSIReading::Check_LastReading()
{
    if (txtLastReading->Text().isEmpty() || lastReading() < 0) {
        MsgBox(QStringLiteral("INVALID Last Reading! It should be zero or greater."), vbCritical, Notification);
        return false;
    }
    if (initialReading() > lastReading()) {
        lblConsumed->setCaption(CStr(initialReading() - lastReading()));
        return true;
    }
    MsgBox(QStringLiteral("INVALID Last Reading! It should be less than the Initial Reading"), vbCritical, Notification);
    return false;
}

void frmPSIReading::Save_Reading()
{
    // A tank typed but not looked up (or changed since) is looked up first, so the readings saved are
    // always those of the tank saved.
    if (!m_lookedUpTank || *m_lookedUpTank != txtTank->Text()) {
        if (!Find_OxygenTank())
            return;
    }
    if (!Check_InitialReading()) {
        txtInitialReading->selectAll();
        // An initial reading fixed by the look-up can't take the focus; the last reading is what to mend.
        (txtInitialReading->isEnabled() ? txtInitialReading : txtLastReading)->SetFocus();
        return;
    }
    if (!Check_LastReading()) {
        txtLastReading->selectAll();
        txtLastReading->SetFocus();
        return;
    }
    // Worked out before the row is touched: a consumption too large to hand back leaves the row as it was.
    const int consumed = CLng(Val(Trim(lblConsumed->Caption())));
    if (Grid) {
        Grid->setTextMatrix(SelectedRow, InitialReadingCol, txtInitialReading->Text());
        Grid->setTextMatrix(SelectedRow, LastReadingCol, txtLastReading->Text());
        Grid->setTextMatrix(SelectedRow, TankCol, txtTank->Text());
    }
    intPSIConsumed = consumed;
    Grid = nullptr;
    Unload();
}

void frmPSIReading::Close_Reading()
{
    if (Grid) {
        Grid->setTextMatrix(SelectedRow, PSIFlagCol, QStringLiteral("0"));
        Grid->setTextMatrix(SelectedRow, InitialReadingCol, QString());
        Grid->setTextMatrix(SelectedRow, LastReadingCol, QString());
        Grid->setTextMatrix(SelectedRow, TankCol, QString());
    }
    intPSIConsumed = 0;
    Grid = nullptr;
    Unload();
}

// Both reading boxes empty and closed to typing, as before any look-up.
void frmPSIReading::Clear_Readings()
{
    lblConsumed->setCaption(QString());
    for (controls::TextBox *box : {txtInitialReading, txtLastReading}) {
        box->setText(QString());
        box->setLocked(true);
        box->setEnabled(true);
    }
}

// The tank is accepted with both readings to be typed.
void frmPSIReading::Open_Readings()
{
    m_lookedUpTank = txtTank->Text();
    for (controls::TextBox *box : {txtInitialReading, txtLastReading}) {
        box->setEnabled(true);
        box->setLocked(false);
    }
    txtInitialReading->SetFocus();
}

double frmPSIReading::initialReading() const
{
    return Val(txtInitialReading->Text());
}

double frmPSIReading::lastReading() const
{
    return Val(txtLastReading->Text());
}

namespace {
const ProgramStateReset psiReadingReset([] { intPSIConsumed = 0; });
} // namespace

} // namespace caretide
