/*
 * Joins the texts and passes them to ShareAndroidTool.
 */
#include "services/share/ShareHelper.h"

#include "core/entry/ProjectEntry.h"
#include "services/share/ShareAndroidTool.h"

namespace {
// The comma expression installs the hook during static initialisation and yields true.
const bool kHooked = (ProjectEntry::hooks().share = &ShareHelper::Share, true);
}  // namespace

void ShareHelper::Share(const std::string& title, const std::string& content, const std::string& url,
                        const std::string&) {
    ShareAndroidTool::ShareText(title + "\n" + content + "\n" + url, kChooserTitle);
}
