#pragma once

#include "data/json.h"
#include "palette/links/outside_links.h"
#include "state/app_store.h"
#include "state/clock.h"
#include "state/host_bridge.h"
#include "state/notifications.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorvid::palette {

// The operations on a record that the palette's shortcuts, footer buttons and actions menu run, each
// reporting its outcome in a notice. They change the store through its actions only.
class RecordActions {
public:
    struct Services {
        state::AppStore& store;
        state::HostBridge& host;
        state::Notifier& notifier;
        const state::Clock& clock;
    };

    explicit RecordActions(Services services) : s_(services) {}

    // Adds the record to the favorites or removes it: "Added to favorites" / "Removed from favorites".
    void toggleFavorite(const data::Json& record);

    // Opens the record's page on the web (when it has one) and hides the window through the host.
    bool openOnWeb(const data::Json& record);

    // Opens `address` in the browser, then hides the window through the host; without an address it only
    // hides. When the address cannot be opened (no browser), the error notice says so, the window stays
    // shown and the answer is false.
    bool openAndHideWindow(std::optional<std::string> address);

    // A row's outside link: hides the window too when the link says so; a failure shows the error notice.
    void openLink(const links::OutsideLink& link);

    // Writes the record's team code to the clipboard, shows `notice` and completes "copy_loadout";
    // nothing for a record without a team code.
    void copyTeamCode(const data::Json& record, std::string_view notice = copiedNotice);

    // Saves the query as a comp, under a name no saved comp has, when it is a team code of the loaded set
    // naming one of its champions, then empties the query. A query that only reads as a code (not one,
    // another set's, no known champion) is not saved: the error notice says why. Returns whether it saved.
    bool saveTeamCode(std::string_view query);

    // Renames the saved comp and opens it under its new name; false (nothing done) for a blank name.
    bool renameComp(const data::Json& comp, std::string_view enteredName);

    // Removes the saved comp and closes any open detail view.
    void deleteComp(const data::Json& comp);

    static constexpr std::string_view copiedNotice = QT_TRANSLATE_NOOP("Qorvid", "Team code copied to clipboard!");
    static constexpr std::string_view detailCopiedNotice = QT_TRANSLATE_NOOP("Qorvid", "Team code copied!");
    static constexpr std::string_view openFailedNotice = QT_TRANSLATE_NOOP("Qorvid", "Could not open the page: no web browser answered");

private:
    void succeed(std::string title);
    void fail(std::string title, std::string description);
    bool open(const std::string& address);

    Services s_;
};

} // namespace qorvid::palette
