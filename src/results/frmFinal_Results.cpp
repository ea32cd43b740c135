// The "&View  Results" tab: its department sub-tabs and their controls, the sub-tab switch that loads
// each list once per chosen patient, and the Refresh and Close buttons and the laboratory sub-tab's
// switch between the list and the cumulative table. Showing and printing one result: the radiology,
// heart-station and department files beside this one.
#include "mainwindow/frmFinal.h"

#include "common/ControlsAsBuilt.h"
#include "mainwindow/GatedWork.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/RichTextBox.h"
#include "platform/forms/Twips.h"
#include "results/resultprint_data.h"
#include "start/ReportOutput.h"

namespace caretide {

namespace {

// The values are the sub-tab indexes, in the order buildResultsTab adds the captions.
// tabSSTab2->page() and the loaders table in tabSSTab2_Click both rely on that order, so a new or
// moved sub-tab must change all three together.
enum ResultTab { Xray, Ultrasound, CT, Laboratory, HeartStation, Rehabilitation, Nuclear, Pulmonary, Neurology, MRI };

// The sub-tab pages' common places, in twips.
constexpr int Margin = 120;
// Lists and bands reach from Margin to Margin + PageWidth, so their right edge is 120 + 12840 =
// 12960.
constexpr int PageWidth = 12840;
// Buttons sit 120 twips under ListBottom (7200 + 120 = 7320), and ButtonStep is a button width
// plus a 120 gap.
constexpr int ButtonsTop = 7320;
constexpr int ButtonHeight = 420;
constexpr int ButtonWidth = 1200;
constexpr int ButtonStep = 1320;
// A list starting at top t gets height ListBottom - t; for example, 7200 - 900 = 6300.
constexpr int ListBottom = 7200;

// Where a detail box stands in a sub-tab's strip of two rows of three captioned boxes.
struct StripPlace {
    // Each column has a caption label followed by its value box. The middle column's caption
    // starts at 3620 and is 1200 wide, and its value box starts at 4860, 40 twips after the
    // caption ends.
    int captionLeft, captionWidth, valueLeft, valueWidth;
};
// Indexed by DetailBox::col (0 left, 1 middle, 2 right); the right column's value box ends at
// 10120 + 2840 = 12960, the lists' right edge.
constexpr StripPlace stripColumns[] = {{120, 1140, 1300, 2200}, {3620, 1200, 4860, 3900}, {8880, 1200, 10120, 2840}};
// Row 0 is at 120 and row 1 at 480; captions are placed 30 twips lower than their value boxes.
constexpr int stripTop(int row) { return 120 + row * 360; }

// Slot n goes at 120 + n × 1320, so slots 0, 1 and 2 start at 120, 1440 and 2760. The button is
// returned so a caller can set its Click in the same statement.
controls::CommandButton *placeButton(controls::CommandButton *button, const char *caption, int slot)
{
    button->setCaption(QLatin1String(caption));
    forms::placeTwips(button, Margin + slot * ButtonStep, ButtonsTop, ButtonWidth, ButtonHeight);
    return button;
}

// Turns a label into a bordered white box for a value; returning it lets the call nest inside
// forms::placeTwips.
controls::Label *valueBox(controls::Label *label)
{
    label->setBorder(true);
    label->setBackColor(forms::Colors::white());
    return label;
}

} // namespace

// Describes one radiology sub-tab for buildRadiologyPage. The control members are held by
// reference, so what is added through them lands in the form's own members, which the handlers use
// later.
struct frmFinal::RadiologyPage {
    // One detail box of a radiology strip: its caption, the indexes of its caption and value in the
    // sub-tab's label array, and its place in the strip.
    struct DetailBox {
        const char *caption;
        int captionIndex;
        int valueIndex;
        // row is 0 or 1 (for stripTop) and col is 0 to 2 (for stripColumns).
        int row, col;
    };

    // The x-ray, ultrasound and CT sub-tabs all pass lblXrayInfo, each with its own index range:
    // x-ray 0–11, ultrasound 12–23, CT 24–35. MRI uses lblMRIInfo at 0–11.
    std::vector<controls::Label *> &info;
    const char *infoName;
    DetailBox boxes[6];
    controls::RichTextBox *&interpretation;
    const char *interpretationName;
    controls::FlexGrid *&grid;
    const char *gridName;
    std::vector<controls::CommandButton *> &buttons;
    const char *buttonsName;
    const char *closeCaption;
    // Called with the button index: 0 Refresh, 1 Close, 2 View, as radiologyButton_Click expects.
    void (frmFinal::*click)(int Index);
};

// Describes the nuclear or pulmonary sub-tab for buildDepartmentPage. doctorCaption labels the
// fifth box, and the interpretation text is put into frame only after the build, because the frame
// is added there.
struct frmFinal::DepartmentPage {
    std::vector<controls::Label *> &info;
    const char *infoName;
    const char *doctorCaption;
    controls::Frame *&frame;
    const char *frameName;
    controls::FlexGrid *&grid;
    const char *gridName;
    std::vector<controls::CommandButton *> &buttons;
    const char *buttonsName;
    const char *closeCaption;
    void (frmFinal::*click)(int Index);
};

// All ten pages are added before any page(index) call, and each builder lays out the page matching
// its ResultTab value. Grid click handlers are wired at the end, except the laboratory list's,
// which buildLaboratoryPage wires.
void frmFinal::buildResultsTab(QWidget *page)
{
    add(tabSSTab2, QStringLiteral("tabSSTab2"), page);
    // The sub-tab control is 240 twips narrower and 540 shorter than TabsWidth × TabsHeight.
    forms::placeTwips(tabSSTab2, 60, 60, TabsWidth - 240, TabsHeight - 540);
    const char *captions[] = {"&X-ray", "&Ultrasound", "CT-Scan", "&Laboratory", "Heart Station",
                              "Rehabilitation Medicine", "Nuclear", "Pulmonary", "Neurology", "MRI"};
    // A page's index is its caption's position, so "&Laboratory" is page 3, matching
    // ResultTab::Laboratory.
    for (const char *caption : captions)
        tabSSTab2->addPage(QLatin1String(caption));

    // The x-ray, ultrasound and CT strips share one label array; each strip reads, upper row: the
    // transaction number, the result date and the reading doctor; lower row: the transaction date,
    // the examination and the number of films.
    buildRadiologyPage(tabSSTab2->page(Xray),
                       {lblXrayInfo, "lblXrayInfo",
                        {{"Trans. No.", 0, 6, 0, 0}, {"Trans.Date", 1, 7, 1, 0}, {"Result Date", 2, 8, 0, 1},
                         {"Exam Name", 3, 9, 1, 1}, {"No. of Films", 4, 10, 1, 2}, {"Radiologist", 5, 11, 0, 2}},
                        txtXrayInterp, "txtXrayInterp", mshflexXray, "mshflexXray", cmdResultX, "cmdResultX", "Close",
                        &frmFinal::cmdResultX_Click});
    // Ultrasound uses captions at labels 18–23 and values at 12–17. The boxes are listed right to
    // left, but their row and col give the x-ray strip's layout, with "Sonologist" where x-ray has
    // "Radiologist".
    buildRadiologyPage(tabSSTab2->page(Ultrasound),
                       {lblXrayInfo, "lblXrayInfo",
                        {{"Sonologist", 18, 12, 0, 2}, {"No. of Films", 19, 13, 1, 2}, {"Exam Name", 20, 14, 1, 1},
                         {"Result Date", 21, 15, 0, 1}, {"Trans.Date", 22, 16, 1, 0}, {"Trans. No.", 23, 17, 0, 0}},
                        txtUltraInterp, "txtUltraInterp", mshflexUltra, "mshflexUltra", cmdResultU, "cmdResultU", "Close",
                        &frmFinal::cmdResultU_Click});
    // cmdResultU[2] is this sub-tab's View button.
    cmdResultU[2]->setVisible(false); // as designed; the window's first load shows it with the print setting
    // CT uses captions 30–35 and values 24–29, in the same places as ultrasound; its Close caption
    // carries the &C accelerator.
    buildRadiologyPage(tabSSTab2->page(CT),
                       {lblXrayInfo, "lblXrayInfo",
                        {{"Radiologist", 30, 24, 0, 2}, {"No. of Films", 31, 25, 1, 2}, {"Exam Name", 32, 26, 1, 1},
                         {"Result Date", 33, 27, 0, 1}, {"Trans.Date", 34, 28, 1, 0}, {"Trans. No.", 35, 29, 0, 0}},
                        txtCTInterp, "txtCTInterp", mshflexCT, "mshflexCT", cmdCTExit, "cmdCTExit", "&Close",
                        &frmFinal::cmdCTExit_Click});
    buildLaboratoryPage(tabSSTab2->page(Laboratory));
    buildHeartStationPage(tabSSTab2->page(HeartStation));
    buildRehabilitationPage(tabSSTab2->page(Rehabilitation));
    // On the nuclear sub-tab, lblNuclearInfo 0–4 are captions and 5–9 are values.
    buildDepartmentPage(tabSSTab2->page(Nuclear),
                        {lblNuclearInfo, "lblNuclearInfo", "Attending Dr.", fraInterpretation, "fraInterpretation",
                         mshflexNuclear, "mshflexNuclear", cmdNuclear, "cmdNuclear", "&Close", &frmFinal::cmdNuclear_Click});
    // Must follow buildDepartmentPage, which adds fraInterpretation, the box's parent.
    add(txtNucInterp, QStringLiteral("txtNucInterp"), fraInterpretation);
    buildDepartmentPage(tabSSTab2->page(Pulmonary),
                        {lblPulmoInfo, "lblPulmoInfo", "Doctor", fraPulmo, "fraPulmo", mshflexPulmo, "mshflexPulmo",
                         cmdPulmo, "cmdPulmo", "Close", &frmFinal::cmdPulmo_Click});
    add(txtPulmoInterpretation, QStringLiteral("txtPulmoInterpretation"), fraPulmo);
    // The frame is 5400 wide and 7200 - 840 = 6360 high, so a box at (120, 300) of 5160 × 5940
    // leaves 120 twips on the right and at the bottom.
    for (QWidget *box : {static_cast<QWidget *>(txtNucInterp), static_cast<QWidget *>(txtPulmoInterpretation)})
        forms::placeTwips(box, 120, 300, 5160, 5940);
    txtNucInterp->setLocked(true);
    buildNeurologyPage(tabSSTab2->page(Neurology));
    // MRI has its own label array, at the same indexes and places as x-ray.
    buildRadiologyPage(tabSSTab2->page(MRI),
                       {lblMRIInfo, "lblMRIInfo",
                        {{"Trans. No.", 0, 6, 0, 0}, {"Trans. Date", 1, 7, 1, 0}, {"Result Date", 2, 8, 0, 1},
                         {"Exam Name", 3, 9, 1, 1}, {" No. of Films", 4, 10, 1, 2}, {"Radiologist", 5, 11, 0, 2}},
                        txtMRIInterp, "txtMRIInterp", MSHFlexMRI, "MSHFlexMRI", cmdMRIResult, "cmdMRIResult", "Close",
                        &frmFinal::cmdMRIResult_Click});

    // The previous tab is passed on, but tabSSTab2_Click reads the current tab itself.
    tabSSTab2->Click = [this](int PreviousTab) { tabSSTab2_Click(PreviousTab); };

    mshflexXray->Click = [this] { mshflexXray_Click(); };
    mshflexUltra->Click = [this] { mshflexUltra_Click(); };
    mshflexCT->Click = [this] { mshflexCT_Click(); };
    MSHFlexMRI->Click = [this] { MSHFlexMRI_Click(); };
    mshflexHeart->Click = [this] { mshflexHeart_Click(); };
    mshflexHeart->DblClick = [this] { mshflexHeart_DblClick(); };
    mshflexPT->Click = [this] { mshflexPT_Click(); };
    mshflexNuclear->Click = [this] { mshflexNuclear_Click(); };
    mshflexPulmo->Click = [this] { mshflexPulmo_Click(); };
    mshflexNeuro->Click = [this] { mshflexNeuro_Click(); };
}

// A radiology sub-tab: the detail strip, the list with the interpretation beside it, and Refresh,
// Close and View (disabled until a result is chosen).
void frmFinal::buildRadiologyPage(QWidget *page, const RadiologyPage &layout)
{
    // Each box makes two labels. For x-ray "Exam Name" {3, 9, 1, 1}, caption label 3 goes at left
    // 3620, top 480 + 30 = 510, 1200 wide, and value label 9 at 4860, top 480, 3900 wide.
    for (const RadiologyPage::DetailBox &box : layout.boxes) {
        const StripPlace &place = stripColumns[box.col];
        controls::Label *caption = addAt(layout.info, box.captionIndex, QLatin1String(layout.infoName), page);
        caption->setCaption(QLatin1String(box.caption));
        forms::placeTwips(caption, place.captionLeft, stripTop(box.row) + 30, place.captionWidth, 255);
        controls::Label *value = valueBox(addAt(layout.info, box.valueIndex, QLatin1String(layout.infoName), page));
        forms::placeTwips(value, place.valueLeft, stripTop(box.row), place.valueWidth, 300);
    }
    add(layout.grid, QLatin1String(layout.gridName), page);
    constexpr int InterpretationLeft = 9480;
    // The list spans 120 to 120 + 9240 = 9360, 120 short of the interpretation at 9480, and is
    // 6300 high.
    forms::placeTwips(layout.grid, Margin, 900, InterpretationLeft - 240, ListBottom - 900);
    layout.grid->setSelectionMode(controls::flexSelectionByRow);
    addLabel(page, QStringLiteral("Interpretation"), InterpretationLeft, 900, 2000);
    add(layout.interpretation, QLatin1String(layout.interpretationName), page);
    // The interpretation sits 270 below its caption and is 12840 + 120 - 9480 = 3480 wide, ending
    // at 12960 like the lists; its height is 7200 - 1170 = 6030.
    forms::placeTwips(layout.interpretation, InterpretationLeft, 1170, PageWidth + Margin - InterpretationLeft, ListBottom - 1170);
    layout.interpretation->setLocked(true);

    // The caption order fixes the indexes 0 Refresh, 1 Close and 2 View, which
    // radiologyButton_Click switches on.
    const char *buttonCaptions[] = {"Refresh", layout.closeCaption, "View"};
    for (int i = 0; i < 3; ++i) {
        controls::CommandButton *button = addAt(layout.buttons, i, QLatin1String(layout.buttonsName), page);
        placeButton(button, buttonCaptions[i], i);
        // The member pointer and i are captured by value, so each button calls its department's
        // handler with its own index.
        button->Click = [this, click = layout.click, i] { (this->*click)(i); };
    }
    layout.buttons[2]->setEnabled(false);
}

void frmFinal::buildLaboratoryPage(QWidget *page)
{
    // The list and the cumulative table share one place; "View Tabular Format" switches between them.
    for (controls::FlexGrid **grid : {&mshflexLab, &mshflexLabTabular}) {
        // The control name is chosen by which member is being added. Both grids get the same
        // place: 120, 120, 12840 wide, 7080 high.
        add(*grid, QLatin1String(grid == &mshflexLab ? "mshflexLab" : "mshflexLabTabular"), page);
        forms::placeTwips(*grid, Margin, Margin, PageWidth, ListBottom - Margin);
    }
    mshflexLab->setSelectionMode(controls::flexSelectionByRow);
    // The list shows first; cmdTabular_Click decides which way to switch from whether this table
    // is hidden.
    mshflexLabTabular->setVisible(false);
    mshflexLab->setAccessibleName(QStringLiteral("Laboratory results"));
    mshflexLabTabular->setAccessibleName(QStringLiteral("Cumulative laboratory table"));

    // The laboratory buttons differ in width, so each carries its own left and width.
    struct Button {
        controls::CommandButton *button;
        const char *caption;
        int left, width;
    };
    addAt(cmdLabView, 0, QStringLiteral("cmdLabView"), page);
    addAt(cmdLabView, 1, QStringLiteral("cmdLabView"), page);
    add(cmdTabular, QStringLiteral("cmdTabular"), page);
    add(cmdPrintTab, QStringLiteral("cmdPrintTab"), page);
    add(cmdViewHistory, QStringLiteral("cmdViewHistory"), page);
    addAt(cmdExitResultL, 1, QStringLiteral("cmdExitResultL"), page);
    addAt(cmdExitResultL, 0, QStringLiteral("cmdExitResultL"), page);
    // Buttons run left to right 60 twips apart: 120 + 2280 = 2400, then 2460; 2460 + 2700 = 5160,
    // then 5220; 5220 + 2280 = 7500, then 7560. Close ends at 11880 + 1080 = 12960, and print and
    // history share 7560.
    const Button buttons[] = {
        {cmdLabView[0], "View Result Per Exam", 120, 2280},
        {cmdLabView[1], "View Result Per ChargeSlip", 2460, 2700},
        {cmdTabular, "View Tabular Format", 5220, 2280},
        {cmdPrintTab, "Print Tabular Format", 7560, 2280},
        {cmdViewHistory, "Result Viewing History", 7560, 2280}, // never shown: its report is not offered
        {cmdExitResultL[1], "Refresh List", 10440, 1380},
        {cmdExitResultL[0], "Close", 11880, 1080},
    };
    for (const Button &b : buttons) {
        b.button->setCaption(QLatin1String(b.caption));
        forms::placeTwips(b.button, b.left, ButtonsTop, b.width, ButtonHeight);
    }
    // This is the starting state for the list view, with Print off because the table is hidden.
    // cmdTabular_Click's return to the list enables both cmdLabView buttons.
    cmdLabView[1]->setEnabled(false);
    cmdTabular->setEnabled(false);
    cmdPrintTab->setEnabled(false);
    cmdViewHistory->setVisible(false);
    cmdTabular->Click = [this] { cmdTabular_Click(); };
    for (int i = 0; i < 2; ++i)
        cmdExitResultL[static_cast<size_t>(i)]->Click = [this, i] { cmdExitResultL_Click(i); };
    mshflexLab->Click = [this] { mshflexLab_Click(); };
    ControlsAsBuilt::holdsValue(mshflexLab, [this] { strLabCSNumber.clear(); }); // the charge slip a click chose
    for (int i = 0; i < 2; ++i)
        cmdLabView[static_cast<size_t>(i)]->Click = [this, i] { cmdLabView_Click(i); };
    cmdPrintTab->Click = [this] { cmdPrintTab_Click(); };
    mshflexLabTabular->Click = [this] { mshflexLabTabular_Click(); };
    cmdViewHistory->Click = [this] { cmdViewHistory_Click(); };
}

void frmFinal::buildHeartStationPage(QWidget *page)
{
    // The frame spans 60 to 1080 and holds the detail labels, so the list below starts at 1200.
    add(fraHeart, QStringLiteral("fraHeart"), page);
    forms::placeTwips(fraHeart, Margin, 60, PageWidth, 1020);
    // Upper row: request number, examination date, result date; lower row: examination, attending
    // doctor, cardiologist.
    const char *captions[] = {"Request No.", "Exam Date", "Result Date", "Exam Name", "Attending Doctor", "Cardiologist"};
    const StripPlace places[] = {{120, 1100, 1260, 3360}, {4740, 1500, 6300, 2940}, {9360, 1200, 10620, 2100}};
    for (int i = 0; i < 6; ++i) {
        // Indexes 0–2 fill the upper row (top 240) and 3–5 the lower (top 600). For i = 4,
        // "Attending Doctor" uses places[1]: caption label 4 at 4740, top 630; value label 10 at
        // 6300, top 600, 2940 wide.
        const StripPlace &place = places[i % 3];
        const int top = 240 + (i / 3) * 360;
        controls::Label *caption = addAt(lblHEart, i, QStringLiteral("lblHEart"), fraHeart);
        caption->setCaption(QLatin1String(captions[i]));
        forms::placeTwips(caption, place.captionLeft, top + 30, place.captionWidth, 255);
        forms::placeTwips(valueBox(addAt(lblHEart, i + 6, QStringLiteral("lblHEart"), fraHeart)), place.valueLeft, top,
                          place.valueWidth, 300);
    }
    add(mshflexHeart, QStringLiteral("mshflexHeart"), page);
    forms::placeTwips(mshflexHeart, Margin, 1200, PageWidth, ListBottom - 1200);
    mshflexHeart->setSelectionMode(controls::flexSelectionByRow);

    // Refresh, View and Close in that order from the left; (3) is the rehabilitation sub-tab's Close.
    const struct {
        int index;
        const char *caption;
        int slot;
    } buttons[] = {{2, "Refresh", 0}, {1, "View", 1}, {0, "Close", 2}};
    for (const auto &b : buttons) {
        controls::CommandButton *button = addAt(cmdExitResultE, b.index, QStringLiteral("cmdExitResultE"), page);
        placeButton(button, b.caption, b.slot);
        button->Click = [this, i = b.index] { cmdExitResultE_Click(i); };
    }
    // View starts disabled, and Refresh (index 2) disables it again after reloading.
    cmdExitResultE[1]->setEnabled(false);
}

void frmFinal::buildRehabilitationPage(QWidget *page)
{
    add(mshflexPT, QStringLiteral("mshflexPT"), page);
    // The list ends at 120 + 6600 = 6720, and the frames start 120 further on, at 6840.
    forms::placeTwips(mshflexPT, Margin, Margin, 6600, ListBottom - Margin);
    mshflexPT->setSelectionMode(controls::flexSelectionByRow);
    const char *captions[] = {"Result", "Initial Evaluation", "Endorsement"};
    for (int i = 0; i < 3; ++i) {
        controls::Frame *frame = addAt(fraPT, i, QStringLiteral("fraPT"), page);
        frame->setCaption(QLatin1String(captions[i]));
        // Frames are 12960 - 6840 = 6120 wide and 2280 high, at tops 60, 2460 and 4860, so the
        // last ends at 7140, above ListBottom.
        forms::placeTwips(frame, 6840, 60 + i * 2400, PageWidth + Margin - 6840, 2280);
        controls::TextArea *box = addAt(txtPT, i, QStringLiteral("txtPT"), frame);
        forms::placeTwips(box, 120, 300, PageWidth + Margin - 6840 - 240, 1860);
        box->setLocked(true);
    }
    add(cmdPT, QStringLiteral("cmdPT"), page);
    placeButton(cmdPT, "Refresh", 0)->Click = [this] { cmdPT_Click(); };
    // This Close shares cmdExitResultE with the heart-station buttons at index 3, which
    // cmdExitResultE_Click treats like index 0; it sits in slot 1, at 1440.
    controls::CommandButton *close = addAt(cmdExitResultE, 3, QStringLiteral("cmdExitResultE"), page);
    placeButton(close, "Close", 1)->Click = [this] { cmdExitResultE_Click(3); };
}

// The nuclear and pulmonary sub-tabs: a band of five captions over their value boxes, the
// interpretation on the left, the list on the right.
void frmFinal::buildDepartmentPage(QWidget *page, const DepartmentPage &layout)
{
    const char *captions[] = {"Trans. No.", "Trans. Date", "Result Date", "Exam Name", layout.doctorCaption};
    // The boxes are 120 twips apart (120 + 1800 = 1920, then 2040), and the fifth ends at 10600 +
    // 2360 = 12960.
    const int lefts[] = {120, 2040, 4560, 7080, 10600};
    const int widths[] = {1800, 2400, 2400, 3400, 2360};
    for (int i = 0; i < 5; ++i) {
        controls::Label *caption = addAt(layout.info, i, QLatin1String(layout.infoName), page);
        caption->setCaption(QLatin1String(captions[i]));
        forms::placeTwips(caption, lefts[i], 120, widths[i], 255);
        // Value boxes take index i + 5 and sit at 390, just under their 255-high captions at 120.
        forms::placeTwips(valueBox(addAt(layout.info, i + 5, QLatin1String(layout.infoName), page)), lefts[i], 390,
                          widths[i], 300);
    }
    add(layout.frame, QLatin1String(layout.frameName), page);
    layout.frame->setCaption(QStringLiteral("Interpretation"));
    // The interpretation frame runs from 120 to 5520; the list starts at 5640 and is 12960 - 5640
    // = 7320 wide.
    forms::placeTwips(layout.frame, Margin, 840, 5400, ListBottom - 840);
    add(layout.grid, QLatin1String(layout.gridName), page);
    forms::placeTwips(layout.grid, 5640, 900, PageWidth + Margin - 5640, ListBottom - 900);
    layout.grid->setSelectionMode(controls::flexSelectionByRow);
    // Index 0 is Refresh and 1 is Close; the nuclear and pulmonary handlers treat any index other
    // than 0 as Close.
    const char *buttonCaptions[] = {"Refresh", layout.closeCaption};
    for (int i = 0; i < 2; ++i) {
        controls::CommandButton *button = addAt(layout.buttons, i, QLatin1String(layout.buttonsName), page);
        placeButton(button, buttonCaptions[i], i);
        button->Click = [this, click = layout.click, i] { (this->*click)(i); };
    }
}

void frmFinal::buildNeurologyPage(QWidget *page)
{
    add(mshflexNeuro, QStringLiteral("mshflexNeuro"), page);
    forms::placeTwips(mshflexNeuro, Margin, Margin, PageWidth, ListBottom - Margin);
    mshflexNeuro->setSelectionMode(controls::flexSelectionByRow);
    // Indexes 0 Refresh, 1 View and 2 Close, as cmdNeuro_Click reads them.
    const char *captions[] = {"Refresh", "View", "Close"};
    for (int i = 0; i < 3; ++i) {
        controls::CommandButton *button = addAt(cmdNeuro, i, QStringLiteral("cmdNeuro"), page);
        placeButton(button, captions[i], i);
        button->Click = [this, i] { cmdNeuro_Click(i); };
    }
    cmdNeuro[1]->setEnabled(false);
}

// ---- The sub-tab switch ----

void frmFinal::tabSSTab2_Click(int)
{
    // Each list loads on the first visit to its sub-tab after a patient is chosen; the flag stays
    // raised when the load fails, so that the next visit tries again. The x-ray list is loaded by the
    // main tab switch.
    struct Loader {
        bool *flag;
        bool (frmFinal::*load)();
    };
    // Indexed by sub-tab number in ResultTab order. Entry 0 is never read, because sub-tab 0
    // returns before the lookup.
    const Loader loaders[] = {
        {nullptr, nullptr},
        {&blnReloadUltrasound, &frmFinal::Get_UltraResults},
        {&blnReloadCT, &frmFinal::Get_CTResults},
        {&blnReloadLab, &frmFinal::Get_LabResults},
        {&blnReloadHeart, &frmFinal::Get_HeartResults},
        {&blnReloadPT, &frmFinal::Get_PTResults},
        {&blnReloadNuclear, &frmFinal::Get_NuclearResults},
        {&blnReloadPulmonary, &frmFinal::Get_PulmoResults},
        {&blnReloadNeuro, &frmFinal::Get_NeuroResults},
        {&blnReloadMRI, &frmFinal::Get_MRIResults},
    };
    const int subTab = tabSSTab2->Tab();
    // Any index outside 1–9, the x-ray sub-tab included, does nothing here.
    if (subTab < 1 || subTab > 9)
        return;
    const Loader &loader = loaders[subTab];
    // The flag is tested first, so an already loaded sub-tab neither checks the ViewResults
    // permission nor reloads. A refused permission leaves the flag raised, just as a failed load
    // does.
    if (*loader.flag && !workRefused(Work::ViewResults) && (this->*loader.load)())
        *loader.flag = false;
}

// ---- Refresh, Close and View ----

void frmFinal::radiologyButton_Click(int Index, int department)
{
    // Close (1) is not gated. Refresh (0) and View (any other index) return early when ViewResults
    // is refused.
    if (Index != 1 && workRefused(Work::ViewResults))
        return;
    if (Index == 0) {
        // department comes from one of the four wrappers below; for a value outside the enum,
        // Refresh does nothing.
        switch (static_cast<RadiologyDepartment>(department)) {
        case RadiologyDepartment::Xray: Get_XrayResults(); break;
        case RadiologyDepartment::Ultrasound: Get_UltraResults(); break;
        case RadiologyDepartment::CT: Get_CTResults(); break;
        case RadiologyDepartment::MRI: Get_MRIResults(); break;
        }
    } else if (Index == 1)
        Close_Chart();
    else
        viewRadiologyResult(department);
}

void frmFinal::cmdResultX_Click(int Index)
{
    // Each wrapper is the Click target stored in its RadiologyPage and only adds its department.
    radiologyButton_Click(Index, static_cast<int>(RadiologyDepartment::Xray));
}

void frmFinal::cmdResultU_Click(int Index)
{
    radiologyButton_Click(Index, static_cast<int>(RadiologyDepartment::Ultrasound));
}

void frmFinal::cmdCTExit_Click(int Index)
{
    radiologyButton_Click(Index, static_cast<int>(RadiologyDepartment::CT));
}

void frmFinal::cmdMRIResult_Click(int Index)
{
    radiologyButton_Click(Index, static_cast<int>(RadiologyDepartment::MRI));
}

void frmFinal::cmdExitResultL_Click(int Index)
{
    // A refused Refresh (1) falls to the else-if, which is false for 1, so nothing happens; Close
    // (0) is not gated.
    if (Index == 1 && !workRefused(Work::ViewResults))
        Get_LabResults();
    else if (Index == 0)
        Close_Chart();
}

void frmFinal::cmdTabular_Click()
{
    // At first the table is hidden, so showTable is true: the table shows, the list hides, the
    // caption becomes "View Complete List", Print is enabled and both view buttons are disabled.
    // The next click reverses each step.
    const bool showTable = mshflexLabTabular->isHidden();
    mshflexLabTabular->setVisible(showTable);
    mshflexLab->setVisible(!showTable);
    cmdTabular->setCaption(showTable ? QStringLiteral("View Complete List") : QStringLiteral("View Tabular Format"));
    cmdPrintTab->setEnabled(showTable);
    cmdLabView[0]->setEnabled(!showTable);
    cmdLabView[1]->setEnabled(!showTable);
}

void frmFinal::cmdExitResultE_Click(int Index)
{
    // Close (0 from this page, 3 from the rehabilitation page) is not gated, while View and
    // Refresh return when refused; indexes outside 0–3 do nothing.
    if ((Index == 1 || Index == 2) && workRefused(Work::ViewResults))
        return;
    switch (Index) {
    case 0:
    case 3:
        Close_Chart();
        break;
    case 1:
        viewHeartStationResult();
        break;
    case 2:
        Get_HeartResults();
        cmdExitResultE[1]->setEnabled(false);
        break;
    default:
        break;
    }
}

void frmFinal::cmdPT_Click()
{
    // This is rehabilitation's Refresh; its Close goes through cmdExitResultE_Click(3).
    if (!workRefused(Work::ViewResults))
        Get_PTResults();
}

void frmFinal::cmdNuclear_Click(int Index)
{
    // Only Refresh (0) is gated; every other index closes the chart, here and in cmdPulmo_Click.
    if (Index == 0) {
        if (!workRefused(Work::ViewResults))
            Get_NuclearResults();
    } else {
        Close_Chart();
    }
}

void frmFinal::cmdPulmo_Click(int Index)
{
    if (Index == 0) {
        if (!workRefused(Work::ViewResults))
            Get_PulmoResults();
    } else {
        Close_Chart();
    }
}

void frmFinal::cmdNeuro_Click(int Index)
{
    // Refresh (0) and View (1) are gated, and so is any negative index; Close (2) is not, and
    // indexes above 2 do nothing.
    if (Index <= 1 && workRefused(Work::ViewResults))
        return;
    if (Index == 0)
        Get_NeuroResults();
    else if (Index == 1)
        viewNeurologyResult();
    else if (Index == 2)
        Close_Chart();
}

} // namespace caretide
