#include "placeholder_animation.h"

namespace qorvid::palette {

PlaceholderAnimation::PlaceholderAnimation(std::string_view platformName, QObject* parent)
    : QObject(parent), phrases_(placeholderPhrases(platformName))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PlaceholderAnimation::advance);
    schedule();
}

void PlaceholderAnimation::schedule()
{
    const PlaceholderStep step = placeholderStep(state_, phrases_[state_.phrase].size(), phrases_.size());
    timer_.start(step.delayMs);
}

void PlaceholderAnimation::advance()
{
    state_ = placeholderStep(state_, phrases_[state_.phrase].size(), phrases_.size()).next;
    const QString shown = QString::fromStdString(phrases_[state_.phrase].substr(0, state_.shown));
    if (shown != text_) {
        text_ = shown;
        emit textChanged();
    }
    schedule();
}

} // namespace qorvid::palette
