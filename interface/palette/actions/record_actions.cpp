#include "palette/actions/record_actions.h"

#include "data/record.h"
#include "data/text_case.h"
#include "palette/actions/action_kind.h"
#include "palette/actions/custom_comp_name.h"
#include "palette/links/outside_links.h"
#include "services/qt_text.h"
#include "services/url_opener.h"
#include "state/console_log.h"
#include "state/host_names.h"
#include "state/onboarding_tasks.h"
#include "state/pasted_team_code.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

#include <algorithm>

namespace qorvid::palette {

using services::qText;

void RecordActions::succeed(std::string title)
{
    state::Notification notice;
    notice.kind = state::Notification::Kind::Success;
    notice.title = std::move(title);
    s_.notifier.notify(std::move(notice));
}

void RecordActions::fail(std::string title, std::string description)
{
    state::Notification notice;
    notice.kind = state::Notification::Kind::Error;
    notice.title = std::move(title);
    notice.description = std::move(description);
    s_.notifier.notify(std::move(notice));
}

void RecordActions::toggleFavorite(const data::Json& record)
{
    const std::string id(data::recordId(record));
    const state::Records& favorites = *s_.store.state()->favorites;
    const bool wasFavorite = std::any_of(favorites.begin(), favorites.end(),
                                         [&](const state::RecordPtr& entry) { return data::recordId(*entry) == id; });
    s_.store.toggleFavorite(state::recentSearch(id, std::string(favoriteKindOf(record)), std::string(data::recordName(record)),
                                                s_.clock.nowMs()));
    succeed(wasFavorite ? "Removed from favorites" : "Added to favorites");
}

bool RecordActions::openOnWeb(const data::Json& record) { return openAndHideWindow(links::webAddressOf(record)); }

bool RecordActions::open(const std::string& address)
{
    if (services::openExternalUrl(QUrl(QString::fromStdString(address)))) return true;
    state::logToConsole("[App] Failed to open " + address);
    fail(std::string(openFailedNotice), address);
    return false;
}

bool RecordActions::openAndHideWindow(std::optional<std::string> address)
{
    // Opened first: only a page that opened may take the palette's place.
    if (address && !open(*address)) return false;
    s_.host.invoke(state::hostCommand::hideWindow, data::Json::object(), [](state::HostBridge::Reply reply) {
        if (!reply.ok()) state::logToConsole("[App] Failed to hide the window: " + reply.error());
    });
    return true;
}

void RecordActions::openLink(const links::OutsideLink& link)
{
    if (link.hidesWindowFirst)
        openAndHideWindow(link.url);
    else
        open(link.url);
}

void RecordActions::copyTeamCode(const data::Json& record, std::string_view notice)
{
    const std::string_view code = teamCodeOf(record);
    if (code.empty()) return;
    QGuiApplication::clipboard()->setText(qText(code));
    succeed(std::string(notice));
    s_.store.completeOnboardingTask(state::task::copyLoadout);
}

bool RecordActions::saveTeamCode(std::string_view query)
{
    const state::AppSnapshot& state = *s_.store.state();
    const std::optional<state::PastedCode> pasted = state.data ? state::checkPastedCode(query, *state.data) : std::nullopt;
    if (!pasted) return false;
    if (pasted->verdict != state::PastedCodeVerdict::Savable) {
        fail(state::pastedCodeTitle(*pasted), state::pastedCodeDetail(*pasted, state.data->setNumber()));
        return false;
    }
    const long long now = s_.clock.nowMs();
    const std::string name = unusedCompName(customCompName(now), *state.customComps);
    s_.store.addCustomComp(state::customComp(std::string(state::customCompIdPrefix) + std::to_string(now), name,
                                             std::string(data::trimmed(query)), now));
    s_.store.setQuery({});
    succeed("Added \"" + name + "\"");
    return true;
}

bool RecordActions::renameComp(const data::Json& comp, std::string_view enteredName)
{
    const std::string name(data::trimmed(enteredName));
    if (name.empty()) return false;
    data::Json renamed = comp; // the store's change may release `comp`
    renamed["name"] = name;
    const std::string id(data::recordId(renamed));
    s_.store.renameCustomComp(id, name);
    s_.store.setSelectedItem(state::shareRecord(std::move(renamed)));
    succeed("Comp renamed");
    return true;
}

void RecordActions::deleteComp(const data::Json& comp)
{
    const std::string id(data::recordId(comp)); // the store's change may release `comp`
    s_.store.removeCustomComp(id);
    s_.store.setSelectedItem(nullptr);
    succeed("Custom comp deleted");
}

} // namespace qorvid::palette
