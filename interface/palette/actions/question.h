#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string_view>

namespace qorvid::palette {

// A question the palette asks before an action that cannot be undone: its title, the question, and the
// label of the button (and Enter) that goes ahead.
struct QuestionValue {
    Q_GADGET
    QML_VALUE_TYPE(questionValue)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString confirmLabel MEMBER confirmLabel)
public:
    QString title;
    QString text;
    QString confirmLabel;
    bool operator==(const QuestionValue&) const = default;
};

QuestionValue deleteCompQuestion(std::string_view compName);
QuestionValue clearLocalDataQuestion();

} // namespace qorvid::palette
