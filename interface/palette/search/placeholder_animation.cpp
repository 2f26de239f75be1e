#include "palette/search/placeholder_animation.h"

namespace qorvid::palette {

PlaceholderAnimation::PlaceholderAnimation(std::string_view platformName, int rounds, QObject* parent)
    : QObject(parent), platformName_(platformName), phrases_(placeholderPhrases(platformName)), rounds_(rounds)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PlaceholderAnimation::advance);
    schedule();
}

void PlaceholderAnimation::setRunning(bool running)
{
    if (running == running_) return;
    running_ = running;
    if (running_) {
        roundsDone_ = 0;
        schedule();
    }
    else timer_.stop();
}

bool PlaceholderAnimation::isResting() const
{
    return roundsDone_ >= rounds_ && state_.phrase == 0 && !state_.deleting && state_.shown == phrases_.front().size();
}

void PlaceholderAnimation::schedule()
{
    if (!running_ || isResting()) return;
    const PlaceholderStep step = placeholderStep(state_, phrases_[state_.phrase].size(), phrases_.size());
    timer_.start(step.delayMs);
}

void PlaceholderAnimation::setScope(std::string_view scope)
{
    if (scope == scope_) return;
    scope_ = std::string(scope);
    phrases_ = placeholderPhrases(platformName_, scope_);
    state_ = {};
    roundsDone_ = 0;
    show({});
    schedule();
}

void PlaceholderAnimation::advance()
{
    const bool wasDeleting = state_.deleting;
    state_ = placeholderStep(state_, phrases_[state_.phrase].size(), phrases_.size()).next;
    if (wasDeleting && !state_.deleting && state_.phrase == 0) ++roundsDone_;
    show(QString::fromStdString(phrases_[state_.phrase].substr(0, state_.shown)));
    schedule();
}

void PlaceholderAnimation::show(QString shown)
{
    if (shown == text_) return;
    text_ = std::move(shown);
    emit textChanged();
}

} // namespace qorvid::palette
