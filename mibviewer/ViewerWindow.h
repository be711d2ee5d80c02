#pragma once
// A viewer window: the generic configuration window with one page per page
// of a viewer group (scalars on editor pages, tables on list pages), each
// over a binding whose request talks to the device the command line named.
// Writable objects are set as in the module's pages; read-only tables offer
// no Edit.

#include "SessionSettings.h"
#include "VnSNMPRequest2Edits.h"
#include "ViewerGroups.h"

#include <QString>

#include <string>

class TConfigForm;

// The binding of a viewer page: remembers how its refreshes ended, so that
// the automated mode (and whoever else asks) can tell a page that was read
// from one whose read failed.
class ViewerBinding : public VnSNMPRequest2Edits {
public:
    using VnSNMPRequest2Edits::VnSNMPRequest2Edits;

    void BeforeRefresh() override;
    void AfterRefresh() override;
    void OnRefreshError(const VnSNMPError& error) override;

    int started = 0;        // refreshes begun
    int finished = 0;       // refreshes that ended, well or not
    bool failed = false;    // the last refresh ended with an error
    std::string lastError;  // its message
};

// "<title> : <address>".
QString ViewerCaption(const VnView::ViewerGroup& group, const std::string& address);

// Lays the group's pages out on `form` (which must have no page yet), with
// bindings whose requests use `settings`. Raises what TConfigForm raises.
void BuildViewerForm(TConfigForm& form, const VnView::ViewerGroup& group, const SessionSettings& settings,
                     const std::string& addressText);

// The binding of page `index` of a form built by BuildViewerForm.
ViewerBinding* ViewerPageBinding(const TConfigForm& form, int index);

// Shows page `index` (its tab, when the form has tabs) so that the form
// refreshes it, and waits, delivering events, until that refresh has ended or
// `timeoutMs` has passed. Returns whether it ended.
bool ShowViewerPageAndWait(TConfigForm& form, int index, int timeoutMs);

// A text dump of page `index` as it stands: a "page" line with its caption,
// row count and outcome, then for a table the column captions and each row
// (cells separated by tabs), for scalars one "label = value" line each.
std::string DumpViewerPage(const TConfigForm& form, int index);
