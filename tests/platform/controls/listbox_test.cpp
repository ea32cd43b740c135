#include "support/QtPrinting.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"
#include "support/FormTesting.h"

#include <QTest>
#include <gtest/gtest.h>

namespace caretide::controls {
namespace {

// A window with a sorted check-box list, as the examination lists are, and a plain list.
class frmLists : public forms::FormOf<frmLists> {
public:
    frmLists() : FormOf("frmLists") {}
    ListBox *lstExams = nullptr;
    ListBox *lstPlain = nullptr;
    QStringList clicks; // "line:ticked" of the current line at each Click
    int plainClicks = 0;

protected:
    void build(QWidget *window) override
    {
        window->resize(400, 300);
        add(lstExams, QStringLiteral("lstExams"), window);
        lstExams->setCheckBoxStyle(true);
        lstExams->setSorted(true);
        lstExams->setGeometry(0, 0, 300, 200);
        lstExams->Click = [this] {
            const int i = lstExams->ListIndex();
            clicks << lstExams->List(i) + (lstExams->Selected(i) ? QStringLiteral(":ticked") : QStringLiteral(":unticked"));
        };
        add(lstPlain, QStringLiteral("lstPlain"), window);
        lstPlain->setGeometry(0, 210, 300, 80);
        lstPlain->Click = [this] { ++plainClicks; };
    }
};

class SortedCheckBoxList : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.Show();
        for (const char *line : {"Urinalysis", "creatinine", "Chest pa", "Chest pa and lateral", "Albumin"})
            list.AddItem(QLatin1String(line));
        list.SetFocus();
    }

    frmLists &form = frmLists::instance().loaded();
    ListBox &list = *form.lstExams;
};

TEST_F(SortedCheckBoxList, KeepsItsLinesInCaseBlindOrderAndReaddingUnticksWithoutAClick)
{
    EXPECT_EQ(test::listLines(list), (QStringList{"Albumin", "Chest pa", "Chest pa and lateral", "creatinine", "Urinalysis"}));
    test::clickLine(list, 2);
    ASSERT_TRUE(list.Selected(2));
    form.clicks.clear();

    list.RemoveItem(2);
    list.AddItem(QStringLiteral("Chest pa and lateral"));
    EXPECT_EQ(list.List(2), QStringLiteral("Chest pa and lateral"));
    EXPECT_FALSE(list.Selected(2));
    EXPECT_TRUE(form.clicks.isEmpty());

    // Switching sorting on orders what the list already holds.
    ListBox &plain = *form.lstPlain;
    for (const char *line : {"b", "C", "a"})
        plain.AddItem(QLatin1String(line));
    plain.setSorted(true);
    EXPECT_EQ(test::listLines(plain), (QStringList{"a", "b", "C"}));
}

TEST_F(SortedCheckBoxList, AClickOrSpaceTogglesTheTickAndClicksOnceWithTheLineCurrent)
{
    test::clickLine(list, 3);
    test::clickLine(list, 3);
    test::clickLine(list, 0);
    test::pressKey(form, QStringLiteral("lstExams"), Qt::Key_Space);
    EXPECT_EQ(form.clicks, (QStringList{"creatinine:ticked", "creatinine:unticked", "Albumin:ticked", "Albumin:unticked"}));

    // Code that sets a tick clicks too, without moving the current line.
    list.setSelected(4, true);
    EXPECT_EQ(form.clicks.last(), QStringLiteral("Albumin:unticked"));
    EXPECT_EQ(form.clicks.size(), 5);
    EXPECT_TRUE(list.Selected(4));
}

TEST_F(SortedCheckBoxList, MovingTheCurrentLineRaisesNoClick)
{
    test::clickLine(list, 1); // ticks "Chest pa"
    form.clicks.clear();
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_End, Qt::Key_Home})
        test::pressKey(form, QStringLiteral("lstExams"), key);
    list.setListIndex(3);
    EXPECT_TRUE(form.clicks.isEmpty());
    EXPECT_EQ(list.ListIndex(), 3);
    EXPECT_TRUE(list.Selected(1));

    // A double-click toggles once: its first click does, its second press is the double-click.
    const QPoint at = list.visualItemRect(list.item(4)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
    test::clickLine(list, 4);
    EXPECT_EQ(form.clicks, (QStringList{"Urinalysis:ticked", "Urinalysis:unticked"}));

    // A plain list clicks on every move, as it always did.
    form.lstPlain->AddItem(QStringLiteral("a"));
    form.lstPlain->AddItem(QStringLiteral("b"));
    form.lstPlain->setListIndex(1);
    EXPECT_EQ(form.plainClicks, 1);
}

} // namespace
} // namespace caretide::controls
