#pragma once

#include "palette/answers/answer_view.h"
#include "state/answers/answer_book.h"
#include "state/app_snapshot.h"
#include "state/notifications.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>

// The answer the query asks for, shown as the first row of the palette's list, and its detail view: the
// answer, the tables it was worked from and how. {mod}+C copies the answer.
namespace qorvid::palette {

using AnswerPtr = std::shared_ptr<const state::answers::Answer>;

class AnswerPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(qorvid::palette::AnswerView answer READ openAnswer NOTIFY openChanged)
public:
    explicit AnswerPresenter(state::Notifier& notifier, QObject* parent = nullptr);

    // The answer for the snapshot's query and set data, or null when the query asks no question (the
    // home view, the settings view and team codes ask none). The same inputs give the same answer object.
    AnswerPtr answerFor(const state::AppSnapshot& state);

    bool isOpen() const { return open_ != nullptr; }
    AnswerView openAnswer() const;

    // Opens the detail view of an answer.
    void open(AnswerPtr answer);
    Q_INVOKABLE void close();
    // Puts the answer's text on the clipboard and says so.
    void copy(const state::answers::Answer& answer);
    // A key while the detail view is open; true when it was handled.
    Q_INVOKABLE bool handleKey(int key, int modifiers, quint32 nativeScanCode);
    Q_INVOKABLE void copyOpenAnswer();

signals:
    void openChanged();

private:
    state::Notifier& notifier_;
    data::SetDataPtr bookSet_;
    std::unique_ptr<state::answers::AnswerBook> book_;
    std::string answeredQuery_;
    data::SetDataPtr answeredSet_;
    AnswerPtr answer_;
    AnswerPtr open_;
};

// The notice after a copy.
inline constexpr std::string_view answerCopiedNotice = QT_TRANSLATE_NOOP("Qorvid", "Answer copied");

} // namespace qorvid::palette
