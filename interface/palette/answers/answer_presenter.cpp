#include "palette/answers/answer_presenter.h"

#include "data/team_code.h"
#include "data/text_case.h"
#include "palette/answers/answer_keys.h"
#include "palette/keys/qt_key_press.h"
#include "services/qt_text.h"
#include "state/search_scope.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

namespace qorvid::palette {

AnswerPresenter::AnswerPresenter(state::Notifier& notifier, QObject* parent) : QObject(parent), notifier_(notifier) {}

AnswerPtr AnswerPresenter::answerFor(const state::AppSnapshot& state)
{
    const std::string_view query = data::trimmed(state.query);
    const bool asks = state.data && !query.empty() && state.searchScope != state::scope::system && !data::isTeamCode(query);
    if (!asks) {
        answer_.reset();
        answeredQuery_.clear();
        answeredSet_.reset();
        return nullptr;
    }
    if (query == answeredQuery_ && state.data == answeredSet_) return answer_;
    if (state.data != bookSet_) {
        book_ = std::make_unique<state::answers::AnswerBook>(state.data);
        bookSet_ = state.data;
    }
    std::optional<state::answers::Answer> answer = book_->answerFor(query);
    if (answer) {
        // The answer points at records of its set: it keeps the set alive for as long as a row or the
        // detail view holds it, whatever Update Data brings meanwhile.
        auto held = std::make_shared<const std::pair<data::SetDataPtr, state::answers::Answer>>(state.data, std::move(*answer));
        answer_ = AnswerPtr(held, &held->second);
    } else {
        answer_.reset();
    }
    answeredQuery_ = std::string(query);
    answeredSet_ = state.data;
    return answer_;
}

AnswerView AnswerPresenter::openAnswer() const { return open_ ? answerView(*open_) : AnswerView{}; }

void AnswerPresenter::open(AnswerPtr answer)
{
    if (!answer || answer == open_) return;
    open_ = std::move(answer);
    emit openChanged();
}

void AnswerPresenter::close()
{
    if (!open_) return;
    open_.reset();
    emit openChanged();
}

void AnswerPresenter::copy(const state::answers::Answer& answer)
{
    QGuiApplication::clipboard()->setText(services::qText(answer.copyText()));
    state::Notification notice;
    notice.kind = state::Notification::Kind::Success;
    notice.title = std::string(answerCopiedNotice);
    notifier_.notify(std::move(notice));
}

void AnswerPresenter::copyOpenAnswer()
{
    if (open_ && !open_->invalid) copy(*open_);
}

bool AnswerPresenter::handleKey(int key, int modifiers, quint32 nativeScanCode)
{
    switch (answerDetailKey(keyPressOf(key, modifiers, nativeScanCode))) {
    case AnswerDetailKey::Close: close(); return true;
    case AnswerDetailKey::Copy: copyOpenAnswer(); return true;
    case AnswerDetailKey::None: break;
    }
    return false;
}

} // namespace qorvid::palette
