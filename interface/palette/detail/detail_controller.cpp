#include "palette/detail/detail_controller.h"

#include "data/record.h"
#include "palette/actions/action_kind.h"
#include "palette/detail/champion_body.h"
#include "palette/detail/comp_body.h"
#include "palette/detail/detail_kind.h"
#include "palette/detail/game_info_body.h"
#include "palette/detail/record_bodies.h"
#include "palette/keys/detail_keys.h"
#include "palette/keys/qt_key_press.h"
#include "palette/links/outside_links.h"
#include "services/qt_text.h"

namespace qorvid::palette {

using services::qText;

DetailController::DetailController(state::AppStore& store, RecordActions& actions, QObject* parent)
    : QObject(parent), store_(store), actions_(actions), record_(store.state()->selectedItem), data_(store.state()->data)
{
    present();
    subscription_ = store_.subscribe([this](const state::AppSnapshotPtr& next, const state::AppSnapshotPtr&) {
        if (next->selectedItem == record_ && next->data == data_) return;
        record_ = next->selectedItem;
        data_ = next->data;
        present();
        emit recordChanged();
    });
}

void DetailController::present()
{
    championBody_ = {};
    itemBody_ = {};
    augmentBody_ = {};
    traitBody_ = {};
    compBody_ = {};
    gameInfoBody_ = {};
    if (!record_) return;
    static const data::SetData noData{data::Json::object()};
    const data::SetData& data = data_ ? *data_ : noData;
    switch (detailKindOf(*record_)) {
    case DetailKind::Champion: championBody_ = detail::championBody(*record_, data); break;
    case DetailKind::Item: itemBody_ = detail::itemBody(*record_, data); break;
    case DetailKind::Augment: augmentBody_ = detail::augmentBody(*record_, data); break;
    case DetailKind::Trait: traitBody_ = detail::traitBody(*record_, data); break;
    case DetailKind::Comp: compBody_ = detail::compBody(*record_, data); break;
    case DetailKind::GameInfo: gameInfoBody_ = detail::gameInfoBody(*record_, &data); break;
    case DetailKind::None: break;
    }
}

DetailKind DetailController::kind() const { return record_ ? detailKindOf(*record_) : DetailKind::None; }

QString DetailController::name() const { return record_ ? QString::fromStdString(std::string(data::recordName(*record_))) : QString(); }

QString DetailController::linkLabel() const
{
    if (!record_) return {};
    const std::string_view label = links::detailLinkLabel(*record_);
    return qText(label);
}

bool DetailController::hasTeamCode() const { return record_ && !teamCodeOf(*record_).empty(); }

bool DetailController::handleKey(int key, int modifiers, quint32 nativeScanCode)
{
    if (!record_) return false;
    const DetailKeyContext context{links::detailLinkTarget(*record_).has_value(), hasTeamCode()};
    const std::optional<DetailEffect> effect =
        handleDetailKey(context, keyPressOf(key, modifiers, nativeScanCode));
    if (!effect) return false;
    switch (*effect) {
    case DetailEffect::GoBack: goBack(); break;
    case DetailEffect::OpenOutsideLink: openOutsideLink(); break;
    case DetailEffect::CopyTeamCode: actions_.copyTeamCode(*record_, RecordActions::copiedNotice); break;
    }
    return true;
}

void DetailController::goBack() { store_.setSelectedItem(nullptr); }

void DetailController::copyTeamCode()
{
    if (record_) actions_.copyTeamCode(*record_, RecordActions::detailCopiedNotice);
}

void DetailController::openOutsideLink()
{
    if (!record_) return;
    std::optional<std::string> target = links::detailLinkTarget(*record_);
    if (!target) return;
    // The detail view stays when the page cannot be opened.
    if (actions_.openAndHideWindow(std::move(target))) store_.setSelectedItem(nullptr);
}

} // namespace qorvid::palette
