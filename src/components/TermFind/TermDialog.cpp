#include "components/TermFind/TermDialog.h"

namespace caretide::TermFind {

bool TermDialog::SearchListing(const QString &, int)
{
    return false;
}

} // namespace caretide::TermFind
