#pragma once

#include "palette/search/placeholder_steps.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace qorvid::palette {

// Runs the placeholder's steps on one single-shot timer while it runs (from the start until paused);
// `text` is the part of the current phrase shown. After `rounds` rounds through the phrases it rests on
// the first phrase, whole, with no timer; running again after a pause (the field shown again) or a new
// scope starts new rounds. A pause keeps the text and resumes from it.
class PlaceholderAnimation : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    explicit PlaceholderAnimation(std::string_view platformName, int rounds = placeholderRounds,
                                  QObject* parent = nullptr);

    QString text() const { return text_; }
    // The phrases of the scope the field searches; a new scope starts again at its first phrase.
    void setScope(std::string_view scope);
    bool isRunning() const { return running_; }
    // Whether the rounds are done and the first phrase stays.
    bool isResting() const;
    void setRunning(bool running);

signals:
    void textChanged();

private:
    void advance();
    void schedule();
    void show(QString shown);

    std::string platformName_;
    std::string scope_{state::scope::all};
    std::vector<std::string> phrases_;
    PlaceholderState state_;
    int rounds_;
    int roundsDone_ = 0;
    QString text_;
    bool running_ = true;
    QTimer timer_;
};

} // namespace qorvid::palette
