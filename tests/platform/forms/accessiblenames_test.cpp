// What a screen reader says for each control: its caption, its label's, its tool tip, or its control
// name in words, never the same for two controls of a window.
#include "platform/controls/Controls.h"
#include "platform/forms/AccessibleNames.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"
#include "support/FormTesting.h"

#include <QStyle>
#include <gtest/gtest.h>

namespace caretide::forms {
namespace {

using namespace controls;

class frmNamed : public FormOf<frmNamed> {
public:
    frmNamed() : FormOf("frmNamed") {}

    Frame *fraSearch = nullptr, *fraRemarks = nullptr;
    TextBox *txtEmployeeID = nullptr, *txtEmployee = nullptr, *txtUserID = nullptr, *txtDoctor2 = nullptr,
            *txtDoctor3 = nullptr, *txtNotes = nullptr;
    TextArea *txtRemarks = nullptr;
    CommandButton *Command1 = nullptr, *cmdSave = nullptr, *cmdDoc = nullptr;
    Label *lblUserID = nullptr, *lblNotes = nullptr, *lblDoctor2 = nullptr, *lblDoctor3 = nullptr, *lblTitle = nullptr,
          *lblRecNum = nullptr;

protected:
    void build(QWidget *window) override
    {
        setClientSizeTwips(9000, 6000);
        label(lblTitle, "lblTitle", "Add/ Edit User Rights ", window, {0, 0, 9000, 600});

        // Boxes in a captioned frame, without labels of their own.
        add(fraSearch, QStringLiteral("fraSearch"), window);
        fraSearch->setCaption(QStringLiteral("1. Search User"));
        placeTwips(fraSearch, 120, 720, 6360, 900);
        box(txtEmployeeID, "txtEmployeeID", fraSearch, {180, 360, 1300, 315});
        box(txtEmployee, "txtEmployee", fraSearch, {2460, 360, 3720, 315});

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

        // Two rows whose labels read alike, and a search button after the box of the first.
        label(lblDoctor2, "lblDoctor2", "Attending Dr.:", window, {120, 3600, 1100, 255});
        box(txtDoctor2, "txtDoctor2", window, {1220, 3570, 2100, 300});
        add(cmdDoc, QStringLiteral("cmdDoc"), window);
        placeTwips(cmdDoc, 3360, 3570, 315, 315);
        label(lblDoctor3, "lblDoctor3", "Attending Dr.:", window, {120, 4000, 1100, 255});
        box(txtDoctor3, "txtDoctor3", window, {1220, 3970, 2100, 300});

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
        {window.txtEmployeeID, "Employee ID"},     // not the frame's caption, which both boxes would share
        {window.txtEmployee, "Employee"},
        {window.txtRemarks, "Remarks"},
        {window.Command1, "Search CM Remarks"},    // its tool tip
        {window.txtUserID, "User Code / ID"},      // the label beside it
        {window.txtNotes, "Notes"},                // the label above it
        {window.txtDoctor2, "Attending Dr.: (Doctor 2)"},
        {window.txtDoctor3, "Attending Dr.: (Doctor 3)"},
        {window.cmdDoc, "Doc"},                    // the box lies between it and the row's label
        {window.cmdSave, "Save"},
        {window.fraSearch, "1. Search User"},
        {window.lblUserID, "User Code / ID"},
    };
    for (const auto &[control, name] : expected) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(accessibleNameOf(control), QLatin1String(name));
        EXPECT_EQ(control->accessibleDescription(), control->objectName());
    }
    // A caption changed later is what the reader then says, a value shown by a label too.
    window.cmdSave->setCaption(QStringLiteral("&Edit"));
    EXPECT_EQ(accessibleNameOf(window.cmdSave), QStringLiteral("Edit"));
    window.lblRecNum->setCaption(QStringLiteral("1  out of  26"));
    EXPECT_EQ(accessibleNameOf(window.lblRecNum), QStringLiteral("1  out of  26"));
    window.Unload();
}

TEST(AccessibleNames, ControlNamesReadAsWords)
{
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"txtEmployeeID", "Employee ID"}, {"cmdOption(1)", "Option 1"}, {"mshFlexCMRemarks", "CM Remarks"},
        {"MSHFlexGrid1", "Grid 1"},       {"Command1", "Command 1"},    {"txtIDNum", "ID Num"},
        {"chkBox(13)", "Box 13"},         {"lst_Rights", "Rights"},
    };
    for (const auto &[name, words] : cases)
        EXPECT_EQ(controlNameInWords(QLatin1String(name)), QLatin1String(words)) << name;
}

} // namespace
} // namespace caretide::forms
