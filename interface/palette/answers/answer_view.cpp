#include "palette/answers/answer_view.h"

#include "data/record.h"
#include "palette/assets/asset_url.h"
#include "services/qt_text.h"

namespace qorvid::palette {

namespace {

using services::qText;
using state::answers::AnswerKind;

struct KindLook {
    const char* label;
    const char* icon;
};

KindLook lookOf(AnswerKind kind)
{
    switch (kind) {
    case AnswerKind::Craft: return {"Craft", "Hammer"};
    case AnswerKind::Roll: return {"Roll odds", "Dices"};
    case AnswerKind::Levels: return {"Levels", "TrendingUp"};
    case AnswerKind::Interest: return {"Interest", "Coins"};
    case AnswerKind::Streak: return {"Streak", "Flame"};
    }
    return {"", ""};
}

QStringList texts(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines) list.append(qText(line));
    return list;
}

} // namespace

AnswerView answerView(const state::answers::Answer& answer)
{
    const KindLook look = lookOf(answer.kind);
    AnswerView view;
    view.valid = true;
    view.invalid = answer.invalid;
    view.title = qText(answer.title);
    view.subtitle = qText(answer.subtitle);
    view.kindLabel = QString::fromLatin1(look.label);
    view.icon = answer.invalid ? QStringLiteral("CircleAlert") : QString::fromLatin1(look.icon);
    view.notes = texts(answer.notes);
    for (const data::Json* item : answer.items) view.itemImages.append(resolveAssetUrl(qText(data::stringField(*item, "imageUrl"))));
    for (const state::answers::AnswerTable& table : answer.working) {
        AnswerTableView tableView{qText(table.title), texts(table.headings), {}};
        for (std::size_t i = 0; i < table.rows.size(); ++i)
            tableView.rows.append(QVariant::fromValue(AnswerTableRow{texts(table.rows[i]), static_cast<int>(i) == table.highlightedRow}));
        view.tables.append(QVariant::fromValue(tableView));
    }
    return view;
}

} // namespace qorvid::palette
