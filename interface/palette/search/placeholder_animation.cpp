#include "palette/search/placeholder_animation.h"

namespace qorvid::palette {

PlaceholderAnimation::PlaceholderAnimation(std::string_view platformName, QObject* parent)
    : QObject(parent), platformName_(platformName), phrases_(placeholderPhrases(platformName))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PlaceholderAnimation::advance);
    schedule();
}

void PlaceholderAnimation::setRunning(bool running)
{
    if (running == running_) return;
    running_ = running;
    if (running_) schedule();
    else timer_.stop();
}

void PlaceholderAnimation::schedule()
{
    if (!running_) return;
    const PlaceholderStep step = placeholderStep(state_, phrases_[state_.phrase].size(), phrases_.size());
    timer_.start(step.delayMs);
}

void PlaceholderAnimation::setScope(std::string_view scope)
{
    if (scope == scope_) return;
    scope_ = std::string(scope);
    phrases_ = placeholderPhrases(platformName_, scope_);
    state_ = {};
    show({});
    schedule();
}

void PlaceholderAnimation::advance()
{
    state_ = placeholderStep(state_, phrases_[state_.phrase].size(), phrases_.size()).next;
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
