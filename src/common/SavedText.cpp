#include "common/SavedText.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"

#include <QWidget>

namespace caretide {

bool refusedAsTooLong(std::initializer_list<TextToSave> texts)
{
    for (const TextToSave &t : texts) {
        if (t.text.size() <= t.maxLength)
            continue;
        MsgBox(QStringLiteral("The text in \"%1\" has %2 characters; at most %3 can be saved. Please shorten it before saving.")
                   .arg(t.name)
                   .arg(t.text.size())
                   .arg(t.maxLength),
               vbExclamation, QStringLiteral("Notification!"));
        if (t.box && t.box->isEnabled() && t.box->isVisible())
            t.box->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

bool refusedAsTooLong(const ComposedText &t)
{
    if (t.text.size() <= t.maxLength)
        return false;
    MsgBox(QStringLiteral("%1 would have %2 characters; at most %3 can be saved. %4, then save again.")
               .arg(t.name)
               .arg(t.text.size())
               .arg(t.maxLength)
               .arg(t.shorten),
           vbExclamation, QStringLiteral("Notification!"));
    return true;
}

} // namespace caretide
