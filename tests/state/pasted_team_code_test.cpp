#include "state/pasted_team_code.h"

#include "data/compiled_in_set_data.h"
#include "data/set_data.h"
#include "tests/state/case_name.h"

#include <gtest/gtest.h>

namespace s = qorvid::state;

namespace {

struct PastedCase {
    const char* what;
    const char* query;
    std::optional<s::PastedCodeVerdict> verdict;
};

class CheckPastedCode : public testing::TestWithParam<PastedCase> {};

TEST_P(CheckPastedCode, TellsACodeToSaveFromOneToRefuseAndFromASearch)
{
    static const qorvid::data::SetDataPtr set = qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData());
    const std::optional<s::PastedCode> pasted = s::checkPastedCode(GetParam().query, *set);
    ASSERT_EQ(pasted.has_value(), GetParam().verdict.has_value()) << GetParam().query;
    if (pasted) EXPECT_EQ(pasted->verdict, *GetParam().verdict) << GetParam().query;
}

using V = s::PastedCodeVerdict;

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckPastedCode,
    testing::Values(PastedCase{"a name is a search", "ahri", std::nullopt},
                    PastedCase{"words around the suffix are a search", "02 abc TFTSet16", std::nullopt},
                    PastedCase{"a few hexadecimal digits are a search", "02ab", std::nullopt},
                    PastedCase{"a code of this set", " 0201e021340TFTSet16 ", V::Savable},
                    PastedCase{"a code missing its suffix", "0201e02134002435b", V::NotACode},
                    PastedCase{"letters that are no digits", "02zz1TFTSet16", V::NotACode},
                    PastedCase{"the suffix in another case", "0201e021340tftset16", V::NotACode},
                    PastedCase{"another set", "0201e021340TFTSet15", V::OtherSet},
                    PastedCase{"only empty slots", "02000000TFTSet16", V::NoKnownChampion}),
    [](const auto& info) { return caseName(info.param.what); });

} // namespace
