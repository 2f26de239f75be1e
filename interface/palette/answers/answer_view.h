#pragma once

#include "state/answers/answer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// An answer as QML reads it: the row's texts and the detail view's tables, as typed values.
namespace qorvid::palette {

// One row of a working table.
struct AnswerTableRow {
    Q_GADGET
    QML_VALUE_TYPE(answerTableRow)
    Q_PROPERTY(QStringList cells MEMBER cells CONSTANT)
    Q_PROPERTY(bool highlighted MEMBER highlighted CONSTANT)
public:
    QStringList cells;
    bool highlighted = false;
};

struct AnswerTableView {
    Q_GADGET
    QML_VALUE_TYPE(answerTable)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QStringList headings MEMBER headings CONSTANT)
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT) // AnswerTableRow values
public:
    QString title;
    QStringList headings;
    QVariantList rows;
};

struct AnswerView {
    Q_GADGET
    QML_VALUE_TYPE(answerView)
    Q_PROPERTY(bool valid MEMBER valid CONSTANT)     // false: no answer (no question asked)
    Q_PROPERTY(bool invalid MEMBER invalid CONSTANT) // the question cannot be answered: the title says why
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString kindLabel MEMBER kindLabel CONSTANT) // "Craft", "Roll odds", "Levels"…
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)           // an icon key ("Hammer", "Dices"…)
    Q_PROPERTY(QVariantList tables MEMBER tables CONSTANT)  // AnswerTableView values
    Q_PROPERTY(QStringList notes MEMBER notes CONSTANT)
    Q_PROPERTY(QList<QUrl> itemImages MEMBER itemImages CONSTANT) // the pictures of the items a craft names
public:
    bool valid = false;
    bool invalid = false;
    QString title;
    QString subtitle;
    QString kindLabel;
    QString icon;
    QVariantList tables;
    QStringList notes;
    QList<QUrl> itemImages;
};

AnswerView answerView(const state::answers::Answer& answer);

} // namespace qorvid::palette
