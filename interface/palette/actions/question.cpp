#include "palette/actions/question.h"

namespace qorvid::palette {

QuestionValue deleteCompQuestion(std::string_view compName)
{
    return {QStringLiteral("Delete Comp"),
            QStringLiteral("Delete \"%1\"?").arg(QString::fromUtf8(compName.data(), static_cast<qsizetype>(compName.size()))),
            QStringLiteral("Delete")};
}

QuestionValue clearLocalDataQuestion()
{
    return {QStringLiteral("Clear Local Storage"),
            QStringLiteral("Erase your favorites, recent searches, saved comps, checklist and settings? This cannot be undone."),
            QStringLiteral("Clear")};
}

} // namespace qorvid::palette
