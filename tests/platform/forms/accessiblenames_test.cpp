// What a screen reader says for each control: what the eye reads for it (its caption, its label's, its tool
// tip, else its kind with its place), never its control name, and never the same for two controls of a
// window: two that read alike are told apart by the frame, tab page or row they stand in.
#include "platform/controls/CommonControls.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/AccessibleNames.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"
#include "support/FormTesting.h"

#include <QAccessible>
#include <QStyle>
#include <gtest/gtest.h>
#include <tuple>

namespace caretide::forms {
namespace {

using namespace controls;

class frmNamed : public FormOf<frmNamed> {
public:
    frmNamed() : FormOf("frmNamed") {}

    Frame *fraSearch = nullptr, *fraRemarks = nullptr, *fraPanel = nullptr, *fraCharges = nullptr, *fraHeader = nullptr,
          *fraDischarge = nullptr, *fraTransfer = nullptr;
    TextBox *txtEmployeeID = nullptr, *txtEmployee = nullptr, *txtUserID = nullptr, *txtDoctor2 = nullptr,
            *txtDoctor3 = nullptr, *txtNotes = nullptr, *txtLastname = nullptr, *txtCode = nullptr, *txtCharges = nullptr,
            *txtWt = nullptr, *txtDiagnosis = nullptr, *txtSurgeon = nullptr, *txtAnesthesiologist = nullptr;
    TextArea *txtRemarks = nullptr;
    CommandButton *Command1 = nullptr, *cmdSave = nullptr, *cmdDoc = nullptr, *cmdList = nullptr, *cmdCharges = nullptr,
                  *cmdOptions = nullptr, *cmdTransfer = nullptr, *cmdRefresh = nullptr, *cmdRefreshOrders = nullptr,
                  *cmdSurgeon = nullptr, *cmdAnesthesiologist = nullptr;
    Label *lblUserID = nullptr, *lblNotes = nullptr, *lblDoctor2 = nullptr, *lblDoctor3 = nullptr, *lblTitle = nullptr,
          *lblRecNum = nullptr, *lblLastname = nullptr, *lblSignIn = nullptr, *lblWt = nullptr, *lblDiagnosis = nullptr,
          *lblSurgeon = nullptr, *lblAnesthesiologist = nullptr;
    Picture *imgExit = nullptr;
    TabControl *tabMain = nullptr, *tabOrders = nullptr;
    FlexGrid *mshflexNotes = nullptr;
    StatusBar *StatusBar1 = nullptr;

protected:
    void build(QWidget *window) override
    {
        setClientSizeTwips(13500, 6000);
        label(lblTitle, "lblTitle", "Add/ Edit User Rights ", window, {0, 0, 9000, 600});
        QFont heading = lblTitle->font();
        heading.setPointSizeF(12);
        lblTitle->setFont(heading); // the window's heading: it has no caption
        add(imgExit, QStringLiteral("imgExit"), window);
        imgExit->setPicture(window->style()->standardPixmap(QStyle::SP_DialogCloseButton));
        imgExit->setToolTipText(QStringLiteral("Exit"));
        placeTwips(imgExit, 8520, 120, 360, 360);

        // Boxes in a captioned frame, without labels of their own.
        add(fraSearch, QStringLiteral("fraSearch"), window);
        fraSearch->setCaption(QStringLiteral("1. Search User"));
        placeTwips(fraSearch, 120, 720, 6360, 900);
        box(txtEmployeeID, "txtEmployeeID", fraSearch, {180, 360, 1300, 315});
        box(txtEmployee, "txtEmployee", fraSearch, {2460, 360, 3720, 315});
        txtEmployeeID->setAccessibleName(QStringLiteral("Employee Code")); // no label names either box

        // A box and a picture button with a tool tip in another frame.
        add(fraRemarks, QStringLiteral("fraRemarks"), window);
        fraRemarks->setCaption(QStringLiteral("Reason of Cancellation/Return"));
        placeTwips(fraRemarks, 120, 1800, 4440, 1020);
        add(txtRemarks, QStringLiteral("txtRemarks"), fraRemarks);
        placeTwips(txtRemarks, 120, 270, 3720, 660);
        add(Command1, QStringLiteral("Command1"), fraRemarks);
        Command1->setIcon(window->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        Command1->setToolTipText(QStringLiteral("Search CM Remarks"));
        placeTwips(Command1, 3930, 390, 390, 390);

        // A label beside its box; a label above its box.
        label(lblUserID, "lblUserID", "User Code / ID", window, {120, 3000, 1500, 255});
        box(txtUserID, "txtUserID", window, {1680, 2950, 2880, 315});
        label(lblNotes, "lblNotes", "&Notes", window, {4800, 2700, 1500, 255});
        box(txtNotes, "txtNotes", window, {4800, 3000, 3000, 315});
        lblNotes->setBuddy(txtNotes); // its "&" marks Alt+N

        // Two rows whose labels read alike, and a search button after the box of the first.
        label(lblDoctor2, "lblDoctor2", "Attending Dr.:", window, {120, 3600, 1100, 255});
        box(txtDoctor2, "txtDoctor2", window, {1220, 3570, 2100, 300});
        add(cmdDoc, QStringLiteral("cmdDoc"), window);
        placeTwips(cmdDoc, 3360, 3570, 315, 315);
        label(lblDoctor3, "lblDoctor3", "Attending Dr.:", window, {120, 4000, 1100, 255});
        box(txtDoctor3, "txtDoctor3", window, {1220, 3970, 2100, 300});
        txtDoctor3->setAccessibleName(QStringLiteral("Attending Dr., second")); // where nothing on the screen tells them apart

        // A label above a box as wide as the box, in a panel not much wider; a label above a box that runs
        // far past it, which is no name of the box.
        add(fraPanel, QStringLiteral("fraPanel"), window);
        placeTwips(fraPanel, 6600, 720, 2280, 1500);
        label(lblLastname, "lblLastname", "Enter Lastname :", fraPanel, {60, 120, 2100, 255});
        box(txtLastname, "txtLastname", fraPanel, {60, 375, 2100, 315});
        label(lblSignIn, "lblSignIn", "Please sign in to validate user...", window, {4800, 4400, 4000, 255});
        box(txtCode, "txtCode", window, {4800, 4700, 1500, 315});
        // A button whose caption says nothing, with a tool tip.
        add(cmdList, QStringLiteral("cmdList"), window);
        cmdList->setCaption(QStringLiteral("..."));
        cmdList->setToolTipText(QStringLiteral("Diet List"));
        placeTwips(cmdList, 6600, 5400, 420, 345);

        // A frame whose caption a button already says.
        add(fraCharges, QStringLiteral("fraCharges"), window);
        fraCharges->setCaption(QStringLiteral("List of Charges"));
        placeTwips(fraCharges, 120, 5100, 2400, 800);
        box(txtCharges, "txtCharges", fraCharges, {120, 300, 2000, 315});
        add(cmdCharges, QStringLiteral("cmdCharges"), window);
        cmdCharges->setCaption(QStringLiteral("&List of Charges"));
        placeTwips(cmdCharges, 2640, 5100, 1200, 345);

        // Tab strips: one across the window, one on a page of it; a button alike on two pages, and a grid
        // without words of its own.
        add(tabMain, QStringLiteral("tabMain"), window);
        placeTwips(tabMain, 7000, 3400, 1900, 900);
        QWidget *notes = tabMain->addPage(QStringLiteral("Notes"));
        QWidget *orders = tabMain->addPage(QStringLiteral("&Orders"));
        add(tabOrders, QStringLiteral("tabOrders"), orders);
        placeTwips(tabOrders, 60, 60, 1500, 500);
        tabOrders->addPage(QStringLiteral("Pending"));
        add(cmdRefresh, QStringLiteral("cmdRefresh"), notes);
        cmdRefresh->setCaption(QStringLiteral("&Refresh"));
        add(mshflexNotes, QStringLiteral("mshflexNotes"), notes);
        add(cmdRefreshOrders, QStringLiteral("cmdRefreshOrders"), orders);
        cmdRefreshOrders->setCaption(QStringLiteral("&Refresh"));

        // A header frame without a caption: the weight's box stands in the blanks of its label, and the
        // diagnosis's box under its caption lies beside that label, which leads the eye to the weight.
        add(fraHeader, QStringLiteral("fraHeader"), window);
        placeTwips(fraHeader, 9000, 0, 4200, 900);
        label(lblWt, "lblWt", "Wt.           kg.", fraHeader, {60, 405, 1320, 255});
        box(txtWt, "txtWt", fraHeader, {420, 375, 600, 300});
        label(lblDiagnosis, "lblDiagnosis", "Admitting Diagnosis", fraHeader, {1500, 120, 2400, 255});
        box(txtDiagnosis, "txtDiagnosis", fraHeader, {1500, 360, 2400, 450});
        // Two frames each with a Close.
        for (auto [frame, name, caption, button, buttonName] :
             {std::tuple{&fraDischarge, "fraDischarge", "Discharge Patient", &cmdOptions, "cmdOptions"},
              std::tuple{&fraTransfer, "fraTransfer", "Room Transfer", &cmdTransfer, "cmdTransfer"}}) {
            add(*frame, QLatin1String(name), window);
            (*frame)->setCaption(QLatin1String(caption));
            add(*button, QLatin1String(buttonName), *frame);
            (*button)->setCaption(QStringLiteral("&Close"));
        }
        placeTwips(fraDischarge, 9000, 1000, 2000, 800);
        placeTwips(fraTransfer, 11100, 1000, 2000, 800);
        // Two rows whose search buttons say the same tool tip.
        for (auto [caption, labelSlot, labelName, boxSlot, boxName, button, buttonName, top] :
             {std::tuple{"Surgeon", &lblSurgeon, "lblSurgeon", &txtSurgeon, "txtSurgeon", &cmdSurgeon, "cmdSurgeon", 1900},
              std::tuple{"Anesthesiologist", &lblAnesthesiologist, "lblAnesthesiologist", &txtAnesthesiologist, "txtAnesthesiologist",
                         &cmdAnesthesiologist, "cmdAnesthesiologist", 2300}}) {
            label(*labelSlot, labelName, caption, window, {9000, top + 45, 1500, 255});
            box(*boxSlot, boxName, window, {10560, top, 1800, 315});
            add(*button, QLatin1String(buttonName), window);
            (*button)->setToolTipText(QStringLiteral("Search doctor"));
            placeTwips(*button, 12420, top, 375, 315);
        }
        add(StatusBar1, QStringLiteral("StatusBar1"), window);

        add(cmdSave, QStringLiteral("cmdSave"), window);
        // A label that shows a value, empty until the window fills it.
        label(lblRecNum, "lblRecNum", "", window, {120, 4800, 2400, 255});
        cmdSave->setCaption(QStringLiteral("&Save"));
        placeTwips(cmdSave, 3960, 5400, 1200, 420);
    }

private:
    void label(Label *&slot, const char *name, const char *caption, QWidget *parent, QRect twips)
    {
        add(slot, QLatin1String(name), parent);
        slot->setCaption(QLatin1String(caption));
        placeTwips(slot, twips.x(), twips.y(), twips.width(), twips.height());
    }
    void box(TextBox *&slot, const char *name, QWidget *parent, QRect twips)
    {
        add(slot, QLatin1String(name), parent);
        placeTwips(slot, twips.x(), twips.y(), twips.width(), twips.height());
    }
};

TEST(AccessibleNames, EachControlIsNamedAsAScreenReaderNeedsAndApartFromTheOthers)
{
    test::ScriptedMessages messages;
    frmNamed &window = frmNamed::instance();
    window.Load();
    const std::vector<std::pair<QWidget *, const char *>> expected = {
        {window.txtEmployeeID, "Employee Code"},   // the window's own name
        {window.txtEmployee, "1. Search User"},    // the one control its frame holds that nothing else names
        {window.txtRemarks, "Reason of Cancellation/Return"}, // the one control its frame's caption names
        {window.Command1, "Search CM Remarks"},    // its tool tip
        {window.txtUserID, "User Code / ID"},      // the label beside it
        {window.txtNotes, "Notes"},                // the label above it
        {window.txtLastname, "Enter Lastname :"},  // the label above it, as wide as it
        {window.txtCode, "Text, Add/ Edit User Rights"}, // not the text above it, which runs far past it
        {window.txtDoctor2, "Attending Dr.:"},
        {window.txtDoctor3, "Attending Dr., second"}, // the window's own name for it has the last word
        {window.cmdDoc, "Search Attending Dr."},   // a picture button after a box: the search of its row
        {window.cmdList, "Diet List"},             // "..." says nothing: its tool tip does
        {window.txtCharges, "Text, List of Charges"}, // its frame's caption is the button's name
        {window.cmdCharges, "List of Charges"},
        {window.tabMain, "Add/ Edit User Rights"}, // the window it stands in, named by its heading
        {window.tabOrders, "Orders"},              // the tab page it stands on
        {window.cmdSave, "Save"},
        {window.fraSearch, "1. Search User"},
        {window.lblUserID, "User Code / ID"},
        {window.txtWt, "Wt. kg."},       // the label whose blanks it stands in
        {window.txtDiagnosis, "Admitting Diagnosis"}, // the label above, not the one beside that leads to the weight
        {window.cmdOptions, "Close, Discharge Patient"}, // alike: told apart by their frames
        {window.cmdTransfer, "Close, Room Transfer"},
        {window.cmdRefresh, "Refresh, Notes"},     // and by their tab pages
        {window.cmdRefreshOrders, "Refresh, Orders"},
        {window.cmdSurgeon, "Search doctor, Surgeon"}, // and by their rows
        {window.cmdAnesthesiologist, "Search doctor, Anesthesiologist"},
        {window.mshflexNotes, "Table, Notes"},     // no words of its own: its kind and its place
        {window.StatusBar1, "Status bar, Add/ Edit User Rights"},
        {window.fraHeader, ""},                    // a frame without a caption says nothing
    };
    for (const auto &[control, name] : expected) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(accessibleNameOf(control).toStdString(), name);
        EXPECT_EQ(control->accessibleDescription(), control->objectName());
    }
    // What a reader meets of a tab control is its strip; a picture used as a button says its tool tip.
    for (TabControl *tabs : {window.tabMain, window.tabOrders})
        EXPECT_EQ(accessibleNameOf(tabs->tabBar()), accessibleNameOf(tabs));
    EXPECT_EQ(accessibleNameOf(window.imgExit), QStringLiteral("Exit"));
    // A caption changed later is what the reader then says, a value shown by a label too.
    window.cmdSave->setCaption(QStringLiteral("&Edit"));
    EXPECT_EQ(accessibleNameOf(window.cmdSave), QStringLiteral("Edit"));
    window.lblRecNum->setCaption(QStringLiteral("1  out of  26"));
    EXPECT_EQ(accessibleNameOf(window.lblRecNum), QStringLiteral("1  out of  26"));
    window.Unload();
}

// A window as a reader meets it: a dialog, or a main window when it is sizable; modal while it
// is shown modally; named by its caption, else by its heading, else by its first frame, else by the
// program's title.
class frmLooks : public FormOf<frmLooks> {
public:
    frmLooks() : FormOf("frmLooks") {}

    struct Look {
        const char *caption;
        const char *heading;
        const char *frame;
        bool sizable;
    };
    static inline Look look;

protected:
    void build(QWidget *window) override
    {
        setBorder(look.sizable ? Border::Sizable : Border::FixedDialog, false);
        setClientSizeTwips(4800, 3600);
        setCaption(QLatin1String(look.caption));
        auto *field = new Label(window); // a value at the top, bold in the window's size, is no heading
        field->setText(QStringLiteral("Patient : Reyes, Maria"));
        QFont bold = field->font();
        bold.setBold(true);
        field->setFont(bold);
        placeTwips(field, 120, 60, 1200, 255);
        if (*look.heading) {
            auto *heading = new Label(window);
            heading->setText(QLatin1String(look.heading));
            heading->setHeadingBand(Qt::darkBlue);
            placeTwips(heading, 1440, 0, 3360, 420);
        }
        if (*look.frame) {
            auto *frame = new Frame(window);
            frame->setCaption(QLatin1String(look.frame));
            placeTwips(frame, 120, 1800, 4560, 1500);
        }
    }
};

TEST(AccessibleNames, AWindowIsADialogOrAMainWindowModalWhenShownModallyAndNamed)
{
    test::ScriptedMessages messages;
    test::ModalDrivers drivers;
    const struct {
        frmLooks::Look look;
        QAccessible::Role role;
        const char *name;
    } cases[] = {
        {{"Patient List", "PATIENTS", "Search", true}, QAccessible::Window, "Patient List"},
        {{"", "Update Room Status", "Status", false}, QAccessible::Dialog, "Update Room Status"},
        {{"", "Instructions & Medications", "", false}, QAccessible::Dialog, "Instructions & Medications"}, // a label shows its "&"
        {{"", "", "Doctors", false}, QAccessible::Dialog, "Doctors"},
        {{"", "", "", false}, QAccessible::Dialog, "Caretide"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Forms::releaseAll();
        frmLooks::look = c.look;
        frmLooks &form = frmLooks::instance();
        bool shown = false;
        drivers.once(QStringLiteral("frmLooks"), [&](Form &f) {
            shown = true;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(f.window());
            EXPECT_EQ(face->role(), c.role);
            EXPECT_EQ(face->text(QAccessible::Name), QLatin1String(c.name));
            EXPECT_TRUE(face->state().modal);
            f.Hide();
        });
        form.ShowModal();
        EXPECT_TRUE(shown);
        form.Show();
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(form.window())->state().modal) << "shown modeless";
        form.Unload();
    }
}

} // namespace
} // namespace caretide::forms
