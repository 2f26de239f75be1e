#pragma once

#include "palette/actions/record_actions.h"
#include "palette/detail/body_values.h"
#include "palette/detail/detail_kind.h"
#include "state/app_store.h"

#include <QObject>
#include <QString>

namespace qorvid::palette {

// The detail view's frame while the store's selectedItem holds a record: the kind of the record and what
// its body shows, the way back, the team-code copy and the outside link, and the keys that work on the
// whole window meanwhile.
class DetailController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY recordChanged)
    Q_PROPERTY(QString name READ name NOTIFY recordChanged)
    Q_PROPERTY(QString linkLabel READ linkLabel NOTIFY recordChanged)
    Q_PROPERTY(bool hasTeamCode READ hasTeamCode NOTIFY recordChanged)
    // The kind whose body shows; None when the body stays empty.
    Q_PROPERTY(qorvid::palette::DetailKinds::Kind kind READ kind NOTIFY recordChanged)
    // What the kind's body shows, finished (see the bodies' presenters in this folder); each is empty
    // while the record is of another kind.
    Q_PROPERTY(qorvid::palette::detail::ChampionBodyValue championBody READ championBody NOTIFY recordChanged)
    Q_PROPERTY(qorvid::palette::detail::ItemBodyValue itemBody READ itemBody NOTIFY recordChanged)
    Q_PROPERTY(qorvid::palette::detail::AugmentBodyValue augmentBody READ augmentBody NOTIFY recordChanged)
    Q_PROPERTY(qorvid::palette::detail::TraitBodyValue traitBody READ traitBody NOTIFY recordChanged)
    Q_PROPERTY(qorvid::palette::detail::CompBodyValue compBody READ compBody NOTIFY recordChanged)
    Q_PROPERTY(qorvid::palette::detail::GameInfoBodyValue gameInfoBody READ gameInfoBody NOTIFY recordChanged)
public:
    DetailController(state::AppStore& store, RecordActions& actions, QObject* parent = nullptr);

    bool isOpen() const { return record_ != nullptr; }
    QString name() const;
    QString linkLabel() const;
    bool hasTeamCode() const;
    DetailKind kind() const;
    detail::ChampionBodyValue championBody() const { return championBody_; }
    detail::ItemBodyValue itemBody() const { return itemBody_; }
    detail::AugmentBodyValue augmentBody() const { return augmentBody_; }
    detail::TraitBodyValue traitBody() const { return traitBody_; }
    detail::CompBodyValue compBody() const { return compBody_; }
    detail::GameInfoBodyValue gameInfoBody() const { return gameInfoBody_; }

    // A key anywhere in the window while the view is open; true when the view handled it.
    Q_INVOKABLE bool handleKey(int key, int modifiers, quint32 nativeScanCode);
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void copyTeamCode();
    Q_INVOKABLE void openOutsideLink();

signals:
    void recordChanged();

private:
    void present();

    state::AppStore& store_;
    RecordActions& actions_;
    state::RecordPtr record_;
    data::SetDataPtr data_;
    detail::ChampionBodyValue championBody_;
    detail::ItemBodyValue itemBody_;
    detail::AugmentBodyValue augmentBody_;
    detail::TraitBodyValue traitBody_;
    detail::CompBodyValue compBody_;
    detail::GameInfoBodyValue gameInfoBody_;
    state::StoreSubscription subscription_;
};

} // namespace qorvid::palette
