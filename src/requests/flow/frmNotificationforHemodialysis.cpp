/*
 * Builds the hemodialysis notification window in code, fills its patient panel from the admission,
 * and sends or revokes notifications for the ward's station. The nurse chooses a dialyzer from a
 * grid shown over the form and doctors through the term dialog. Each choice fills a hidden code
 * box, and the code, not the typed name, goes into the request. sendNotification checks in order:
 * the right to write the chart, no pending notification, then every typed name chosen. Only then
 * does it build and save a HemodialysisRequest. cmdList_Click toggles m_listShown and resizes the
 * window to show or hide the station's list, where a double-click revokes a notification.
 */
#include "requests/flow/frmNotificationforHemodialysis.h"

#include "common/ChangedMeanwhile.h"
#include "common/SavedText.h"
#include "components/ChartFinder/Finder.h"
#include "components/TermFind/TermDialog.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "requests/flow/hemodialysis_data.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"

#include <QStyle>
#include <array>

namespace caretide {

namespace {

// Title of every message box the window shows.
const QString Notification = QStringLiteral("Notification!");
constexpr int DoctorSearch = 1; // the code search's kind for doctors

// The window's two heights, the form alone and the form with the station's list below it, and where it
// stands for each (twips).
constexpr int FormLeft = 1485;
constexpr int FormTop = 1305;
constexpr int FormHeight = 6390;
// With the list shown, placeWindow(0, ListHeight) grows the window and moves it to the screen's
// top. The list frame starts at FormHeight - FrameHeight = 5985 twips, just under the short form's
// client area.
constexpr int ListHeight = 8895;
// Client width in both window states.
constexpr int ClientWidth = 9600;
// What the title bar and borders take of a window's height.
constexpr int FrameHeight = 405;

// Turns a control index into the unsigned subscript that std::array wants.
size_t at(int index)
{
    return static_cast<size_t>(index);
}

// Order matches PanelValue, so PanelCaptions[i] captions lblInfo(i) and names lblData(i).
const std::array<const char *, 9> PanelCaptions = {"Lastname", "Firstname", "Middlename", "BirthDate",     "Age",
                                                   "Sex",      "Ward No.",  "Room No.",   "Classification"};
// Used as lblData subscripts; must stay in PanelCaptions' order.
enum PanelValue : int { LastName, FirstName, MiddleName, BirthDate, Age, Sex, WardNo, RoomNo, Classification };

// The index of the last chosen option of a group, as text; "" when none is chosen.
QString chosenIndex(const std::vector<controls::OptionButton *> &options)
{
    QString chosen;
    // No early exit, so if several were set the last one wins. Picking K in the dialysate group
    // gives "1".
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]->Value())
            chosen = QString::number(i);
    return chosen;
}

// Only exact "M" and "F" are spelled out; any other value, lowercase included, shows an empty
// caption.
QString sexText(const QString &sex)
{
    if (sex == QLatin1String("M"))
        return QStringLiteral("MALE");
    if (sex == QLatin1String("F"))
        return QStringLiteral("FEMALE");
    return QString();
}

} // namespace

// ---- the window ----

void frmNotificationforHemodialysis::build(QWidget *window)
{
    setCaption(QStringLiteral("Notification for Hemodialysis"));
    setBorder(Border::FixedSingle, true);
    // Client height leaves out the frame: 6390 - 405 = 5985 twips.
    setClientSizeTwips(ClientWidth, FormHeight - FrameHeight);

    buildPatientPanel(window);
    buildRequestFields(window);
    buildLists(window);

    // The index is the slot in cmdOption and is passed to cmdOption_Click, where 1 closes and 0
    // sends.
    const struct {
        int index;
        const char *caption;
        int left;
        int width;
    } buttons[] = {{0, "Send Notification to Hemo", 2760, 2700}, {1, "Close", 8160, 1320}};
    for (const auto &b : buttons) {
        controls::CommandButton *button = addAt(cmdOption, b.index, QStringLiteral("cmdOption"), window);
        button->setCaption(QLatin1String(b.caption));
        forms::placeTwips(button, b.left, 5400, b.width, 420);
        button->Click = [this, i = b.index] { cmdOption_Click(i); };
    }
    add(cmdList, QStringLiteral("cmdList"), window);
    cmdList->setCaption(QStringLiteral("List of Request Entered"));
    forms::placeTwips(cmdList, 5580, 5400, 2460, 420);
    cmdList->Click = [this] { cmdList_Click(); };
    setCancelButton(cmdOption[1]);
}

void frmNotificationforHemodialysis::buildPatientPanel(QWidget *window)
{
    add(fraHemodialysis, QStringLiteral("fraHemodialysis"), window);
    fraHemodialysis->setCaption(QStringLiteral("Patient Information"));
    fraHemodialysis->setCaptionColor(forms::Colors::darkBlue());
    forms::placeTwips(fraHemodialysis, 120, 60, 9360, 1560);
    for (int i = 0; i < static_cast<int>(PanelCaptions.size()); ++i) {
        // Three panels per line: i = 4 (Age) gives left 120 + 3080 = 3200 and top 300 + 390 = 690.
        // Its value box sits 1230 twips to the right.
        const int left = 120 + (i % 3) * 3080;
        const int top = 300 + (i / 3) * 390;
        controls::Label *caption = addAt(lblInfo, i, QStringLiteral("lblInfo"), fraHemodialysis);
        caption->setCaption(QLatin1String(PanelCaptions[at(i)]));
        forms::placeTwips(caption, left, top + 30, 1200, 255);
        controls::Label *value = addAt(lblData, i, QStringLiteral("lblData"), fraHemodialysis);
        value->setBorder(true);
        // The value box carries the caption's text as its accessible name, since the caption is a
        // separate label.
        value->setAccessibleName(QLatin1String(PanelCaptions[at(i)]));
        forms::placeTwips(value, left + 1230, top, 1800, 315);
    }
}

void frmNotificationforHemodialysis::buildRequestFields(QWidget *window)
{
    // The captions beside the fields are plain labels that no code touches.
    auto label = [window](const char *caption, int left, int top, int width) {
        auto *l = new controls::Label(window);
        l->setCaption(QLatin1String(caption));
        forms::placeTwips(l, left, top + 45, width, 255);
        return l;
    };
    // One icon shared by the three search buttons.
    const QIcon searchIcon = window->style()->standardIcon(QStyle::SP_FileDialogContentsView);

    // The left column: when, how long, the dialyzer and the doctors, heparin and protamine sulfate.
    label("Hemodialysis Date", 120, 1740, 1560);
    addAt(dtpHemo, 0, QStringLiteral("dtpHemo"), window);
    dtpHemo[0]->showDate();
    forms::placeTwips(dtpHemo[0], 1740, 1740, 1800, 315);
    label("Hemodialysis Time", 120, 2160, 1560);
    addAt(dtpHemo, 1, QStringLiteral("dtpHemo"), window);
    dtpHemo[1]->showTime();
    forms::placeTwips(dtpHemo[1], 1740, 2160, 1800, 315);
    label("Duration", 120, 2580, 1560);
    add(txtDuration, QStringLiteral("txtDuration"), window);
    // Duration, heparin and protamine sulfate share the length limit column::HemodialysisDetail.
    txtDuration->setMaxLength(column::HemodialysisDetail);
    forms::placeTwips(txtDuration, 1740, 2580, 2940, 315);

    // One lookup row: a visible name box (index 0), a hidden code box (index 1) over it, and a
    // search button.
    struct Lookup {
        const char *caption;
        std::vector<controls::TextBox *> *boxes;
        const char *name;
        controls::CommandButton **button;
        const char *buttonName;
        const char *tip;
        const char *codeName;
    };
    const Lookup lookups[] = {
        {"Dialyzer", &txtDialyzer, "txtDialyzer", &cmdDialyzer, "cmdDialyzer", "Search dialyzer", "Dialyzer code"},
        {"Consultant", &txtConsultant, "txtConsultant", &cmdConsultant, "cmdConsultant", "Search consultant", "Consultant's code"},
        {"Resident", &txtResident, "txtResident", &cmdResident, "cmdResident", "Search resident", "Resident's code"},
    };
    // Rows fall at 3000, 3420 and 3840; heparin continues the column at 4260.
    int top = 3000;
    for (const Lookup &l : lookups) {
        label(l.caption, 120, top, 1560);
        controls::TextBox *name = addAt(*l.boxes, 0, QLatin1String(l.name), window);
        forms::placeTwips(name, 1740, top, 2520, 315);
        // The code box holds what is sent. It is locked and hidden, so only a pick from a list
        // fills it.
        controls::TextBox *code = addAt(*l.boxes, 1, QLatin1String(l.name), window);
        code->setLocked(true);
        code->setVisible(false);
        code->setAccessibleName(QLatin1String(l.codeName));
        forms::placeTwips(code, 1740, top, 900, 315);
        // A name typed after a search no longer names the code found.
        name->Change = [code] { code->setText(QString()); };
        add(*l.button, QLatin1String(l.buttonName), window);
        (*l.button)->setIcon(searchIcon);
        (*l.button)->setToolTipText(QLatin1String(l.tip));
        (*l.button)->setFocusPolicy(Qt::NoFocus);
        forms::placeTwips(*l.button, 4305, top, 375, 315);
        top += 420;
    }
    txtConsultant[1]->setEnabled(false);
    txtResident[1]->setEnabled(false);
    cmdDialyzer->Click = [this] { cmdDialyzer_Click(); };
    cmdConsultant->Click = [this] { findDoctor(txtConsultant[0], txtConsultant[1]); };
    cmdResident->Click = [this] { findDoctor(txtResident[0], txtResident[1]); };
    // Enter in the dialyzer box opens the pick list filtered by the typed text. Setting KeyAscii
    // to 0 swallows the key.
    txtDialyzer[0]->KeyPress = [this](int &KeyAscii) {
        if (KeyAscii == vbKeyReturn) {
            KeyAscii = 0;
            cmdDialyzer_Click();
        }
    };
    // Each handler captures its own name and code pointers by value, so the two doctors never
    // share boxes.
    for (auto [name, code] : {std::pair{txtConsultant[0], txtConsultant[1]}, {txtResident[0], txtResident[1]}}) {
        name->KeyPress = [this, name, code](int &KeyAscii) {
            if (KeyAscii == vbKeyReturn) {
                KeyAscii = 0;
                findDoctor(name, code);
            }
        };
    }

    label("Heparin", 120, 4260, 1560);
    add(txtHeparin, QStringLiteral("txtHeparin"), window);
    txtHeparin->setMaxLength(column::HemodialysisDetail);
    forms::placeTwips(txtHeparin, 1740, 4260, 2940, 315);
    label("Protamine Sulfate", 120, 4680, 1560);
    add(txtPS, QStringLiteral("txtPS"), window);
    txtPS->setMaxLength(column::HemodialysisDetail);
    forms::placeTwips(txtPS, 1740, 4680, 2940, 315);

    // The right column: the type of access, the dialysate, the diagnosis, other orders and how it is paid.
    // An option group is a frame of options laid out in lines of three.
    auto optionGroup = [this, window](controls::Frame *&frame, const char *frameName, const char *caption, int left, int top,
                                      int width, int height, std::vector<controls::OptionButton *> &options, const char *name,
                                      const std::vector<const char *> &captions) {
        add(frame, QLatin1String(frameName), window);
        frame->setCaption(QLatin1String(caption));
        forms::placeTwips(frame, left, top, width, height);
        for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
            controls::OptionButton *option = addAt(options, i, QLatin1String(name), frame);
            option->setCaption(QLatin1String(captions[at(i)]));
            // Options go three to a line: i = 4 sits at left 120 + 1440 = 1560, top 240 + 270 =
            // 510.
            forms::placeTwips(option, 120 + (i % 3) * 1440, 240 + (i / 3) * 270, 1320, 255);
        }
    };
    optionGroup(fraAccessType, "fraAccessType", "Type of Access", 4920, 1680, 4560, 840, optAccessType, "optAccessType",
                {"AVF", "AVS", "FC", "GRAFT", "JC", "SC"});
    optionGroup(fraDialysate, "fraDialysate", "Dialyzate", 4920, 2580, 4560, 840, optDialysate, "optDialysate",
                {"Na", "K", "Glucose", "Ca", "KCL"});
    label("Diagnosis", 4920, 3480, 1080);
    add(txtDiagnosis, QStringLiteral("txtDiagnosis"), window);
    forms::placeTwips(txtDiagnosis, 6060, 3480, 3420, 720);
    label("Others", 4920, 4260, 1080);
    add(txtOthers, QStringLiteral("txtOthers"), window);
    forms::placeTwips(txtOthers, 6060, 4260, 3420, 480);
    optionGroup(fraTransaction, "fraTransaction", "Transaction Type", 120, 5040, 2520, 780, optTransaction, "optTransaction",
                {"Cash", "Charge"});
    // Its two options share the narrower frame.
    for (int i = 0; i < 2; ++i)
        forms::placeTwips(optTransaction[at(i)], 120 + i * 1200, 300, 1080, 255);
    // Each group starts with its first option chosen, so chosenIndex gives "0" unless the nurse
    // picks another.
    optAccessType[0]->setValue(true);
    optDialysate[0]->setValue(true);
    optTransaction[0]->setValue(true);
}

void frmNotificationforHemodialysis::buildLists(QWidget *window)
{
    // Blue-framed panel over the dialyzer field, just below its row (3000 + 315 = 3315). It stays
    // hidden until cmdDialyzer_Click shows it.
    add(Picture6, QStringLiteral("Picture6"), window);
    Picture6->setFrameShape(QFrame::Box);
    Picture6->setAutoFillBackground(true);
    QPalette blue = Picture6->palette();
    blue.setColor(QPalette::Window, forms::vbColor(0xFF0000));
    Picture6->setPalette(blue);
    forms::placeTwips(Picture6, 1740, 3330, 3360, 1920);
    add(mshflexDialyzer, QStringLiteral("mshflexDialyzer"), Picture6);
    mshflexDialyzer->setAccessibleName(QStringLiteral("Dialyzers"));
    mshflexDialyzer->setSelectionMode(controls::flexSelectionByRow);
    forms::placeTwips(mshflexDialyzer, 60, 60, 3240, 1800);
    Picture6->setVisible(false);
    // A click or Enter on a row picks that dialyzer.
    mshflexDialyzer->Click = [this] { pickDialyzer(); };
    mshflexDialyzer->KeyPress = [this](int &KeyAscii) {
        if (KeyAscii == vbKeyReturn) {
            KeyAscii = 0;
            pickDialyzer();
        }
    };
    // The list goes when the nurse leaves it without picking.
    mshflexDialyzer->LostFocus = [this] {
        // Guarded because the handler can run while Picture6 is still unset.
        if (Picture6)
            Picture6->setVisible(false);
    };

    add(fraList, QStringLiteral("fraList"), window);
    fraList->setCaption(QStringLiteral("List of Notification for Hemodialysis"));
    fraList->setCaptionColor(forms::Colors::darkBlue());
    // The frame sits below the short form's client area and is seen only after placeWindow grows
    // the window.
    forms::placeTwips(fraList, 120, FormHeight - FrameHeight, 9360, 2400);
    add(mshflexLsitHemodialysis, QStringLiteral("mshflexLsitHemodialysis"), fraList);
    mshflexLsitHemodialysis->setAccessibleName(QStringLiteral("Notifications of the station"));
    mshflexLsitHemodialysis->setSelectionMode(controls::flexSelectionByRow);
    forms::placeTwips(mshflexLsitHemodialysis, 120, 240, 9120, 2040);
    mshflexLsitHemodialysis->DblClick = [this] { mshflexLsitHemodialysis_DblClick(); };
}

void frmNotificationforHemodialysis::placeWindow(int topTwips, int heightTwips)
{
    // Client height is the window height less the frame. With the list shown this gives 8895 - 405
    // = 8490, which holds the list frame ending at 5985 + 2400 = 8385.
    setClientSizeTwips(ClientWidth, heightTwips - FrameHeight);
    fraList->setVisible(m_listShown); // below the form's edge while the list is not shown
    // The window's left edge stays at FormLeft; only its top changes between the two states.
    window()->move(forms::twipsToPixels(FormLeft), forms::twipsToPixels(topTwips));
}

// ---- opening ----

void frmNotificationforHemodialysis::Form_Load()
{
    // Each load starts with the list hidden, matching the short window placed at the end.
    m_listShown = false;
    // Refreshes dtServerDate, which the next lines read.
    Get_ServerDate();
    // No treatment date earlier than the server's today can be picked.
    dtpHemo[0]->setMinDate(dtServerDate.date());
    // Date picker holds the server's date at midnight; the time picker holds the server's time
    // plus one hour.
    dtpHemo[0]->setValue(QDateTime(dtServerDate.date(), QTime(0, 0)));
    dtpHemo[1]->setValue(dtServerDate.addSecs(3600));
    // Fills the dialyzer grid filtered by the dialyzer box, still empty at this point.
    Load_DialyzerList();
    Load_PatientInfo(loadedChart().idNum);
    // Short window at its usual place, with the list frame hidden.
    placeWindow(FormTop, FormHeight);
}

void frmNotificationforHemodialysis::Load_PatientInfo(const QString &IDNum)
{
    // Refreshes the admission before validating, so the panel shows current data.
    objChartFinder->Admission().Refresh();
    // Checks the caller-set admission number, trimmed, and fills the panel from the finder's
    // admission only when it is valid.
    if (objChartFinder->ValidateAdmission(Trim(m_idNum))) {
        const ChartFinder::Admission &admission = objChartFinder->Admission();
        const ChartFinder::Patient &patient = admission.Patient();
        lblData[LastName]->setCaption(Trim(patient.Lastname));
        lblData[FirstName]->setCaption(Trim(patient.FirstName));
        lblData[MiddleName]->setCaption(Trim(patient.MiddleName));
        lblData[BirthDate]->setCaption(patient.BirthDate.isNull() ? QString() : Format(patient.BirthDate, QStringLiteral("mm/dd/yyyy")));
        lblData[Sex]->setCaption(sexText(patient.Sex));
        lblData[WardNo]->setCaption(admission.Room().Station.Code);
        lblData[RoomNo]->setCaption(admission.Room().RoomID);
        txtDiagnosis->setText(admission.History().admittingdiagnosis);
        lblData[Age]->setCaption(admission.Age());
    } else {
        // An admission the patient search does not know shows no one else's data.
        for (controls::Label *value : lblData)
            value->setCaption(QString());
        txtDiagnosis->setText(QString());
    }
    // The classification is written only when a class is found. "P" shows as pay patient; any
    // other class shows as service patient.
    if (const std::optional<QString> patientClass = admissionPatientClass(IDNum))
        lblData[Classification]->setCaption(*patientClass == QLatin1String("P") ? QStringLiteral("P-ay Patient")
                                                                               : QStringLiteral("S-ervice Patient"));
}

// ---- the dialyzer pick list ----

void frmNotificationforHemodialysis::Load_DialyzerList()
{
    controls::FlexGrid &grid = *mshflexDialyzer;
    // Redraw stays off while the grid is rebuilt and is restored at the end.
    grid.setRedraw(false);
    grid.Clear();
    // Two rows give a header plus one blank data row. The format string then heads the code and
    // description columns, left-aligned.
    grid.setRows(2);
    grid.setCols(3);
    grid.setFormatString(QStringLiteral(" |<Code  |<Description"));
    // The current text of the dialyzer name box is passed to listDialyzers.
    const db::Recordset dialyzers = listDialyzers(txtDialyzer[0]->Text());
    grid.setDataSource(dialyzers);
    // An empty result still leaves one blank data row. pickDialyzer recognises that row by its
    // empty code.
    if (grid.Rows() < 2)
        grid.setRows(2);
    // Column 0 gets width 1, so only code and description are seen.
    for (auto [col, width] : {std::pair{0, 1}, {1, 600}, {2, 2500}})
        grid.setColWidth(col, width);
    grid.setRedraw(true);
}

void frmNotificationforHemodialysis::cmdDialyzer_Click()
{
    // Reloads using whatever has been typed, then raises the panel over the fields and focuses the
    // grid. Leaving the grid later hides the panel through LostFocus.
    Load_DialyzerList();
    Picture6->setVisible(true);
    Picture6->raise();
    mshflexDialyzer->SetFocus();
}

void frmNotificationforHemodialysis::pickDialyzer()
{
    controls::FlexGrid &grid = *mshflexDialyzer;
    const int row = grid.Row();
    // Ignores the header row and the blank row left when nothing matched.
    if (row < grid.FixedRows() || grid.TextMatrix(row, 1).isEmpty())
        return; // no dialyzer matched the search
    // Description goes into the name box and code into the hidden box, name first. When setText
    // raises Change, the name box's handler clears the code, so the reverse order would lose it.
    txtDialyzer[0]->setText(grid.TextMatrix(row, 2));
    txtDialyzer[1]->setText(grid.TextMatrix(row, 1));
    Picture6->setVisible(false);
}

// ---- the doctors ----

bool frmNotificationforHemodialysis::findDoctor(controls::TextBox *name, controls::TextBox *code)
{
    // Searches doctors by the typed name; false leaves both boxes as they were.
    if (!objTermDialog->SearchListing(name->Text(), DoctorSearch))
        return false;
    const TermFind::DoctorRecordType &doctor = objTermDialog->DoctorRecord();
    // Shown as "Lastname, FirstName". The code is set after the name for the same Change reason as
    // the dialyzer pick.
    name->setText(Trim(doctor.Lastname) + QStringLiteral(", ") + Trim(doctor.FirstName));
    code->setText(doctor.ResultCode);
    return true;
}

// ---- sending ----

bool frmNotificationforHemodialysis::Check_PendingHemoRequest(const QString &IDNum)
{
    // Holds the pending notification's send time, or is empty when none is pending.
    const std::optional<QVariant> sent = pendingHemodialysisRequest(IDNum);
    if (!sent)
        return false;
    MsgBox(QStringLiteral("A Notification is already been sent to HEMODIALYSIS at ") +
               Trim(Format(*sent, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"))) + QStringLiteral("  and it is Pending...."),
           vbInformation, Notification);
    return true;
}

void frmNotificationforHemodialysis::cmdOption_Click(int Index)
{
    // Index 1 is Close; any other index sends.
    if (Index == 1) {
        Unload();
        return;
    }
    sendNotification();
}

// Every field may be left empty and is sent empty: a heparin-free treatment, say, needs no dummy entry.
// Only a dialyzer or doctor typed by name but not chosen is refused, since its code, not its name, is
// sent and what the nurse typed would be lost. A doctor typed but not searched is looked up now.
bool frmNotificationforHemodialysis::requestComplete()
{
    auto refuse = [](QWidget *control, const QString &message) {
        MsgBox(message, vbExclamation, Notification);
        // Focus moves only to a control that can take it.
        if (control->isVisible() && control->isEnabled())
            control->setFocus();
        return false;
    };
    // A dialyzer name with no code is refused at once. No search is started, because the list
    // needs the nurse's pick.
    if (!Trim(txtDialyzer[0]->Text()).isEmpty() && Trim(txtDialyzer[1]->Text()).isEmpty())
        return refuse(txtDialyzer[0], QStringLiteral("Please choose the dialyzer from the list (type its first letters and press <Enter>)."));
    const struct {
        controls::TextBox *name;
        controls::TextBox *code;
        const char *who;
    } doctors[] = {{txtConsultant[0], txtConsultant[1], "consultant"}, {txtResident[0], txtResident[1], "resident"}};
    for (const auto &d : doctors) {
        // A doctor already chosen, or left blank, needs no lookup.
        if (!Trim(d.code->Text()).isEmpty() || Trim(d.name->Text()).isEmpty())
            continue;
        // Opens the doctor search now; a pick fills the code and the loop moves on.
        if (!findDoctor(d.name, d.code))
            return refuse(d.name, QStringLiteral("The %1 \"%2\" was not found: please search the doctor and choose one from the list.")
                                      .arg(QLatin1String(d.who), Trim(d.name->Text())));
    }
    return true;
}

void frmNotificationforHemodialysis::sendNotification()
{
    // An empty result means the chart may not be written, and nothing is sent.
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    // The pending check comes before requestComplete, so no doctor search is started for a
    // notification that would be refused anyway.
    if (Check_PendingHemoRequest(m_idNum))
        return;
    if (!requestComplete())
        return;

    HemodialysisRequest request;
    request.WardNo = lblData[WardNo]->Caption();
    request.RoomNo = lblData[RoomNo]->Caption();
    // First letter of the classification caption: "P" for pay, "S" for service, and empty when no
    // class was found.
    request.PatientClass = lblData[Classification]->Caption().left(1);
    // The date comes from picker 0 and the time from picker 1, joined as "mm/dd/yyyy hh:mm:ss
    // AM/PM".
    request.HemoDate = Format(dtpHemo[0]->Value(), QStringLiteral("mm/dd/yyyy")) +
                       Format(dtpHemo[1]->Value(), QStringLiteral(" hh:mm:ss AM/PM"));
    request.Duration = txtDuration->Text();
    // Access type and dialysate are sent as the chosen option's index, "0" to "5" and "0" to "4".
    request.AccessType = chosenIndex(optAccessType);
    request.DialyzerID = txtDialyzer[1]->Text();
    request.ConsultantID = txtConsultant[1]->Text();
    request.ResidentID = txtResident[1]->Text();
    request.Diagnosis = txtDiagnosis->Text();
    request.Dialysate = chosenIndex(optDialysate);
    request.Heparin = txtHeparin->Text();
    request.ProtamineSulfate = txtPS->Text();
    request.Others = txtOthers->Text();
    // Cash is sent as "0" and Charge as "1".
    request.TransactionType = optTransaction[0]->Value() ? QStringLiteral("0") : QStringLiteral("1");
    try {
        // Server time is read again right before saving, so TransDate is the send time, not the
        // form's open time.
        Get_ServerDate();
        request.TransDate = Format(dtServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
        saveHemodialysisRequest(*chart, request);
    } catch (const ChangedMeanwhile &change) {
        // The form keeps what the nurse entered; the list, when shown, gets the other terminal's notification.
        if (!tellChangedMeanwhile(change)) {
            Unload();
            return;
        }
        if (m_listShown)
            Load_HemoRequests();
        return;
    } catch (const Error &e) {
        // Nothing was written; the form keeps what the nurse entered for another try.
        MsgBox(QStringLiteral("Error While Sending Notification  ") + e.description(), vbExclamation, Notification);
        return;
    }
    MsgBox(QStringLiteral("Data Successfully Saved!"), vbInformation, Notification);
    Unload();
}

// ---- the station's notifications ----

void frmNotificationforHemodialysis::cmdList_Click()
{
    // Each click flips between the two window states; the list is reloaded every time it is shown.
    if (!m_listShown) {
        m_listShown = true;
        // The taller window moves to the screen's top so it fits.
        placeWindow(0, ListHeight);
        Load_HemoRequests();
    } else {
        m_listShown = false;
        placeWindow(FormTop, FormHeight);
    }
}

void frmNotificationforHemodialysis::Load_HemoRequests()
{
    controls::FlexGrid &grid = *mshflexLsitHemodialysis;
    grid.Clear();
    grid.setRows(2);
    // Eleven columns, one width each. The loop also stops at grid.Cols(), since the data source
    // can leave fewer columns.
    grid.setCols(11);
    const db::Recordset requests = listHemodialysisRequests(strStationID);
    grid.setDataSource(requests);
    // A width of 0 hides column 0.
    const int widths[] = {0, 1000, 1000, 2500, 2000, 2000, 1000, 1000, 1500, 1500, 1000};
    for (int col = 0; col < static_cast<int>(std::size(widths)) && col < grid.Cols(); ++col)
        grid.setColWidth(col, widths[col]);
    // With no notifications, the single blank row stays and the grid is disabled.
    if (requests.recordCount() == 0) {
        grid.setRows(2);
        grid.setEnabled(false);
    } else {
        grid.setEnabled(true);
    }
}

// The list holds the station's own notifications; the unit's procedure decides what becomes of one it
// has worked already, and the nurse hears when it left the notification as it was.
void frmNotificationforHemodialysis::mshflexLsitHemodialysis_DblClick()
{
    // Revoking needs the same right to write the chart as sending.
    if (!chartToWrite(*this))
        return;
    controls::FlexGrid &grid = *mshflexLsitHemodialysis;
    const int row = grid.Row();
    // Column 2 holds the value passed to revokeHemodialysisRequest; a blank one means no
    // notification on that row.
    if (row < grid.FixedRows() || Trim(grid.TextMatrix(row, 2)).isEmpty())
        return;
    if (MsgBox(QStringLiteral("Are you sure you want to revoke this request?"), vbYesNo + vbQuestion, Notification) != vbYes)
        return;
    try {
        revokeHemodialysisRequest(strStationID, grid.TextMatrix(row, 2));
    } catch (const ChangedMeanwhile &change) {
        // The list is reloaded whatever tellChangedMeanwhile answers, so it shows the other
        // terminal's change.
        tellChangedMeanwhile(change);
        Load_HemoRequests();
        return;
    } catch (const Error &e) {
        MsgBox(QStringLiteral("Error While Revoking Notification  ") + e.description(), vbExclamation, Notification);
        Load_HemoRequests();
        return;
    }
    MsgBox(QStringLiteral("Request Successfully Revoked!"));
    // Reloads so the revoked notification's new state shows.
    Load_HemoRequests();
}

} // namespace caretide
