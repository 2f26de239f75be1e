#pragma once

#include "data/compiled_in_set_data.h"
#include "data/set_data.h"
#include "state/answers/answer_book.h"

// The compiled-in set-16 data and its answer book, built once for every answer test.
namespace qorvid::state::answers::testing {

inline const AnswerBook& compiledInBook()
{
    static const AnswerBook book(data::makeSetData(data::loadCompiledInSetData()));
    return book;
}

// The answer's title, or "(none)" when the query asks no question; invalid answers read "! title".
inline std::string titleOf(const std::optional<Answer>& answer)
{
    if (!answer) return "(none)";
    return (answer->invalid ? "! " : "") + answer->title;
}

} // namespace qorvid::state::answers::testing
