// What a screen reader says of every window of the program, shown as the program shows it: the window is a
// dialog or a main window, has a name, and is modal while it is shown modally; every control a nurse acts
// on has a name in words; no control's name is its name in the code or tells it apart by the code's words
// or numbers ("Close (Options 1)", "Wt", "Status Bar 1"), and no two controls of a window read alike; an
// editable combo tells its text itself, and its box is named as the combo. Then named controls of the
// windows the eye reads in a way the rules must find.
#include "platform/forms/AccessibleNames.h"
#include "platform/forms/EventGuard.h"
#include "platform/forms/Look.h"
#include "start/modStart.h"
#include "support/AllWindows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>

namespace caretide {
namespace {

// Shown only on its tab page's turn: a page of a tab control is no control hidden for good.
bool isTabPage(const QWidget *w)
{
    return w->parentWidget() && qobject_cast<const QStackedWidget *>(w->parentWidget()) &&
           qobject_cast<const QTabWidget *>(w->parentWidget()->parentWidget());
}

// A control the window keeps hidden (a working box, a frame nothing shows): no reader meets it.
bool hiddenForGood(const QWidget *w, const QWidget *window)
{
    for (const QWidget *x = w; x && x != window; x = x->parentWidget())
        if (x->isHidden() && !isTabPage(x))
            return true;
    return false;
}

// What a nurse acts on: buttons, boxes, lists and grids, tab strips, and whatever does more than take
// the focus.
bool actedOn(QAccessibleInterface *face)
{
    static const std::set<QAccessible::Role> roles = {
        QAccessible::PushButton, QAccessible::CheckBox,   QAccessible::RadioButton,    QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::SpinBox,  QAccessible::Table,          QAccessible::List,
        QAccessible::Tree,         QAccessible::PageTabList, QAccessible::ButtonMenu,  QAccessible::ButtonDropDown,
        QAccessible::Slider,
    };
    if (roles.count(face->role()))
        return true;
    const QAccessibleActionInterface *actions = face->actionInterface();
    if (!actions)
        return false;
    QStringList names = actions->actionNames();
    names.removeAll(QAccessibleActionInterface::setFocusAction());
    return !names.isEmpty();
}

// A name that tells the nurse nothing: none, or the control's name in the code ("mshflexnotification").
bool saysNothing(const QString &name, const QString &controlName)
{
    return name.trimmed().isEmpty() || name.compare(controlName, Qt::CaseInsensitive) == 0;
}

// Letters and digits alone, case-folded: names compare so whatever their spaces, case and marks.
QString squashed(const QString &text)
{
    QString letters;
    for (const QChar ch : text)
        if (ch.isLetterOrNumber())
            letters += ch.toCaseFolded();
    return letters;
}

// Every text the window shows a nurse: the captions of its labels, buttons, frames and tabs, its tool
// tips and its caption, squashed.
std::set<QString> shownTexts(QWidget *window)
{
    std::set<QString> shown{squashed(window->windowTitle())};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        shown.insert(squashed(w->toolTip()));
        if (auto *label = qobject_cast<QLabel *>(w))
            shown.insert(squashed(label->text()));
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            shown.insert(squashed(button->text()));
        else if (auto *frame = qobject_cast<QGroupBox *>(w))
            shown.insert(squashed(frame->title()));
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                shown.insert(squashed(tabs->tabText(i)));
    }
    return shown;
}

// How a name tells the code instead of what the eye reads: it is the control's name or an end of it
// ("Wt" for txtWt, "Grid 1" for MSHFlexGrid1), or it tells the control apart by such words or by a number
// in parentheses ("Close (Options 1)", "Print Tagged (Print)"). Empty when it reads as the screen does; a
// text the window shows is never code, whatever control it names.
QString codeIn(const QString &name, const QString &controlName, const std::set<QString> &shown)
{
    const QString code = squashed(controlName);
    const auto fromCode = [&code](const QString &words, qsizetype least) { return squashed(words).size() >= least && code.endsWith(squashed(words)); };
    if (shown.count(squashed(name)))
        return {};
    if (fromCode(name, 1))
        return QStringLiteral("its control name");
    // Words in parentheses are held to two letters or digits at least: "Medicine(s)" is no code's "s".
    static const QRegularExpression inParentheses(QStringLiteral(R"(\(([^()]*)\))"));
    static const QRegularExpression number(QStringLiteral(R"((^|\s)\d+(\s|$))"));
    for (const QRegularExpressionMatch &part : inParentheses.globalMatch(name)) {
        const QString words = part.captured(1);
        if (fromCode(words, 2) || number.match(words).hasMatch())
            return QStringLiteral("control words in parentheses");
    }
    return {};
}

// What a reader would be told wrong in one window: an empty list when nothing.
QStringList unreadable(QWidget *window, bool codeWordsChecked)
{
    QStringList wrong;
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window);
    const QString windowName = top->text(QAccessible::Name);
    if (top->role() != QAccessible::Window && top->role() != QAccessible::Dialog)
        wrong << QStringLiteral("the window is a %1, neither a frame nor a dialog").arg(top->role());
    if (windowName.trimmed().isEmpty() || windowName == window->objectName())
        wrong << QStringLiteral("the window has no name");
    if (!top->state().modal)
        wrong << QStringLiteral("the window shown modally does not say it is modal");

    // No control, whatever it is and shown or not yet, is named by its code, and no two read alike (labels
    // and frames say their captions, which may repeat).
    const std::set<QString> shown = shownTexts(window);
    std::map<QString, QStringList> byName;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // The toolkit's own parts of a control (a tab strip's scroll arrows, a calendar's buttons) are no
        // controls of the window.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->window() != window ||
            qobject_cast<QTabBar *>(w->parentWidget()))
            continue;
        const QString name = forms::accessibleNameOf(w);
        if (const QString code = codeIn(name, w->objectName(), shown); codeWordsChecked && !code.isEmpty())
            wrong << QStringLiteral("%1 reads \"%2\": %3").arg(w->objectName(), name, code);
        if (!name.isEmpty() && !qobject_cast<QLabel *>(w) && !qobject_cast<QGroupBox *>(w))
            byName[name.toCaseFolded()] << w->objectName();
    }
    for (const auto &[name, owners] : byName)
        if (owners.size() > 1)
            wrong << QStringLiteral("\"%1\" names %2").arg(name, owners.join(QStringLiteral(", ")));

    std::vector<QAccessibleInterface *> faces{top};
    while (!faces.empty()) {
        QAccessibleInterface *face = faces.back();
        faces.pop_back();
        for (int i = 0; i < face->childCount(); ++i)
            if (QAccessibleInterface *child = face->child(i))
                faces.push_back(child);
        auto *w = qobject_cast<QWidget *>(face->object());
        // Parts of a control (cells, tabs, entries) read their own texts; a combo's open list is a window
        // of its own.
        if (!w || w == window || w->window() != window || !actedOn(face))
            continue;
        const QString control = w->objectName().startsWith(QLatin1String("qt_")) || w->objectName().isEmpty()
                                    ? QStringLiteral("a %1 in %2").arg(QLatin1String(w->metaObject()->className()), w->parentWidget()->objectName())
                                    : w->objectName();
        const QString name = face->text(QAccessible::Name);
        if (!hiddenForGood(w, window) && saysNothing(name, w->objectName()))
            wrong << QStringLiteral("%1 reads \"%2\"").arg(control, name);
        // Editable combos shown only for some requests (transplant, dialysis) are held to it all the same.
        auto *combo = qobject_cast<QComboBox *>(w);
        if (!combo || !combo->isEditable())
            continue;
        QAccessibleTextInterface *text = face->textInterface();
        if (face->text(QAccessible::Value) != combo->currentText() || !text || text->text(0, text->characterCount()) != combo->currentText())
            wrong << QStringLiteral("%1 does not tell its text \"%2\" itself").arg(control, combo->currentText());
        if (QAccessibleInterface *box = QAccessible::queryAccessibleInterface(combo->lineEdit()); !box || box->text(QAccessible::Name) != name)
            wrong << QStringLiteral("the box of %1 is not named as the combo").arg(control);
    }
    return wrong;
}

using ReaderNames = test::AllWindowsTest;

TEST_F(ReaderNames, EveryWindowShownModallyAndEveryControlInItAreNamedAsAReaderNeeds)
{
    forms::applyWindowsLook();
    QElapsedTimer clock;
    clock.start();
    QStringList wrong;
    int walked = 0;
    for (const test::WindowEntry &entry : test::allWindows()) {
        forms::Form &form = entry.instance();
        if (!objSignOn)
            db.signOn(); // the station picker's unload let the connection go
        const std::vector<forms::Form *> loadedBefore = forms::Forms::loadedForms();
        test::giveRowsNeeded(form.name(), db.connection());
        drivers.once(form.name(), [&](forms::Form &f) {
            ++walked;
            for (const QString &w : unreadable(f.window(), true))
                wrong << f.name() + QStringLiteral(": ") + w;
            f.Unload();
        });
        forms::runEvent([&] { form.ShowModal(); });
        messages.clear();
        for (forms::Form *other : forms::Forms::loadedForms())
            if (std::find(loadedBefore.begin(), loadedBefore.end(), other) == loadedBefore.end())
                forms::runEvent([other] { other->Unload(); });
    }
    EXPECT_EQ(walked, static_cast<int>(test::allWindows().size()));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("\n")).toStdString();
    EXPECT_LT(clock.elapsed(), 20000) << "the walk over every window takes " << clock.elapsed() << " ms";
}

// Controls whose names the rules must find as the eye reads them: the box under its caption beside a
// label that leads to another box, boxes that stand in a label's blanks, controls alike told apart by the
// frame or tab page they stand in, controls without words of their own, names the windows give.
TEST_F(ReaderNames, ControlsReadAsTheEyeReadsThem)
{
    forms::applyWindowsLook();
    const std::map<QString, std::vector<std::pair<const char *, const char *>>> windows = {
        {QStringLiteral("frmFinal"),
         {{"txtDiagnosis", "Admitting Diagnosis"}, // not "Ht. cm." to its left, which leads to the height's box
          {"txtWt", "Wt. kg."},
          {"txtHt", "Ht. cm."},
          {"txtDoctor2", "Attending Dr., first"},
          {"txtDoctor3", "Attending Dr., second"},
          {"cmdVitalExit(1)", "Refresh, VitaL Signs"}, // the tab page, not "Refresh (Vital Exit 1)"
          {"cmdResultX(2)", "View, X-ray"},
          {"txtPulmoInterpretation", "Interpretation, Pulmonary"}, // its frame's caption, told apart by the tab
          {"chkPH(13)", "Arthritis, Past History"},
          {"mshflexNeuro", "Table, Neurology"}, // no words of its own
          {"ctrMenu1", "Chart menu"},
          {"StatusBar1", "Status bar, Nursing Services"},
          {"frame3", ""}}},                      // a frame without a caption says nothing
        {QStringLiteral("frmDischargeMenu"), {{"cmdOptions(1)", "Close, Discharge Patient"}, {"cmdTransfer(1)", "Close, Room Transfer"}}},
        {QStringLiteral("frmHBPS"), {{"Command1(0)", "Save"}, {"cmdEdit(0)", "Save, Operation Information"}}},
        {QStringLiteral("frmAutoPrint"), {{"cmdPrint", "Print Tagged, Laboratory"}, {"cmdPrintTag", "Print Tagged, Xray"}}},
        {QStringLiteral("frmDCRInstructionMedicationSheet"),
         {{"txtAdmNum", "Admission No., Home Care Plan"}, {"txtIDnum", "Admission No., Discharge Instructions & Medications Sheet Entry"}}},
        {QStringLiteral("frmUserRights"), {{"txtEmployeeID", "Employee Code"}, {"txtEmployee", "Employee Name"}}},
    };
    int looked = 0;
    for (const test::WindowEntry &entry : test::allWindows()) {
        forms::Form &form = entry.instance();
        const auto controls = windows.find(form.name());
        if (controls == windows.end())
            continue;
        ++looked;
        const test::LoadedForALook loaded(form, db);
        for (const auto &[control, name] : controls->second) {
            auto *w = form.window()->findChild<QWidget *>(QLatin1String(control));
            ASSERT_TRUE(w) << form.name().toStdString() << " has no " << control;
            EXPECT_EQ(forms::accessibleNameOf(w).toStdString(), name) << form.name().toStdString() << "." << control;
        }
    }
    EXPECT_EQ(looked, static_cast<int>(windows.size()));
}

} // namespace
} // namespace caretide

